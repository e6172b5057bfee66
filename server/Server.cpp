/*
 * Joins the HTTP door to the service, so that a request whose path findRoute knows reaches
 * Service::answer with its body.
 */
#include "server/Server.h"

#include "server/HttpHost.h"
#include "server/Service.h"

namespace server {

struct Server::Parts {
    explicit Parts(const Options& options)
        : host(options.host), service(options),
          door(options.host, options.port,
               {.knows = [](std::string_view path) { return findRoute(path) != nullptr; },
                .answer =
                    [this](std::string_view path, const std::string& body) {
                        // Needs a path that `knows` accepts, since findRoute returns null for
                        // others.
                        return service.answer(*findRoute(path), body);
                    }}) {}

    std::string host;
    Service service;
    HttpHost door; ///< last, so that it closes first
};

Server::Server(Options options) : m_parts(std::make_unique<Parts>(options)) {}

// Defined here because the unique_ptr can only delete Parts where that type is complete.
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
