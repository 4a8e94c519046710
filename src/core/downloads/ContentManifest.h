#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace landslide
{
struct ManifestBundle
{
    bool Matches(std::string_view bytes) const;

    std::string name;
    // In lower-case hexadecimal.
    std::string sha256;
    std::vector<std::string> dependencies;
    // In bytes; 0 where an older tool did not say.
    std::int64_t size = 0;
};
BOOST_DESCRIBE_STRUCT(ManifestBundle, (), (name, sha256, dependencies, size))

// What one version of the content consists of. Its file is a line with an Ed25519 signature, then the signed JSON.
struct ContentManifest
{
    // The key is hexadecimal, like the signature.
    static bool IsSigned(std::string_view file, const std::string& publicKey);
    // Nothing when the file holds no sound record of that version: an old manifest cannot pass for a new one.
    static std::optional<ContentManifest> Read(std::string_view file, std::string_view expectedVersion);

    const ManifestBundle* Find(std::string_view bundleName) const;
    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetDependencies(std::string_view bundleName) const;

    std::string version;
    std::vector<ManifestBundle> bundles;
};
BOOST_DESCRIBE_STRUCT(ContentManifest, (), (version, bundles))

// The unix time of the "yyyyMMddTHHmmssZ" that ends a version text. Nothing for a text that cannot be a version.
std::optional<int> ContentVersionNumber(std::string_view version);
}
