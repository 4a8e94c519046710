/*
 * Keeps the records that features leave in the saved models, creating the optional containers when
 * they are first asked for. Methods fetch their container through Store, so a missing model shows
 * up as null, which most turn into a warning and a false or null result. Time warps and sales
 * follow the current mode when they change, while contracts, announcements and both notification
 * lists stay with the main game. The changes are made in memory, directly in the model.
 */
#include "session/user/UserManager.h"

#include "core/time/TimeManager.h"
#include "economy/speedboost/InvestmentSpeedBoostManager.h"
#include "economy/speedboost/TimeWarpPack.h"

// The records of time warps, contracts, notifications, announcements and sales.
namespace landslide
{
namespace
{
// These containers are saved as null until their first use.
template<class Container>
Container* Created(std::optional<Container>* field)
{
    // Store gives null when the mode has no model. Passing it on lets callers tell that from a
    // container that is merely empty.
    if (!field)
        return nullptr;
    // Even a caller that only wants to read turns a null container into an empty one.
    return field->has_value() ? &**field : &field->emplace();
}

const TimeWarpPack* FindTimeWarpPack(std::string_view name)
{
    return InvestmentSpeedBoostManager::instance().GetTimeWarpPack(name);
}
}

StringMap<TimeWarpPackModel>* UserManager::GetTimeWarpPacks(GameMode gameMode) const
{
    return Store(&UserModel::timeWarpPacks, gameMode);
}

TimeWarpPackModel* UserManager::GetTimeWarpPackModel(const TimeWarpPack& pack, GameMode mode)
{
    auto* packs = GetTimeWarpPacks(mode);
    // The index operator adds an entry for a pack that has none, so null here can only mean that
    // the mode has no model.
    return packs ? &(*packs)[pack.name] : nullptr;
}

void UserManager::AddTimeWarps(std::string_view name, GameMode)
{
    // The pack's own amount sets how many are added, whereas a removal takes the number from its
    // caller.
    if (const TimeWarpPack* pack = FindTimeWarpPack(name))
        ChangeTimeWarps(*pack, pack->amount);
    else
        Log::Warning("Can not add TimeWarp. Pack not found");
}

void UserManager::RemoveTimeWarp(std::string_view name, int consumeAmount, GameMode mode)
{
    RemoveTimeWarp(FindTimeWarpPack(name), consumeAmount, mode);
}

void UserManager::RemoveTimeWarp(const TimeWarpPack* pack, int consumeAmount, GameMode)
{
    // A use becomes a negative change: consuming 2 from a stock of 5 passes -2 and leaves 3.
    if (pack)
        ChangeTimeWarps(*pack, -consumeAmount);
    else
        Log::Warning("Can not remove TimeWarp. Pack not found");
}

void UserManager::ChangeTimeWarps(const TimeWarpPack& pack, int delta)
{
    if (TimeWarpPackModel* stock = GetTimeWarpPackModel(pack, GameManager::CurrentMode()))
        stock->amount = SaturatedSum(stock->amount, delta);
    else
        Log::Warning("TimeWarpPackModel null");
}

StringMap<FinishContract>& UserManager::GetFinishedContracts()
{
    if (auto* contracts = Created(Store(&UserModel::FinishedContracs, GameMode::Default)))
        return *contracts;
    m_unsavedContracts.clear();
    return m_unsavedContracts;
}

std::vector<std::string>* UserManager::TryGetActiveContracts()
{
    auto* contracts = Created(Store(&UserModel::ActiveContracts, GameMode::Default));
    if (!contracts)
        Log::Warning("Unable to get Active contracts. Null user model");
    return contracts;
}

std::vector<std::string>* UserManager::ActiveContractsToChange()
{
    auto* contracts = TryGetActiveContracts();
    if (!contracts)
        Log::Warning("Unable to set active contracts. Null user model");
    return contracts;
}

bool UserManager::TryAddActiveContract(std::string_view contractName)
{
    auto* contracts = ActiveContractsToChange();
    // Keeps each name in the list at most once. The null check must come first, as the count
    // dereferences the pointer.
    if (!contracts || std::ranges::count(*contracts, contractName) > 0)
        return false;
    contracts->emplace_back(contractName);
    return true;
}

bool UserManager::TryRemoveActiveContract(std::string_view contractName)
{
    auto* contracts = ActiveContractsToChange();
    if (!contracts || std::ranges::count(*contracts, contractName) == 0)
        return false;
    // The count above guarantees that find hits an element; erasing at the end iterator would be
    // undefined behaviour.
    contracts->erase(std::ranges::find(*contracts, contractName));
    return true;
}

std::vector<LocalNotificationModel>* UserManager::NotificationsOf(GameMode gameMode) const
{
    if (gameMode == GameMode::Default)
        return Store(&UserModel::MainGameLocalNotifications, GameMode::Default);
    // The event's list is read from the main game's model too, so it can be reached when no event
    // has a model.
    if (gameMode == GameMode::UserEvent)
        return Store(&UserModel::EventLocalNotifications, GameMode::Default);
    return nullptr;
}

std::vector<LocalNotificationModel> UserManager::GetSavedNotifications(GameMode gameMode) const
{
    const auto* saved = NotificationsOf(gameMode);
    // A copy, empty when there is no model or the mode has no list.
    return saved ? *saved : std::vector<LocalNotificationModel>();
}

void UserManager::SetNotifications(std::vector<LocalNotificationModel> notifications)
{
    // Replaces the whole list; nothing is merged with what was saved before.
    if (auto* saved = NotificationsOf(GameManager::CurrentMode()))
        *saved = std::move(notifications);
}

StringMap<AnnouncementModel>* UserManager::TryGetImportantAnnouncements()
{
    return Created(Store(&UserModel::ImportantAnnouncements, GameMode::Default));
}

bool UserManager::TrySetImportantAnnouncement(std::string_view name)
{
    auto* announcements = TryGetImportantAnnouncements();
    if (!announcements)
    {
        Log::Warning("Unable to set important announcement. Null user model");
        return false;
    }
    // Looked up before the assignment, because the new count is built from the old entry. The
    // first showing stores 0, the second 1 and the third 2, so the number counts repeats rather
    // than showings.
    const AnnouncementModel* earlier = announcements->Find(name);
    (*announcements)[name] = {ServerTime(), earlier ? SaturatedSum(earlier->executionAmount, 1) : 0};
    return true;
}

StringMap<UserEventSaleModel>* UserManager::TryGetUserEventSales()
{
    auto* sales = Created(Store(&UserModel::UserEventSales, GameManager::CurrentMode()));
    if (!sales)
        Log::Warning("Unable to get user event sale. Null user model");
    return sales;
}

UserEventSaleModel* UserManager::TryGetUserEventSale(std::string_view saleName)
{
    if (auto* sales = TryGetUserEventSales())
        return sales->Find(saleName);
    Log::Warning("Unable to get user event sale. Fail trying to get sales");
    return nullptr;
}

bool UserManager::TrySetUserEventSale(std::string_view saleName, std::string_view type,
                                      const std::vector<std::string>& itemNames)
{
    auto* sales = TryGetUserEventSales();
    if (!sales)
        Log::Warning("Unable to set user event sale. Null sales");
    // A sale on record is left untouched, so setting it again cannot wipe the marks of items
    // already purchased.
    if (!sales || sales->contains(saleName))
        return false;
    // The record is created here, after the checks, and its items start as not purchased.
    UserEventSaleModel& sale = (*sales)[saleName];
    sale.type = type;
    for (const std::string& itemName : itemNames)
        sale.AddSaleItemModel({itemName, false});
    return true;
}

bool UserManager::TrySetUserEventItemAsPurchased(std::string_view saleName, std::string_view itemName)
{
    // The checks run in order, and the first that fails logs its own reason. An item that the sale
    // does not list gives false without a warning.
    if (saleName.empty() || itemName.empty())
        Log::Warning("Unable to set user event sale item as purchased. Null or empty sale name or item name");
    else if (auto* sales = TryGetUserEventSales(); !sales)
        Log::Warning("Unable to set user event sale item as purchased. Can not get sales");
    else if (UserEventSaleItemModel* item = (*sales)[saleName].TryGetSaleItemModel(itemName))
    {
        item->purchased = true;
        return true;
    }
    return false;
}
}
