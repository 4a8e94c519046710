#pragma once

#include "engine/base/Enums.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"

#include <boost/json.hpp>

#include <memory>
#include <stdexcept>

// One reader and one writer for every record that lists its fields with BOOST_DESCRIBE_STRUCT.
//
// A key is its field's name, less a trailing underscore (`default_`), and matches in any letter case. Unknown keys are
// ignored and absent ones leave the field alone. Null empties a text, list, map, record, pointer or optional, and is
// an error for a number or a boolean. An enumeration is read from its number or name and written as its number.
// A type with a form of its own overloads ReadJson and WriteJson. A record that some values make meaningless has a
// CheckRecord beside it, which throws JsonError on such a value, so that the record is refused whole. A field that
// content may only fill within a range declares it beside the record, in a RangesOf found by the record's type:
//     inline auto RangesOf(const Milestone*) { return std::tuple{InRange(&Milestone::level, LEVEL)}; }
// Where the values of a list or map field have a range, a CheckWritten(const Dictionary&, const Record*) beside the
// record checks them as written, before any is built.
namespace landslide
{
using Json = boost::json::value;
using JsonArray = boost::json::array;

// A loosely typed record. Remove keys with stable_erase: erase reorders.
using Dictionary = boost::json::object;

class JsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Throws JsonError.
Json ParseJson(std::string_view text);

// The members of an object, each value left as the part of the text that it came in, so that a member that ParseJson
// refuses (one nested too deep, say) can be told from the others and kept as it was. The values view the text, which
// must outlive them. Null counts as an empty object. Throws JsonError when the object itself is broken; the values are
// only delimited here, and ParseJson checks them.
std::vector<std::pair<std::string, std::string_view>> RawMembers(std::string_view text);

// The first key written twice in one object of the text, which a parse keeps only once; empty when there is none, and
// for text that does not parse, which ParseJson tells of.
std::string FindRepeatedKey(std::string_view text);

// What a value of content may be, and how the refusal of a value outside it names it ("from 0 to 1000").
// A value written far outside may be refused as written, before it is built, where building it would take long.
template<class Value>
struct Range
{
    bool (*holds)(const Value& value);
    const char* text;
    bool (*admitsWritten)(const Json& written) = nullptr;
};

template<class Record, class Value>
struct FieldRange
{
    Value Record::* field;
    const Range<Value>& range;
};

template<class Record, class Value>
FieldRange<Record, Value> InRange(Value Record::* field, const Range<Value>& range)
{
    return {field, range};
}

// The most entries that a list or map field of content may hold, declared among the record's ranges:
//     MostEntries(&GameNewsConfig::articles, 100)
// Each entry costs a row, a check or a sum wherever play uses it, and a list far longer than any shipped means nothing
// that a player sees. The reader refuses a longer one as written, before any entry is built.
template<class Record, class Value>
struct FieldSize
{
    Value Record::* field;
    std::size_t most;
};

template<class Record, class Value>
FieldSize<Record, Value> MostEntries(Value Record::* field, std::size_t most)
{
    return {field, most};
}

enum class JsonStyle
{
    Compact,
    Indented,
};
std::string FormatJson(const Json& json, JsonStyle style = JsonStyle::Compact);

void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, std::int64_t& value);
void ReadJson(const Json& json, int& value);
void ReadJson(const Json& json, double& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, std::string& value);
void ReadJson(const Json& json, Json& value);
void ReadJson(const Json& json, JsonArray& value);
void ReadJson(const Json& json, Dictionary& value);
void ReadJson(const Json& json, Vector2& value);
// From "#rrggbb", "#rrggbbaa" or {r, g, b, a}.
void ReadJson(const Json& json, Color& value);

Json WriteJson(float value);
Json WriteJson(const Vector2& value);
Json WriteJson(const Color& value);

namespace detail
{
template<class T>
concept Record = boost::describe::has_describe_members<T>::value;
template<class T>
concept Map = requires { typename T::mapped_type; };
template<class T>
concept Nullable = requires(T value) { value.reset(), *value; };

template<class T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

// Both treat null as empty.
const Dictionary& ObjectOf(const Json& json);
const JsonArray& ArrayOf(const Json& json);
std::string_view KeyOf(std::string_view field);
void ReadField(const Dictionary& object, std::string_view field, void* target, void (*read)(const Json&, void*));
const Json* FindField(const Dictionary& object, std::string_view key);
std::int64_t ReadEnumNumber(const Json& json);
[[noreturn]] void RefuseValue(std::string_view name, const Json& value, std::string_view range);
// Throws JsonError when the list or map holds more than that many entries.
void CheckSize(std::string_view name, const Json& written, std::size_t most);
}

template<class T>
void ReadJson(const Json& json, T& value);

template<class T>
Json WriteJson(const T& value);

// Throws JsonError, naming the value and the range, when the value is outside it.
template<class Value>
void CheckRange(std::string_view name, const Value& value, const Range<Value>& range)
{
    if (!range.holds(value))
        detail::RefuseValue(name, WriteJson(value), range.text);
}

// Reads a value of a field that has a range, and throws JsonError in the range's words when it is outside it: also
// when it is written so far outside that it is not built, and when it does not read as the field's type at all (a
// level of 1.5 is no level).
template<class Value>
Value ReadInRange(std::string_view name, const Json& written, const Range<Value>& range)
{
    if (range.admitsWritten && !range.admitsWritten(written))
        detail::RefuseValue(name, written, range.text);
    Value value{};
    try
    {
        // Its range bounded its text, and it is read here only to check it: a read of its field counts it.
        if constexpr (requires { ReadCheckedJson(written, value); })
            range.admitsWritten ? ReadCheckedJson(written, value) : ReadJson(written, value);
        else
            ReadJson(written, value);
    }
    catch (const std::exception&)
    {
        detail::RefuseValue(name, written, range.text);
    }
    CheckRange(name, value, range);
    return value;
}

template<class T>
T FromJson(const Json& json)
{
    T value{};
    ReadJson(json, value);
    return value;
}

template<class T>
T Deserialize(std::string_view text)
{
    return FromJson<T>(ParseJson(text));
}

template<class T>
std::string Serialize(const T& value, JsonStyle style = JsonStyle::Compact)
{
    return FormatJson(WriteJson(value), style);
}

namespace detail
{
template<class T>
void ReadErased(const Json& json, void* target)
{
    ReadJson(json, *static_cast<T*>(target));
}

template<class T, template<class...> class List, class... Field>
void ReadFields(const Dictionary& object, T& record, List<Field...>)
{
    (ReadField(object, Field::name, &(record.*Field::pointer),
               &ReadErased<std::remove_reference_t<decltype(record.*Field::pointer)>>),
     ...);
}

template<class T, template<class...> class List, class... Field>
Dictionary WriteFields(const T& record, List<Field...>)
{
    Dictionary object;
    ((object[KeyOf(Field::name)] = WriteJson(record.*Field::pointer)), ...);
    return object;
}

template<class T, class Value>
std::string_view FieldKey(Value T::* field)
{
    std::string_view key;
    boost::mp11::mp_for_each<Fields<T>>(
        [&](auto member)
        {
            if constexpr (std::is_same_v<std::remove_cv_t<decltype(member.pointer)>, Value T::*>)
                if (member.pointer == field)
                    key = KeyOf(member.name);
        });
    return key;
}

// Before the fields are read, so that a value far outside is not built. A field that the text leaves out keeps the
// record's default, which is not content's to bound.
template<class T, class... Ranges>
void CheckFieldRanges(const Dictionary& object, const std::tuple<Ranges...>& ranges)
{
    const auto check = [&](const auto& each)
    {
        const std::string_view key = FieldKey(each.field);
        if (const Json* written = FindField(object, key))
        {
            if constexpr (requires { each.most; })
                CheckSize(key, *written, each.most);
            else
                ReadInRange(key, *written, each.range);
        }
    };
    std::apply([&check](const auto&... each) { (check(each), ...); }, ranges);
}

template<class Key>
std::string WriteKey(const Key& key)
{
    if constexpr (DescribedEnum<Key>)
        return EnumName(key);
    else if constexpr (std::is_integral_v<Key>)
        return std::to_string(key);
    else
        return key;
}
}

template<class T>
void ReadJson(const Json& json, T& value)
{
    if constexpr (DescribedEnum<T>)
    {
        const auto named = json.is_string() ? EnumFromName<T>(json.get_string()) : std::nullopt;
        value = named ? *named : static_cast<T>(detail::ReadEnumNumber(json));
    }
    else if constexpr (detail::Record<T>)
    {
        const Dictionary& object = detail::ObjectOf(json);
        if constexpr (requires { RangesOf(&value); })
            detail::CheckFieldRanges<T>(object, RangesOf(&value));
        if constexpr (requires { CheckWritten(object, &value); })
            CheckWritten(object, &value);
        detail::ReadFields(object, value, detail::Fields<T>());
        if constexpr (requires { CheckRecord(value); })
            CheckRecord(value);
    }
    else if constexpr (detail::Nullable<T>)
    {
        using Target = std::remove_cvref_t<decltype(*value)>;
        if (json.is_null())
            value.reset();
        else if constexpr (requires { typename T::element_type; })
            value = T(new Target(FromJson<Target>(json)));
        else
            value = FromJson<Target>(json);
    }
    else if constexpr (detail::Map<T>)
    {
        value.clear();
        for (const auto& entry : detail::ObjectOf(json))
            ReadJson(entry.value(), value[FromJson<typename T::key_type>(Json(entry.key()))]);
    }
    else
    {
        value.clear();
        for (const Json& element : detail::ArrayOf(json))
            value.insert(value.end(), FromJson<typename T::value_type>(element));
    }
}

template<class T>
Json WriteJson(const T& value)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<std::int64_t>(value);
    else if constexpr (std::is_convertible_v<T, std::string_view>)
        return Json(std::string_view(value));
    else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, Json> || std::is_same_v<T, Dictionary>)
        return Json(value);
    else if constexpr (detail::Record<T>)
        return detail::WriteFields(value, detail::Fields<T>());
    else if constexpr (detail::Nullable<T>)
        return value ? WriteJson(*value) : Json();
    else if constexpr (detail::Map<T>)
    {
        Dictionary object;
        for (const auto& [key, entry] : value)
            object[detail::WriteKey(key)] = WriteJson(entry);
        return object;
    }
    else
    {
        JsonArray array;
        for (const auto& element : value)
            array.push_back(WriteJson(element));
        return array;
    }
}
}
