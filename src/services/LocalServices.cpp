/*
 * Builds the local services, lets the backend check its credentials with the publisher, and
 * registers the components of their windows.
 */
#include "services/LocalServices.h"

#include "services/ads/LocalAdWindows.h"
#include "services/device/AchievementsWindow.h"
#include "services/publisher/AccountWindow.h"
#include "services/publisher/BrimwellAPI.h"
#include "services/store/CheckoutWindow.h"
#include "services/store/WebProductFunctions.h"

namespace landslide
{
// The backend's callback uses the publisher, which is declared before it and so is built first and
// destroyed after it.
LocalServices::LocalServices(const std::filesystem::path& dataFolder, std::string version)
    : device(dataFolder, std::move(version)), crashReporter(dataFolder), analytics(dataFolder),
      backend(dataFolder, [this](const BrimwellCredentials& given)
              { return publisher.VerifyToken(given.BrimwellId, given.AuthTicket); }),
      store(dataFolder)
{
    OfferWebProductFunctions(backend, publisher, store);
}

LocalServices::~LocalServices()
{
    // Members are destroyed only after this body, so the services still exist during the shutdown.
    BrimwellAPI::Shutdown();
}

void LocalServices::RegisterViews()
{
    RegisterComponents<AccountWindow>();
    RegisterComponents<LocalCommercial, LocalOfferWall, LocalOffer>();
    RegisterComponents<AchievementsWindow>();
    RegisterComponents<CheckoutWindow>();
}
}
