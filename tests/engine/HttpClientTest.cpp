/*
 * Checks that answers to requests wait for the frames of the main loop, and that a handler that
 * holds its node keeps it alive until the request is completed or dropped.
 */
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <future>

using namespace engine;

namespace {

TEST(HttpQueue, CompletesInOrderAndAtMostOneAFrame) {
    test::FakePlatform platform;
    std::promise<void> reachedLast;
    platform.server = [&](const HttpRequest& request) {
        if (request.body == "c")
            reachedLast.set_value();
        return HttpResponse{200, request.body};
    };
    std::string bodies;
    for (const char* body : {"a", "b", "c"})
        director().http().send({.body = body},
                               [&](const HttpResponse& response) { bodies += response.body; });

    // Even with the last request at the server, no handler may run before a frame does; the next
    // frame then runs just one.
    reachedLast.get_future().wait();
    EXPECT_EQ(bodies, "");
    platform.tick();
    EXPECT_EQ(bodies, "a");
    platform.finishRequests();
    EXPECT_EQ(bodies, "abc");
}

TEST(HttpQueue, ARequestHoldsItsTargetAndQuittingCallsNobody) {
    test::FakePlatform platform;
    for (const bool quits : {false, true}) {
        Node* target = platform.scene().addChild(make<Node>());
        const std::weak_ptr<Node> watch = target->weak_from_this();
        bool completed = false;
        director().http().send({}, target->hold([&] { completed = true; }));
        target->removeFromParent();
        EXPECT_FALSE(watch.expired());
        // Finishing calls the handler and restarting drops it uncalled, but both must let go of
        // the node.
        quits ? platform.restart() : platform.finishRequests();
        EXPECT_TRUE(watch.expired());
        EXPECT_EQ(completed, !quits);
    }
}

} // namespace
