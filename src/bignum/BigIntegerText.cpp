#include "bignum/BigInteger.h"

#include "bignum/MathBigInteger.h"
#include "bignum/WordArithmetic.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <ostream>

namespace landslide
{

namespace
{

using words::Word;

constexpr int MAX_RADIX = 36;

// A damaged save or download must not be able to ask for a power that takes hours.
constexpr int MAX_EXPONENT = 100000;
// Nor a few letters for a number that takes long to build. Decimal text pays for its digits by their length.
constexpr std::size_t MOST_SCIENTIFIC_DIGITS = 100000;
// Beyond any exponent that reads, and far from overflowing a sum with a text's length.
constexpr std::int64_t EXPONENT_COUNTED = std::int64_t{1} << 48;

// Decimal text is made in chunks of the largest power of ten that fits a word.
constexpr std::size_t CHUNK_DIGITS = 19;
constexpr words::WordDivisor CHUNK_DIVISOR(10'000'000'000'000'000'000u);
constexpr std::size_t MAX_WORD_DIGITS = 20;

// A number with fewer digits than this past those wanted is written out whole, which is as quick.
constexpr std::int64_t FEWEST_DIGITS_CUT = 1000;
// Powers of ten go in steps of this many digits, so that the amounts shown side by side share one.
constexpr std::int64_t CUT_STEP = 500;
constexpr std::size_t KEPT_POWERS = 4;

constexpr auto DIGIT_PAIRS = []
{
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i)
    {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

[[noreturn]] void ThrowOutOfRange(std::string_view argument)
{
    throw std::range_error(fmt::format("Big integer argument out of range: {}", argument));
}

void CheckRadix(int radix)
{
    if (radix < 2 || radix > MAX_RADIX)
        ThrowOutOfRange("radix");
}

char ToLower(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char ToUpper(char letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// The number of digits that always fit a word, and the radix to that power.
struct Chunk
{
    explicit Chunk(Word radix)
    {
        for (Word next = 0; !__builtin_mul_overflow(scale, radix, &next); ++digits)
            scale = next;
    }

    std::size_t digits = 0;
    Word scale = 1;
};

Word ReadChunk(std::string_view digits, int radix)
{
    Word value = 0;
    const char* begin = digits.data();
    const char* end = begin + digits.size();
    if (std::from_chars(begin, end, value, radix).ptr != end)
        ThrowOutOfRange("digits");
    return value;
}

// Writes exactly `count` digits. Halving keeps the divisions independent of each other.
template<std::size_t count>
void WriteDigits(char* text, Word value)
{
    if constexpr (count == 1)
        *text = static_cast<char>('0' + value);
    else if constexpr (count == 2)
        std::memcpy(text, &DIGIT_PAIRS[2 * value], 2);
    else
    {
        constexpr std::size_t lowCount = std::bit_floor(count - 1);
        constexpr Word scale = lowCount == 2   ? 100
                               : lowCount == 4 ? 10'000
                               : lowCount == 8 ? 100'000'000
                                               : 10'000'000'000'000'000;
        WriteDigits<count - lowCount>(text, value / scale);
        WriteDigits<lowCount>(text + count - lowCount, value % scale);
    }
}

// Writes a magnitude other than zero so that it stops at `end`, and returns where it starts.
char* WriteDecimal(char* end, const DigitsArray& digits)
{
    DigitsArray scratch;
    Word* quotient = scratch.Allocate(digits.Count());
    const Word* rest = digits.Data();
    for (std::size_t count = digits.Count(); count > 1; count -= quotient[count - 1] == 0)
    {
        end -= CHUNK_DIGITS;
        WriteDigits<CHUNK_DIGITS>(end, CHUNK_DIVISOR.Divide(quotient, rest, count));
        rest = quotient;
    }
    end -= MAX_WORD_DIGITS;
    WriteDigits<MAX_WORD_DIGITS>(end, rest[0]);
    while (*end == '0')
        ++end;
    return end;
}

// The amounts on the screen keep their lengths for many frames, so the powers of ten last made for them are kept.
const BigInteger& PowerOfTen(std::int64_t exponent)
{
    thread_local std::map<std::int64_t, BigInteger> kept;
    if (kept.size() >= KEPT_POWERS && !kept.contains(exponent))
        kept.clear();
    const auto [power, added] = kept.try_emplace(exponent);
    if (added)
        power->second = MathBigInteger::Pow(10, exponent);
    return power->second;
}

BigInteger TimesPowerOfTen(const BigInteger& value, std::int64_t exponent)
{
    return exponent >= 0 ? value * MathBigInteger::Pow(10, exponent) : value / MathBigInteger::Pow(10, -exponent);
}

}

BigInteger::BigInteger(std::string_view digits) : BigInteger(digits, 10) {}

BigInteger::BigInteger(std::string_view digits, int radix)
{
    CheckRadix(radix);
    const bool scientific = radix == 10 && std::ranges::any_of(digits, [](char c) { return ToLower(c) == 'e'; });
    *this = scientific ? ConstructScientific(digits) : Construct(digits, radix);
}

BigInteger BigInteger::ParseOrZero(std::string_view digits)
{
    return digits.empty() ? BigInteger() : BigInteger(digits);
}

namespace
{
// The digits of the magnitude, as read by the constructor: "+" anywhere is ignored, and an exponent that does not read
// counts as 0.
std::size_t DigitsMade(std::string_view digits)
{
    const std::size_t letter = digits.find_first_of("eE");
    std::int64_t exponent = 0;
    bool negative = false;
    for (const char c : letter == std::string_view::npos ? std::string_view() : digits.substr(letter + 1))
        if (c == '-')
            negative = true;
        else if (c >= '0' && c <= '9')
            exponent = std::min(exponent * 10 + (c - '0'), EXPONENT_COUNTED);
    std::int64_t significant = 0;
    std::int64_t decimals = 0;
    bool point = false;
    for (const char c : digits.substr(0, letter))
        if (c == '.')
            point = true;
        else if (c >= '0' && c <= '9')
        {
            significant += significant > 0 || c != '0';
            decimals += point;
        }
    const std::int64_t made =
        letter == std::string_view::npos ? significant : significant - decimals + (negative ? -exponent : exponent);
    return significant > 0 && made > 0 ? static_cast<std::size_t>(made) : 0;
}
}

// Building reads every character, leading zeros and the exponent's own too, so a text costs at least its length.
std::size_t BigInteger::DigitsOf(std::string_view digits)
{
    return std::max(DigitsMade(digits), digits.size());
}

BigInteger BigInteger::Construct(std::string_view digits, int radix)
{
    if (digits.empty())
        ThrowOutOfRange("digits");
    BigInteger result;
    result.m_negative = digits.front() == '-';
    digits.remove_prefix(result.m_negative);
    // Leading zeros add nothing, and each would lengthen every step of the sum below.
    if (!digits.empty())
        digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));

    // The odd digits go first, so that every later chunk scales the value by the same factor.
    const Chunk chunk(radix);
    Word* value = result.m_digits.Allocate((digits.size() + chunk.digits - 1) / chunk.digits);
    for (std::size_t count = 0; !digits.empty(); ++count)
    {
        const std::size_t length = (digits.size() - 1) % chunk.digits + 1;
        value[count] = words::Multiply(value, value, count, chunk.scale, ReadChunk(digits.substr(0, length), radix));
        digits.remove_prefix(length);
    }
    result.m_digits.ResetDataUsed();
    return result;
}

BigInteger BigInteger::ConstructScientific(std::string_view digits)
{
    std::string given(digits);
    std::ranges::transform(given, given.begin(), ToLower);
    if (std::ranges::count(given, 'e') != 1)
        throw FormatError("Incorrect format of big integer scientific notation conversion: " + given);

    std::string text = given;
    std::erase(text, '+');
    const std::size_t letter = text.find('e');
    const BigInteger written = Construct(text.substr(letter + 1), 10);
    if (Abs(written) > MAX_EXPONENT)
        ThrowOutOfRange("digits");
    std::int64_t exponent = ToInt64(written);

    std::string mantissa = text.substr(0, letter);
    if (const std::size_t point = mantissa.find('.'); point != std::string::npos)
    {
        if (std::erase(mantissa, '.') > 1)
            throw FormatError("Float portion is incorrect: " + given);
        exponent -= static_cast<std::int64_t>(mantissa.size() - point);
    }
    const BigInteger significand = Construct(mantissa, 10);
    if (DigitsOf(given) > MOST_SCIENTIFIC_DIGITS)
        ThrowOutOfRange("digits");
    // A value that truncates to zero needs no power of ten, however long.
    return DigitsMade(given) == 0 ? BigInteger() : TimesPowerOfTen(significand, exponent);
}

// Goes through decimal digits, since 1.05f * 100 is 104.99999.
BigInteger BigInteger::Hundredths(float factor)
{
    if (!std::isfinite(factor))
        ThrowOutOfRange("factor");

    // Always of the form "1.150000e+00".
    constexpr int DECIMALS = 6;
    std::array<char, 12> buffer{};
    std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(factor), std::chars_format::scientific,
                  DECIMALS);
    const std::string_view text(buffer.data(), buffer.size());
    const auto mantissa =
        static_cast<int>(ReadChunk(text.substr(0, 1), 10) * 1'000'000 + ReadChunk(text.substr(2, DECIMALS), 10));
    const int exponent = static_cast<int>(ReadChunk(text.substr(10), 10)) * (text[9] == '-' ? -1 : 1);
    return TimesPowerOfTen(factor < 0 ? -mantissa : mantissa, exponent - DECIMALS + 2);
}

std::string BigInteger::ToString() const
{
    if (IsZero())
        return "0";

    // The leading word is padded and a sign may precede it: one word's room more than the value needs.
    const std::size_t room = (m_digits.Count() + 1) * MAX_WORD_DIGITS;
    std::array<char, 512> small;
    std::string large(room > small.size() ? room : 0, '\0');
    char* end = (large.empty() ? small.data() : large.data()) + room;
    char* start = WriteDecimal(end, m_digits);
    if (m_negative)
        *--start = '-';
    return {start, end};
}

BigInteger::LeadingDigits BigInteger::FirstDigits(std::size_t count) const
{
    // 2^(bits - 1) has more than (bits - 1) log10(2) digits; one digit less is room for the rounding.
    const auto fewest = static_cast<std::int64_t>(static_cast<double>(BitLength()) * std::log10(2.0)) - 1;
    const std::int64_t cut = (fewest - static_cast<std::int64_t>(count)) / CUT_STEP * CUT_STEP;
    // Dividing by 10^cut drops exactly the last `cut` digits.
    const bool divided = cut >= FEWEST_DIGITS_CUT;
    std::string leading = divided ? Divide(*this, PowerOfTen(cut)).ToString() : ToString();
    leading.erase(0, leading.starts_with('-'));
    const std::size_t length = leading.size() + static_cast<std::size_t>(divided ? cut : 0);
    leading.resize(std::min(leading.size(), count));
    return {std::move(leading), length};
}

std::string BigInteger::ToString(int radix) const
{
    CheckRadix(radix);
    if (radix == 10 || IsZero())
        return ToString();
    std::string text;
    for (BigInteger rest = Abs(*this); !rest.IsZero(); rest /= radix)
        text += "0123456789abcdefghijklmnopqrstuvwxyz"[ToInt32(rest % radix)];
    std::ranges::reverse(text);
    return text;
}

std::string BigInteger::ToHexString() const
{
    BigInteger shown = *this;
    if (IsNegative())
    {
        const int valueWords = std::max(1, static_cast<int>((~shown).BitLength() + 31) / 32);
        shown += BigInteger(1) << 32 * (valueWords + 1);
    }
    std::string text = shown.ToString(16);
    std::ranges::transform(text, text.begin(), ToUpper);
    return text;
}

std::ostream& operator<<(std::ostream& stream, const BigInteger& value)
{
    return stream << value.ToString();
}

}
