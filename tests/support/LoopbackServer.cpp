/*
 * Answers HTTP requests on a thread of its own, one connection after another. The constructor
 * binds and listens before it starts the thread; Serve accepts, and Answer reads one request,
 * records it and replies. The recorded requests and the stalled names are shared with the test's
 * thread under one mutex. Stop ends the accept loop, joins the thread and then closes the sockets
 * that are left.
 */
#include "support/LoopbackServer.h"
#include "engine/base/Strings.h"
#include "engine/resources/Assets.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

namespace landslide
{
namespace
{
// False when the peer has closed, and also on an error or a timeout, where recv gives -1; the
// clamp to 0 then appends nothing.
bool ReceiveMore(int connection, std::string& received)
{
    char buffer[4096];
    const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
    received.append(buffer, std::max<ssize_t>(count, 0));
    return count > 0;
}

std::optional<LoopbackServer::Request> Receive(int connection)
{
    std::string text;
    while (!Strings::Contains(text, "\r\n\r\n"))
        if (!ReceiveMore(connection, text))
            return std::nullopt;
    const std::size_t bodyStart = text.find("\r\n\r\n") + 4;
    std::size_t length = 0;
    // Header names may come in any case, so the head is lowered first. A missing or unreadable
    // length counts as 0, a request without a body.
    for (const std::string& line : Strings::Split(Strings::ToLower(text.substr(0, bodyStart)), '\n'))
        if (line.starts_with("content-length:"))
            length = Strings::Parse<std::size_t>(line.substr(line.find(':') + 1)).value_or(0);
    while (text.size() < bodyStart + length)
        if (!ReceiveMore(connection, text))
            return std::nullopt;
    // In "GET /a.json HTTP/1.1" the word at index 1 is the path.
    return LoopbackServer::Request{Strings::Split(text, ' ').at(1), text.substr(bodyStart)};
}

void Respond(int connection, std::string_view status, std::string_view body)
{
    const std::string response =
        fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
    // With MSG_NOSIGNAL a client that has gone makes send fail instead of ending the process with
    // SIGPIPE.
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}
}

LoopbackServer::LoopbackServer(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // Port 0 lets the kernel pick a free one, which getsockname writes back for the address below.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_socket, generic, size) != 0 || listen(m_socket, SOMAXCONN) != 0 ||
        getsockname(m_socket, generic, &size) != 0)
        throw std::runtime_error("Unable to listen on the loopback interface.");
    m_url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    m_thread = std::thread(&LoopbackServer::Serve, this);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(std::string_view pathEnd) const
{
    const std::lock_guard lock(m_mutex);
    std::vector<Request> requests = m_requests;
    std::erase_if(requests, [&](const Request& request) { return !request.path.ends_with(pathEnd); });
    return requests;
}

void LoopbackServer::Stall(std::string fileName)
{
    const std::lock_guard lock(m_mutex);
    m_stalledFiles.insert(std::move(fileName));
}

void LoopbackServer::Stop()
{
    // A second call, such as the destructor's after a test's own, ends here, as the thread is
    // joined already.
    if (!m_thread.joinable())
        return;
    // Wakes the thread out of accept4, whose failure ends the loop in Serve. The close waits for
    // the join, so that the thread never uses a closed descriptor.
    shutdown(m_socket, SHUT_RDWR);
    m_thread.join();
    close(m_socket);
    std::ranges::for_each(m_stalledConnections, close);
}

void LoopbackServer::Serve()
{
    for (int connection; (connection = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
    {
        // A client that connects and says nothing must not hold up the others for ever.
        const timeval patience{2, 0};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        Answer(connection);
    }
}

void LoopbackServer::Answer(int connection)
{
    if (const std::optional<Request> request = Receive(connection))
    {
        // The leading slash goes, as joining an absolute path would replace the folder.
        const std::filesystem::path file = m_folder / request->path.substr(1);
        const std::lock_guard lock(m_mutex);
        // Recorded before the reply, so a client that has its answer finds its request in
        // Requests.
        m_requests.push_back(*request);
        if (m_stalledFiles.contains(file.filename()))
            return m_stalledConnections.push_back(connection);
        if (is_regular_file(file))
            Respond(connection, "200 OK", Asset::FromFile(file).Read());
        else
            Respond(connection, request->body.empty() ? "404 Not Found" : "200 OK", "");
    }
    close(connection);
}
}
