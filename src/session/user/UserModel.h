#pragma once

#include "bignum/BigInteger.h"
#include "economy/idle/BootReadingModel.h"
#include "economy/idle/PaidTimeAwayModel.h"
#include "economy/idle/WelcomeBackModel.h"
#include "economy/investments/InvestmentModel.h"
#include "economy/resources/ResourceGeneratorModel.h"
#include "economy/speedboost/TimeWarpPackModel.h"
#include "engine/base/OrderedMap.h"
#include "engine/json/Json.h"
#include "items/spells/SpellModel.h"
#include "liveops/announcements/AnnouncementModel.h"
#include "liveops/notifications/LocalNotificationModel.h"
#include "liveops/sales/UserEventSaleModel.h"
#include "politics/candidate/CandidateModel.h"
#include "progression/contracts/ContractModel.h"
#include "progression/trophies/TrophyModel.h"
#include "session/settings/GameSettingsModel.h"
#include "session/user/GameLogModel.h"
#include "session/user/SavedStatModel.h"
#include "shop/boxes/GachaBoxModel.h"
#include "shop/scalable/ScalableRotationModel.h"

#include <optional>
#include <string>
#include <vector>

namespace landslide
{
// The text of each player-data record, by key.
using PlayerRecords = StringMap<std::string>;

// The whole saved state of one game mode. The field names are the save format's keys, misspellings included.
struct UserModel
{
    StringMap<SpellModel> spells;
    StringMap<InvestmentModel> investments;
    // The time of each purchase.
    StringMap<std::int64_t> upgrades;
    StringMap<int> endorsements;
    StringMap<GachaBoxModel> gachaBoxes;
    StringMap<TrophyModel> trophies;
    StringMap<ContractModel> contracts;
    CandidateModel selectedCandidate;
    StringMap<BigInteger> resources;
    StringMap<ResourceGeneratorModel> resourceGenerators;
    StringMap<BigInteger> bankAccounts;
    StringMap<SavedStatModel> savedStats;
    StringMap<std::vector<GameLogModel>> gameLogs;
    StringMap<TimeWarpPackModel> timeWarpPacks;
    StringMap<std::string> experiments;
    // The inbox gifts paid whose removal the stored inbox may not have taken yet: they are not listed again.
    std::vector<std::string> inboxClaims;
    StringMap<int> items;
    StringMap<int> counters;
    StringMap<bool> flags;
    // Unix seconds, which outgrow 32 bits in 2038.
    StringMap<std::int64_t> timers;
    StringMap<std::string> tags;
    StringMap<int> pendingPull;
    StringMap<bool> milestoneRewardsApplied;
    StringMap<bool> rotatedPoliticianShopItem;
    StringMap<ScalableRotationModel> scalableRotationModels;
    GameSettingsModel gameSettings;
    std::optional<StringMap<FinishContract>> FinishedContracs;
    std::optional<std::vector<std::string>> ActiveContracts;
    std::vector<LocalNotificationModel> MainGameLocalNotifications;
    std::vector<LocalNotificationModel> EventLocalNotifications;
    std::optional<StringMap<AnnouncementModel>> ImportantAnnouncements;
    std::optional<StringMap<UserEventSaleModel>> UserEventSales;
    // No time of the calendar, so no move of the calendar changes it.
    BootReadingModel lastIdleBoot;
    // The time away paid while a run's prize was awaited, which a timed prize dated from the run's end covers in part.
    std::vector<PaidTimeAwayModel> timeAwayBeforePrize;
    // Each launch and each wake adds one: the earliest go first.
    static constexpr std::size_t MOST_TIME_AWAY_BEFORE_PRIZE = 64;
    // Saved with the time away that it offers more for, so that an answer that was never saved finds it again.
    WelcomeBackModel welcomeBackOffer;

    static std::string Serialize(const UserModel& userModel);

    // Null for empty text, and for values that do not fit their fields, which is logged. Bad syntax throws JsonError.
    static std::shared_ptr<UserModel> Deserialize(std::string_view serializedUser);

    // Null for bad syntax too, and what was wrong in `reason`, written to follow "as".
    static std::shared_ptr<UserModel> TryDeserialize(std::string_view serializedUser, std::string* reason = nullptr);

    // The form of older saves: one record for each field. No records at all give null. A record that cannot be read
    // is logged and skipped, and the first is told in `fault`, written to follow "as".
    static std::shared_ptr<UserModel> UnPack(const PlayerRecords& data, std::string* fault = nullptr);
    static PlayerRecords Pack(const UserModel& userModel);

    // The two clean-ups that every load applies.
    static UserModel& Prune(UserModel& model);
    static UserModel& Repopulate(UserModel& model);

    std::shared_ptr<UserModel> Clone() const;
};
BOOST_DESCRIBE_STRUCT(UserModel, (),
                      (spells, investments, upgrades, endorsements, gachaBoxes, trophies, contracts, selectedCandidate,
                       resources, resourceGenerators, bankAccounts, savedStats, gameLogs, timeWarpPacks, experiments,
                       inboxClaims, items, counters, flags, timers, tags, pendingPull, milestoneRewardsApplied,
                       rotatedPoliticianShopItem, scalableRotationModels, gameSettings, FinishedContracs,
                       ActiveContracts, MainGameLocalNotifications, EventLocalNotifications, ImportantAnnouncements,
                       UserEventSales, lastIdleBoot, timeAwayBeforePrize, welcomeBackOffer))
// The levels of the candidate and the politicians are bounded by the content too (ReachableValues), and so are the
// durations among the timers.
inline auto SavedRangesOf(const UserModel*)
{
    using namespace SavedRanges;
    return std::tuple{Saved(&UserModel::upgrades, TIME),    Saved(&UserModel::endorsements, COUNT),
                      Saved(&UserModel::resources, AMOUNT), Saved(&UserModel::bankAccounts, AMOUNT),
                      Saved(&UserModel::items, COUNT),      Saved(&UserModel::counters, COUNTER),
                      Saved(&UserModel::timers, TIME),      Saved(&UserModel::pendingPull, PENDING_PULLS)};
}

// The part of the player data that only the server writes.
struct UserReadOnlyModel
{
    bool isCheater = false;

    static std::shared_ptr<UserReadOnlyModel> UnPack(const PlayerRecords& data);
};
BOOST_DESCRIBE_STRUCT(UserReadOnlyModel, (), (isCheater))

// Compiled once, in UserModel.cpp, for whoever reads a model as part of another file.
void ReadJson(const Json& json, UserModel& model);
}
