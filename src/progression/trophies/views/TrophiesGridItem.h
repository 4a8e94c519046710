/*
 * Declares a grid row that shares ownership of its entry and caches the state its drawing steps
 * have in common.
 */
#pragma once

#include "progression/trophies/TrophyEntry.h"
#include "ui/widgets/ProgressBarBehaviour.h"

namespace landslide
{
class TrophiesGridItem : public Component
{
public:
    // The dot of a new entry shows once: showing it marks the entry as seen.
    void Populate(std::shared_ptr<TrophyEntry> entry);
    void Refresh();
    void OnCollectClick();

    // Null until Populate has been given an entry; the pointer does not keep the entry alive.
    const TrophyEntry* GetTrophyEntry() const { return m_entry.get(); }
    BigInteger GetUnclaimedAmount() const { return m_entry ? m_entry->GetUnclaimedRewardAmount() : 0; }

    Image trophyIcon;
    Label trophyName;
    Label trophyDesc;
    Label trophyTier;
    Ref<ProgressBarBehaviour> progressBar;
    Button collectButton;
    Label collectAmount;
    Widget completedCheckmark;
    Widget progressBarContainer;

private:
    void Bind(Binder& binder) override;

    void RefreshInfoContainer();
    void RefreshProgressBar();
    void RefreshCollectContainer();

    std::shared_ptr<TrophyEntry> m_entry;
    // Both flags are as old as the last Refresh, so call it after the entry changes.
    bool m_isCompleted = false;
    bool m_isIncompleteSecret = false;
};
}
