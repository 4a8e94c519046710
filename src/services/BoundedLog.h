#pragma once

#include "engine/json/Json.h"

#include <filesystem>
#include <fstream>

namespace landslide
{
// A file of JSON records, one a line. When it is full it becomes the one older file that is kept.
class BoundedLog
{
public:
    explicit BoundedLog(std::filesystem::path file, std::uintmax_t maxBytes = 1 << 20);

    // Stamps the record with the time. One that cannot be written is lost; the game goes on, and so does the log once
    // there is room again.
    void Append(std::string_view name, Dictionary fields);

    // The fields of the records of that name, oldest first.
    std::vector<Dictionary> Read(std::string_view name) const;

private:
    std::filesystem::path OlderFile() const;
    void Open();
    void MakeRoom(std::size_t bytes);

    std::filesystem::path m_file;
    std::uintmax_t m_maxBytes;
    std::uintmax_t m_size = 0;
    // The file ends with a record cut short, by a kill or a full disk.
    bool m_endsMidLine = false;
    std::ofstream m_stream;
};
}
