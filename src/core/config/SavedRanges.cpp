/*
 * Bounds the big amounts that a save may hold, and names the place of a refused value.
 */
#include "core/config/SavedRanges.h"

#include <fmt/format.h>

namespace landslide
{
bool SavedRanges::IsAmount(const BigInteger& amount)
{
    return !amount.IsNegative() && IsStatAmount(amount);
}

namespace
{
const BigInteger& PastMost()
{
    // The first number with one digit too many: a limit of 3 digits would give 1000, so 999 still
    // passes the strict comparison.
    static const BigInteger PAST_MOST = BigInteger::ParseOrZero("1" + std::string(MOST_JSON_DIGITS, '0'));
    return PAST_MOST;
}

const BigInteger& PastLeast()
{
    static const BigInteger PAST_LEAST = -PastMost();
    return PAST_LEAST;
}
}

// Compared rather than written out, as every save checks every amount, and play every sum that it keeps.
bool SavedRanges::IsStatAmount(const BigInteger& amount)
{
    return amount < PastMost() && amount > PastLeast();
}

BigInteger SavedRanges::Saturated(BigInteger amount)
{
    if (IsStatAmount(amount))
        return amount;
    static const BigInteger MOST = PastMost() - 1;
    // Both ends have the same number of digits, so the result always passes IsStatAmount.
    return amount.IsNegative() ? -MOST : MOST;
}

std::string detail::SavedPath::Text() const
{
    std::string text = parent ? parent->Text() : "";
    // A map key wins over a field name, and a nameless root adds nothing: "levels" holding key "3"
    // gives "levels.3".
    const std::string_view name = key.empty() ? part : std::string_view(key);
    if (name.empty())
        return text;
    return text.empty() ? std::string(name) : fmt::format("{}.{}", text, name);
}

void detail::RefuseSaved(const SavedPath& path, const Json& value, std::string_view range)
{
    RefuseValue(path.Text(), value, range);
}
}
