// HTTP on libcurl: http and https only, with certificates verified, no redirects, and no proxy for loopback.
// The library starts with the first request, on the worker thread.
#pragma once

#include "engine/Platform.h"

namespace desktop {

class CurlTransport : public engine::HttpTransport {
public:
    explicit CurlTransport(std::chrono::milliseconds timeout = totalTimeout);
    ~CurlTransport() override;

    engine::HttpResponse post(const engine::HttpRequest& request, std::stop_token stop) override;

private:
    struct Library;

    std::chrono::milliseconds m_timeout;
    std::unique_ptr<Library> m_library;
};

} // namespace desktop
