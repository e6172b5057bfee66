#include "engine/HttpClient.h"

#include "engine/Director.h"

namespace engine {
namespace {

template <class T>
T takeFront(std::deque<T>& queue) {
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

HttpClient::HttpClient(HttpTransport& transport) : m_transport(transport) {}

void HttpClient::send(HttpRequest request, Completion completion) {
    if (!m_worker.joinable())
        m_worker = std::jthread([this](std::stop_token stop) { work(stop); });
    m_completions.push_back(std::move(completion));
    const std::lock_guard lock(m_mutex);
    m_requests.push_back(std::move(request));
    m_changed.notify_all();
}

bool HttpClient::awaitResponse(std::chrono::milliseconds limit) {
    std::unique_lock lock(m_mutex);
    return !isBusy() || m_changed.wait_for(lock, limit, [this] { return !m_responses.empty(); });
}

void HttpClient::completeOne() {
    if (!isBusy())
        return;
    std::unique_lock lock(m_mutex);
    if (m_responses.empty())
        return;
    const HttpResponse response = takeFront(m_responses);
    lock.unlock();
    director().handle([&] {
        if (const Completion completion = takeFront(m_completions))
            completion(response);
    });
}

void HttpClient::abandon() {
    m_worker = {};
    m_requests.clear();
    m_responses.clear();
    while (isBusy())
        takeFront(m_completions);
}

void HttpClient::work(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return !m_requests.empty(); }) && !stop.stop_requested()) {
        const HttpRequest request = takeFront(m_requests);
        lock.unlock();
        HttpResponse response = m_transport.post(request, stop);
        lock.lock();
        m_responses.push_back(std::move(response));
        m_changed.notify_all();
    }
}

} // namespace engine
