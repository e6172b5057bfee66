// The server's door: takes POST requests on a port and hands their bodies to a function. Whatever is not a
// POST of reasonable size to a known path is turned away here with a 4xx status.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace server {

class HttpHost {
public:
    /// Both are called on many threads at once. A path comes without its leading "/".
    struct Handlers {
        std::function<bool(std::string_view path)> knows;
        std::function<std::string(std::string_view path, const std::string& body)> answer;
    };

    /// Listens from here on. Throws std::runtime_error when the address cannot be used.
    HttpHost(const std::string& host, int port, Handlers handlers);
    /// Lets the requests that have arrived finish, and waits for no others.
    ~HttpHost();

    int port() const { return m_port; }

private:
    class Listener;
    std::unique_ptr<Listener> m_listener;
    int m_port = 0;
};

} // namespace server
