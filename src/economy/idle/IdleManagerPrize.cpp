#include "economy/idle/IdleManager.h"

#include "core/config/SavedRanges.h"
#include "core/lifecycle/GameManager.h"
#include "economy/resources/ResourceManager.h"
#include "items/spells/SpellManager.h"
#include "liveops/events/UserEventRewardsManager.h"
#include "liveops/events/UserEventsConfig.h"
#include "session/user/UserManager.h"

#include <map>

namespace landslide
{
// The time away that a run's prize covers, noted as it is paid and paid again for the prize's share once it comes.
namespace
{
using SpellWindows = std::vector<std::pair<std::string, CalendarStretch>>;
// One bit for each spell of a prize, which holds a few.
constexpr std::size_t MOST_SPELLS_OF_A_PRIZE = 16;

// The seconds of the stretch by the spells whose windows cover them, one bit for each spell.
std::map<unsigned, std::int64_t> CutAtWindows(const CalendarStretch& stretch, const SpellWindows& windows)
{
    std::vector<std::int64_t> cuts{stretch.from, stretch.until};
    for (const auto& [spell, window] : windows)
        for (const std::int64_t cut : {window.from, window.until})
            if (stretch.from < cut && cut < stretch.until)
                cuts.push_back(cut);
    std::ranges::sort(cuts);
    std::map<unsigned, std::int64_t> seconds;
    for (std::size_t piece = 1; piece < cuts.size(); ++piece)
    {
        unsigned covering = 0;
        for (std::size_t spell = 0; spell < windows.size(); ++spell)
            if (windows[spell].second.from <= cuts[piece - 1] && cuts[piece] <= windows[spell].second.until)
                covering |= 1u << spell;
        seconds[covering] += cuts[piece] - cuts[piece - 1];
    }
    return seconds;
}

void ForEachSpellIn(unsigned covering, const SpellWindows& windows, const std::function<void(const std::string&)>& act)
{
    for (std::size_t spell = 0; spell < windows.size(); ++spell)
        if (covering & (1u << spell))
            act(windows[spell].first);
}
}

// A run's prize comes only when its leaderboard answers, and may be dated to run in time away that was paid before. The
// note is saved with the time away, in the campaign, so that neither a restart nor a visit to a world loses it, and with
// what the stretch made without the prize, at the rates of the time away.
void IdleManager::NoteTimeAwayBeforePrize(std::int64_t from, std::int64_t until)
{
    if (GameManager::CurrentMode() != GameMode::Default)
        return;
    auto* noted = UserManager::instance().Store(&UserModel::timeAwayBeforePrize, GameMode::Default);
    if (!noted)
        return;
    const UserEventScheduleConfig* run = UserEventRewardsManager::FindScheduleToReward();
    if (!run)
        return noted->clear();
    const std::int64_t runEnd = run->GetEndTimestamp();
    std::erase_if(*noted, [runEnd](const PaidTimeAwayModel& stretch) { return stretch.until <= runEnd; });
    if (const std::int64_t start = std::max(from, runEnd); start < until)
        noted->push_back({start, until, SavedRanges::Saturated(CalculateUnattendedPoints(Saturate(until - start)))});
    if (noted->size() > UserModel::MOST_TIME_AWAY_BEFORE_PRIZE)
        noted->erase(noted->begin());
}

// The replays paid the noted stretches without the prize, so what its spells add is paid on top: the share of what each
// piece made then that they add at the rates in force now, which may have grown or shrunk since. Each piece of the time
// away is paid with the spells whose window covers it, all together.
BigInteger IdleManager::PayPrizeForTimeAway(const StringMap<CalendarStretch>& spellWindows)
{
    SpellManager& spells = SpellManager::instance();
    SpellWindows windows;
    for (const auto& [spell, window] : spellWindows)
        if (window.from < window.until && spells.IsSpellActive(spell) && windows.size() < MOST_SPELLS_OF_A_PRIZE)
            windows.emplace_back(spell, window);
    std::map<unsigned, std::int64_t> secondsBySpells;
    std::map<unsigned, BigInteger> madeBySpells;
    if (auto* noted = UserManager::instance().Store(&UserModel::timeAwayBeforePrize, GameMode::Default))
        for (const PaidTimeAwayModel& stretch : std::exchange(*noted, {}))
            if (stretch.from < stretch.until)
                for (const auto& [covering, seconds] : CutAtWindows({stretch.from, stretch.until}, windows))
                {
                    secondsBySpells[covering] += seconds;
                    madeBySpells[covering] += stretch.points * seconds / (stretch.until - stretch.from);
                }
    for (const auto& [spell, window] : windows)
        spells.RemoveSpellEffects(spell);
    BigInteger added;
    for (const auto& [covering, seconds] : secondsBySpells)
    {
        if (covering == 0)
            continue;
        const BigInteger without = CalculateUnattendedPoints(Saturate(seconds));
        ForEachSpellIn(covering, windows, [&](const std::string& spell) { spells.ApplySpellEffects(spell); });
        if (without > 0)
            added += (CalculateUnattendedPoints(Saturate(seconds)) - without) * madeBySpells[covering] / without;
        ForEachSpellIn(covering, windows, [&](const std::string& spell) { spells.RemoveSpellEffects(spell); });
    }
    for (const auto& [spell, window] : windows)
        spells.ApplySpellEffects(spell);
    if (added <= 0)
        return 0;
    ResourceManager::instance().ModifyResource(ResourceType::POINTS, added);
    return added;
}

void IdleManager::ForgetTimeAwayBeforePrize()
{
    if (auto* noted = UserManager::instance().Store(&UserModel::timeAwayBeforePrize, GameMode::Default))
        noted->clear();
}
}
