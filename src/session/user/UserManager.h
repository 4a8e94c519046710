/*
 * Gives features typed access to the saved models of the main game and of the events. Most calls
 * take a mode, which GetUser turns into a model, and Store then picks one field out of it. The
 * main game's model is held here and handed in through SetUser, while an event's model comes from
 * the event manager. A read-only model is kept beside them and set on its own.
 */
#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "core/lifecycle/GameMode.h"
#include "liveops/ads/AdType.h"
#include "session/user/UserConfig.h"
#include "session/user/UserModel.h"

namespace landslide
{
struct TimeWarpPack;

// Every feature reads and changes the saved state through here; saving it is the session's job.
// While a mode has no model, its stores are null, reads give nothing and writes do nothing.
// Never keep a pointer that this manager returns: a reset replaces the model.
class UserManager : public FeatureManager<UserManager>
{
public:
    // While this is null, both unlock levels read as 0, which HasReachedLevel counts as reached.
    std::shared_ptr<UserConfig> config;

    // Loads the configuration; Initialize then fills in the global creation time.
    Task PreInitialize();
    Task Initialize();
    // Both modes share one configuration.
    Task PreSwitchMode() = delete;

    // None stands for the current mode. Const covers the manager alone: the model comes back
    // changeable, so const methods can still lead to changes in the save.
    UserModel* GetUser(GameMode gameMode = GameMode::None) const;
    UserModel* GetDefaultGameModeUser() const;
    // Asks about the main game's model only, and logs nothing when it is missing, unlike
    // GetDefaultGameModeUser.
    bool HasUser() const { return m_user != nullptr; }
    // The manager shares ownership of the model. Setting another drops its share of the old one,
    // and with the last share go the stores that were handed out from it.
    void SetUser(std::shared_ptr<UserModel> user) { m_user = std::move(user); }
    UserReadOnlyModel* GetUserReadOnly() const { return m_userReadOnly.get(); }
    void SetUserReadOnly(std::shared_ptr<UserReadOnlyModel> user);
    // False as well while no read-only model is set.
    bool IsCheater() const { return m_userReadOnly && m_userReadOnly->isCheater; }

    // One field of a mode's model: Store(&UserModel::upgrades).
    template<class Field>
    Field* Store(Field UserModel::* field, GameMode gameMode = GameMode::None) const
    {
        // The mode is resolved anew on each call, so with None the same call can reach another
        // model after a switch of mode.
        UserModel* user = GetUser(gameMode);
        return user ? &(user->*field) : nullptr;
    }

    StringMap<bool>* GetFlags(GameMode gameMode = GameMode::None) const;
    bool GetFlag(std::string_view key, GameMode gameMode = GameMode::None) const;
    void SetFlag(std::string_view key, bool value, GameMode gameMode = GameMode::None);

    StringMap<int>* GetCounters(GameMode gameMode = GameMode::None) const;
    int GetCounter(std::string_view key, GameMode gameMode = GameMode::None) const;
    bool HasCounter(std::string_view key, GameMode gameMode = GameMode::None) const;
    void SetCounter(std::string_view key, int value, GameMode gameMode = GameMode::None);

    // A timer or a tag that is not set takes the default, and keeps it.
    StringMap<std::int64_t>* GetTimers(GameMode gameMode = GameMode::None) const;
    // Not const, unlike GetCounter, because asking for a timer may write the default into the
    // model. A different default on a later call then has no effect.
    std::int64_t GetTimer(std::string_view key, std::int64_t defaultValue = 0, GameMode gameMode = GameMode::None);
    void SetTimer(std::string_view key, std::int64_t value, GameMode gameMode = GameMode::None);
    StringMap<std::string>* GetTags(GameMode gameMode = GameMode::None) const;
    // Returns a copy, which stays valid when the model is replaced.
    std::string GetTag(std::string_view key, std::string_view defaultValue = "", GameMode gameMode = GameMode::None);
    void SetTag(std::string_view key, std::string_view value, GameMode gameMode = GameMode::None);

    StringMap<int>* GetPendingPulls(GameMode gameMode = GameMode::None) const;
    // The same store as GetPendingPulls, under a second name.
    StringMap<int>* GetAllPendingPulls(GameMode gameMode = GameMode::None) const { return GetPendingPulls(gameMode); }
    int GetPendingPull(std::string_view key, GameMode gameMode = GameMode::None) const;
    void SetPendingPull(std::string_view key, int value, GameMode gameMode = GameMode::None);

    StringMap<bool>* GetMilestoneRewardsApplied(GameMode gameMode = GameMode::None) const;
    bool GetMilestoneRewardApplied(int level, std::string_view rewardName, GameMode gameMode = GameMode::None) const;
    void SetMilestoneRewardApplied(int level, std::string_view rewardName, bool value,
                                   GameMode gameMode = GameMode::None);

    StringMap<bool>* GetRotatedPoliticianShopItems(GameMode gameMode = GameMode::None) const;
    bool GetRotatedPoliticianShopItemValue(std::string_view politician, GameMode gameMode = GameMode::None) const;
    bool IsPoliticianItemOnRotationList(std::string_view key, GameMode gameMode = GameMode::None) const;
    void SetRotatedPoliticianShopItem(std::string_view politician, bool value, GameMode gameMode = GameMode::None);

    StringMap<ScalableRotationModel>* GetScalableRotationModels(GameMode gameMode = GameMode::None) const;
    // A copy: store changes with the setter.
    ScalableRotationModel GetScalableRotationModel(std::string_view boxName, GameMode gameMode = GameMode::None) const;
    void SetScalableRotationModel(std::string_view boxName, ScalableRotationModel value,
                                  GameMode gameMode = GameMode::None);

    StringMap<SavedStatModel>* GetSavedStats(GameMode gameMode = GameMode::None) const;
    // With createIfEmpty left false, be ready for null.
    SavedStatModel* GetSavedStat(std::string_view statName, bool createIfEmpty = false,
                                 GameMode gameMode = GameMode::None) const;
    // The static overloads work on a model that the caller passes in, so they ask neither for a
    // mode nor for the manager's own model.
    static SavedStatModel* GetSavedStat(std::string_view statName, UserModel* user, bool createIfEmpty = false);
    // Two strings stand side by side that the compiler cannot tell apart: the window's type comes
    // first, the statistic's name second.
    BigInteger GetSavedStatValue(std::string_view statType, std::string_view statName,
                                 GameMode gameMode = GameMode::None) const;
    static BigInteger GetSavedStatValue(std::string_view statType, std::string_view statName, const UserModel* user);
    // These shorthands return values, not references, so changing a result leaves the statistic as
    // it was.
    BigInteger GetSavedStatGameValue(std::string_view statName, GameMode gameMode = GameMode::None) const;
    BigInteger GetSavedStatLifeValue(std::string_view statName, GameMode gameMode = GameMode::None) const;
    BigInteger GetSavedStatLifeMaxValue(std::string_view statName, GameMode gameMode = GameMode::None) const;
    BigInteger GetSavedStatAllValue(std::string_view statName, GameMode gameMode = GameMode::None) const;
    // The level and ascension checks read this one, since the best run ever is not cleared with
    // the current run.
    BigInteger GetSavedStatAllMaxValue(std::string_view statName, GameMode gameMode = GameMode::None) const;
    static BigInteger GetSavedStatAllMaxValue(std::string_view statName, const UserModel* user);
    // Saved statistics only grow.
    void ModifySavedStat(std::string_view statName, const BigInteger& delta, GameMode gameMode = GameMode::None);

    // The log calls have no default mode, unlike the stores above: the caller must name one.
    StringMap<std::vector<GameLogModel>>* GetGameLogs(GameMode gameMode) const;
    std::vector<GameLogModel>* GetGameLogsByType(std::string_view logType, GameMode gameMode);
    void AddGameLog(std::string_view logType, GameLogModel log, GameMode gameMode);
    void RemoveGameLog(std::string_view logType, const GameLogModel& log, GameMode gameMode);
    // Always the main game's log.
    void PruneGameLogs(std::string_view logType, int maxLogs, GameMode gameMode);
    void AddPremiumGameLog(const BigInteger& delta);
    void AddAdGameLog(AdType type);

    StringMap<TimeWarpPackModel>* GetTimeWarpPacks(GameMode gameMode) const;
    // Asking for a pack that has no stock entry yet adds one, so this call can change the model.
    TimeWarpPackModel* GetTimeWarpPackModel(const TimeWarpPack& pack, GameMode mode);
    // These three change the current mode's stock, whichever mode they are given.
    void AddTimeWarps(std::string_view name, GameMode mode);
    // Looks the pack up by name and goes on to the overload below, which logs a warning when there
    // is no such pack.
    void RemoveTimeWarp(std::string_view name, int consumeAmount, GameMode mode);
    // Give the amount used as a positive number; it is negated on the way to the stock.
    void RemoveTimeWarp(const TimeWarpPack* pack, int consumeAmount, GameMode mode);

    // Contracts, notifications and announcements live in the main game's model.
    StringMap<FinishContract>& GetFinishedContracts();
    // Null while the main game has no model, unlike GetFinishedContracts, which can then still
    // return a reference.
    std::vector<std::string>* TryGetActiveContracts();
    bool TryAddActiveContract(std::string_view contractName);
    bool TryRemoveActiveContract(std::string_view contractName);
    std::vector<LocalNotificationModel> GetSavedNotifications(GameMode gameMode) const;
    // Takes no mode: the current one decides which of the two lists is replaced.
    void SetNotifications(std::vector<LocalNotificationModel> notifications);
    StringMap<AnnouncementModel>* TryGetImportantAnnouncements();
    bool TrySetImportantAnnouncement(std::string_view name);

    // Sales live in the current mode's model.
    StringMap<UserEventSaleModel>* TryGetUserEventSales();
    // Null has two meanings: there is no model, which is logged, or the sale has no record, which
    // is not.
    UserEventSaleModel* TryGetUserEventSale(std::string_view saleName);
    // False when the sale has a record already.
    bool TrySetUserEventSale(std::string_view saleName, std::string_view type,
                             const std::vector<std::string>& itemNames);
    // True also for an item that was marked before, so it does not tell a first purchase from a
    // repeated one.
    bool TrySetUserEventItemAsPurchased(std::string_view saleName, std::string_view itemName);

    // Judged by the main game's best run even while an event is being played.
    bool AreAdvancedFeaturesUnlocked() const { return HasReachedLevel(GetAdvancedFeaturesUnlockLevel()); }
    int GetAdvancedFeaturesUnlockLevel() const { return config ? config->advancedFeaturesUnlockLevel : 0; }
    bool IsStarterPackBannerUnlocked() const { return HasReachedLevel(GetStarterPackBannerUnlockLevel()); }
    int GetStarterPackBannerUnlockLevel() const { return config ? config->starterPackBannerUnlockLevel : 0; }
    bool HasMadeAscension() const;

private:
    UserModel* GetCurrentModeUser() const;
    bool HasReachedLevel(int level) const;
    void AddCappedLog(std::string_view logType, std::string message, int maxLogs);
    // The one place where packs are added to and taken from the stock; a negative delta takes
    // away.
    void ChangeTimeWarps(const TimeWarpPack& pack, int delta);
    std::vector<std::string>* ActiveContractsToChange();
    // Both lists lie in the main game's model; the mode only chooses between them, and any other
    // mode gives null.
    std::vector<LocalNotificationModel>* NotificationsOf(GameMode gameMode) const;

    std::shared_ptr<UserModel> m_user;
    std::shared_ptr<UserReadOnlyModel> m_userReadOnly;
    // Stands in for the finished contracts while there is no model.
    StringMap<FinishContract> m_unsavedContracts;
};
}
