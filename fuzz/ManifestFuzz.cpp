#include "core/downloads/ContentManifest.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <openssl/sha.h>

namespace
{
// The public half of the key that signed the corpus, so that the fuzzer starts from manifests that pass the check.
const std::string PUBLIC_KEY = "7791fdf78c0a51837766d3fa6038738456f51ac44ed086a1e4a0577fcb0b4f37";
}

// A manifest as it is downloaded: its signature checked, then read as the version that it names.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace landslide;
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    ContentManifest::IsSigned(file, PUBLIC_KEY);
    ContentManifest::IsSigned(file, std::string(file.substr(0, 64)));
    std::string version;
    try
    {
        version = Deserialize<ContentManifest>(file.substr(file.find('\n') + 1)).version;
    }
    catch (const JsonError&)
    {
        return 0;
    }
    ContentVersionNumber(version);
    // A digest that is accepted is all of its text: the rest of it would end up in a file name.
    if (const std::optional<ContentManifest> manifest = ContentManifest::Read(file, version))
        for (const ManifestBundle& bundle : manifest->bundles)
        {
            manifest->GetDependencies(bundle.name);
            bundle.Matches(file);
            if (bundle.sha256.size() != 2 * SHA256_DIGEST_LENGTH)
                __builtin_trap();
        }
    return 0;
}
