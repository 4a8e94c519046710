/*
 * Lights the dot by scanning the dialog's floors, stopping at the first that calls for a tap.
 */
#include "economy/investments/views/InvestmentsNotificationDot.h"

#include "economy/investments/InvestmentManager.h"
#include "economy/investments/views/InvestmentGridItem.h"
#include "economy/investments/views/InvestmentsDialog.h"

namespace landslide
{
bool InvestmentsNotificationDot::ShouldShowRedDot()
{
    if (!InvestmentsDialog::instance)
        return false;
    // An owned floor counts only through its payout: a working buy button matters just while the
    // amount is below 1.
    for (const auto& [name, floor] : InvestmentsDialog::instance->investmentGridItemsByName)
        if (floor->readyToCollect ||
            (floor->IsBuyButtonInteractable() && InvestmentManager::instance().GetInvestmentAmount(name) < 1))
            return true;
    return false;
}
}
