/*
 * Fills the sales dialog with one row per sale, and drives the button that opens it and the dot
 * that announces something new. Once populated, the rows follow their sales by themselves; the
 * dialog refreshes only the premium amount after a purchase. Button and dot hold no rules of their
 * own but ask UserEventSalesManager.
 */
#include "liveops/sales/views/UserEventSalesDialog.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "economy/resources/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "liveops/events/ModeConfig.h"
#include "liveops/sales/UserEventSalesManager.h"
#include "liveops/sales/views/UserEventSaleGridItems.h"
#include "ui/UIUtil.h"

namespace landslide
{
void UserEventSalesDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, salesContainer, imagePanel, textDescription, textPremium, DynamicSalePrefab, TierSalePrefab);
}

void UserEventSalesDialog::Populate()
{
    SetTitleText(Localize("UserEventSalesDialog"));
    textDescription.SetText(LocalizationManager::instance().GetUserEventSalesDialogDescription());
    if (const UserEventTemplateConfig* world = ActiveEventTemplate())
        imagePanel.SetSprite(SpriteManager::instance().GetEventInfoBanner(world->name));
    // The list comes sorted by priority, which sets the order in which rows are added.
    for (UserEventSaleConfig* sale : UserEventSalesManager::instance().TryGetDailySales())
        AddRow(*sale);
    // Filled once directly, as the signal fires only on later purchases.
    RefreshPremium();
    UserEventSaleConfig::Events::OnPurchaseSuccess.Add(this, &UserEventSalesDialog::RefreshPremium);
}

// A sale whose type is not that of its list gets none.
void UserEventSalesDialog::AddRow(UserEventSaleConfig& sale) const
{
    // The class picks the prefab, and the rows cast the sale back to that class, so the two must
    // agree.
    const bool tier = dynamic_cast<UserEventTierSaleConfig*>(&sale) != nullptr;
    if (sale.type != (tier ? UserEventSaleType::TIER : UserEventSaleType::DYNAMIC))
        return Log::Warning("Invalid sale type");
    if (auto* row =
            UIUtil::AddChildComponent<UserEventSaleGridItem>(salesContainer, tier ? TierSalePrefab : DynamicSalePrefab))
        row->Populate(sale);
}

void UserEventSalesDialog::RefreshPremium() const
{
    textPremium.SetText(BigIntegerUtil::Abbreviate(ResourceManager::instance().GetResource(ResourceType::PREMIUM)));
}

void UserEventSalesButton::Bind(Binder& binder)
{
    BehaviouralStatesButton::Bind(binder);
    BIND_PARTS(binder, lockedSprite);
}

void UserEventSalesButton::Refresh()
{
    const UserEventSalesManager& sales = UserEventSalesManager::instance();
    // Hiding is tested before locking, so a button below both levels is hidden, not locked.
    if (!sales.IsButtonActive() || sales.IsButtonHide())
        Hide();
    else if (sales.IsButtonLocked())
        Lock();
    else
        Unlock();
    ProcessCurrentState();
}

void UserEventSalesButton::ProcessLocked()
{
    view().SetActive(true);
    lockedSprite.SetActive(true);
    SetLabelText(Localize("BehaviourStateTextLocked"));
}

void UserEventSalesButton::ProcessUnlocked()
{
    view().SetActive(true);
    lockedSprite.SetActive(false);
    SetLabelText("");
}

void UserEventSalesButton::OnClick()
{
    // A locked button stays visible, so a click on it has to be ignored here.
    if (currentState == STATES::UNLOCKED)
        UserEventSalesManager::instance().OpenSaleDialog();
}

bool UserEventSalesNotificationDot::ShouldShowRedDot()
{
    // The flag is kept with the user and can still be raised while the sales are off; the first
    // test keeps the dot hidden then.
    return UserEventSalesManager::instance().IsActive() &&
           UserEventSalesManager::instance().ShouldShowNotificationDot();
}
}
