#include "liveops/RegisterLiveOps.h"

#include "liveops/events/UserEventManager.h"
#include "liveops/ads/RegisterAds.h"

namespace landslide
{
void RegisterLiveOps()
{
    RegisterManager<UserEventManager>();
    RegisterAds();
}
}
