#include "core/assets/AssetBundleManager.h"

namespace landslide
{
Task AssetBundleManager::PreInitialize()
{
    co_await NextFrame();
}

Task AssetBundleManager::Initialize()
{
    initialized = true;
    co_await NextFrame();
}

Asset AssetBundleManager::GetResource(std::string_view path, AssetKind kind)
{
    return ResourcesLoad(path, kind);
}

Asset AssetBundleManager::GetConfig(std::string_view path)
{
    return ResourcesLoad(path, AssetKind::Text);
}

Asset AssetBundleManager::Load(std::string_view resourcePath, AssetKind kind)
{
    return instance().GetResource(resourcePath, kind);
}

Asset AssetBundleManager::LoadConfig(std::string_view key)
{
    return instance().GetConfig(key);
}

SceneObject* AssetBundleManager::Instantiate(std::string_view resourcePath)
{
    const Template source{Load(resourcePath, AssetKind::Template)};
    return source ? Scene::Instantiate(source) : nullptr;
}

Asset AssetBundleManager::ResourcesLoad(std::string_view path, AssetKind kind)
{
    if (const Asset* cached = m_resourceCache.Find(path); cached && (kind == AssetKind::Any || cached->kind == kind))
        return *cached;
    Asset asset = Assets::Find(std::string(PATH_INTRO) + std::filesystem::path(path).stem().string(), kind);
    if (!asset)
        asset = Assets::Find(path, kind);
    if (asset)
        m_resourceCache[path] = asset;
    return asset;
}
}
