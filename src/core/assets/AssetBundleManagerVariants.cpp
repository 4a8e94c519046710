/*
 * Swaps assets for the variants that active experiments name, and records which variants the
 * player has met. GetExperimentAssetPath picks the variant and FindVariant runs the lookup that
 * the caller passes in, with m_beingReplaced as the stack of names in progress. Tracking goes both
 * to a list in memory and to a tag on the user, and the tag is cut to the newest entries. Lookups
 * that fail are sent to the log service.
 */
#include "core/assets/AssetBundleManager.h"

#include "core/diagnostics/LogManager.h"
#include "liveops/experiments/ExperimentManager.h"
#include "session/backend/PlayFabManager.h"
#include "session/user/UserManager.h"

namespace landslide
{
Asset AssetBundleManager::FindVariant(std::string_view path, const std::string& variant,
                                      const std::function<Asset()>& lookUp)
{
    // With "shop" leading to "shop_b" and "shop_b" back to "shop", the second request for "shop"
    // finds its name on this stack and gets no variant, which ends the recursion.
    m_beingReplaced.emplace_back(FileNameOf(path));
    const Asset asset = lookUp();
    m_beingReplaced.pop_back();
    if (asset)
        Log::Info("Using variant asset {} in place of {}", variant, path);
    else
        LogMissingExperimentAsset(path, variant);
    return asset;
}

// A variant may lead back to a name that is being looked up, which is then taken as it is.
std::string AssetBundleManager::GetExperimentAssetPath(std::string_view assetPath) const
{
    const ExperimentManager* experiments = initialized ? ExperimentManager::existing() : nullptr;
    const std::string_view fileName = FileNameOf(assetPath);
    // An empty result means that no variant applies. This is also the answer until both this
    // manager and the experiments are initialized.
    if (!experiments || !experiments->initialized || fileName.empty() || std::ranges::count(m_beingReplaced, fileName))
        return "";
    return experiments->GetActiveAssetPath(fileName);
}

void AssetBundleManager::SetABTestTrackingData(std::string_view variantPath)
{
    UserManager& users = UserManager::instance();
    const std::string tag = users.GetTag(AB_TRACKING_DATA);
    if (variantPath.empty())
        return;
    const std::string last(variantPath.substr(variantPath.rfind('_') + 1));
    const std::string entry = Strings::Replace(variantPath, "_" + last, "") + "," + last;
    // An entry already noted in memory ends the call here, before the user's tag is touched.
    if (Strings::Contains(m_activeABTestInfo, entry))
        return;
    const auto appended = [&](const std::string& list) { return list.empty() ? entry : list + ";" + entry; };
    m_activeABTestInfo = appended(m_activeABTestInfo);
    // The tag may hold the entry from before, in which case it is not written again. New entries
    // go at the end, which is what lets pruning drop the oldest.
    if (std::ranges::count(Strings::Split(tag, ';'), entry) == 0)
        users.SetTag(AB_TRACKING_DATA, PruneTrackingData(appended(tag)));
}

std::string AssetBundleManager::PruneTrackingData(const std::string& currentTrackingData)
{
    std::vector<std::string> entries = Strings::Split(currentTrackingData, ';');
    // Also guards the subtraction below, which needs more than five entries to stay inside the
    // list.
    if (entries.size() <= NUM_ABTESTS_TO_TRACK)
        return currentTrackingData;
    // Seven entries lose their first two and keep the last five.
    entries.erase(entries.begin(), entries.end() - NUM_ABTESTS_TO_TRACK);
    std::erase(entries, "");
    return Strings::Join(entries, ";");
}

void AssetBundleManager::LogMissingExperimentAsset(std::string_view assetName, const std::string& variantAssetName)
{
    Log::Warning("Experiment asset not found {}.", variantAssetName);
    LogManager::instance().SendLog("ExperimentAssetNotFoundError", {{"OriginalAssetName", std::string(assetName)},
                                                                    {"VariantAssetName", variantAssetName}});
}

void AssetBundleManager::LogMissingVariantResource(const std::string& variant)
{
    // Variants with "default" in their name may be absent without a report.
    if (Strings::Contains(variant, "default"))
        return;
    LogManager::instance().SendLog(
        "ABResourceError",
        {{"Variant", variant},
         {"ErrorName", "Missing Resource Variant"},
         {"ErrorMessage",
          "An active A/B Test requires a resource variant that cannot be located in the client or dlc"}});
}

std::vector<std::string> AssetBundleManager::ABResourceWhitelist() const
{
    const PlayFabManager& backend = PlayFabManager::instance();
    // titleData is tested last and only then read below; when anything is lacking, the list is
    // empty and is never handed to Deserialize.
    const bool known = initialized && backend.IsEnabled() && backend.titleData;
    const std::string list = known ? backend.titleData->ValueOr("ABResourceWhitelist") : "";
    return list.empty() ? std::vector<std::string>() : Deserialize<std::vector<std::string>>(list);
}
}
