// The queue of requests. One worker thread posts them one at a time in the order sent, and the frame loop
// runs their completions on the main thread, at most one a frame.
#pragma once

#include "engine/Platform.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    explicit HttpClient(HttpTransport& transport);

    void send(HttpRequest request, Completion completion);
    /// True from a send until its completion has run.
    bool isBusy() const { return !m_completions.empty(); }
    /// Blocks until the oldest request is answered, or for `limit`. False if it is still unanswered.
    bool awaitResponse(std::chrono::milliseconds limit);

private:
    friend class Director;

    void completeOne();
    /// Drops every request without running its completion.
    void abandon();
    void work(std::stop_token stop);

    HttpTransport& m_transport;
    std::deque<Completion> m_completions; ///< never touched by the worker: they hold nodes

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<HttpRequest> m_requests;
    std::deque<HttpResponse> m_responses;
    std::jthread m_worker;
};

} // namespace engine
