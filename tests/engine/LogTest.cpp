#include "engine/base/Log.h"

#include <gtest/gtest.h>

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
}
