/*
 * Sends requests to a scripted server and checks how each reply is turned into an outcome. The
 * fixture installs the server before launching; exchange then sets the replies, sends, and lets
 * the platform finish the requests. Handlers write what they were told into heard, and the server
 * keeps what it received in sent. Together these show the order of the callbacks, the number of
 * sends and the exact bodies.
 */
#include "core/Request.h"

#include "core/CoreFixture.h"
#include "core/ZvEnv.h"

using testing::ElementsAre;

namespace {

/// In place of a reply's line: the server answers with status 500.
constexpr const char* down = "down";

class Requests : public CoreFixture {
protected:
    Requests() {
        platform.server = [this](const engine::HttpRequest& request) {
            // The number of requests received so far picks the reply, and later ones get the last.
            // With {down, "0^ok^a"} the first send fails and the second succeeds. The list must
            // not be empty, or size() - 1 would wrap round.
            const std::string& line = replies.at(std::min(sent.size(), replies.size() - 1));
            sent.push_back(request);
            // The body would count as a success on its own, so a failure here can come only from
            // the status.
            if (line == down)
                return engine::HttpResponse{500, ZvFunc::EncodeForHttp("0^ok^a", settings.lineKey), "broken"};
            return engine::HttpResponse{200, ZvFunc::EncodeForHttp(line, settings.lineKey)};
        };
        launch();
    }

    /// A request that needs three fields and notes how it ends.
    Request request() {
        return {.name = "ask",
                .path = path,
                .line = RequestLine().add("secret", 1),
                .minFields = 3,
                .onFinished = [this] { heard.push_back("finished"); },
                .onSuccess = note("success"),
                .onRefused = note("refused"),
                .onFailed = note("failed"),
                .onRelogin = [this] { heard.push_back("relogin"); }};
    }
    // The outcome is captured by value, since the handler runs long after this call has returned.
    ReplyHandler note(std::string outcome) {
        return
            [this, outcome](const ReplyLine& reply) { heard.push_back(outcome + ':' + reply.serverText()); };
    }

    /// The server's last reply stands for all later ones.
    void exchange(Request request, std::vector<std::string> lines) {
        replies = std::move(lines);
        // The server counts replies by the size of sent, so a leftover entry would skip the first
        // reply.
        sent.clear();
        heard.clear();
        sendRequest(std::move(request));
        platform.finishRequests();
    }

    std::vector<std::string> replies;
    std::vector<engine::HttpRequest> sent;
    std::vector<std::string> heard;
};

} // namespace

TEST_F(Requests, LinesHaveTheirHeadsAndTail) {
    shZvEvn.setStringForKey(EnvKey::password, "pass");
    shZvEvn.setStringForKey(EnvKey::armyName, "Herons");
    ZvFunc::setGString(TextSlot::sessionId, "session");
    ZvFunc::G_nFmMode = PlayMode::watch;

    // An empty field keeps its separator: the line starts with ^ because no email is set yet. The
    // last number does not fit into 32 bits.
    EXPECT_EQ(RequestLine::sessionHead().add("", -1, 5'000'000'000).text(),
              "^pass^Herons^7^session^201^^-1^5000000000");
    shZvEvn.setStringForKey(EnvKey::email, "mail");
    EXPECT_EQ(RequestLine::languageHead().addDeviceTail().text(),
              "mail^pass^Herons^7^201^2^session^test-serial^1^e");
}

TEST_F(Requests, ArePostedInTheirEnvelopeAndOnlyTheirNameIsLogged) {
    // Drops what the launch may have logged, because the whole log is compared below.
    platform.log.clear();
    exchange(request(), {down});

    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, "http://game/version");
    EXPECT_EQ(sent[0].tag, "ask");
    EXPECT_THAT(sent[0].headers, ElementsAre("Content-Type: application/json; charset=utf-8", "Expect:"));
    EXPECT_EQ(sent[0].body, ZvFunc::EncodeForHttp("secret^1", settings.lineKey));
    EXPECT_THAT(platform.log, ElementsAre("ask completed", "HTTP Status: 500, tag = ask", "response failed",
                                          "error buffer:broken"));
}

TEST_F(Requests, EndInOneOutcomeAfterAtMostTwoSends) {
    // The three fields are needed for a success; "12^no" is refused with two. An empty field
    // inside the line counts, but a closing one does not, so "8055^" has one field and fails
    // instead of asking for a login. Failures are sent once more, while a refusal is final at the
    // first reply.
    const struct {
        std::vector<std::string> replies;
        const char* outcome;
        std::size_t sends;
    } cases[] = {
        {{"0^ok^a"}, "success:ok", 1},
        {{"0^^a"}, "success:", 1},
        {{"12^no"}, "refused:no", 1},
        {{"-1^no"}, "refused:no", 1},
        {{"8055^gone"}, "relogin", 1},
        {{down, "0^ok^a"}, "success:ok", 2},
        {{down}, "failed:", 2},
        {{""}, "failed:", 2},
        {{"8055^"}, "failed:", 2},
        {{"0^short^"}, "failed:short", 2},
        {{"<html>^noise^noise"}, "failed:noise", 2},
        // One sign at most: these would read as 0.
        {{"+-8055^two^a"}, "failed:two", 2},
        {{"--3^two^a"}, "failed:two", 2},
        {{"-+1^two^a"}, "failed:two", 2},
        {{" +0^ok^a"}, "success:ok", 1},
    };
    for (const auto& [lines, outcome, sends] : cases) {
        SCOPED_TRACE(lines.front());
        Request resending = request();
        resending.resend = true;
        exchange(resending, lines);
        // The finishing handler is heard first and once, even when two sends were needed.
        EXPECT_THAT(heard, ElementsAre("finished", outcome));
        ASSERT_EQ(sent.size(), sends);
        // The second send repeats the first body byte for byte.
        EXPECT_EQ(sent.back().body, sent.front().body);
    }
}

TEST_F(Requests, AnOutcomeWithoutAHandlerFallsToTheNext) {
    Request asking = request();
    asking.resend = true;
    asking.onRelogin = nullptr;
    exchange(asking, {"8055^gone"});
    EXPECT_THAT(heard, ElementsAre("finished", "refused:gone"));

    asking.onRefused = nullptr;
    // With neither handler left, the reply counts as a failure and is sent again, so the handler
    // hears the second reply.
    exchange(asking, {"8055^gone", "8001^last"});
    EXPECT_THAT(heard, ElementsAre("finished", "failed:last"));

    // A request without handlers must still end quietly, and without resend it goes out once.
    exchange({.path = path}, {"0^ok"});
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(Requests, AReplyMaySayHowManyFieldsItNeeds) {
    Request asking = request();
    // The third field says whether more follows: with 0 three fields are enough, with 3 a fourth
    // is needed, so "0^ok^3" fails although it has the minimum.
    asking.isComplete = [](const ReplyLine& reply) { return reply.number(2) < 1 || reply.size() >= 4; };
    exchange(asking, {"0^ok^0"});
    EXPECT_EQ(heard.back(), "success:ok");
    exchange(asking, {"0^ok^3"});
    EXPECT_EQ(heard.back(), "failed:ok");
}

TEST_F(Requests, CountAClosingEmptyFieldOnlyWhereTheyAreToldTo) {
    Request asking = request();
    exchange(asking, {"0^ok^"});
    EXPECT_EQ(heard.back(), "failed:ok");

    asking.emptyLastCounts = true;
    exchange(asking, {"0^ok^"});
    EXPECT_EQ(heard.back(), "success:ok");
    // A field that is really missing is still missing.
    exchange(asking, {"0^ok"});
    EXPECT_EQ(heard.back(), "failed:ok");

    EXPECT_EQ(ReplyLine("0^^a^", true).size(), 4);
    EXPECT_EQ(ReplyLine("0^^a^", false).size(), 3);
    // An empty line has no fields at all, not one empty field.
    EXPECT_EQ(ReplyLine("", true).size(), 0);

    // A line without a result code ends as every other does: an inner empty field counts, a last one not.
    replies = {"202^^1^"};
    sent.clear();
    ReplyLine heardLine;
    // The handler writes into heardLine by reference, so it is filled only once finishRequests has
    // run.
    postLine("check", path, RequestLine().add(1), [&](const ReplyLine& reply) { heardLine = reply; });
    platform.finishRequests();
    EXPECT_EQ(heardLine.size(), 3);
    EXPECT_EQ(heardLine.text(2), "1");
}

TEST_F(Requests, HoldAClosedScreenUntilTheSecondReplyAndNoLonger) {
    auto screen = engine::make<engine::Layer>();
    const std::weak_ptr<engine::Node> watched = screen;
    bool aliveAtTheEnd = false;
    // The held handler owns the screen, and watched only observes it, so the test can tell when
    // the last owner is gone.
    Request asking{
        .path = path, .resend = true, .onFailed = screen->hold([&] { aliveAtTheEnd = !watched.expired(); })};
    screen.reset();
    // The request must be moved: a copy left in this test would go on holding the screen, and the
    // last check would fail.
    exchange(std::move(asking), {down});

    EXPECT_TRUE(aliveAtTheEnd);
    EXPECT_TRUE(watched.expired());
}
