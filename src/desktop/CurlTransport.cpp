/*
 * Posts a request with libcurl and waits for the answer on the calling thread, while a stop token
 * can end the wait from another. Each request has its own easy handle, but the multi handle that
 * drives it is created once and kept, so calls must not overlap. Failures come back as text in the
 * response.
 */
#include "desktop/CurlTransport.h"

#include "desktop/Owned.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <strings.h>

namespace desktop {
namespace {

constexpr int pollMilliseconds = 1000;

bool isLoopback(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parts(curl_url());
    char* part = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK)
        return false;
    const Owned<char, curl_free> host(part);
    if (in_addr address; inet_pton(AF_INET, host.get(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return strcasecmp(host.get(), "localhost") == 0 || std::string_view(host.get()) == "[::1]";
}

// Returning any number but count would make libcurl fail the transfer.
std::size_t collect(char* bytes, std::size_t, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

/// Unlike curl_easy_perform(), this can be woken from another thread.
CURLcode perform(CURLM* transfers, CURL* transfer, std::stop_token stop) {
    // A stop that comes between the loop's check and its poll is not lost, because the wakeup then
    // makes that poll return at once.
    const std::stop_callback wake(stop, [transfers] { curl_multi_wakeup(transfers); });
    curl_multi_add_handle(transfers, transfer);
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(transfers, &running) == CURLM_OK && running > 0)
        curl_multi_poll(transfers, nullptr, 0, pollMilliseconds, nullptr);
    int unread = 0;
    const CURLMsg* done = curl_multi_info_read(transfers, &unread);
    // There is no message if the loop ended before the transfer did, as after a stop. The result
    // is copied out here because removing the handle invalidates the message.
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(transfers, transfer);
    return result;
}

} // namespace

struct CurlTransport::Library {
    Library() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        transfers.reset(curl_multi_init());
    }
    ~Library() {
        // The multi handle has to go before the global cleanup. Left to the member's own
        // destructor, it would go after it.
        transfers.reset();
        curl_global_cleanup();
    }

    Owned<CURLM, curl_multi_cleanup> transfers;
};

CurlTransport::CurlTransport(std::chrono::milliseconds timeout) : m_timeout(timeout) {}

CurlTransport::~CurlTransport() = default;

engine::HttpResponse CurlTransport::post(const engine::HttpRequest& request, std::stop_token stop) {
    if (!m_library)
        m_library = std::make_unique<Library>();

    Owned<curl_slist, curl_slist_free_all> headers;
    // The append returns the head of the list, usually the same one as before. Without release(),
    // reset() would free the list that it is about to hold.
    for (const std::string& header : request.headers)
        headers.reset(curl_slist_append(headers.release(), header.c_str()));
    std::string body;
    char error[CURL_ERROR_SIZE] = "";

    const Owned<CURL, curl_easy_cleanup> transfer(curl_easy_init());
    // The option call is variadic and converts nothing, so every number must already have the type
    // that libcurl expects, hence the casts and the 1L. The strings and buffers passed as pointers
    // must last until the transfer is over.
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.get(), option, value); };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    set(CURLOPT_POSTFIELDS, request.body.data());
    set(CURLOPT_WRITEFUNCTION, collect);
    set(CURLOPT_WRITEDATA, &body);
    set(CURLOPT_ERRORBUFFER, error);
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_timeout.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // do not wait for a name lookup that hangs
    // When a kept connection dies, libcurl silently posts again, and a purchase could be booked twice.
    set(CURLOPT_FORBID_REUSE, 1L);
    if (isLoopback(request.url))
        set(CURLOPT_PROXY, "");

    if (const CURLcode result = perform(m_library->transfers.get(), transfer.get(), stop); result != CURLE_OK)
        return {.error = *error ? error : curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    engine::HttpResponse response{.status = static_cast<int>(status), .body = std::move(body)};
    // For libcurl an error status is still a completed transfer, so it is turned into an error
    // here. The body is kept beside it.
    if (!response.succeeded())
        response.error = "the server answered with status " + std::to_string(status);
    return response;
}

} // namespace desktop
