#include "bignum/BigInteger.h"
#include "engine/json/Json.h"

#include <cstdint>

namespace landslide
{
namespace
{
void Expect(bool holds)
{
    if (!holds)
        __builtin_trap();
}

// Writing in a radix other than ten takes a division for each digit: past this, the check and not the reader is slow.
constexpr std::size_t RADIX_CHECK_BITS = 16384;
// Building a number from text takes the square of its length, which is the class's cost and no fault. What is read
// from outside comes through JSON, which refuses a long text before building it, at any length.
constexpr std::size_t MOST_BUILT_TEXT = 100'000;

// Every number that reads must write text that reads back as itself, in any radix.
void ExpectRoundTrips(const BigInteger& value, int radix)
{
    Expect(BigInteger(value.ToString()) == value);
    if (value.BitLength() <= RADIX_CHECK_BITS)
        Expect(BigInteger(value.ToString(radix), radix) == (radix == 10 ? value : BigInteger::Abs(value)));
    Expect(FromJson<BigInteger>(WriteJson(value)) == value);
}
}
}

// The first byte picks a radix; the rest is read as decimal or scientific text, in that radix, and as JSON.
// A text that is no number must throw one of the runtime errors that the class promises, and nothing else.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace landslide;
    if (size == 0)
        return 0;
    const int radix = 2 + data[0] % 35;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (text.size() <= MOST_BUILT_TEXT)
    {
        try
        {
            ExpectRoundTrips(BigInteger(text), radix);
        }
        catch (const std::runtime_error&)
        {
        }
        try
        {
            ExpectRoundTrips(BigInteger(text, radix), radix);
        }
        catch (const std::runtime_error&)
        {
        }
    }
    try
    {
        ExpectRoundTrips(FromJson<BigInteger>(ParseJson(text)), radix);
    }
    catch (const std::runtime_error&)
    {
    }
    return 0;
}
