/*
 * Decides whether a manifest file bears a valid signature, turns its JSON into a record and
 * answers lookups on that record. IsSigned and Read both split the file at its first line break,
 * but Read does not look at the signature, so the bytes have to pass IsSigned first, as they do
 * when DownloadManager hands it to the cache as isGenuine. Matches ties a bundle's bytes to the
 * hash in that record.
 */
#include "core/downloads/ContentManifest.h"

#include "core/downloads/ContentBundle.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <ctime>
#include <fmt/chrono.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

namespace landslide
{
namespace
{
using Bytes = std::vector<unsigned char>;

// Empty unless all of the text is hexadecimal. The library stops at a zero byte, and would take what precedes it.
Bytes FromHex(const std::string& text)
{
    Bytes bytes(text.size() / 2);
    std::size_t length = 0;
    const bool read = text.find('\0') == std::string::npos &&
                      OPENSSL_hexstr2buf_ex(bytes.data(), bytes.size(), &length, text.c_str(), '\0');
    // A failed read, such as one of an odd number of digits, ends as an empty result.
    bytes.resize(read ? length : 0);
    return bytes;
}

const unsigned char* BytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string_view SignedPart(std::string_view file)
{
    // With no line break, npos + 1 wraps to 0 and the whole file is returned.
    return file.substr(file.find('\n') + 1);
}

// Both become parts of file names.
bool IsSound(const ManifestBundle& bundle)
{
    return IsSafeContentName(bundle.name) && FromHex(bundle.sha256).size() == SHA256_DIGEST_LENGTH;
}
}

bool ManifestBundle::Matches(std::string_view bytes) const
{
    Bytes digest(SHA256_DIGEST_LENGTH);
    SHA256(BytesOf(bytes), bytes.size(), digest.data());
    // Compared as bytes, so a hash that does not decode is empty and never equals the 32-byte
    // digest.
    return digest == FromHex(sha256);
}

bool ContentManifest::IsSigned(std::string_view file, const std::string& publicKey)
{
    const Bytes keyBytes = FromHex(publicKey);
    const Bytes signature = FromHex(std::string(file.substr(0, file.find('\n'))));
    const std::string_view record = SignedPart(file);
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, keyBytes.data(), keyBytes.size()), EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Only 1 means success: OpenSSL may also report errors as negative numbers, which would count
    // as true. Ed25519 brings its own hash, hence the null digest.
    return !keyBytes.empty() && key && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), signature.data(), signature.size(), BytesOf(record), record.size()) == 1;
}

std::optional<ContentManifest> ContentManifest::Read(std::string_view file, std::string_view expectedVersion)
try
{
    auto manifest = Deserialize<ContentManifest>(SignedPart(file));
    // One unsound bundle rejects the whole manifest.
    if (manifest.version != expectedVersion || !std::ranges::all_of(manifest.bundles, IsSound))
        return std::nullopt;
    return manifest;
}
catch (const JsonError&)
{
    return std::nullopt;
}

const ManifestBundle* ContentManifest::Find(std::string_view bundleName) const
{
    const auto found = std::ranges::find(bundles, bundleName, &ManifestBundle::name);
    // Points into bundles, so it is valid only while that vector stays unchanged.
    return found == bundles.end() ? nullptr : &*found;
}

std::vector<std::string> ContentManifest::GetAllAssetBundles() const
{
    std::vector<std::string> names;
    std::ranges::transform(bundles, std::back_inserter(names), &ManifestBundle::name);
    return names;
}

std::vector<std::string> ContentManifest::GetDependencies(std::string_view bundleName) const
{
    const ManifestBundle* bundle = Find(bundleName);
    // Direct dependencies only; an unknown bundle looks like one without any.
    return bundle ? bundle->dependencies : std::vector<std::string>();
}

// Writing the date back catches the thirtieth of February, short fields and trailing text alike.
std::optional<int> ContentVersionNumber(std::string_view version)
{
    const std::string stamp(version.substr(version.rfind('_') + 1));
    std::tm date{};
    if (!IsSafeContentName(version) || !strptime(stamp.c_str(), "%Y%m%dT%H%M%SZ", &date))
        return std::nullopt;
    // Out-of-range days roll over here: 20240230T000000Z becomes 20240301T000000Z, which then
    // differs from the stamp.
    const std::time_t time = timegm(&date);
    if (fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(time)) != stamp)
        return std::nullopt;
    return Saturate(std::int64_t{time});
}
}
