/*
 * Turns numbers, prices, ids and colours into text, and colours back again. The number functions
 * share AddCommasAtThousands and TrimTrailingZeroes, and cut or round before they add separators.
 * The joining functions all end in AppendWithSubstring, which decides whether the separator is
 * needed. Nothing is stored between calls.
 */
#include "core/text/StringUtil.h"

#include "engine/base/Strings.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

namespace landslide
{
// For 1,234,567 with two digits the divisor is 1,000,000 and the remainder 234567 is cut to 23,
// giving "1.23M". Values below 1000, negative ones included, get no suffix.
std::string StringUtil::AbbreviateNumber(int value, int precisionDigits, bool trimZeroPrecision)
{
    if (value == 0)
        return "0";
    const int thousands = value >= 1'000'000'000 ? 3 : value >= 1'000'000 ? 2 : value >= 1000 ? 1 : 0;
    const auto divisor = static_cast<int>(RoundFactor(3 * thousands));

    // Cutting the digits of the remainder is exact where a floating division is not.
    std::string decimals = thousands > 0 ? fmt::format("{:0{}}", value % divisor, 3 * thousands) : "";
    // The remainder was padded to full width, so 1,005 leaves "005" and reads "1.00K", not
    // "1.50K". Asking for more digits than there are adds zeros.
    decimals.resize(std::max(precisionDigits, 0), '0');
    const std::string number = AddCommasAtThousands(value / divisor) + (decimals.empty() ? "" : "." + decimals);
    return (trimZeroPrecision ? TrimTrailingZeroes(number) : number) + std::array{"", "K", "M", "G"}[thousands];
}

// Down means toward minus infinity: -1.15 to one place gives -1.2.
double StringUtil::RoundDown(double number, int places)
{
    // 1.15 times 100 falls just short of 115 in binary.
    constexpr double SLACK = 1e-9;
    return std::floor(number * RoundFactor(places) + SLACK) / RoundFactor(places);
}

double StringUtil::RoundFactor(int places)
{
    return std::pow(10.0, places);
}

std::string StringUtil::AddCommasAtThousands(int value)
{
    // Widened before abs, because the lowest int has no positive counterpart in an int.
    return fmt::format("{}{}", value < 0 ? "-" : "", fmt::group_digits(std::abs(std::int64_t{value})));
}

std::string StringUtil::FormatDecimal(double value)
{
    // The sign is set aside until the end, so it is not counted in the grouping and -0.001 reads
    // "0" rather than "-0".
    std::string text = TrimTrailingZeroes(fmt::format("{:.2f}", std::abs(value)));
    // Works leftward from the point, or from the end if there is none: 1234567.5 gets commas at 4
    // and then at 1, giving "1,234,567.5".
    for (auto group = std::min(text.find('.'), text.size()); group > 3;)
        text.insert(group -= 3, ",");
    return value < 0 && text != "0" ? "-" + text : text;
}

std::string StringUtil::TrimTrailingZeroes(std::string_view str)
{
    // Without a point the zeros are part of the number, so "100" must stay. "2.00" loses its zeros
    // and then its point.
    if (!Strings::Contains(str, "."))
        return std::string(str);
    str = str.substr(0, str.find_last_not_of('0') + 1);
    return std::string(str.ends_with('.') ? str.substr(0, str.size() - 1) : str);
}

std::string StringUtil::FirstLetterToUpper(std::string_view str)
{
    const std::string_view first = Strings::Left(str, 1);
    return Strings::ToUpper(first).append(str.substr(first.size()));
}

std::string StringUtil::GenerateUID()
{
    constexpr std::int64_t SECONDS_BEFORE_UNIX_EPOCH = 62'135'596'800;
    const auto hash = [](std::string_view text) { return std::uint32_t(std::hash<std::string_view>()(text)); };
    // The first two groups are the same on each call within a run; only the seconds and the random
    // number tell ids apart.
    return fmt::format("{:X}-{:X}-{:X}-{:X}", hash("English"), hash("Desktop"),
                       SECONDS_BEFORE_UNIX_EPOCH + std::llround(Time::UnixTime()), Random::Range(0, 1'000'000'000));
}

std::string StringUtil::FormatPrice(std::string_view code, std::string_view price)
{
    // "4.99" in USD becomes "$4.99"; with any other code the price is left as it is.
    return fmt::format("{}{}", code == "USD" && !Strings::Contains(price, "$") ? "$" : "", price);
}

std::string StringUtil::Obfuscate(std::string_view sourceString, char obfuscationChar, int charsToExposeAtStart,
                                  int charsToExposeAtEnd)
{
    // Eight letters with two shown at each end leave four to hide: "abcdefgh" becomes "ab****gh".
    // A text too short to hide anything comes back whole.
    const int hidden = static_cast<int>(Strings::Length(sourceString)) - charsToExposeAtStart - charsToExposeAtEnd;
    if (hidden <= 0)
        return std::string(sourceString);
    return std::string(Strings::Left(sourceString, charsToExposeAtStart))
        .append(hidden, obfuscationChar)
        .append(sourceString.substr(Strings::Left(sourceString, charsToExposeAtStart + hidden).size()));
}

std::string StringUtil::AppendWithSubstring(std::string_view original, std::string_view append,
                                            std::string_view substring)
{
    return std::string(original).append(original.empty() || append.empty() ? "" : substring).append(append);
}

std::string StringUtil::AppendWithNewLines(std::string_view original, std::string_view append, int newlines)
{
    // A negative count would turn into a huge length, so it is raised to 0.
    return AppendWithSubstring(original, append, std::string(std::max(newlines, 0), '\n'));
}

std::string StringUtil::AppendWithSpaces(std::string_view original, std::string_view append, int spaces)
{
    return AppendWithSubstring(original, append, std::string(std::max(spaces, 0), ' '));
}

std::string StringUtil::AppendWithCommas(std::string_view original, std::string_view append)
{
    return AppendWithSubstring(original, append, ", ");
}

std::string ColorUtil::ColorToHex(Color color)
{
    // Clamping keeps each channel within two digits: 0.5 rounds to 128, or "80", and 1.2 gives
    // "FF".
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Color ColorUtil::HexToColor(std::string_view hex)
{
    constexpr std::size_t DIGITS = 6;
    std::uint32_t rgb = 0;
    const char* begin = hex.data();
    const char* end = begin + std::min(hex.size(), DIGITS);
    // Parsing must reach the end of the six digits, so "#FF8000" fails at its first character.
    // Anything after the sixth is ignored: "FF8000CC" reads as FF8000.
    const bool valid = hex.size() >= DIGITS && std::from_chars(begin, end, rgb, 16).ptr == end;
    return Color::FromRgb(valid ? rgb : 0);
}
}
