/*
 * Times the commercial and keeps the offer wall's earnings in the preferences. An answer raises a
 * lifetime total and an owed amount; OwedCredits describes both in a record, and Confirm takes
 * such a record back and lowers the owed amount by what it covers.
 */
#include "services/ads/LocalAdWindows.h"

#include "engine/base/Math.h"
#include "engine/scene/Binder.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

#include <limits>

namespace landslide
{
namespace
{
constexpr const char* OWED_KEY = "local_ads_credits_owed";
constexpr const char* EARNED_AT_KEY = "local_ads_credits_earned_at";
constexpr const char* TOTAL_KEY = "local_ads_credits_total";
constexpr const char* LEDGER_KEY = "local_ads_credits_ledger";
constexpr const char* ANSWERED_KEY_PREFIX = "local_ads_answered_";
constexpr int SECONDS_PER_DAY = 86400;

std::int64_t Now()
{
    return SaturateTime(Time::UnixTime());
}

// What each key of the preferences may hold.
[[maybe_unused]] const bool DECLARED =
    Preferences::Declare(OWED_KEY, Preferences::Number(0, std::numeric_limits<int>::max())) &&
    Preferences::Declare(EARNED_AT_KEY, Preferences::Moment()) &&
    Preferences::Declare(TOTAL_KEY, Preferences::Number(0, std::numeric_limits<int>::max())) &&
    Preferences::Declare(LEDGER_KEY, Preferences::Text(64)) &&
    Preferences::Declare(ANSWERED_KEY_PREFIX, Preferences::Number(0, std::numeric_limits<int>::max()), true);

int Today()
{
    // Days are counted from the Unix epoch, so a poll opens again at midnight UTC, not at local
    // midnight.
    return Saturate(Now() / SECONDS_PER_DAY);
}

// What an earlier build left owed, before the device counted, is counted too.
int TotalEarned()
{
    return std::max(Preferences::GetInt(TOTAL_KEY), Preferences::GetInt(OWED_KEY));
}

// A device whose ledger was lost starts another, which no save has marked as paid.
std::string Ledger()
{
    if (std::string ledger = Preferences::GetString(LEDGER_KEY); !ledger.empty())
        return ledger;
    Preferences::SetString(LEDGER_KEY, Random::Guid());
    return Preferences::GetString(LEDGER_KEY);
}
}

void LocalCommercial::Bind(Binder& binder)
{
    ServiceWindow::Bind(binder);
    BIND_PARTS(binder, m_progress);
    BIND_VALUES(binder, m_duration);
}

void LocalCommercial::Update()
{
    // Unscaled time keeps the commercial running while the game's own time is slowed or stopped.
    m_played += Time::UnscaledDeltaTime();
    m_progress.SetValue(Clamp01(m_played / m_duration));
    if (m_played < m_duration)
        return;
    onCompleted();
    Close();
}

void LocalOffer::Bind(Binder& binder)
{
    BIND_PARTS(binder, m_answers, m_thanks);
    BIND_VALUES(binder, m_topic, m_credits);
    BIND_HANDLERS(binder, &LocalOffer::OnAnswerClick);
}

bool LocalOffer::IsAnsweredToday() const
{
    return Preferences::GetInt(ANSWERED_KEY_PREFIX + m_topic) == Today();
}

void LocalOffer::Refresh()
{
    m_answers.SetActive(!IsAnsweredToday());
    m_thanks.SetActive(IsAnsweredToday());
}

void LocalOffer::OnAnswerClick()
{
    if (IsAnsweredToday())
        return;
    Preferences::SetInt(ANSWERED_KEY_PREFIX + m_topic, Today());
    // Creates the ledger if there is none, so that the Save below writes it together with the
    // credits.
    Ledger();
    // The total must go before the owed amount, because TotalEarned reads both. With no total, 20
    // owed and 10 earned, both become 30; in the other order the total would be 40.
    Preferences::SetInt(TOTAL_KEY, SaturatedSum(TotalEarned(), m_credits));
    Preferences::SetInt(OWED_KEY, SaturatedSum(Preferences::GetInt(OWED_KEY), m_credits));
    Preferences::SetTime(EARNED_AT_KEY, Now());
    Preferences::Save();
    Refresh();
}

Dictionary LocalOffer::OwedCredits(double minimumAge)
{
    const int owed = Preferences::GetInt(OWED_KEY);
    // The age is that of the latest credit, so a new answer holds back the older credits too.
    if (owed <= 0 || SaturatedTimeDifference(Now(), Preferences::GetTime(EARNED_AT_KEY)) < minimumAge)
        return {};
    // Asked before Ledger() below creates the key; a new ledger is saved before its name is handed
    // out.
    const bool newLedger = !Preferences::HasKey(LEDGER_KEY);
    Dictionary record{{"credits", owed}, {"totalCredits", TotalEarned()}, {"ledger", Ledger()}};
    if (newLedger)
        Preferences::Save();
    return record;
}

void LocalOffer::Confirm(const Dictionary& record)
{
    const auto* ledger = record.if_contains("ledger");
    const auto* total = record.if_contains("totalCredits");
    if (!ledger || !total || !ledger->is_string() || !total->is_int64() || ledger->as_string() != Ledger())
        return;
    const int owed = Preferences::GetInt(OWED_KEY);
    // With a total of 50 and 30 owed, a record of 40 leaves 10 owed. An old record of 10 gives 40,
    // clamped to 30, and changes nothing, so confirming twice does no harm.
    const std::int64_t after = std::clamp<std::int64_t>(TotalEarned() - total->as_int64(), 0, owed);
    if (after == owed)
        return;
    // Stored before the owed amount drops, since TotalEarned may still be resting on that amount
    // alone.
    Preferences::SetInt(TOTAL_KEY, TotalEarned());
    Preferences::SetInt(OWED_KEY, static_cast<int>(after));
    Preferences::Save();
}
}
