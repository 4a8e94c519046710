#include "services/BoundedLog.h"

#include "engine/time/Time.h"

namespace landslide
{
BoundedLog::BoundedLog(std::filesystem::path file, std::uintmax_t maxBytes)
    : m_file(std::move(file)), m_maxBytes(maxBytes)
{
    std::error_code absent;
    const std::uintmax_t size = std::filesystem::file_size(m_file, absent);
    m_size = absent ? 0 : size;
}

void BoundedLog::Append(std::string_view name, Dictionary fields)
{
    const std::string line =
        FormatJson(
            Dictionary{{"time", std::int64_t(Time::UnixTime())}, {"name", name}, {"fields", std::move(fields)}}) +
        '\n';
    if (line.size() > m_maxBytes)
        return;
    MakeRoom(line.size());
    m_stream << line << std::flush;
    m_size += line.size();
}

std::vector<Dictionary> BoundedLog::Read(std::string_view name) const
{
    std::vector<Dictionary> matches;
    for (const auto& file : {OlderFile(), m_file})
    {
        std::ifstream stream(file);
        for (std::string line; std::getline(stream, line);)
        {
            // A kill may have cut the last line short.
            std::error_code damaged;
            const Json record = boost::json::parse(line, damaged);
            if (!damaged && record.at("name").as_string() == name)
                matches.push_back(record.at("fields").as_object());
        }
    }
    return matches;
}

std::filesystem::path BoundedLog::OlderFile() const
{
    return m_file.string() + ".old";
}

void BoundedLog::MakeRoom(std::size_t bytes)
{
    std::error_code ignored;
    if (m_size + bytes > m_maxBytes)
    {
        m_stream.close();
        std::filesystem::rename(m_file, OlderFile(), ignored);
        m_size = 0;
    }
    if (m_stream.is_open())
        return;
    std::filesystem::create_directories(m_file.parent_path(), ignored);
    m_stream.open(m_file, std::ios::app);
}
}
