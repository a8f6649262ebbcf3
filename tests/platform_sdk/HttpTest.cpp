#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "platform_sdk/Http.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/StepUntil.h"

namespace {

using namespace Brelith;
using testsupport::LoopbackReply;
using testsupport::LoopbackServer;

class HttpTest : public testsupport::EngineTest {
protected:
    template <class T>
    HttpResponse<T> Await(eng::Task<HttpResponse<T>> task, double realSeconds = 10) {
        EXPECT_TRUE(testsupport::StepUntil(*engine, [&] { return task.IsDone(); }, realSeconds));
        return task.Result();
    }
    LoopbackServer server;
};

TEST_F(HttpTest, GetsTextFromTheLoopbackServer) {
    server.Reply("/hello", {.body = "hi there"});
    auto r = Await(Http::GetAsync<std::string>(server.Url("/hello?x=1"), {{"X-One", "1"}}));
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_FALSE(r.error);
    EXPECT_EQ(r.data, "hi there");
    ASSERT_EQ(server.RequestCount(), 1u);
    auto req = server.Requests()[0];
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.path, "/hello");
    EXPECT_EQ(req.query, "x=1");
    EXPECT_EQ(req.Header("x-one"), "1");
}

} // namespace
