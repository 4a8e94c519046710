#pragma once

#include "engine/json/Json.h"

#include <filesystem>
#include <system_error>

// The device's key-value store. An entry of another type than the one asked for reads as absent.
namespace landslide::Preferences
{
// A file that cannot be read is set aside, never overwritten.
void Open(const std::filesystem::path& file);

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
// Unix seconds, which outgrow an int in 2038. An int written before reads too.
std::int64_t GetTime(std::string_view key, std::int64_t fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetTime(std::string_view key, std::int64_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Makes the changes durable, and says whether they are.
bool Save();
// Why the last write failed; nothing once one is written.
std::error_code Failure();
// The failure once, when the writes begin to fail: while the disk stays full, the writes that keep failing are no news.
std::error_code TakeFailure();
}
