#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "engine/base/Math.h"
#include "shop/surprises/SurpriseBoxesConfig.h"

namespace landslide
{
// Boxes of weighted prizes. A pull has no memory.
class SurpriseBoxesManager : public FeatureManager<SurpriseBoxesManager>
{
public:
    using Items = std::vector<const SurpriseItem*>;

    struct Events
    {
        static inline Signal<const Items&, Callback<>> OnSurpriseItemsGrantComplete;

        static void SurpriseItemsGrantComplete(const Items& grantedItems, Callback<> onContinueButtonCallback)
        {
            OnSurpriseItemsGrantComplete(grantedItems, std::move(onContinueButtonCallback));
        }
    };

    std::shared_ptr<SurpriseBoxesConfig> surpriseBoxesConfig;
    std::shared_ptr<SurpriseItemsConfig> surpriseItemsConfig;

    Task PreInitialize();
    Task Initialize();
    void ResetContent();
    void OnRetireOrAscensionCallback() {}

    // Each is null when it fails. A pull grants nothing.
    const SurpriseItem* TryToPull(std::string_view boxName) const;
    const SurpriseBox* TryGetSurpriseBoxByName(std::string_view boxName) const;
    const SurpriseItem* TryGetSurpriseItemByName(std::string_view itemName) const;
    // Pulls, grants and then reveals, so that no prize depends on how the reveal ends.
    void OpenBox(std::string_view boxName, int pulls);
    void RevealGrantedSurpriseItems(const Items& grantedItems, Callback<> onDialogCloseCallback = {});
    static Color GetRarityColor(std::string_view rarity);

    // For checking odds: these log how often each item comes up.
    void MainTest() const;
    void TestPullProbability(std::string_view boxName) const;

private:
    void ClearRunState() override { ResetContent(); }
    bool RequireActive() const;
};
}
