/*
 * Plays the publisher's SDK on the device, answering calls by method name from two tables that the
 * constructor fills: questions return a value, orders only act. Accounts, the current user and the
 * first play time live in the preferences, while the token and the session id are made anew for
 * each instance. initializeWrapper makes the publisher ready, or reports it unavailable if the
 * fault plan says so. Events go through Raise, which posts them to the listener that the game has
 * registered, so one raised before that is lost.
 */
#include "services/publisher/LocalPublisher.h"

#include "engine/Engine.h"
#include "engine/resources/Assets.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "services/analytics/BrimDeltaUtils.h"
#include "services/publisher/AccountWindow.h"
#include "services/publisher/BrimwellJson.h"
#include "services/publisher/MessageReceiver.h"

#include <limits>

namespace landslide
{
namespace
{
// An account's id is its place in the list, counted from 1.
constexpr std::string_view ACCOUNTS_KEY = "publisherAccounts";
// Zero stands for a guest, which is what SignOut stores, so the range declared below begins there.
constexpr std::string_view USER_ID_KEY = "publisherUserId";
constexpr std::string_view FIRST_PLAY_KEY = "publisherFirstPlayTime";

std::string Text(const Json& argument)
{
    return FromJson<std::string>(argument);
}

// What each key of the preferences may hold.
[[maybe_unused]] const bool DECLARED =
    Preferences::Declare(ACCOUNTS_KEY, Preferences::Text(1 << 16)) &&
    Preferences::Declare(USER_ID_KEY, Preferences::Number(0, std::numeric_limits<int>::max())) &&
    Preferences::Declare(FIRST_PLAY_KEY, Preferences::Text(64));

Json ValueIn(const Dictionary& values, const Json& key)
{
    // A missing key becomes null, which AndroidWrapper::Ask turns into the caller's fallback.
    const Json* value = values.if_contains(Text(key));
    return value ? *value : Json();
}

int UserId()
{
    return Preferences::GetInt(USER_ID_KEY);
}
}

LocalPublisher::LocalPublisher() : m_sessionId(Random::Guid()), m_token(Random::Guid())
{
    m_questions["BrimwellAPIIsReady"] = [this](auto&) { return m_ready; };
    // Both registrations share one handler, so there is a single listener and the latest call
    // replaces the earlier one.
    m_orders["BrimwellAPISetEventListener"] = m_orders["BrimwellAPISetEventBundleListener"] = [this](auto& arguments)
    {
        m_listenerObject = Text(arguments.at(0));
        m_listenerFunction = Text(arguments.at(1));
    };
    // The handlers read the resources when they are called, so a later change to them shows in the
    // next answer.
    LoadResources();
    OfferIdentity();
    OfferAnalytics();
    OfferResources();
}

void LocalPublisher::initializeWrapper(std::int64_t, const std::string&, const std::string&)
{
    // Written on the first start only. Later starts must keep it, since it is reported as the
    // first_play_time property.
    if (!Preferences::HasKey(FIRST_PLAY_KEY))
        Preferences::SetString(FIRST_PLAY_KEY, BrimDeltaUtils::FormatUtcDate(std::int64_t(Time::UnixTime())));
    const auto becomeReady = [this]
    {
        // Set before the event goes out, so that a listener which asks BrimwellAPIIsReady on
        // hearing it is told yes.
        m_ready = true;
        Raise(BrimwellEvent::READY);
    };
    faults.Admit("Start",
                 [this, becomeReady](const auto& fault)
                 {
                     // There are three outcomes: an error is announced, a lost reply leaves the
                     // game waiting with no event at all, and otherwise readiness follows after
                     // the planned delay.
                     if (fault.error)
                         Raise(BrimwellEvent::SERVICE_UNAVAILABLE);
                     else if (!fault.losesReply)
                         m_courier.Post(becomeReady, fault.delay);
                 });
}

// What a publisher on the device has no use for is accepted and dropped.
Json LocalPublisher::Call(std::string_view method, const JsonArray& arguments)
{
    // An order does not end the call: the questions are searched as well, and a method found only
    // among the orders, or in neither table, answers null.
    if (const auto* order = m_orders.Find(method))
        (*order)(arguments);
    const auto* question = m_questions.Find(method);
    return question ? (*question)(arguments) : Json();
}

void LocalPublisher::OfferIdentity()
{
    // Judged by the name and not by the id, so an id that points past the end of the list counts
    // as a guest too.
    m_questions["BrimwellAPIServicesIsGuest"] = [this](auto&) { return SignedInName().empty(); };
    m_questions["BrimwellAPIServicesGetUserId"] = [](auto&) { return UserId(); };
    // Null for a guest, as with the token below, so the caller's fallback applies.
    m_questions["BrimwellAPIServicesGetUsername"] = [this](auto&) { return UserId() ? Json(SignedInName()) : Json(); };
    m_questions["BrimwellAPIServicesGetGameAuthToken"] = [this](auto&) { return UserId() ? Json(m_token) : Json(); };
    m_orders["BrimwellAPIMobileOpenBrimwellWindow"] = [this](auto&) { OpenWindow(); };
    m_orders["BrimwellAPIMtxRequestUserItemList"] = [this](auto&) { Raise(BrimwellEvent::USER_INVENTORY); };
}

void LocalPublisher::OfferAnalytics()
{
    // A new value replaces the old one and is not added to it: submitting 5 and then 7 leaves 7.
    m_orders["BrimwellAPIStatsSubmit"] = [this](auto& arguments)
    { statistics[Text(arguments.at(0))] = arguments.at(1).as_int64(); };
    m_orders["BrimwellAPIAnalyticsAddFilterType"] = [this](auto& arguments)
    { filterTypes.push_back(Text(arguments.at(0))); };
    m_orders["BrimwellAPIAnalyticsGameUserUpdate"] = [this](auto& arguments)
    {
        // Only the keys that are sent change. Properties from earlier updates stay.
        for (const auto& entry : Brimwell::ParseObject(Text(arguments.at(0))))
            userProperties[entry.key()] = entry.value();
    };
    // The answer is one string holding JSON text, not an object, so the caller has to parse it.
    for (const char* all : {"BrimwellAPIAnalyticsGetBrimProperties", "BrimwellAPIAnalyticsGetAutoPropertiesJSON"})
        m_questions[all] = [this](auto&) { return Json(FormatJson(AutoProperties())); };
    // All the kinds share one lookup, and the value keeps its stored type. Conversion happens in
    // AndroidWrapper::Ask, by the type that the caller asks for.
    for (const char* kind : {"Long", "String", "Bool", "Double", "Int", "UTC"})
        m_questions[fmt::format("BrimwellAPIAnalyticsGetAuto{}Property", kind)] = [this](auto& arguments)
        { return ValueIn(AutoProperties(), arguments.at(0)); };
}

// The operator's file stands in for the publisher's console.
void LocalPublisher::LoadResources()
{
    // Without this file the resources stay empty and lookups answer null.
    const std::filesystem::path file = Engine::Options().dataFolder / "publisher_resources.json";
    if (std::filesystem::exists(file))
        Guarded([&] { resources = Deserialize<StringMap<Dictionary>>(Asset::FromFile(file).Read()); });
}

void LocalPublisher::OfferResources()
{
    // The first argument names the resource and the second its attribute. As with the properties,
    // the kind in the method's name changes nothing in the answer.
    for (const char* kind : {"String", "Int", "Float", "Bool"})
        m_questions[fmt::format("BrimwellAPIAnalyticsGetResourceAs{}", kind)] = [this](auto& arguments)
        { return ValueIn(resources.ValueOr(Text(arguments.at(0))), arguments.at(1)); };
    m_questions["BrimwellAPIAnalyticsGetResourceNames"] = [this](auto&)
    { return Json(Serialize(std::views::keys(resources))); };
}

Dictionary LocalPublisher::AutoProperties() const
{
    // The session id is made in the constructor, so it stays the same through sign-ins and
    // sign-outs.
    return {{"session_id", m_sessionId}, {"first_play_time", Preferences::GetString(FIRST_PLAY_KEY)}};
}

bool LocalPublisher::IsValidName(std::string_view name)
{
    // Bytes from 0x80 up are let through so that UTF-8 letters outside ASCII pass. The unsigned
    // type keeps std::isalnum within its valid range. A comma must stay forbidden, because it
    // separates the names in the stored list.
    const auto isAllowed = [](unsigned char c)
    { return c >= 0x80 || std::isalnum(c) || std::string_view(" _-.'").find(c) != std::string_view::npos; };
    // Spaces at the ends do not count towards the length: " Al " is two characters long and is
    // refused.
    name = Strings::Trim(name);
    return Strings::Length(name) >= 3 && Strings::Length(name) <= MAX_NAME_LENGTH &&
           std::ranges::all_of(name, isAllowed);
}

std::vector<std::string> LocalPublisher::AccountNames() const
{
    std::vector<std::string> names = Strings::Split(Preferences::GetString(ACCOUNTS_KEY), ',');
    // Dropping empty parts makes an empty preference an empty list. It cannot shift any ids, since
    // a valid name has at least three characters.
    std::erase(names, "");
    return names;
}

std::string LocalPublisher::SignedInName() const
{
    const std::vector<std::string> names = AccountNames();
    // Ids count from 1 and the vector from 0: with "Anna,Boris" stored, id 2 gives "Boris", while
    // 0 or 3 gives empty text.
    return UserId() >= 1 && UserId() <= std::ssize(names) ? names[UserId() - 1] : "";
}

void LocalPublisher::SignIn(std::string_view name)
{
    // A refused name changes nothing and raises no event, so a caller that wants to explain the
    // refusal should ask IsValidName first.
    if (!IsValidName(name))
        return;
    name = Strings::Trim(name);
    std::vector<std::string> names = AccountNames();
    // Kept as an index and not as an iterator, because appending below may move the vector's
    // contents. For a new name it equals the old size, which is exactly where the name will land.
    const auto place =
        std::ranges::find_if(names, [&](const auto& known) { return Strings::EqualsIgnoreCase(known, name); }) -
        names.begin();
    // Names are only ever added at the end. Removing or sorting them would give existing accounts
    // other ids.
    if (place == std::ssize(names))
        names.emplace_back(name);
    // Stored before ChangeUser, so that its save covers the list and the id together.
    Preferences::SetString(ACCOUNTS_KEY, Strings::Join(names, ","));
    // With two names stored, the second one again gives id 2, and a new one gives id 3.
    ChangeUser(Saturate(place + 1));
    // Raised even when the same user signs in again, whereas the events of ChangeUser come only
    // with a real change.
    Raise(BrimwellEvent::LOGIN_COMPLETE);
}

void LocalPublisher::ChangeUser(int userId)
{
    // Signing in again as the current user keeps the token, so a session that the backend accepted
    // stays valid.
    if (userId == UserId())
        return;
    Preferences::SetInt(USER_ID_KEY, userId);
    Preferences::Save();
    // The new token must be in place before the events go out, since a listener will ask for it.
    // From here on VerifyToken refuses the old one.
    m_token = Random::Guid();
    Raise(BrimwellEvent::USER_CHANGED);
    Raise(BrimwellEvent::GAME_AUTH_TOKEN_CHANGED);
}

std::optional<std::string> LocalPublisher::VerifyToken(std::string_view userId, std::string_view token) const
{
    const std::string name = SignedInName();
    // A guest has no name and so never passes. The id is compared as decimal text, so "02" does
    // not match user 2.
    return !name.empty() && userId == std::to_string(UserId()) && token == m_token ? std::optional(name) : std::nullopt;
}

void LocalPublisher::Raise(std::string event)
{
    // The listener is looked up again when the message is sent, so an event already waiting goes
    // to whichever listener is registered by then.
    if (!m_listenerObject.empty())
        m_courier.Post([this, event] { MessageReceiver::Send(m_listenerObject, m_listenerFunction, event); });
}

void LocalPublisher::OpenWindow()
{
    // If no window opens, neither event is raised, so the game does not pause for something that
    // will never close.
    if (AccountWindow* window = AccountWindow::Open(*this))
    {
        window->onClosed = {this, [this] { Raise(BrimwellEvent::CLOSED_BRIMWELL); }};
        Raise(BrimwellEvent::OPENING_BRIMWELL);
    }
}
}
