#pragma once

#include <string>
#include <string_view>

namespace landslide
{
namespace SecurityUtil
{
// Thirty-two lower-case digits. A checksum, not a protection.
std::string Md5Sum(std::string_view strToEncrypt);

// AES-128 in CBC mode, under the environment's "responseKey"; both arguments are Base64. Throws for bad input.
std::string DecryptResponse(std::string_view encryptedPayload, std::string_view iv);
}
}
