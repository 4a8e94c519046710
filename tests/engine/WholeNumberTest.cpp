/*
 * Checks both ways of reading a whole number from text: WholeNumber::Read with a least and a most
 * value, and with a limit on the count of digits. A refused text leaves its reason in fault. Two
 * tests work through chosen texts, and the last compares Read with a plain check of its own over
 * 20,000 generated ones.
 */
#include "engine/base/WholeNumber.h"

#include <gtest/gtest.h>

#include <random>

namespace landslide
{
namespace
{
// Each refusal names what is wrong with the text, and nothing else is taken for a number.
TEST(WholeNumbers, DigitsAloneWithinTheRangeAreReadAndEveryOtherTextIsRefusedForWhatItIs)
{
    // An empty second text means that the first is read. The value is judged before the notation:
    // 1e400 is too large and 255e-1 is 25.5, so not whole, while 7e1 is 70 and within the range,
    // so its notation is what is refused.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"0", ""},
        {"007", ""},
        {"2147483647", ""},
        {"2147483648", "is too large: 2147483647 at most"},
        {"99999999999999999999999", "is too large: 2147483647 at most"},
        {"1e400", "is too large: 2147483647 at most"},
        {"7e1", "is not written in digits alone"},
        {"25.0", "is not written in digits alone"},
        {"+5", "is not written in digits alone"},
        {"-0", "is not written in digits alone"},
        {"255e-1", "is not a whole number"},
        {"1.5", "is not a whole number"},
        {"1e-99999999999", "is not a whole number"},
        {"-5", "is negative"},
        {"-1e9", "is negative"},
        {"--5", "is not a number"},
        {"-", "is not a number"},
        {"", "is not a number"},
        {"abc", "is not a number"},
        {"2+5e0", "is not a number"},
        {" 5", "is not a number"},
        {"5 ", "is not a number"},
        {"0x10", "is not a number"},
        {"1e", "is not a number"},
        {".", "is not a number"},
    };
    for (const auto& [text, fault] : cases)
    {
        const WholeNumber number = WholeNumber::Read(text, 0, 2147483647);
        EXPECT_EQ(number.fault, fault) << text;
        EXPECT_EQ(number.IsRead(), fault.empty()) << text;
    }
    EXPECT_EQ(WholeNumber::Read("007", 0, 10).Value(), 7);
    EXPECT_EQ(WholeNumber::Read("0", 1, 10).fault, "is too small: 1 at least");
    // A refused text also has the value 0, so IsRead or fault must be asked to tell it from a real
    // 0.
    EXPECT_EQ(WholeNumber::Read("abc", 0, 10).Value(), 0);
}

TEST(WholeNumbers, AnAmountIsBoundByItsDigits)
{
    // Leading zeros do not count, so six characters pass a limit of three digits. Below, 1e3 is
    // 1000, four digits and too large, while 1e2 is 100, which would fit and is refused for its
    // notation.
    EXPECT_EQ(WholeNumber::Read("000123", 3).digits, "123");
    EXPECT_EQ(WholeNumber::Read("1234", 3).fault, "is too large");
    EXPECT_EQ(WholeNumber::Read("1e3", 3).fault, "is too large");
    EXPECT_EQ(WholeNumber::Read("1e2", 3).fault, "is not written in digits alone");
    // No built-in integer holds 300 digits, so the amount is handed over as text.
    EXPECT_EQ(WholeNumber::Read(std::string(300, '9'), 300).digits, std::string(300, '9'));
}
}
}

namespace landslide
{
namespace
{
// Over many generated texts: a text is read exactly when it is digits alone of a value within the range, and then as
// that value; a refusal always says why.
TEST(WholeNumbers, OnlyDigitsWithinTheRangeAreEverRead)
{
    // The fixed seed gives the same texts at each run, so a failure can be repeated.
    std::mt19937 random(48);
    constexpr std::string_view ALPHABET = "0000123456789+-.eE x";
    constexpr std::int64_t MOST = 1'000'000;
    for (int trial = 0; trial < 20'000; ++trial)
    {
        std::string text;
        // Texts have 0 to 8 characters: enough to pass MOST, too few for std::stoll to overflow
        // below.
        for (int length = static_cast<int>(random() % 9); length > 0; --length)
            text += ALPHABET[random() % ALPHABET.size()];
        const WholeNumber number = WholeNumber::Read(text, 1, MOST);
        const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
        // The test for digits comes first because std::stoll throws on a text such as "x" or an
        // empty one.
        const bool inRange = digits && std::stoll(text) >= 1 && std::stoll(text) <= MOST;
        EXPECT_EQ(number.IsRead(), inRange) << text;
        EXPECT_NE(number.IsRead(), !number.fault.empty()) << text;
        if (inRange)
            EXPECT_EQ(number.Value(), std::stoll(text)) << text;
    }
}
}
}
