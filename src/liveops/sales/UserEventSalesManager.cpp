/*
 * Loads the sales, keeps their states current and decides when the player is told about them.
 * Initialize records every sale with the user and, if the system's prerequisites pass, StartSales
 * judges each one; Update then refreshes them periodically. A sale that becomes Active signals
 * SetAsLastActiveOffer, which raises the flag behind the notification dot, and OpenSaleDialog
 * lowers it again.
 */
#include "liveops/sales/UserEventSalesManager.h"

#include "core/config/ConfigManager.h"
#include "core/time/TimeManager.h"
#include "engine/base/Math.h"
#include "engine/time/Time.h"
#include "liveops/sales/views/UserEventSalesDialog.h"
#include "politics/candidate/CandidateManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/user/UserManager.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
constexpr const char* LAST_ACTIVE_TAG = "LastActiveUserEventSale";
constexpr const char* NEW_SALE_FLAG = "NewUserEventSaleActive";
constexpr const char* LAST_SEEN_TIMER = "UserEventSalesLastTimeSeen";

void Record(const UserEventSaleConfig& sale)
{
    std::vector<std::string> itemNames;
    for (const UserEventSaleItemConfig& item : sale.TryGetSaleItems())
        itemNames.push_back(item.name);
    UserManager::instance().TrySetUserEventSale(sale.name, sale.type, itemNames);
}
}

Task UserEventSalesManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    // Set before the config is fetched, so a failed load counts as initialized too.
    initialized = true;
    m_systemConfig = ConfigManager::GetConfig<UserEventSalesSystemConfig>("config", "userEventSales");
    if (!m_systemConfig)
        co_return Log::Warning("Unable to initialize user event sales system. Null system configuration file");
    m_active = PrerequisiteHelper::CheckPrerequisites(m_systemConfig->prereqs);
    // Also while the sales are off: the shop still opens their dialog, and a purchase needs a record to count.
    for (const UserEventSaleConfig* sale : TryGetDailySales())
        Record(*sale);
    // Comes after the recording, since judging a sale reads its record to see whether it is
    // complete.
    if (m_active)
        StartSales();
}

// Each sale is judged afresh: its state is that of another world, or of a purchase that a restart cut short.
void UserEventSalesManager::StartSales()
{
    buttonConfig = ConfigManager::GetConfig<UserEventSalesButtonConfig>("config", "usereventsalesbutton");
    // Removing first keeps a second start from subscribing twice. The subscription precedes the
    // loop below so that sales which become Active there are heard.
    UserEventSaleConfig::Events::OnSaleActive.RemoveAll(this);
    UserEventSaleConfig::Events::OnSaleActive.Add(this, &UserEventSalesManager::SetAsLastActiveOffer);
    for (UserEventSaleConfig* sale : TryGetDailySales())
        sale->SetInactive();
}

void UserEventSalesManager::Update()
{
    // m_active is tested first because it turns true only after the config was found, which makes
    // reading refreshTime valid.
    if (!m_active || !Time::Elapsed(m_nextRefresh, static_cast<float>(m_systemConfig->refreshTime)))
        return;
    for (UserEventSaleConfig* sale : TryGetDailySales())
        sale->Refresh();
}

std::vector<UserEventSaleConfig*> UserEventSalesManager::TryGetDailySales() const
{
    if (m_systemConfig)
        return m_systemConfig->TryGetUserEventSales();
    Log::Warning("Unable to get daily sales. Null system config");
    return {};
}

std::optional<int> UserEventSalesManager::TryGetTimeUntilNextOfferAvailable() const
{
    const UserEventSaleConfig* next = m_active ? m_systemConfig->TryGetNextAvaliableOffer() : nullptr;
    // Empty when the sales are off or no sale has its start still ahead.
    return next ? std::optional(TimeHelper::GetTimeRemainingUntilEvent(next->GetSaleStartTime())) : std::nullopt;
}

void UserEventSalesManager::SetAsLastActiveOffer(const std::string& saleName)
{
    UserManager& user = UserManager::instance();
    // A sale also enters Active again after a cancelled purchase; the same name must not bring the
    // dot back.
    if (user.GetTag(LAST_ACTIVE_TAG, "", GameMode::Default) == saleName)
        return;
    user.SetTag(LAST_ACTIVE_TAG, saleName, GameMode::Default);
    user.SetFlag(NEW_SALE_FLAG, true, GameMode::Default);
}

void UserEventSalesManager::OpenSaleDialog() const
{
    DialogManager::Open<UserEventSalesDialog>();
    // Lowered here so that opening by button and opening automatically both mark the new sale as
    // seen.
    UserManager::instance().SetFlag(NEW_SALE_FLAG, false, GameMode::Default);
}

bool UserEventSalesManager::TryShowDialogAutomatically() const
{
    UserManager& user = UserManager::instance();
    // Last seen at 10000 with a popupTimer of 3600, the dialog stays shut until 13600.
    if (!m_active || ServerTime() < SaturatedTimeSum(user.GetTimer(LAST_SEEN_TIMER), m_systemConfig->popupTimer))
        return false;
    if (std::ranges::count(TryGetDailySales(), UserEventSaleState::Active, &UserEventSaleConfig::state) == 0)
        return false;
    // Set only once an Active sale was found, so a look that finds none does not use up the
    // period.
    user.SetTimer(LAST_SEEN_TIMER, ServerTime());
    OpenSaleDialog();
    return true;
}

bool UserEventSalesManager::ShouldShowNotificationDot() const
{
    return UserManager::instance().GetFlag(NEW_SALE_FLAG, GameMode::Default);
}

bool UserEventSalesManager::IsButtonActive() const
{
    return m_active && HasButtonConfig() && PrerequisiteHelper::CheckPrerequisites(buttonConfig->prereqs);
}

bool UserEventSalesManager::IsButtonHide() const
{
    // Without a button config this says not hidden; the button still disappears, because
    // IsButtonActive is false then.
    return !m_active || (HasButtonConfig() && ButtonLevel() < buttonConfig->levelToShow);
}

bool UserEventSalesManager::IsButtonLocked() const
{
    // With levelToUnlock at 10, level 9 is locked and level 10 is not.
    return HasButtonConfig() && ButtonLevel() < buttonConfig->levelToUnlock;
}

bool UserEventSalesManager::HasButtonConfig() const
{
    if (!buttonConfig)
        Log::Warning("Null button config. False return state.");
    return buttonConfig != nullptr;
}

int UserEventSalesManager::ButtonLevel() const
{
    // Needs a button config; callers test HasButtonConfig first.
    return CandidateManager::GetAlltimeMaxCandidateLevel(buttonConfig->gameMode);
}
}
