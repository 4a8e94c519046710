/*
 * Reads the build record once from a text asset and keeps it for the whole run, builds the version
 * line from it, and compares dotted version numbers.
 */
#include "core/diagnostics/BuildManifest.h"

#include "core/config/EnvironmentManager.h"
#include "core/diagnostics/SystemInfoHelper.h"

namespace landslide
{
const BuildManifest* BuildManifest::GetLocalManifest()
{
    static std::optional<BuildManifest> manifest;
    // Only a record that was read is kept: while the result is empty, each call looks for the
    // asset and parses it again.
    if (!manifest)
    {
        const Asset file = Assets::Find("BuildManifest", AssetKind::Text);
        const std::string text = file ? file.Read() : "{}";
        if (file)
            Log::Info("MANIFEST CREATED: {}", text);
        manifest = Deserialize<std::optional<BuildManifest>>(text);
    }
    return manifest ? &*manifest : nullptr;
}

std::string BuildManifest::GetInfoText()
{
    const BuildManifest* manifest = GetLocalManifest();
    if (!manifest)
        return "Unable to get build manifest";
    return fmt::format("{}{}{} {}", SystemInfoHelper::bundleVersion(), manifest->buildNumber.empty() ? "" : "b",
                       manifest->buildNumber, EnvironmentManager::instance().environmentName());
}

bool VersionUtil::MeetsOrExceedsVersion(std::string_view requiredVersion, std::string_view actualVersion)
{
    if (requiredVersion.empty() || actualVersion.empty())
        return true;
    const std::vector<std::string> required = Strings::Split(requiredVersion, '.');
    std::vector<std::string> actual = Strings::Split(actualVersion, '.');
    // Parts beyond the required length are cut off, so 1.4.2 meets 1.4, while 1.4 becomes 1.4.0
    // and fails 1.4.2. Parts compare as numbers, so 1.10 exceeds 1.9.
    actual.resize(required.size());
    const auto number = [](const std::string& part) { return Strings::Parse<int>(part).value_or(0); };
    return !std::ranges::lexicographical_compare(actual, required, {}, number, number);
}
}
