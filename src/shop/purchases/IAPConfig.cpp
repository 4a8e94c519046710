/*
 * Finds the purchase config of an event template and matches store product ids to bundles.
 */
#include "shop/purchases/IAPConfig.h"

#include "core/diagnostics/SystemInfoHelper.h"
#include "liveops/events/ModeConfig.h"
#include "session/platform/PlatformUtil.h"

namespace landslide
{
std::shared_ptr<IAPConfig> UserEventTemplateConfig::GetIapConfig() const
{
    return GetConfig<IAPConfig>(iap);
}

std::string IAPBundleConfig::productId() const
{
    if (PlatformUtil::isWeb())
        return webProductId;
    // With the bundle identifier "a.b" and the product "gems" this gives "a.b.gems". The web id
    // stands without a prefix.
    return SystemInfoHelper::bundleIdentifier() + "." + (PlatformUtil::isIPhone() ? iOSProductId : androidProductId);
}

const IAPBundleConfig* IAPConfig::FindProduct(std::string_view productId) const
{
    // Compares full ids for the running platform, prefix included.
    const auto found = std::ranges::find(bundles, productId, &IAPBundleConfig::productId);
    return found == bundles.end() ? nullptr : &*found;
}
}
