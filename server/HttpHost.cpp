/*
 * Runs an HTTP server on its own thread and passes the body of each accepted POST to the caller's
 * handler. The constructor binds the port and starts the thread, which gives connections to a pool
 * of workers. A worker registers its connection with admit(), has turnAway() judge the request
 * before the body is read, and lets answer() read the body and fill the reply. The open
 * connections are shared under m_mutex, so that finish() can wake workers that still wait for
 * input. finish() has to run before the listener is destroyed.
 */
#include "server/HttpHost.h"

#include <httplib.h>

#include <cstdio>
#include <set>

namespace server {
namespace {

// A connection keeps its worker until it is closed, so a 33rd one waits in the queue.
constexpr std::size_t workerCount = 32;
/// Several times the longest battle report.
constexpr std::size_t largestBody = 32 * 1024;

namespace Status {
constexpr int badRequest = 400;
constexpr int notFound = 404;
constexpr int wrongMethod = 405;
constexpr int tooLarge = 413;
constexpr int failed = 500;
} // namespace Status

// The result points into the request's path and must not outlive it. One slash goes: "/a" gives
// "a", but "//a" gives "/a".
std::string_view nameOf(const httplib::Request& request) {
    const std::string_view path = request.path;
    return path.substr(path.starts_with('/') ? 1 : 0);
}

} // namespace

/// The library's server, changed to answer one request a connection and to know its open connections, so that
/// an idle client neither holds a worker for long nor delays the stop.
class HttpHost::Listener : public httplib::Server {
public:
    explicit Listener(HttpHost::Handlers handlers) : m_handlers(std::move(handlers)) {
        new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
        set_tcp_nodelay(true);
        set_payload_max_length(largestBody);
        // The default is SO_REUSEPORT, with which a second server would silently share a taken port.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_pre_routing_handler([this](const auto& request, auto& response) {
            return turnAway(request, response) ? HandlerResponse::Handled : HandlerResponse::Unhandled;
        });
        // The pattern can be this wide because turnAway() has already dropped the paths that the
        // handlers do not know.
        Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                          const httplib::ContentReader& read) { answer(request, response, read); });
    }

    void finish() {
        // The exchange lets one caller go on and makes admit() refuse from here, before the set is
        // walked.
        const socket_t door = svr_sock_.exchange(INVALID_SOCKET);
        if (door == INVALID_SOCKET)
            return;
        ::shutdown(door, SHUT_RDWR);
        {
            const std::lock_guard lock(m_mutex);
            // Shutting just the reading side ends a wait for input, while a reply can still be
            // sent.
            for (const socket_t connection : m_connections)
                ::shutdown(connection, SHUT_RD);
        }
        // This waits for the workers too. The door is closed afterwards, or its number could be
        // reused while the thread still accepts on it.
        m_thread.join();
        ::close(door);
    }

    /// Returns the port, or -1.
    int start(const std::string& host, int port) {
        if (port == 0)
            port = bind_to_any_port(host);
        else if (!bind_to_port(host, port))
            port = -1;
        if (port < 0)
            return -1;
        // The library's backlog of 5 would make a burst of clients wait a second for the kernel's retry.
        ::listen(svr_sock_, SOMAXCONN);
        m_thread = std::jthread([this] { listen_after_bind(); });
        return port;
    }

private:
    bool turnAway(const httplib::Request& request, httplib::Response& response) const {
        // An unknown path gets 404 whatever the method, so 405 tells that the path exists.
        if (!m_handlers.knows(nameOf(request)))
            response.status = Status::notFound;
        else if (request.method != "POST")
            response.status = Status::wrongMethod;
        else if (request.is_multipart_form_data())
            response.status = Status::badRequest;
        else
            return false;
        return true;
    }

    void answer(const httplib::Request& request, httplib::Response& response,
                const httplib::ContentReader& read) const {
        // The library's own limit does not cover chunked or compressed bodies.
        std::string body;
        // Stops at the piece that takes the body past 32768 bytes. The result is then false, as it
        // is when the body breaks off.
        const bool whole = read([&](const char* bytes, std::size_t size) {
            body.append(bytes, size);
            return body.size() <= largestBody;
        });
        if (!whole) {
            const bool tooLarge = body.size() > largestBody || response.status == Status::tooLarge;
            response.status = tooLarge ? Status::tooLarge : Status::badRequest;
            return;
        }
        try {
            response.set_content(m_handlers.answer(nameOf(request), body), "application/octet-stream");
        } catch (const std::exception& error) {
            std::fprintf(stderr, "server: %s failed: %s\n", request.path.c_str(), error.what());
            response.status = Status::failed;
        }
    }

    bool process_and_close_socket(socket_t connection) override {
        const bool answered =
            admit(connection) && httplib::detail::process_client_socket(
                                     connection, read_timeout_sec_, read_timeout_usec_, write_timeout_sec_,
                                     write_timeout_usec_, [this](httplib::Stream& stream) {
                                         bool closed = false;
                                         return process_request(stream, true, closed, nullptr);
                                     });
        {
            // The entry goes before the descriptor is closed, or admit() would refuse a new
            // connection that got the same number.
            const std::lock_guard lock(m_mutex);
            m_connections.erase(connection);
        }
        ::shutdown(connection, SHUT_RDWR);
        ::close(connection);
        return answered;
    }

    bool admit(socket_t connection) {
        // Sharing the lock with finish() leaves two cases: the connection is in the set when
        // finish() walks it, or it is refused here.
        const std::lock_guard lock(m_mutex);
        return svr_sock_ != INVALID_SOCKET && m_connections.insert(connection).second;
    }

    const HttpHost::Handlers m_handlers;
    std::mutex m_mutex;
    std::set<socket_t> m_connections;
    std::jthread m_thread;
};

// m_listener is declared before m_port, so it exists when start() is called on it.
HttpHost::HttpHost(const std::string& host, int port, Handlers handlers)
    : m_listener(std::make_unique<Listener>(std::move(handlers))), m_port(m_listener->start(host, port)) {
    if (m_port < 0)
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
}

HttpHost::~HttpHost() {
    m_listener->finish();
}

} // namespace server
