#include "liveops/RegisterLiveOps.h"

#include "liveops/ads/RegisterAds.h"
#include "liveops/events/UserEventManager.h"

namespace landslide
{
void RegisterLiveOps()
{
    RegisterManager<UserEventManager>();
    RegisterAds();
}
}
