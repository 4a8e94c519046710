#include "bignum/BigInteger.h"

#include <boost/json.hpp>

namespace landslide
{

void ReadJson(const boost::json::value& json, BigInteger& value)
{
    if (json.is_null())
        value = 0;
    else if (const auto* text = json.if_string())
        value = BigInteger::ParseOrZero({text->data(), text->size()});
    else
        throw std::runtime_error("A big integer must be written as a JSON string.");
}

boost::json::value WriteJson(const BigInteger& value)
{
    return boost::json::string(value.ToString());
}

}
