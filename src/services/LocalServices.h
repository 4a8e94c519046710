#pragma once

#include "services/ads/LocalAdService.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/LocalCrashReporter.h"
#include "services/backend/LocalBackend.h"
#include "services/device/LocalDevice.h"
#include "services/publisher/LocalPublisher.h"
#include "services/store/LocalStore.h"

namespace landslide
{
// The services that make the game whole with no account and no network. While it lives, each is its interface's Current().
struct LocalServices
{
    LocalServices(const std::filesystem::path& dataFolder, std::string version);
    ~LocalServices();

    // Their windows.
    static void RegisterViews();

    LocalDevice device;
    LocalCrashReporter crashReporter;
    LocalAnalytics analytics;
    LocalPublisher publisher;
    LocalBackend backend;
    LocalStore store;
    LocalAdService ads;
};
}
