// A transport that keeps each reply back until it is let through, so that the driver, and not the speed of
// the network, decides on which frame a reply arrives.
#pragma once

#include "engine/Platform.h"

#include <condition_variable>
#include <mutex>

namespace drive {

class Turnstile : public engine::HttpTransport {
public:
    explicit Turnstile(engine::HttpTransport& network) : m_network(network) {}

    engine::HttpResponse post(const engine::HttpRequest& request, std::stop_token stop) override;
    /// True as soon as a reply is waiting, and false if none has come within the limit.
    bool awaitReply(std::chrono::milliseconds limit);
    void letThrough();

private:
    engine::HttpTransport& m_network;
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    bool m_waiting = false;
};

} // namespace drive
