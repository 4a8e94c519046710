#include "bignum/BigInteger.h"

#include <boost/json.hpp>
#include <fmt/format.h>

namespace landslide
{

void ReadJson(const boost::json::value& json, BigInteger& value)
{
    if (json.is_null())
        value = 0;
    else if (const auto* text = json.if_string())
        try
        {
            value = BigInteger::ParseOrZero({text->data(), text->size()});
        }
        catch (const std::exception&)
        {
            // Said in the words of the file that holds it.
            constexpr std::size_t SHOWN = 40;
            const std::string_view written(text->data(), std::min(text->size(), SHOWN));
            throw std::range_error(
                fmt::format("expected a whole number, found \"{}{}\"", written, text->size() > SHOWN ? "..." : ""));
        }
    else
        throw std::runtime_error("A big integer must be written as a JSON string.");
}

boost::json::value WriteJson(const BigInteger& value)
{
    return boost::json::string(value.ToString());
}

}
