/*
 * Makes MD5 digests and decrypts Base64 responses with OpenSSL. DecryptResponse fetches the key,
 * decodes both arguments with FromBase64, checks the lengths and passes the bytes to Decrypt; a
 * check that fails throws through Require, so no partial text is returned.
 */
#include "session/platform/SecurityUtil.h"

#include "core/config/EnvironmentManager.h"

#include <fmt/ranges.h>
#include <openssl/evp.h>

namespace landslide
{
namespace
{
using Bytes = std::vector<unsigned char>;

// AES-128 keys, initialization vectors and blocks are all this many bytes.
constexpr std::size_t BLOCK_SIZE = 16;

void Require(bool condition, const char* problem)
{
    if (!condition)
        throw std::invalid_argument(problem);
}

Bytes FromBase64(std::string_view text)
{
    const Bytes encoded(text.begin(), text.end());
    Bytes bytes(encoded.size());
    const int length = EVP_DecodeBlock(bytes.data(), encoded.data(), Saturate(encoded.size()));
    // The decoder counts the padding as bytes.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    // The decoder returns -1 for bad text, which is below any padding. For "QQ==" it returns 3,
    // and taking off 2 leaves one byte.
    Require(length >= padding, "The text is not Base64.");
    bytes.resize(length - padding);
    return bytes;
}

std::string Decrypt(const Bytes& payload, const Bytes& key, const Bytes& iv)
{
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // OpenSSL may write up to one block more than it is given.
    Bytes plain(payload.size() + BLOCK_SIZE);
    int body = 0;
    int tail = 0;
    Require(EVP_DecryptInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data()) &&
                EVP_DecryptUpdate(cipher.get(), plain.data(), &body, payload.data(), Saturate(payload.size())) &&
                EVP_DecryptFinal_ex(cipher.get(), plain.data() + body, &tail),
            "The payload cannot be decrypted.");
    // The final step strips the padding, so the text ends before the buffer does: a payload of 32
    // bytes that holds 20 characters gives a body of 16 and a tail of 4.
    return {plain.begin(), plain.begin() + body + tail};
}
}

std::string SecurityUtil::Md5Sum(std::string_view strToEncrypt)
{
    std::array<unsigned char, 16> digest{};
    EVP_Digest(strToEncrypt.data(), strToEncrypt.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string SecurityUtil::DecryptResponse(std::string_view encryptedPayload, std::string_view iv)
{
    const std::string key = EnvironmentManager::instance().GetConfigValue("responseKey").AsString();
    const Bytes vector = FromBase64(iv);
    // OpenSSL gets bare pointers and reads 16 bytes from each, so a shorter key or vector would be
    // read past its end.
    Require(key.size() == BLOCK_SIZE, "The response key must be 16 characters long.");
    Require(vector.size() == BLOCK_SIZE, "The initialization vector must be 16 bytes long.");
    return Decrypt(FromBase64(encryptedPayload), {key.begin(), key.end()}, vector);
}
}
