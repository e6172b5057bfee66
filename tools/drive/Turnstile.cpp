/*
 * Passes a reply between two threads under one mutex: post() raises m_waiting and sleeps,
 * awaitReply() watches for the flag, and letThrough() lowers it, which wakes post() to return the
 * response.
 */
#include "drive/Turnstile.h"

namespace drive {

engine::HttpResponse Turnstile::post(const engine::HttpRequest& request, std::stop_token stop) {
    engine::HttpResponse response = m_network.post(request, stop);
    std::unique_lock lock(m_mutex);
    m_waiting = true;
    m_changed.notify_all();
    m_changed.wait(lock, stop, [this] { return !m_waiting; });
    return response;
}

bool Turnstile::awaitReply(std::chrono::milliseconds limit) {
    std::unique_lock lock(m_mutex);
    // A limit of zero only looks at the flag, without sleeping.
    return m_waiting || (limit.count() > 0 && m_changed.wait_for(lock, limit, [this] { return m_waiting; }));
}

void Turnstile::letThrough() {
    const std::lock_guard lock(m_mutex);
    m_waiting = false;
    m_changed.notify_all();
}

} // namespace drive
