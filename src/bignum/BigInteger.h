#pragma once

#include "bignum/DigitsArray.h"

#include <fmt/core.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace boost::json
{
class value;
}

namespace landslide
{

// The exact signed integer of any size in which every amount of the game is counted.
//
// Misuse throws: std::range_error for a bad argument (the message names it), std::overflow_error for a
// conversion that does not fit, and the two errors below. All of them are a std::runtime_error.
class BigInteger
{
public:
    struct DivideByZeroError : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    struct FormatError : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    BigInteger() = default;

    template<std::integral T>
        requires(!std::same_as<T, bool> && sizeof(T) <= sizeof(DigitsArray::Word))
    BigInteger(T number)
        : m_digits(number < 0 ? 0 - static_cast<Word>(number) : static_cast<Word>(number)), m_negative(number < 0)
    {
    }

    // Reads decimal ("-2500") or scientific ("1.5e6") text. Empty text is an error: see ParseOrZero.
    explicit BigInteger(std::string_view digits);
    // Reads digits and letters of either case in a radix from 2 to 36; only radix 10 may be scientific.
    BigInteger(std::string_view digits, int radix);
    // Reads an unsigned big-endian number.
    explicit BigInteger(std::span<const std::uint8_t> bytes);

    // As the text constructor, for optional fields in which empty text means zero.
    static BigInteger ParseOrZero(std::string_view digits);
    // How many digits building the decimal or scientific text costs, found without building the number, so that a
    // reader can refuse a short text of a long number for no more than reading it: the digits that it would make, or
    // its length where that is more, as building reads every character. Text that does not read counts its digits.
    static std::size_t DigitsOf(std::string_view digits);

    bool IsZero() const { return m_digits.Count() == 0; }
    bool IsNegative() const { return m_negative && !IsZero(); }

    std::string ToString() const;
    // Only radix 10 writes a sign.
    std::string ToString(int radix) const;
    // Upper case; a negative value shows as 32-bit words of two's complement under one all-ones word.
    std::string ToHexString() const;

    // The first decimal digits of the magnitude, all of them when it has no more than `count`, and how many it has.
    // A long number is divided by a power of ten rather than written out, since a label shows only its first digits.
    struct LeadingDigits
    {
        std::string digits;
        std::size_t length = 0;
    };
    LeadingDigits FirstDigits(std::size_t count) const;

    static std::int32_t ToInt16(const BigInteger& value);
    static std::uint32_t ToUInt16(const BigInteger& value);
    static std::int32_t ToInt32(const BigInteger& value);
    static std::uint32_t ToUInt32(const BigInteger& value);
    static std::int64_t ToInt64(const BigInteger& value);
    static std::uint64_t ToUInt64(const BigInteger& value);

    // -1, 0 or 1.
    static int Compare(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Abs(const BigInteger& leftSide) { return leftSide.IsNegative() ? -leftSide : leftSide; }
    BigInteger Negate() const;

    static BigInteger Add(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Subtract(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Multiply(const BigInteger& leftSide, const BigInteger& rightSide);
    // Truncates toward zero.
    static BigInteger Divide(const BigInteger& leftSide, const BigInteger& rightSide);
    // Takes the sign of the dividend.
    static BigInteger Modulus(const BigInteger& leftSide, const BigInteger& rightSide);

    // The factor counts with two decimals (see Hundredths) and the product is truncated toward zero.
    // A template, so that an integer factor is never taken for a float.
    template<std::floating_point T>
    static BigInteger Multiply(const BigInteger& leftSide, T rightSide)
    {
        return leftSide * Hundredths(static_cast<float>(rightSide)) / 100;
    }

    // A float as it reads at 7 significant digits, times 100, truncated: 1.15f gives 115, 0.005f gives 0.
    static BigInteger Hundredths(float factor);

    friend BigInteger operator+(const BigInteger& left, const BigInteger& right) { return Add(left, right); }
    friend BigInteger operator-(const BigInteger& left, const BigInteger& right) { return Subtract(left, right); }
    friend BigInteger operator*(const BigInteger& left, const BigInteger& right) { return Multiply(left, right); }
    friend BigInteger operator/(const BigInteger& left, const BigInteger& right) { return Divide(left, right); }
    friend BigInteger operator%(const BigInteger& left, const BigInteger& right) { return Modulus(left, right); }
    BigInteger operator-() const { return Negate(); }

    BigInteger& operator+=(const BigInteger& right) { return *this = *this + right; }
    BigInteger& operator-=(const BigInteger& right) { return *this = *this - right; }
    BigInteger& operator*=(const BigInteger& right) { return *this = *this * right; }
    BigInteger& operator/=(const BigInteger& right) { return *this = *this / right; }
    BigInteger& operator%=(const BigInteger& right) { return *this = *this % right; }
    BigInteger& operator++() { return *this += 1; }
    BigInteger& operator--() { return *this -= 1; }
    BigInteger operator++(int) { return ++*this - 1; }
    BigInteger operator--(int) { return --*this + 1; }

    // Shifts keep the sign and move the magnitude; a negative count shifts the other way.
    BigInteger operator<<(int shiftCount) const;
    BigInteger operator>>(int shiftCount) const;
    // The three binary operations combine magnitudes.
    BigInteger operator&(const BigInteger& right) const;
    BigInteger operator|(const BigInteger& right) const;
    BigInteger operator^(const BigInteger& right) const;
    BigInteger operator~() const { return -*this - 1; }

    friend bool operator==(const BigInteger& left, const BigInteger& right) { return Compare(left, right) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& left, const BigInteger& right)
    {
        return Compare(left, right) <=> 0;
    }

    // The operators by name.
    bool Equals(const BigInteger& value) const { return *this == value; }
    int CompareTo(const BigInteger& value) const { return Compare(*this, value); }
    // Equal values hash alike.
    std::size_t GetHashCode() const;
    static BigInteger Increment(const BigInteger& leftSide) { return leftSide + 1; }
    static BigInteger Decrement(const BigInteger& leftSide) { return leftSide - 1; }
    static BigInteger LeftShift(const BigInteger& leftSide, int shiftCount) { return leftSide << shiftCount; }
    static BigInteger RightShift(const BigInteger& leftSide, int shiftCount) { return leftSide >> shiftCount; }
    static BigInteger BitwiseAnd(const BigInteger& leftSide, const BigInteger& rightSide)
    {
        return leftSide & rightSide;
    }
    static BigInteger BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide)
    {
        return leftSide | rightSide;
    }
    static BigInteger Xor(const BigInteger& leftSide, const BigInteger& rightSide) { return leftSide ^ rightSide; }
    static BigInteger OnesComplement(const BigInteger& leftSide) { return ~leftSide; }

    // The number of bits of the magnitude; 0 for zero.
    std::size_t BitLength() const;

private:
    using Word = DigitsArray::Word;

    static BigInteger Construct(std::string_view digits, int radix);
    static BigInteger ConstructScientific(std::string_view digits);
    static BigInteger AddSigned(const BigInteger& left, const BigInteger& right, bool rightNegative);

    DigitsArray m_digits;
    // Means nothing while the magnitude is zero.
    bool m_negative = false;
};

std::ostream& operator<<(std::ostream& stream, const BigInteger& value);

// The most digits that an amount read from JSON may make. Content writes at most 300, and play multiplies them up by a
// few hundred more at the most (levels past the content, stats, seconds of time); building a number takes the square of
// its length, so a million digits would hold a start for many seconds. A longer text is refused before it is built.
constexpr std::size_t MOST_JSON_DIGITS = 3000;

// In JSON a big integer is a string of its decimal text, of at most MOST_JSON_DIGITS digits. Null and the empty string read as zero, and
// scientific text is accepted; a JSON number is an error, because it may already have lost digits.
void ReadJson(const boost::json::value& json, BigInteger& value);
// As ReadJson, but counted against no allowance: for a number read only to check it against a range that bounded its
// text already, so that a field read both to check it and as itself counts its digits once.
void ReadCheckedJson(const boost::json::value& json, BigInteger& value);
void ReadCheckedJson(const boost::json::value& json, std::optional<BigInteger>& value);
boost::json::value WriteJson(const BigInteger& value);

// While one is open, the big integers that ReadJson reads on this thread make no more digits together than it allows,
// each counted from its text before it is built, and the first past them is refused. Text written out in full holds
// every digit that it makes, so an allowance of the text's length refuses only numbers written with an exponent that
// the text could not hold, for no more than the time of reading it.
class JsonDigitsAllowance
{
public:
    explicit JsonDigitsAllowance(std::size_t digits);
    ~JsonDigitsAllowance();
    JsonDigitsAllowance(const JsonDigitsAllowance&) = delete;
    JsonDigitsAllowance& operator=(const JsonDigitsAllowance&) = delete;

    // Throws std::range_error when the text would make more digits than are left.
    static void Spend(std::string_view text);

private:
    std::size_t m_digits;
    std::size_t m_left;
    JsonDigitsAllowance* m_outer;
};

}

template<>
struct fmt::formatter<landslide::BigInteger>
{
    constexpr auto parse(format_parse_context& context) { return context.begin(); }

    template<typename Context>
    auto format(const landslide::BigInteger& value, Context& context) const
    {
        auto out = context.out();
        for (const char character : value.ToString())
            *out++ = character;
        return out;
    }
};
