/*
 * Hands the box feature's manager, its rewards and its view classes to their registries in one
 * call. The eight component classes are split over two lists, and the split carries no meaning of
 * its own.
 */
#include "shop/boxes/RegisterBoxes.h"

#include "engine/scene/Binder.h"
#include "shop/boxes/GachaBoxManager.h"
#include "shop/boxes/GachaBoxRewards.h"
#include "shop/boxes/views/GachaBoxButton.h"
#include "shop/boxes/views/GachaBoxDialog.h"
#include "shop/boxes/views/GachaBoxInfoDialog.h"
#include "shop/boxes/views/GachaBoxRevealDialog.h"

namespace landslide
{
void RegisterBoxes()
{
    RegisterManager<GachaBoxManager>();
    RegisterGachaBoxRewards();
    RegisterComponents<GachaBoxButton, GachaBoxNotificationDot, GachaBoxDialog, GachaBoxGridItem>();
    RegisterComponents<GachaBoxInfoDialog, GachaBoxInfoGridItem, GachaBoxRevealDialog, GachaBoxRevealGridItem>();
}
}
