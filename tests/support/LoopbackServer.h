#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace landslide
{
// A real HTTP server on a free port of this machine. It serves a folder, and accepts whatever is posted to it.
class LoopbackServer
{
public:
    struct Request
    {
        std::string path;
        std::string body;
    };

    explicit LoopbackServer(std::filesystem::path folder = {});
    ~LoopbackServer() { Stop(); }

    const std::string& url() const { return m_url; }
    // Those whose path ends in the text.
    std::vector<Request> Requests(std::string_view pathEnd = "") const;
    // Requests for that file are accepted, and never answered.
    void Stall(std::string fileName);
    void Stop();

private:
    void Serve();
    void Answer(int connection);

    std::filesystem::path m_folder;
    int m_socket = -1;
    std::string m_url;
    mutable std::mutex m_mutex;
    std::vector<Request> m_requests;
    std::set<std::string> m_stalledFiles;
    std::vector<int> m_stalledConnections;
    std::thread m_thread;
};
}
