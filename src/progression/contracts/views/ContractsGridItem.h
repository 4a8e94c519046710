/*
 * Declares the list row that shows a contract or trophy and lets the player collect its reward.
 */
#pragma once

#include "progression/trophies/TieredEntry.h"
#include "ui/widgets/ProgressBarBehaviour.h"

namespace landslide
{
// A contract or, on the trophies' tab, a trophy.
class ContractsGridItem : public Component
{
public:
    void Populate(std::shared_ptr<TieredEntry> entry);
    void Refresh();
    void OnCollectClick();

    // Null until Populate. The row holds a share of the entry and lends this pointer, so do not
    // keep it beyond the row.
    const TieredEntry* GetContractEntry() const { return m_entry.get(); }

    Image contractIcon;
    Label contractName;
    Label contractDesc;
    Ref<ProgressBarBehaviour> progressBar;
    Button collectButton;
    Label collectAmount;
    Widget completedCheckmark;
    Image resourceIcon;
    Widget tierContainer;
    Label tierLabel;

private:
    void Bind(Binder& binder) override;

    void RefreshInfoContainer();
    void RefreshCollectContainer();

    std::shared_ptr<TieredEntry> m_entry;
};
}
