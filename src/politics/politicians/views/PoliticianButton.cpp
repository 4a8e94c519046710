/*
 * Shows the button only while the politician system is active, and hands a tap to the manager
 * before the panel opens.
 */
#include "politics/politicians/views/PoliticianButton.h"

#include "politics/candidate/views/CandidateDialog.h"
#include "politics/politicians/PoliticianManager.h"

namespace landslide
{
void PoliticianButton::Refresh()
{
    view().SetActive(PoliticianManager::instance().IsSystemActive());
}

void PoliticianButton::OnClick()
{
    if (!PoliticianManager::instance().IsSystemActive())
        return;
    PoliticianManager::instance().OnClickPoliticianButton();
    // Without a CandidateDialog instance the tap still reaches the manager.
    if (CandidateDialog::instance)
        CandidateDialog::instance->ActiveSelectPolicianPanel(true);
}

bool PoliticianButtonNotificationDot::ShouldShowRedDot()
{
    return PoliticianManager::IsPullPending();
}
}
