/*
 * Appends JSON records to a file, one a line, and finds them again by name in that file and the
 * older one. Append drops a record larger than the limit, has MakeRoom open or turn over the file,
 * then writes and flushes, so that Read, which opens its own streams, sees it. The size is
 * measured when the file is opened and counted in memory from then on.
 */
#include "services/BoundedLog.h"

#include "engine/time/Time.h"

namespace landslide
{
namespace
{
bool EndsMidLine(const std::filesystem::path& file)
{
    // Opened at its end, the stream's position is the file's size; a missing or empty file has no
    // line to finish.
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream || stream.tellg() <= 0)
        return false;
    stream.seekg(-1, std::ios::end);
    return stream.get() != '\n';
}
}

BoundedLog::BoundedLog(std::filesystem::path file, std::uintmax_t maxBytes)
    : m_file(std::move(file)), m_maxBytes(maxBytes)
{
}

void BoundedLog::Append(std::string_view name, Dictionary fields)
{
    const std::string line =
        FormatJson(
            Dictionary{{"time", std::int64_t(Time::UnixTime())}, {"name", name}, {"fields", std::move(fields)}}) +
        '\n';
    if (line.size() > m_maxBytes)
        return;
    // One byte more, for the newline that may first have to end a cut record: with a limit of 100,
    // a file of 60 takes a line of 39, but one of 40 turns it over.
    MakeRoom(line.size() + 1);
    const std::string_view lineEnd = std::exchange(m_endsMidLine, false) ? "\n" : "";
    m_stream << lineEnd << line << std::flush;
    m_size += lineEnd.size() + line.size();
    // A stream that failed stays failed: the next record opens the file again, and finds how it ends.
    if (!m_stream)
        m_stream.close();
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

void BoundedLog::Open()
{
    if (m_stream.is_open())
        return;
    std::error_code absent;
    std::filesystem::create_directories(m_file.parent_path(), absent);
    const std::uintmax_t size = std::filesystem::file_size(m_file, absent);
    m_size = absent ? 0 : size;
    m_endsMidLine = EndsMidLine(m_file);
    m_stream.open(m_file, std::ios::app);
}

void BoundedLog::MakeRoom(std::size_t bytes)
{
    Open();
    if (m_size + bytes <= m_maxBytes)
        return;
    // Open returns at once while the stream is open, so without this the size would not be
    // measured afresh.
    m_stream.close();
    std::error_code ignored;
    std::filesystem::rename(m_file, OlderFile(), ignored);
    Open();
}
}
