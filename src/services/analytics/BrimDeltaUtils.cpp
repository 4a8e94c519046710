/*
 * Turns snake case names into camel case, then looks them up in translation tables; a name in no
 * table passes through unchanged. fieldsToDeltaFields does this for a whole dictionary and also
 * drops fields and converts values. The event filter is not applied during renaming, so a caller
 * has to ask deltaEventFilter itself. The date and price helpers stand apart from the tables.
 */
#include "services/analytics/BrimDeltaUtils.h"

#include "engine/base/Log.h"

#include <fmt/chrono.h>

#include <regex>

namespace landslide
{
namespace BrimDeltaUtils
{
namespace
{
// The keys here and below are in camel case, because the lookup follows snakeToCamelCase.
const StringMap<std::string> DELTA_EVENT_TRANSLATIONS{
    {"economyTransactions", "economyTransaction"}, {"playerLevelUps", "levelUp"}, {"installs", "newPlayer"}};

// A key may name one event's field alone: "<event>_<field>".
const StringMap<std::string> DELTA_PROPERTY_TRANSLATIONS{
    {"deviceType", "brimDeviceType"},
    {"sessionID", "brimSessionID"},
    {"countryCode", "userCountry"},
    {"langCode", "brimUserLocale"},
    {"clientOsType", "brimOperatingSystem"},
    {"clientOsVersion", "operatingSystemVersion"},
    {"summary", "transactionSummary"},
    {"economyTransaction_type", "transactionType"},
    {"iapAttempts_type", "iapType"},
    {"iapTransactions_type", "iapType"},
    {"failReason", "iapFailReason"},
    {"reward", "rewardName"},
    {"mode", "playMode"},
    {"description", "tutorialStepDescription"},
    {"stepNumber", "tutorialStepNumber"},
    {"isFinal", "tutorialStepIsFinal"},
};

constexpr std::string_view DELTA_EVENT_FILTER[] = {"sessionStarts", "sessionEnds"};
constexpr std::string_view DELTA_PROPERTY_FILTER[] = {"eventTime", "externalIpAddress", "ipAddress",
                                                      "abTest",    "deviceEventID",     "pushNotifications"};

// Each tier costs a cent less than this many dollars. Up to tier 50 that is the tier itself.
constexpr int LAST_LINEAR_TIER = 50;
// The first entry is tier 51, so t51 costs 54.99 and the last tier, 87, costs 999.99.
constexpr int HIGH_PRICING_TIERS[] = {55,  60,  65,  70,  75,  80,  85,  90,  95,  100, 110, 120, 125,
                                      130, 140, 150, 160, 170, 175, 180, 190, 200, 210, 220, 230, 240,
                                      250, 300, 350, 400, 450, 500, 600, 700, 800, 900, 1000};
constexpr int LAST_TIER = LAST_LINEAR_TIER + std::size(HIGH_PRICING_TIERS);

double PriceOfTier(int tier)
{
    // The tier must lie between 1 and LAST_TIER, which parseItemPrice checks; a higher one would
    // index past the table.
    const int dollars = tier <= LAST_LINEAR_TIER ? tier : HIGH_PRICING_TIERS[tier - LAST_LINEAR_TIER - 1];
    return (dollars * 100 - 1) / 100.0;
}

std::string Capitalized(const std::string& word)
{
    if (word == "id" || word == "Id")
        return "ID";
    if (word == "ids" || word == "Ids")
        return "IDs";
    return word.empty() ? word : Strings::ToUpper(word.substr(0, 1)) + word.substr(1);
}

Json DeltaValue(std::string_view key, const Json& value)
{
    if (value.is_bool())
        return int(value.get_bool());
    // The key is the game's own snake case name, not the translated one.
    if (value.is_string() && (key == "first_play_time" || key == "policy_accepted_at"))
        return Json(convertToDeltaDate(FromJson<std::string>(value)));
    return value;
}
}

std::string snakeToCamelCase(std::string_view text)
{
    std::string result;
    // The first word is kept as it is and the rest go through Capitalized: "session_id" becomes
    // "sessionID", while "id" alone stays "id".
    for (bool first = true; const std::string& word : Strings::Split(text, '_'))
        result += std::exchange(first, false) ? word : Capitalized(word);
    return result;
}

std::string deltaEventRename(const std::string& name)
{
    return DELTA_EVENT_TRANSLATIONS.ValueOr(name, name);
}

std::string deltaPropRename(const std::string& name, const std::string& eventName)
{
    // A plain match wins over one for the event. The event name must already be translated: "type"
    // becomes "transactionType" for "economyTransaction" but stays "type" for
    // "economyTransactions".
    return DELTA_PROPERTY_TRANSLATIONS.ValueOr(name, DELTA_PROPERTY_TRANSLATIONS.ValueOr(eventName + "_" + name, name));
}

bool deltaEventFilter(std::string_view name)
{
    return std::ranges::count(DELTA_EVENT_FILTER, name) > 0;
}

bool deltaPropertyFilter(std::string_view name)
{
    return std::ranges::count(DELTA_PROPERTY_FILTER, name) > 0;
}

std::string eventNameToDeltaName(std::string_view name)
{
    return deltaEventRename(snakeToCamelCase(name));
}

Dictionary fieldsToDeltaFields(const Dictionary& fields, const std::string& eventName)
{
    Dictionary translated;
    // The filter sees the camel case name before it is translated, so "ip_address" is dropped as
    // "ipAddress". If two fields end up with the same name, the later one wins.
    for (const auto& field : fields)
        if (const std::string name = snakeToCamelCase(field.key());
            !field.value().is_null() && !deltaPropertyFilter(name))
            translated[deltaPropRename(name, eventName)] = DeltaValue(field.key(), field.value());
    return translated;
}

std::string FormatUtcDate(std::int64_t unixTime)
{
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(std::time_t{unixTime}));
}

std::string convertToDeltaDate(const std::string& text)
{
    // Digits past the milliseconds are dropped: "2026-03-02T12:00:00.1234567Z" gives "2026-03-02
    // 12:00:00.123 +00:00". An offset is copied, not applied to the time. A fraction of one or two
    // digits does not match, and the text comes back unchanged.
    static const std::regex DATE(R"((\d{4}-\d\d-\d\d)[T ](\d\d:\d\d:\d\d)(\.\d{3})?\d*Z?([+-]\d\d:\d\d)?)");
    std::smatch parts;
    if (std::regex_match(text, parts, DATE))
        return fmt::format("{} {}{} {}", parts.str(1), parts.str(2), parts[3].matched ? parts.str(3) : ".000",
                           parts[4].matched ? parts.str(4) : "+00:00");
    Log::Info("Error Parsing Date for Delta");
    return text;
}

std::string parseItemDescription(std::string_view productId)
{
    if (productId.empty())
        Log::Warning("Unable to parse null product ID");
    else if (productId.ends_with('.'))
        Log::Warning("Unable to parse invalid product ID: {}", productId);
    // Without a dot, rfind gives npos and adding 1 wraps to 0, so the whole id is returned. A
    // trailing dot gives an empty text.
    return std::string(productId.substr(productId.rfind('.') + 1));
}

double parseItemPrice(std::string_view productId)
{
    const std::string description = parseItemDescription(productId);
    // The tier takes exactly two characters after the "t" and something must follow them, so "t05"
    // alone has no price.
    if (description.size() < 4 || !description.starts_with('t'))
    {
        Log::Warning("unable to parse item price: {}", productId);
        return 0;
    }
    // An unreadable number becomes 0, which fails the range check below and is logged with the id.
    const int tier = Strings::Parse<int>(description.substr(1, 2)).value_or(0);
    if (tier >= 1 && tier <= LAST_TIER)
        return PriceOfTier(tier);
    Log::Warning("parseItemPrice - invalid pricing tier: {} id: {}", tier, productId);
    return 0;
}
}
}
