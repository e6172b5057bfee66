#include "server/Server.h"

#include "server/HttpHost.h"

namespace server {

struct Server::Parts {
    explicit Parts(const Options& options)
        : host(options.host),
          door(options.host, options.port, {.knows = [](std::string_view) { return false; }}) {}

    std::string host;
    HttpHost door;
};

Server::Server(Options options) : m_parts(std::make_unique<Parts>(options)) {}

Server::~Server() = default;

int Server::port() const {
    return m_parts->door.port();
}

std::string Server::url() const {
    const std::string& host = m_parts->host;
    const bool ipv6 = host.find(':') != std::string::npos;
    return "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port()) + "/";
}

} // namespace server
