/*
 * Runs the free box's row, which is on offer, cooling down or hidden. Refresh settles whether the
 * row shows, then RefreshState compares the remaining cooldown with currentState and signals only
 * a difference. OnStateChangeFlow, hooked to that signal in Awake, stores the new state and brings
 * the flag, button, red dot and timer into line. A click opens the pull dialog and starts no
 * purchase itself.
 */
#include "shop/views/ShopFreeDailyItem.h"

#include "core/localization/LocalizationManager.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeUtil.h"
#include "engine/scene/Binder.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/user/UserManager.h"
#include "shop/surprises/views/FreeShopPullDialog.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
void ShopFreeDailyItem::Bind(Binder& binder)
{
    ShopCountdownGridItem::Bind(binder);
    BIND_PARTS(binder, redDotPlaceholder);
}

void ShopFreeDailyItem::Awake()
{
    ShopGridItem::Awake();
    // RefreshState only sends the signal; currentState takes the new value in this handler, so it
    // must be hooked before the first Refresh.
    OnStateChange.Add(this, &ShopFreeDailyItem::OnStateChangeFlow);
}

void ShopFreeDailyItem::PopulateTitleAndDesc()
{
    titleLabel.SetText(Localize(KeyOf("ShopItemName_")));
    descriptionLabel.SetText(Localize(KeyOf("ShopItemDescription_"),
                                      {{"cooldown", TimeUtil::FormatTime(shopItemConfig->cooldownDuration, 2)}}));
}

bool ShopFreeDailyItem::ItShouldBeActive() const
{
    return PrerequisiteHelper::CheckPrerequisites(shopItemConfig->prereqs) &&
           UserManager::instance().GetFlag(FIRST_PULL_FLAG);
}

void ShopFreeDailyItem::Refresh()
{
    view().SetActive(ItShouldBeActive());
    if (!IsEnable())
    {
        // Set without the signal. When the row shows again, RefreshState finds a difference from
        // DISABLED and runs the whole state change.
        currentState = States::DISABLED;
        return;
    }
    RefreshState();
    // These two also run when the state has not changed, which keeps the countdown text moving.
    RefreshBuyButton();
    RefreshTimer();
}

// While it rests the row still opens the list of what the box holds, but offers no gift.
void ShopFreeDailyItem::RefreshBuyButton()
{
    // The base call writes the dimming and the label by price, so the resting look has to be laid
    // over it afterwards.
    ShopGridItem::RefreshBuyButton();
    const bool resting = currentState == States::COOLDOWN;
    buyButton.Set("dimmed", resting);
    if (resting)
        buyCostLabel.SetText(Localize("shop_free_gift_resting"));
}

void ShopFreeDailyItem::RefreshState()
{
    if (const States due = GetRemainingCooldownTime() > 0 ? States::COOLDOWN : States::ACTIVE; due != currentState)
        OnStateChange(due);
}

void ShopFreeDailyItem::RefreshTimer() const
{
    // ShowTimer wants an end time, not a duration: at server time 1000 with 60 left it gets 1060.
    // The saturated sum keeps a huge cooldown from overflowing.
    ShowTimer(currentState == States::COOLDOWN, SaturatedTimeSum(ServerTime(), GetRemainingCooldownTime()));
}

void ShopFreeDailyItem::OnStateChangeFlow(States state)
{
    currentState = state;
    if (state == States::DISABLED)
        return;
    UserManager::instance().SetFlag(shopItemConfig->GetNotificationDotFlagName(), state == States::ACTIVE,
                                    GameMode::Default);
    RefreshBuyButton();
    UIUtil::SetNotificationDotVisibility(redDotPlaceholder, state == States::ACTIVE);
    RefreshTimer();
}

void ShopFreeDailyItem::OnClick()
{
    // Listeners hear only of a dialog that did open.
    if (auto* dialog = DialogManager::Open<FreeShopPullDialog>(*shopItemConfig, this, true))
        Events::OnDialogAppears(*dialog);
}
}
