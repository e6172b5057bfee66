// The engine's HTTP queue on libcurl, against a server on loopback.
#include "desktop/CurlTransport.h"
#include "engine/Director.h"
#include "support/FakePlatform.h"

#include <future>
#include <gmock/gmock.h>
#include <httplib.h>

namespace desktop {
namespace {

using namespace std::literals;
using engine::HttpResponse;
using Time = std::chrono::steady_clock;

// Runs a real server on its own thread for each test, with one path for each way of answering, and
// a transport to call it with.
class Http : public testing::Test {
protected:
    Http() {
        m_server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            // The delay gives later requests time to overtake this one, should the queue let them.
            if (request.body == "slow")
                std::this_thread::sleep_for(50ms);
            response.body = request.get_header_value("Content-Type") + request.body;
        });
        m_server.Post("/moved",
                      [](const auto&, httplib::Response& response) { response.set_redirect("/echo"); });
        // Promises 100 bytes and then breaks off, so the client sees a body that ends too early.
        m_server.Post("/cut", [](const auto&, httplib::Response& response) {
            response.set_content_provider(100, "text/plain", [](auto, auto, auto&) { return false; });
        });
        // Holds its request open until the fixture is torn down. A test may call it only once,
        // since a promise can be set only once.
        m_server.Post("/silent", [this](const auto&, auto&) {
            silenceBegan.set_value();
            m_testOver.get_future().wait();
        });
        // The port is known as soon as it is bound, before the thread starts. The address ends in
        // '/', so tests append bare path names.
        base = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1")) + '/';
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::yield();
    }
    ~Http() override {
        // Releases a waiting "/silent" handler first; otherwise the server's thread could not
        // finish and the join would hang.
        m_testOver.set_value();
        m_server.stop();
    }

    std::string base;
    CurlTransport transport;
    std::promise<void> silenceBegan;

private:
    std::promise<void> m_testOver;
    httplib::Server m_server;
    // Declared last and so destroyed first: it joins while the server and the promises that its
    // handlers use still exist.
    std::jthread m_thread;
};

TEST_F(Http, PostsEveryByteAndIgnoresTheProxyForLoopback) {
    // Points the proxy at another port and removes the exceptions, so only the transport's own
    // rule can keep loopback requests direct.
    setenv("http_proxy", "http://127.0.0.1:1/", true);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    // The body is three bytes, two of them zero; code that treated it as a C string would send
    // only "a".
    const HttpResponse response =
        transport.post({base + "echo", {"Content-Type: tea;", "Expect:"}, "a\0\0"s}, {});
    EXPECT_TRUE(response.succeeded()) << response.error;
    EXPECT_EQ(response.body, "tea;a\0\0"s);
}

TEST_F(Http, CompletesInTheOrderSentOneAFrame) {
    test::FakePlatform platform;
    platform.server = [&](const engine::HttpRequest& request) { return transport.post(request, {}); };
    std::vector<std::string> outcomes;
    for (const auto& [path, body] : {std::pair{"echo", "slow"}, {"missing", ""}, {"echo", "quick"}})
        engine::director().http().send(
            {base + path, {"Content-Type: >"}, body}, [&](const HttpResponse& response) {
                outcomes.push_back(std::to_string(response.status) + response.body);
            });
    for (std::size_t frame = 1; frame <= 3; ++frame) {
        // Waits for an answer to be ready, then lets one frame pass. Each frame may deliver one
        // answer, even if more have arrived.
        engine::director().http().awaitResponse(30s);
        platform.tick();
        EXPECT_EQ(outcomes.size(), frame);
    }
    EXPECT_THAT(outcomes, testing::ElementsAre("200>slow", "404", "200>quick"));
}

TEST_F(Http, EveryFailureSaysWhy) {
    // The short limit is what ends the "/silent" request, which gets no answer while the test
    // runs.
    CurlTransport impatient(300ms);
    for (const std::string& url : {base + "missing", base + "moved", base + "cut", base + "silent",
                                   "http://127.0.0.1:1/"s, "file:///etc/passwd"s, "no address"s}) {
        const HttpResponse response = impatient.post({url}, {});
        EXPECT_FALSE(response.succeeded()) << url;
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(Http, QuittingWithARequestOutReturnsAtOnce) {
    std::optional<engine::HttpClient> client(transport);
    client->send({base + "silent"}, {});
    // Makes sure that the request has reached the server. It stays unanswered until the fixture's
    // destructor, so reset() cannot owe its quick return to a response.
    silenceBegan.get_future().wait();
    const auto start = Time::now();
    client.reset();
    EXPECT_LT(Time::now() - start, 900ms);
}

} // namespace
} // namespace desktop
