#pragma once

#include "ui/dots/UINotificationDot.h"
#include "ui/widgets/FeatureButtons.h"

namespace landslide
{
struct BankAccountConfig;

// Opens the offshore account, and counts down to its weekly reset.
class BankAccountButton : public BehaviouralStatesButton
{
public:
    void Refresh() override;
    void OnClick() override;

    std::string bankAccountName;

private:
    void Bind(Binder& binder) override;
    void ProcessLocked() override { Show(true); }
    void ProcessUnlocked() override { Show(false); }
    void ProcessInCooldown() override { Show(false); }
    void ResolveAccount();
    STATES DueState() const;
    void Show(bool locked);

    Widget lockedSprite;
    const BankAccountConfig* m_accountConfig = nullptr;
    bool m_initialized = false;
};

// Shows when the account has just been unlocked, and when it is full.
class BankAccountNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;
};
}
