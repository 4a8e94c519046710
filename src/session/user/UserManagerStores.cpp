/*
 * Gives typed access to the maps of a user record that hold one value for each name, such as
 * flags, counters, timers and tags. Each accessor fetches its map for the game mode through Store
 * and hands it to one of the small templates at the top, which carry the shared handling of a
 * missing map: reads give an empty value and writes are dropped. Reads leave the map alone except
 * for timers and tags, whose getters may store the default they are given.
 */
#include "session/user/UserManager.h"

// The stores that map a name to one value.
namespace landslide
{
namespace
{
template<class Value>
Value Read(const StringMap<Value>* store, std::string_view key)
{
    return store ? store->ValueOr(key) : Value{};
}

template<class Value>
void Write(StringMap<Value>* store, std::string_view key, Value value)
{
    if (store)
        (*store)[key] = std::move(value);
}

// Tells a stored zero or false from a name that was never stored, which Read cannot do.
template<class Value>
bool Has(const StringMap<Value>* store, std::string_view key)
{
    return store && store->contains(key);
}

// Returns the stored value, first storing the default if the present value is empty. A stored 0
// counts as empty: for a timer at 0 and a default of 100, 100 is written and returned, and a later
// call with a default of 200 still gives 100.
template<class Value>
Value ReadOrAdopt(StringMap<Value>* store, std::string_view key, Value defaultValue)
{
    if (defaultValue != Value{} && Read(store, key) == Value{})
        Write(store, key, std::move(defaultValue));
    // Read back from the map because defaultValue may have been moved from. It also means that
    // without a map the result is the empty value, not the default.
    return Read(store, key);
}

// Level 5 and reward "gold" give "milestone_5_reward_gold_recived". The spelling is part of the
// key in the saved map, so changing it would make rewards already applied read as not applied.
std::string MilestoneKey(int level, std::string_view rewardName)
{
    return fmt::format("milestone_{}_reward_{}_recived", level, rewardName);
}
}

StringMap<bool>* UserManager::GetFlags(GameMode gameMode) const
{
    return Store(&UserModel::flags, gameMode);
}

bool UserManager::GetFlag(std::string_view key, GameMode gameMode) const
{
    return Read(GetFlags(gameMode), key);
}

void UserManager::SetFlag(std::string_view key, bool value, GameMode gameMode)
{
    Write(GetFlags(gameMode), key, value);
}

StringMap<int>* UserManager::GetCounters(GameMode gameMode) const
{
    return Store(&UserModel::counters, gameMode);
}

int UserManager::GetCounter(std::string_view key, GameMode gameMode) const
{
    return Read(GetCounters(gameMode), key);
}

void UserManager::SetCounter(std::string_view key, int value, GameMode gameMode)
{
    Write(GetCounters(gameMode), key, value);
}

// True for a counter that was set to 0, where GetCounter gives 0 both for that and for a counter
// never set.
bool UserManager::HasCounter(std::string_view key, GameMode gameMode) const
{
    return Has(GetCounters(gameMode), key);
}

StringMap<std::int64_t>* UserManager::GetTimers(GameMode gameMode) const
{
    return Store(&UserModel::timers, gameMode);
}

void UserManager::SetTimer(std::string_view key, std::int64_t value, GameMode gameMode)
{
    Write(GetTimers(gameMode), key, value);
}

// Not a plain getter: a nonzero default is kept in the user's timers when the timer is absent or
// 0, so the first such call fixes the value that later calls see.
std::int64_t UserManager::GetTimer(std::string_view key, std::int64_t defaultValue, GameMode gameMode)
{
    return ReadOrAdopt(GetTimers(gameMode), key, defaultValue);
}

StringMap<std::string>* UserManager::GetTags(GameMode gameMode) const
{
    return Store(&UserModel::tags, gameMode);
}

// Works as GetTimer does: a default that is not empty is stored when the tag is absent or empty.
std::string UserManager::GetTag(std::string_view key, std::string_view defaultValue, GameMode gameMode)
{
    return ReadOrAdopt(GetTags(gameMode), key, std::string(defaultValue));
}

void UserManager::SetTag(std::string_view key, std::string_view value, GameMode gameMode)
{
    Write(GetTags(gameMode), key, std::string(value));
}

StringMap<int>* UserManager::GetPendingPulls(GameMode gameMode) const
{
    return Store(&UserModel::pendingPull, gameMode);
}

int UserManager::GetPendingPull(std::string_view key, GameMode gameMode) const
{
    return Read(GetPendingPulls(gameMode), key);
}

// Pulls granted past the most that a save holds are not kept, as the next launch would refuse them all.
void UserManager::SetPendingPull(std::string_view key, int value, GameMode gameMode)
{
    Write(GetPendingPulls(gameMode), key, std::min(value, SavedRanges::MOST_PENDING_PULLS));
}

StringMap<bool>* UserManager::GetMilestoneRewardsApplied(GameMode gameMode) const
{
    return Store(&UserModel::milestoneRewardsApplied, gameMode);
}

bool UserManager::GetMilestoneRewardApplied(int level, std::string_view rewardName, GameMode gameMode) const
{
    return Read(GetMilestoneRewardsApplied(gameMode), MilestoneKey(level, rewardName));
}

// Passing false keeps the key with a false value, which reads the same as a key that was never
// written.
void UserManager::SetMilestoneRewardApplied(int level, std::string_view rewardName, bool value, GameMode gameMode)
{
    Write(GetMilestoneRewardsApplied(gameMode), MilestoneKey(level, rewardName), value);
}

StringMap<bool>* UserManager::GetRotatedPoliticianShopItems(GameMode gameMode) const
{
    return Store(&UserModel::rotatedPoliticianShopItem, gameMode);
}

bool UserManager::GetRotatedPoliticianShopItemValue(std::string_view politician, GameMode gameMode) const
{
    return Read(GetRotatedPoliticianShopItems(gameMode), politician);
}

void UserManager::SetRotatedPoliticianShopItem(std::string_view politician, bool value, GameMode gameMode)
{
    Write(GetRotatedPoliticianShopItems(gameMode), politician, value);
}

// Asks whether the politician has an entry, whatever its value: one set to false is still on the
// list, though GetRotatedPoliticianShopItemValue gives false for it.
bool UserManager::IsPoliticianItemOnRotationList(std::string_view key, GameMode gameMode) const
{
    return Has(GetRotatedPoliticianShopItems(gameMode), key);
}

StringMap<ScalableRotationModel>* UserManager::GetScalableRotationModels(GameMode gameMode) const
{
    return Store(&UserModel::scalableRotationModels, gameMode);
}

// Returns a copy, so changes to it reach the save only through SetScalableRotationModel. A box
// with no entry gives a default model and adds none.
ScalableRotationModel UserManager::GetScalableRotationModel(std::string_view boxName, GameMode gameMode) const
{
    return Read(GetScalableRotationModels(gameMode), boxName);
}

void UserManager::SetScalableRotationModel(std::string_view boxName, ScalableRotationModel value, GameMode gameMode)
{
    Write(GetScalableRotationModels(gameMode), boxName, std::move(value));
}
}
