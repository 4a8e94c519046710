/*
 * Turns milestones of play into achievements on the device's games service. The Notify methods
 * test a milestone and hand the result to UnlockIf, which drops it unless the default mode is
 * running on Android or iPhone. UnlockPlatformAchievement then looks up the platform's own id in
 * the config, waits for the save, and keeps a local flag under that id.
 */
#include "progression/achievements/AchievementManager.h"

#include "core/config/ConfigManager.h"
#include "core/lifecycle/GameManager.h"
#include "core/storage/LocalStorage.h"
#include "economy/investments/InvestmentManager.h"
#include "engine/storage/Preferences.h"
#include "politics/candidate/CandidateManager.h"
#include "session/SessionManager.h"
#include "session/platform/PlatformBindings.h"
#include "session/platform/PlatformUtil.h"

namespace landslide
{
namespace
{
constexpr std::array<std::string_view, 2> LOBBIES_SENT{"country", "city"};

// What each key of the preferences may hold.
[[maybe_unused]] const bool DECLARED =
    // One for each achievement sent to the device's games service, by the id that content gives it there.
    Preferences::Declare("achievement_", Preferences::Flag(), true) &&
    // Set when both sides' lobby achievements were sent.
    Preferences::Declare(LOBBIES_SENT[0], Preferences::Flag()) &&
    Preferences::Declare(LOBBIES_SENT[1], Preferences::Flag());
}

namespace
{
using Lobbies = std::array<std::string_view, 6>;

constexpr Lobbies COUNTRYLobbies = {"investment_country_1", "investment_country_2", "investment_country_3",
                                    "investment_country_4", "investment_country_5", "investment_country_6"};
constexpr Lobbies convservativeLobbies = {"investment_city_1", "investment_city_2", "investment_city_3",
                                          "investment_city_4", "investment_city_5", "investment_city_6"};

// True only if the candidate has this alignment and at least one of each of the six investments is
// held; five of six is not enough. The alignment is tested first, so a mismatch costs no
// investment lookups.
bool OwnsSide(std::string_view alignment, const Lobbies& lobbies)
{
    return CandidateManager::instance().HasAlignment(alignment) &&
           std::ranges::all_of(lobbies, [](std::string_view name)
                               { return InvestmentManager::instance().GetInvestmentAmount(name) >= 1; });
}
}

bool AchievementManager::IsEnabled()
{
    return GameManager::CurrentMode() == GameMode::Default && (PlatformUtil::isAndroid() || PlatformUtil::isIPhone());
}

void AchievementManager::NotifyCandidateSelected() const
{
    UnlockIf(true, "pick_a_side");
}

void AchievementManager::NotifyCandidateLevelChanged(int level) const
{
    // These compare for equality, so a level counts only in the call that reports it: 19, 20, 21
    // in turn unlocks "electable" at 20, while a call with 21 alone unlocks nothing.
    UnlockIf(level == 1, "road_to_white_house");
    UnlockIf(level == 20, "electable");
    UnlockIf(level == 50, "potus");
}

void AchievementManager::NotifyUpgradePurchased(int count) const
{
    UnlockIf(count == 75, "master_upgrader");
}

void AchievementManager::NotifyInvestmentPurchased(int count) const
{
    // Stays true for each purchase from the 10,000th on; the stored flag in
    // UnlockPlatformAchievement keeps the repeats from being sent.
    UnlockIf(count >= 10'000, "master_lobbyist");
    // UnlockIf would drop the results anyway, so the candidate and investment lookups are spared
    // where achievements are off.
    if (IsEnabled())
        CheckLobbies();
}

void AchievementManager::NotifyPrestigeCurrencyUpdated(const BigInteger& prestige) const
{
    UnlockIf(prestige >= 5'000'000, "social_media_star");
}

void AchievementManager::NotifyOnRetire() const
{
    UnlockIf(true, "retiree");
}

// Sent once the milestone is saved: a save that fails takes the milestone back with the rest of the play.
void AchievementManager::UnlockPlatformAchievement(std::string_view name)
{
    // The id is empty if the config is missing or has no entry for this platform, and nothing is
    // queued then. The closure owns the id, since the name is only a view and may be gone by the
    // time of the save.
    if (std::string id = GetAchievementId(name); !id.empty())
        SessionManager::instance().WhenSaved(Callback<>::Unowned(
            [id = std::move(id)]
            {
                // Tested when the save is done, not when the milestone is queued: two notices
                // waiting for the same save both get here, and the second finds the flag set by
                // the first.
                if (LocalStorage::Get(id, 0) != 0)
                    return;
                PlatformBindings::UnlockGameCenterAchievement(id);
                // Set after the call, so an interruption between the two leads to a second send,
                // not to a lost achievement.
                LocalStorage::SetInt(id, 1);
            }));
}

std::string AchievementManager::GetAchievementId(std::string_view name)
{
    // An entry with the right name but no id for this platform is passed over and the search goes
    // on, so the at() below finds its key.
    if (const auto config = GetConfig())
        for (const PlatformAchievement& achievement : config->achievements)
            if (achievement.name == name && achievement.achievementIds.contains(PlatformUtil::platformName()))
                return achievement.achievementIds.at(PlatformUtil::platformName());
    return "";
}

std::shared_ptr<PlatformConfig> AchievementManager::GetConfig()
{
    return ConfigManager::GetConfig<PlatformConfig>("config", "platform");
}

void AchievementManager::Awake()
{
    ServiceSingleton::Awake();
    object().KeepAcrossScenes();
}

void AchievementManager::UnlockIf(bool earned, std::string_view name)
{
    if (earned && IsEnabled())
        UnlockPlatformAchievement(name);
}

void AchievementManager::CheckLobbies()
{
    if (LocalStorage::Get(LOBBIES_SENT[0], 0) != 0 && LocalStorage::Get(LOBBIES_SENT[1], 0) != 0)
        return;
    UnlockIf(OwnsSide("country", COUNTRYLobbies), "liberalism");
    UnlockIf(OwnsSide("city", convservativeLobbies), "conservativism");
}
}
