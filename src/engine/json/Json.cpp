/*
 * Parses JSON text into Boost.JSON values, reads these into the game's own types and prints them
 * back. The ReadJson overloads take some values written in another way, such as a number given as
 * text, and throw JsonError for what does not fit. Structures are read through detail::ReadField,
 * which adds its key to an error on the way up. Two readers work without building a document:
 * RawScanner cuts an object into the raw text of its members, and RepeatedKeyFinder listens to the
 * parser's events.
 */
#include "engine/json/Json.h"

#include <boost/json/basic_parser_impl.hpp>
#include <fmt/format.h>

#include <set>

namespace landslide
{
namespace
{
// The start of the value as written, so that a refusal shows what the file says rather than how it was parsed.
std::string Shown(const Json& value)
{
    constexpr std::size_t SHOWN = 40;
    const std::string text = FormatJson(value);
    return text.size() > SHOWN ? text.substr(0, SHOWN) + "..." : text;
}

[[noreturn]] void Reject(const Json& json, std::string_view wanted)
{
    throw JsonError(fmt::format("expected {}, found {}", wanted, Shown(json)));
}

template<class Number>
Number ParseNumber(const Json& json, std::string_view wanted)
{
    // Callers take the JSON numbers that suit them first. This accepts a number quoted as text,
    // such as "12", and refuses the rest, including a fraction that a reader of whole numbers
    // passed on.
    const auto number = json.is_string() ? Strings::Parse<Number>(json.get_string()) : std::nullopt;
    if (!number)
        Reject(json, wanted);
    return *number;
}

// The library would write 0.5 as 5E-1.
std::string FormatFraction(double number)
{
    // JSON has no such numbers, so they are written as quoted words.
    if (!std::isfinite(number))
        return fmt::format("\"{}\"", std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity");
    std::string text = fmt::format("{}", number);
    // A whole value keeps a point, 5 becoming "5.0", so that it is read back as a double and not
    // as an integer.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// What every reader of the game's JSON takes: a bounded depth, comments and trailing commas.
boost::json::parse_options ReadingOptions()
{
    boost::json::parse_options options;
    // This also bounds the recursion of code that walks a parsed value, such as Printer.
    options.max_depth = 64;
    options.allow_comments = true;
    options.allow_trailing_commas = true;
    return options;
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    // Some editors put this mark at the head of a UTF-8 file, and the parser would refuse it as no
    // part of a value.
    return text.starts_with(BYTE_ORDER_MARK) ? text.substr(BYTE_ORDER_MARK.size()) : text;
}

// Appends a value to `text` by recursion. Layout and doubles are its own work; keys, strings,
// integers, booleans and null are left to the library, which escapes them.
class Printer
{
public:
    explicit Printer(JsonStyle style) : m_indented(style == JsonStyle::Indented) {}

    void Print(const Json& json)
    {
        if (json.is_object())
            PrintAll(json.get_object(), '{', '}');
        else if (json.is_array())
            PrintAll(json.get_array(), '[', ']');
        else
            text += json.is_double() ? FormatFraction(json.get_double()) : boost::json::serialize(json);
    }

    std::string text;

private:
    void Print(const boost::json::key_value_pair& member)
    {
        text.append(boost::json::serialize(member.key())).append(m_indented ? ": " : ":");
        Print(member.value());
    }

    // Serves objects and arrays alike: an object's elements are pairs and an array's are values,
    // so Print(element) picks the overload that fits.
    void PrintAll(const auto& elements, char open, char close)
    {
        text += open;
        ++m_depth;
        for (const auto& element : elements)
        {
            if (&element != elements.begin())
                text += ',';
            BreakLine();
            Print(element);
        }
        --m_depth;
        // The depth is already back, so the closing bracket lines up with the line that opened it.
        // An empty object or list stays on one line.
        if (!elements.empty())
            BreakLine();
        text += close;
    }

    void BreakLine()
    {
        if (m_indented)
            text.append("\n").append(2 * m_depth, ' ');
    }

    bool m_indented;
    std::size_t m_depth = 0;
};

const Json* FindMember(const Dictionary& object, std::string_view key)
{
    // An exact key wins over one in another case: with both "ID" and "id" present, asking for "id"
    // finds the second. Without an exact match, the first that differs only in the case of ASCII
    // letters is taken.
    if (const Json* exact = object.if_contains(key))
        return exact;
    for (const auto& member : object)
        if (Strings::EqualsIgnoreCase(member.key(), key))
            return &member.value();
    return nullptr;
}

Color ParseColor(std::string_view text)
{
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hex digit, so an end short of the text's
    // end means a bad digit.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        throw JsonError("expected a colour as #rrggbb or #rrggbbaa");
    // "#ff000080" gives the colour ff0000 from the upper bits, and its last byte, 128, an alpha of
    // 128 / 255, about 0.5.
    return text.size() == 7 ? Color::FromRgb(bits) : Color::FromRgb(bits >> 8).WithAlpha(float(bits & 255) / 255);
}

// Walks a text without building values: strings and comments are skipped whole, and brackets are only counted.
class RawScanner
{
public:
    explicit RawScanner(std::string_view text) : m_text(text) {}

    bool AtEnd()
    {
        SkipSpace();
        return m_at == m_text.size();
    }

    bool Take(char wanted)
    {
        SkipSpace();
        const bool found = m_at < m_text.size() && m_text[m_at] == wanted;
        // Steps on by one when found. Otherwise no more than space has been passed, and the caller
        // can try another character.
        m_at += found;
        return found;
    }

    void Expect(char wanted)
    {
        if (!Take(wanted))
            throw JsonError(fmt::format("expected '{}' at {}", wanted, m_at));
    }

    // Returns the next value exactly as written, without the space around it. A number or a word
    // runs up to a space, a comment or a delimiter and is not checked, so 12x comes back as it
    // stands; whoever parses the piece finds the fault.
    std::string_view Value()
    {
        SkipSpace();
        const std::size_t begin = m_at;
        if (const char first = m_at < m_text.size() ? m_text[m_at] : 0; first == '"')
            SkipString();
        else if (first == '{' || first == '[')
            SkipStructure();
        else
            while (m_at < m_text.size() && !IsSpaceAt(m_at) && !IsDelimiter(m_text[m_at]))
                ++m_at;
        // Nothing was passed, so a delimiter or the end of the text stood where a value belongs,
        // as in {"a":,}.
        if (m_at == begin)
            throw JsonError(fmt::format("expected a value at {}", begin));
        return m_text.substr(begin, m_at - begin);
    }

private:
    static bool IsDelimiter(char next) { return std::string_view(",:{}[]\"").find(next) != std::string_view::npos; }

    // A comment's opening counts as space, so it also ends a number or a word. `at` must lie
    // inside the text, as the rest must have a first character.
    bool IsSpaceAt(std::size_t at) const
    {
        const std::string_view rest = m_text.substr(at);
        return std::string_view(" \t\r\n").find(rest.front()) != std::string_view::npos || rest.starts_with("//") ||
               rest.starts_with("/*");
    }

    void SkipSpace()
    {
        while (m_at < m_text.size() && IsSpaceAt(m_at))
            if (!SkipComment())
                ++m_at;
    }

    bool SkipComment()
    {
        const std::string_view rest = m_text.substr(m_at);
        const bool line = rest.starts_with("//");
        if (!line && !rest.starts_with("/*"))
            return false;
        const std::size_t end = line ? rest.find('\n') : rest.find("*/", 2);
        if (end == std::string_view::npos && !line)
            throw JsonError("a comment is not closed");
        m_at = end == std::string_view::npos ? m_text.size() : m_at + end + (line ? 1 : 2);
        return true;
    }

    // The brackets are only counted: ParseJson checks that they match.
    void SkipStructure()
    {
        // The scan starts on the opening bracket, which makes the depth 1, and stops behind the
        // one that brings it back to 0: {"a": [1]} goes 1, 2, 1, 0. Brackets within strings and
        // comments are skipped with them and do not count.
        std::size_t depth = 0;
        do
        {
            if (m_at == m_text.size())
                throw JsonError("an object or a list is not closed");
            if (const char next = m_text[m_at]; next == '"')
                SkipString();
            else if (!SkipComment())
            {
                depth += next == '{' || next == '[';
                depth -= next == '}' || next == ']';
                ++m_at;
            }
        } while (depth > 0);
    }

    void SkipString()
    {
        for (++m_at; m_at < m_text.size(); ++m_at)
            if (m_text[m_at] == '\\')
                ++m_at;
            else if (m_text[m_at] == '"')
                return void(++m_at);
        throw JsonError("a text is not closed");
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

void ReadFloats(const Json& json, std::initializer_list<std::pair<std::string_view, float*>> fields)
{
    // A field that the object lacks keeps its value: {"x": 3} changes x and leaves y. Null counts
    // as an empty object and changes nothing.
    for (const auto& [name, field] : fields)
        detail::ReadField(detail::ObjectOf(json), name, field, &detail::ReadErased<float>);
}
}

Json ParseJson(std::string_view text)
{
    // With an error code to fill in, the library does not throw its own exception for bad text,
    // and callers get a JsonError.
    boost::json::error_code error;
    Json json = boost::json::parse(WithoutByteOrderMark(text), error, {}, ReadingOptions());
    if (error)
        throw JsonError(error.message());
    return json;
}

// Keys are decoded and copied, but each value is a view into `text`, which has to outlive the
// result. Members keep their order, a repeated key appears as often as it is written, and the
// values are not checked.
std::vector<std::pair<std::string, std::string_view>> RawMembers(std::string_view text)
{
    RawScanner scanner(text.starts_with(BYTE_ORDER_MARK) ? text.substr(BYTE_ORDER_MARK.size()) : text);
    std::vector<std::pair<std::string, std::string_view>> members;
    // Null is read whole, as it may come with comments around it.
    if (!scanner.Take('{'))
        return ParseJson(text).is_null() ? members : throw JsonError("expected an object");
    // Looking for the closing bracket at the head of the loop takes in both an empty object and a
    // trailing comma: after the comma in {"a": 1,} the loop comes round and ends here.
    while (!scanner.Take('}'))
    {
        // The key goes through the parser so that its escapes are decoded, and so that a bare
        // number in its place is noticed.
        const Json key = ParseJson(scanner.Value());
        if (!key.is_string())
            throw JsonError("expected a key");
        scanner.Expect(':');
        members.emplace_back(key.get_string(), scanner.Value());
        if (!scanner.Take(','))
        {
            scanner.Expect('}');
            break;
        }
    }
    if (!scanner.AtEnd())
        throw JsonError("expected the end after the object");
    return members;
}

namespace
{
// Notes the keys of each open object, and stops at the first that comes twice.
struct RepeatedKeyFinder
{
    using error_code = boost::json::error_code;
    // The parser requires these limits of its handler; the largest possible size amounts to no
    // limit.
    static constexpr std::size_t max_object_size = std::size_t(-1);
    static constexpr std::size_t max_array_size = std::size_t(-1);
    static constexpr std::size_t max_key_size = std::size_t(-1);
    static constexpr std::size_t max_string_size = std::size_t(-1);

    // One set for each object now open, the innermost last. Lists add none, having no keys, and
    // {"a": {"a": 1}} repeats nothing because the two keys lie in different sets.
    std::vector<std::set<std::string, std::less<>>> open;
    std::string key;
    std::string repeated;

    bool on_document_begin(error_code&) { return true; }
    bool on_document_end(error_code&) { return true; }
    bool on_object_begin(error_code&)
    {
        open.emplace_back();
        return true;
    }
    bool on_object_end(std::size_t, error_code&)
    {
        open.pop_back();
        return true;
    }
    bool on_array_begin(error_code&) { return true; }
    bool on_array_end(std::size_t, error_code&) { return true; }
    bool on_key_part(boost::json::string_view part, std::size_t, error_code&)
    {
        key.append(part.data(), part.size());
        return true;
    }
    bool on_key(boost::json::string_view part, std::size_t, error_code& error)
    {
        // The parser may hand a key over in parts, which on_key_part gathers; with this last one
        // it is whole. It has to be emptied again before the next key.
        key.append(part.data(), part.size());
        if (open.back().insert(key).second)
        {
            key.clear();
            return true;
        }
        repeated = std::move(key);
        // An error is how a handler stops the parser. Which one it is does not matter, as
        // FindRepeatedKey looks at `repeated` alone.
        error = boost::json::error::syntax;
        return false;
    }
    // Values have no bearing on keys; returning true lets the parser go on.
    bool on_string_part(boost::json::string_view, std::size_t, error_code&) { return true; }
    bool on_string(boost::json::string_view, std::size_t, error_code&) { return true; }
    bool on_number_part(boost::json::string_view, error_code&) { return true; }
    bool on_int64(std::int64_t, boost::json::string_view, error_code&) { return true; }
    bool on_uint64(std::uint64_t, boost::json::string_view, error_code&) { return true; }
    bool on_double(double, boost::json::string_view, error_code&) { return true; }
    bool on_bool(bool, error_code&) { return true; }
    bool on_null(error_code&) { return true; }
    bool on_comment_part(boost::json::string_view, error_code&) { return true; }
    bool on_comment(boost::json::string_view, error_code&) { return true; }
};
}

std::string FindRepeatedKey(std::string_view text)
{
    text = WithoutByteOrderMark(text);
    boost::json::basic_parser<RepeatedKeyFinder> parser(ReadingOptions());
    boost::json::error_code error;
    // The first argument says that no more text follows. The error is not looked at: malformed
    // text gives an empty result unless a key was repeated before the fault, so an empty result
    // does not mean that the text is valid.
    parser.write_some(false, text.data(), text.size(), error);
    return std::move(parser.handler().repeated);
}

std::string FormatJson(const Json& json, JsonStyle style)
{
    Printer printer(style);
    printer.Print(json);
    return std::move(printer.text);
}

void ReadJson(const Json& json, bool& value)
{
    // Any number but 0 is true, and the words count in any case, so "True" passes. Null and other
    // texts, such as "1", are refused.
    if (json.is_bool())
        value = json.get_bool();
    else if (json.is_number())
        value = json.to_number<double>() != 0;
    else if (const auto word = json.is_string() ? Strings::ToLower(json.get_string()) : "";
             word == "true" || word == "false")
        value = word == "true";
    else
        Reject(json, "a boolean");
}

// A fraction is refused rather than rounded: a level of 1.5 means no level at all.
void ReadJson(const Json& json, std::int64_t& value)
{
    // 2 to the power 63 is exact as a double, while the largest 64-bit integer is not. Staying
    // strictly below it keeps the cast within range.
    constexpr double LIMIT = 0x1p63;
    // What is no number becomes 0.5, which fails the test for a whole one and so goes on to
    // ParseNumber. Thus 25.0 and "25" both give 25, while 2.5 is refused.
    if (json.is_int64())
        value = json.get_int64();
    else if (const double number = json.is_number() ? json.to_number<double>() : 0.5;
             std::abs(number) < LIMIT && number == std::trunc(number))
        value = static_cast<std::int64_t>(number);
    else
        value = ParseNumber<std::int64_t>(json, "a whole number");
}

void ReadJson(const Json& json, int& value)
{
    // Read wide first, so that 3000000000 is refused here instead of being changed by the cast.
    const auto wide = FromJson<std::int64_t>(json);
    if (wide != Saturate(wide))
        throw JsonError("the number does not fit in 32 bits");
    value = static_cast<int>(wide);
}

void ReadJson(const Json& json, double& value)
{
    // Reading from text also brings back the "NaN" and "Infinity" that FormatFraction writes.
    value = json.is_number() ? json.to_number<double>() : ParseNumber<double>(json, "a number");
}

void ReadJson(const Json& json, float& value)
{
    value = static_cast<float>(FromJson<double>(json));
}

void ReadJson(const Json& json, std::string& value)
{
    if (json.is_structured())
        Reject(json, "a text");
    // A number or a boolean becomes the text it would be printed as, so 5 gives "5"; null gives an
    // empty text.
    value = json.is_string() ? std::string(json.get_string()) : json.is_null() ? "" : FormatJson(json);
}

void ReadJson(const Json& json, Json& value)
{
    value = json;
}

void ReadJson(const Json& json, JsonArray& value)
{
    value = detail::ArrayOf(json);
}

void ReadJson(const Json& json, Dictionary& value)
{
    value = detail::ObjectOf(json);
}

void ReadJson(const Json& json, Vector2& value)
{
    ReadFloats(json, {{"x", &value.x}, {"y", &value.y}});
}

void ReadJson(const Json& json, Color& value)
{
    // In the object form a channel left out keeps the value it had, whereas a text sets the whole
    // colour.
    if (json.is_string())
        value = ParseColor(json.get_string());
    else
        ReadFloats(json, {{"r", &value.r}, {"g", &value.g}, {"b", &value.b}, {"a", &value.a}});
}

// Through its shortest text, or 0.1 would be written as 0.10000000149011612.
Json WriteJson(float value)
{
    return Strings::Parse<double>(fmt::format("{}", value)).value_or(value);
}

Json WriteJson(const Vector2& value)
{
    return Dictionary{{"x", value.x}, {"y", value.y}};
}

Json WriteJson(const Color& value)
{
    return Dictionary{{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}};
}

const Dictionary& detail::ObjectOf(const Json& json)
{
    // Static, as a reference to it is returned. For an actual object the reference points into
    // `json`, which has to outlive its use.
    static const Dictionary EMPTY;
    if (!json.is_object() && !json.is_null())
        Reject(json, "an object");
    return json.is_null() ? EMPTY : json.get_object();
}

const JsonArray& detail::ArrayOf(const Json& json)
{
    static const JsonArray EMPTY;
    if (!json.is_array() && !json.is_null())
        Reject(json, "a list");
    return json.is_null() ? EMPTY : json.get_array();
}

std::string_view detail::KeyOf(std::string_view field)
{
    // A C++ field cannot be named after a keyword, so a field `default_` stands for the key
    // "default". One underscore is dropped, not more.
    return field.ends_with('_') ? field.substr(0, field.size() - 1) : field;
}

void detail::ReadField(const Dictionary& object, std::string_view field, void* target, void (*read)(const Json&, void*))
{
    // A missing member is no error: the target keeps what it held. `target` has to point to the
    // very type that `read` expects, since the compiler cannot check it through void*.
    const Json* member = FindMember(object, KeyOf(field));
    try
    {
        if (member)
            read(*member, target);
    }
    catch (const std::exception& error)
    {
        // Each level adds its key, so the message ends up with the path to the fault.
        throw JsonError(fmt::format("{}: {}", KeyOf(field), error.what()));
    }
}

void detail::RefuseValue(std::string_view name, const Json& value, std::string_view range)
{
    throw JsonError(fmt::format("{} is {}; it is {}", name, Shown(value), range));
}

void detail::CheckSize(std::string_view name, const Json& written, std::size_t most)
{
    // Anything but a list or an object counts as 0 and passes, whatever the limit.
    const std::size_t size = written.is_array()    ? written.get_array().size()
                             : written.is_object() ? written.get_object().size()
                                                   : 0;
    if (size > most)
        throw JsonError(fmt::format("{} holds {} entries; it holds at most {}", name, size, most));
}

// The same lookup as in ReadField, but with the key taken as it stands: a closing underscore is
// not dropped.
const Json* detail::FindField(const Dictionary& object, std::string_view key)
{
    return FindMember(object, key);
}

std::int64_t detail::ReadEnumNumber(const Json& json)
{
    // A text that is no number can only be a name here, so the message says that the name is
    // unknown rather than that a number was expected. Numbers, quoted or not, go on without a
    // check that the enum has such a value.
    if (json.is_string() && !Strings::Parse<int>(json.get_string()))
        throw JsonError(fmt::format("unknown name {}", Shown(json)));
    return FromJson<int>(json);
}
}
