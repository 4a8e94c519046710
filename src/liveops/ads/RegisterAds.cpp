/*
 * Makes the ads feature known to the engine in one call: its manager, its effects, and the
 * components behind its buttons, its dialog and the dialog's timeline.
 */
#include "liveops/ads/RegisterAds.h"

#include "engine/scene/Binder.h"
#include "liveops/ads/AdEffects.h"
#include "liveops/ads/AdManager.h"
#include "liveops/ads/views/AdButton.h"
#include "liveops/ads/views/AdButtonDialog.h"
#include "liveops/ads/views/OfferWallButtons.h"

namespace landslide
{
void RegisterAds()
{
    RegisterManager<AdManager>();
    RegisterEffects<AdInvestmentBonusEffect, MultiplyAdInvestmentBonusEffect, AdSuperLobbyBonusEffect>();
    RegisterComponents<AdButton, AdHocAdButton, AdButtonDialog, AdTimeLineBehaviour>();
    RegisterComponents<OfferWallButton, OfferWallPromoButton>();
}
}
