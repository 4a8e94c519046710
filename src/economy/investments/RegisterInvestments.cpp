/*
 * Makes the investments feature known to the engine: one call registers its managers, its effects
 * and the components of its floors, dialogs and figures.
 */
#include "economy/investments/RegisterInvestments.h"

#include "economy/idle/IdleManager.h"
#include "economy/investments/InvestmentEffects.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/views/InvestmentBackgroundImagesManager.h"
#include "economy/investments/views/InvestmentCharactersManager.h"
#include "economy/investments/views/InvestmentGridItem.h"
#include "economy/investments/views/InvestmentRankDialogs.h"
#include "economy/investments/views/InvestmentsDialog.h"
#include "economy/investments/views/InvestmentsNotificationDot.h"
#include "economy/investments/views/PosterBuy.h"
#include "economy/investments/views/TapToCollect.h"
#include "economy/investments/views/WalkingCharacter.h"
#include "engine/scene/Binder.h"

namespace landslide
{
void RegisterInvestments()
{
    RegisterManagers<InvestmentManager, IdleManager>();
    RegisterInvestmentEffects();
    RegisterComponents<InvestmentsDialog, InvestmentGridItem, PosterBuy, TapToCollect, InvestmentsNotificationDot>();
    // InvestmentGridItem finds the first two of these on a floor's scenery with GetComponent, and
    // goes without figures or decorations where it finds none.
    RegisterComponents<InvestmentCharactersManager, InvestmentBackgroundImagesManager, WalkingCharacter>();
    RegisterComponents<InvestmentRankDialog, InvestmentRankGridItem, InvestmentItemRankDialog,
                       InvestmentItemRankGridItem>();
}
}
