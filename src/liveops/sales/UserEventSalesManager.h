#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "liveops/sales/UserEventSalesConfig.h"

namespace landslide
{
// Keeps the sales of the live events up to date, and tells the player about them.
class UserEventSalesManager : public FeatureManager<UserEventSalesManager>
{
public:
    Task PreInitialize() { co_return; }
    Task Initialize();

    // The system's prerequisites passed when the mode began.
    bool IsActive() const { return m_active; }
    std::vector<UserEventSaleConfig*> TryGetDailySales() const;
    std::optional<int> TryGetTimeUntilNextOfferAvailable() const;

    void OpenSaleDialog() const;
    // At most once in each popup period, and only with something on offer.
    bool TryShowDialogAutomatically() const;
    bool ShouldShowNotificationDot() const;
    bool IsButtonActive() const;
    bool IsButtonHide() const;
    bool IsButtonLocked() const;

    std::shared_ptr<UserEventSalesButtonConfig> buttonConfig;

private:
    void Update() override;
    void ClearRunState() override { m_active = false; }
    void StartSales();
    void SetAsLastActiveOffer(const std::string& saleName);
    bool HasButtonConfig() const;
    int ButtonLevel() const;

    std::shared_ptr<UserEventSalesSystemConfig> m_systemConfig;
    bool m_active = false;
    float m_nextRefresh = 0;
};
}
