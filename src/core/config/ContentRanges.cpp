#include "core/config/ContentRanges.h"

#include "engine/base/Strings.h"

namespace landslide
{
bool ContentRanges::IsAmount(const BigInteger& amount)
{
    static const BigInteger LONGEST(std::string(MOST_DIGITS, '9'));
    return amount >= 0 && amount <= LONGEST;
}

bool ContentRanges::IsPositiveAmount(const BigInteger& amount)
{
    return amount > 0 && IsAmount(amount);
}

bool ContentRanges::IsOptionalAmount(const std::optional<BigInteger>& amount)
{
    return !amount || IsAmount(*amount);
}

bool ContentRanges::IsAmountText(std::string_view text)
{
    return BigInteger::DigitsOf(text) <= MOST_DIGITS;
}

// Any other kind of value is refused by the reader, as quickly. An empty text is no number, though the reader would
// take it as 0: a floor of "cost": "" was free.
bool ContentRanges::IsAmountWritten(const Json& written)
{
    return !written.is_string() || (!Strings::Trim(written.get_string()).empty() && IsAmountText(written.get_string()));
}
}
