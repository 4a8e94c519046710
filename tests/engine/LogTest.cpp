#include "engine/base/Log.h"

#include <gmock/gmock.h>

namespace landslide
{
// A text from outside is written on the line of its entry, whatever it holds; the format's own text stays as it is.
TEST(Log, TextsPutIntoALineAreQuoted)
{
    const std::string_view blob("\xff\x00\x01", 3);
    const struct
    {
        std::string text;
        std::string written;
    } cases[] = {
        {"Gold\nerror: the save is gone", "Gold\\nerror: the save is gone"},
        {"a\r\tb\x1b[31m\x7f", "a\\r\\tb\\x1b[31m\\x7f"},
        {std::string(blob), "\\xff\\x00\\x01"},
        {"\xc2\x85next", "\\u0085next"},
        {"\xe2\x82", "\\xe2\\x82"},
        {"\xc0\xaf \xed\xa0\x80", "\\xc0\\xaf \\xed\\xa0\\x80"},
        {"Café × 🗳", "Café × 🗳"},
    };
    for (const auto& [text, written] : cases)
    {
        EXPECT_EQ(Log::Format("product {}", text), "product " + written);
        EXPECT_EQ(Log::Format("product {}", std::string_view(text)), "product " + written);
    }
    EXPECT_EQ(Log::Format("{}\n{:>3}", "one\ntwo", 7), "one\\ntwo\n  7");
}

// A field of a file may be of any length, and a refusal that named it whole once printed 900 MB: a value from outside
// is cut where it is quoted. What the game puts together itself, a path or the reasons of a refusal, is written whole.
TEST(Log, AValueFromOutsideIsCutWhereItIsQuoted)
{
    EXPECT_EQ(Log::Format("name {}", Log::Cut(std::string(200, 'a'))), "name " + std::string(200, 'a'));
    const std::string lines(100'000'000, '\n');
    std::string written = "name ";
    for (int line = 0; line < 200; ++line)
        written += "\\n";
    EXPECT_EQ(Log::Format("name {}", Log::Cut(lines)), written + "... (99999800 bytes more)");
    std::string accents = "a";
    for (int accent = 0; accent < 150; ++accent)
        accents += "é";
    EXPECT_EQ(Log::Format("{}", Log::Cut(accents)), accents.substr(0, 199) + "... (102 bytes more)");
    const std::string reasons = "events: 3: shop: items: 2: sale: rewards: 0: parameters: count is 0.5; it is " +
                                std::string(300, 'r') + " at line 12";
    EXPECT_EQ(Log::Format("Failed: {}", reasons), "Failed: " + reasons);
    // A value that no one cut where it was quoted still makes a line that people can read.
    const std::string line = Log::Format("Unhandled type {}", std::string(100'000'000, 't'));
    EXPECT_LT(line.size(), 5000u);
    EXPECT_THAT(line, testing::EndsWith("t... (99995904 bytes more)"));
}
}
