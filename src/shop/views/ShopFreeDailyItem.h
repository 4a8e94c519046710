/*
 * Declares a shop row whose state follows from its item's remaining cooldown. Changes of state
 * travel through the public OnStateChange, so other code can listen to the same signal that drives
 * the row, while a static signal announces the row's dialog.
 */
#pragma once

#include "shop/views/ShopGridItem.h"

namespace landslide
{
class FreeShopPullDialog;

// The free box, which rests for a cooldown after each claim.
class ShopFreeDailyItem : public ShopCountdownGridItem
{
public:
    enum class States
    {
        ACTIVE,
        COOLDOWN,
        DISABLED,
    };

    struct Events
    {
        // Static, so a listener can subscribe without having a row at hand.
        static inline Signal<FreeShopPullDialog&> onDialogAppears;

        static void OnDialogAppears(FreeShopPullDialog& dialog) { onDialogAppears(dialog); }
    };

    // Set by the tutorial that introduces the box.
    static constexpr const char* FIRST_PULL_FLAG = "FreeDailyTutorial_FirstPull";

    void Refresh() override;
    void RefreshBuyButton() override;
    void OnClick() override;
    bool ItShouldBeActive() const;
    int GetRemainingCooldownTime() const { return shopItemConfig->GetRemainingCooldownTime(); }

    // Starting as DISABLED makes the first Refresh of a visible row count as a change, which sets
    // up its dot, flag and timer.
    States currentState = States::DISABLED;
    Signal<States> OnStateChange;

private:
    void Bind(Binder& binder) override;
    void Awake() override;
    void PopulateTitleAndDesc() override;
    void RefreshState();
    void RefreshTimer() const;
    void OnStateChangeFlow(States state);

    Widget redDotPlaceholder;
};
}
