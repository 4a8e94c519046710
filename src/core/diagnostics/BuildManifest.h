#pragma once

#include "engine/json/Json.h"

namespace landslide
{
// Which build this is, as the build service wrote it down.
struct BuildManifest
{
    // Null when the file holds no record.
    static const BuildManifest* GetLocalManifest();
    // "1.4.2b57 live"
    static std::string GetInfoText();

    static void InitBuildManifestObject(Dictionary object) { buildManifestObject = std::move(object); }

    template<class T>
    static std::optional<T> TryGetValue(std::string_view key)
    {
        const Json* value = buildManifestObject.if_contains(key);
        return value ? FromJson<std::optional<T>>(*value) : std::nullopt;
    }

    static inline Dictionary buildManifestObject;

    std::string scmCommitId = "BuildCommitId";
    std::string scmBranch = "LocalBranch";
    std::string buildNumber = "0";
    std::string buildStartTime;
    std::string projectId = "local-build";
    std::string bundleId;
    std::string engineVersion;
    std::string xcodeVersion;
    std::string cloudBuildTargetName = "local-target";
};
BOOST_DESCRIBE_STRUCT(BuildManifest, (),
                      (scmCommitId, scmBranch, buildNumber, buildStartTime, projectId, bundleId, engineVersion,
                       xcodeVersion, cloudBuildTargetName))

namespace VersionUtil
{
// A part that is missing, or no number, counts as 0.
bool MeetsOrExceedsVersion(std::string_view requiredVersion, std::string_view actualVersion);
}
}
