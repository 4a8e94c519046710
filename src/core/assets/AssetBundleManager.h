#pragma once

#include "core/lifecycle/ServiceSingleton.h"

namespace landslide
{
// The one door through which the game loads a file by path.
class AssetBundleManager : public ServiceSingleton<AssetBundleManager>
{
public:
    static constexpr std::string_view PATH_INTRO = "intro/";
    static inline Signal<> OnAssetsUpdated;

    Task PreInitialize();
    Task Initialize();

    Asset GetResource(std::string_view path, AssetKind kind = AssetKind::Any);
    Asset GetConfig(std::string_view path);

    static Asset Load(std::string_view resourcePath, AssetKind kind = AssetKind::Any);
    static Asset LoadConfig(std::string_view key);
    static SceneObject* Instantiate(std::string_view resourcePath);

    bool initialized = false;

private:
    Asset ResourcesLoad(std::string_view path, AssetKind kind);

    StringMap<Asset> m_resourceCache;
};
}
