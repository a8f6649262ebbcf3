// Payments against a loopback payment service: the debugging purchase, the
// paid-order request and which replies may replace the orders, the purchase
// tracker's register report, and what the log shows of the player's id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/IAP.h"
#include "platform_sdk/Impl/AbstractImplementation.h"
#include "tests/platform_sdk/LayerFixture.h"

namespace {

using namespace Brelith;
using eng::LogCapture;

// Does nothing itself: the IAP callbacks are built with an owner component, and the tests need one
// to give them.
class Owner : public eng::Component {};

constexpr const char* kPaidPath = "/payment/api/v3/midas/token/paid";
constexpr const char* kIosPaidPath = "/payment/api/v3/wechat-pay/paid";
constexpr const char* kRegisterPath = "/attribution/attribution/api/v1/tencent/register";
constexpr const char* kOrderJson =
    R"({"id":"o-1","appId":"ct-demo-app-0001","openId":"x","productId":"p-1","amount":600,"status":"Paid","createdAt":"2026-03-09T10:00:00"})";

class PaymentsTest : public layertest::LayerTest {
protected:
    void SetUp() override {
        LayerTest::SetUp();
        owner = eng::GameObject::Create("owner")->AddComponent<Owner>();
    }
    // Runs a routine of the layer to its end.
    bool Run(eng::Routine routine) {
        // The routine is moved into the runner, so each call needs a fresh one. A false result
        // means it had not ended when StepUntil gave up.
        eng::RoutineHandle h = engine->Routines().Start(std::move(routine), nullptr);
        return testsupport::StepUntil(*engine, [&] { return h.IsDone(); });
    }
    // The current orders' ids.
    static std::vector<std::string> OrderIds() {
        std::vector<std::string> ids;
        for (const IAP::Order& o : IAP::PaidOrders()) ids.push_back(o.id);
        return ids;
    }
    Owner* owner = nullptr;
};

TEST_F(PaymentsTest, APurchaseSucceedsOnTheNextFrameAndReportsNothingElse) {
    ASSERT_TRUE(Start());
    std::vector<std::string> paid, succeeded;
    std::vector<IAP::ErrCode> failed;
    // The callbacks are for paid, succeeded and failed, in that order. No success may be reported
    // by the time Start returns; the purchase ends within the two frames stepped below and calls
    // the success callback alone.
    eng::RoutineHandle h = engine->Routines().Start(
        IAP::PurchaseProduct("p-7", 600, "shop", IAP::ProductCallback(owner, [&](const std::string& p) { paid.push_back(p); }),
                             IAP::ProductCallback(owner, [&](const std::string& p) { succeeded.push_back(p); }),
                             IAP::FailCallback(owner, [&](IAP::ErrCode c) { failed.push_back(c); })),
        nullptr);
    EXPECT_TRUE(succeeded.empty());
    Frames(2);
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(succeeded, std::vector<std::string>{"p-7"});
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(failed.empty());

    eng::Task<IAP::PurchaseResult> task = IAP::PurchaseProductAsync("p-8", "shop", {});
    ASSERT_TRUE(testsupport::StepUntil(*engine, [&] { return task.IsDone(); }));
    // On success the result carries the product and an empty `error`, which is what tells the two
    // outcomes apart.
    EXPECT_EQ(task.Result().productId, "p-8");
    EXPECT_FALSE(task.Result().error);
}

TEST_F(PaymentsTest, APurchaseBeforeThePaymentsStartFailsWithItsCode) {
    // No Start() here, so the payments are not running. The task still completes, with the error
    // code turned into text, rather than leaving its caller waiting; value_or("") lets a missing
    // error fail the comparison instead of throwing.
    eng::Task<IAP::PurchaseResult> task = IAP::PurchaseProductAsync("p-1", "shop", {});
    ASSERT_TRUE(testsupport::StepUntil(*engine, [&] { return task.IsDone(); }));
    EXPECT_EQ(task.Result().error.value_or(""), "Purchase failed with error code: Unknown");
}

TEST_F(PaymentsTest, PaidOrdersAreAskedForWithEscapedIdsOnTheSystemsPath) {
    ASSERT_TRUE(Start());
    // These ids hold characters with a meaning in an address: a raw & would begin a new parameter
    // and a raw # would end the query. They go in once the start is over, and ClearRequests() then
    // drops the start's own requests, so that the two loads stand alone in the record.
    BR::Implementation()->AppId = "ct app&x=1";
    BR::Implementation()->OpenId = "open/id?#";
    server.Reply(kPaidPath, {.body = R"({"errCode":0,"errMsg":"","data":[]})"});
    server.Reply(kIosPaidPath, {.body = R"({"errCode":0,"errMsg":"","data":[]})"});
    server.ClearRequests();
    ASSERT_TRUE(Run(IAP::LoadPaidOrders({})));
    // The system is looked at when the load runs, so from here the same call goes to the other
    // path, with an unchanged query.
    BR::SetOS(BR::RuntimeOS::Ios);
    ASSERT_TRUE(Run(IAP::LoadPaidOrders({})));
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, kPaidPath);
    EXPECT_EQ(requests[0].query, "gameAppId=ct%20app%26x%3D1&openId=open%2Fid%3F%23");
    EXPECT_EQ(requests[1].path, kIosPaidPath);
    EXPECT_EQ(requests[1].query, requests[0].query);
}

TEST_F(PaymentsTest, OnlyASuccessfulReplyWithAListReplacesTheOrders) {
    ASSERT_TRUE(Start());
    const std::string list = std::string("[") + kOrderJson + "]";
    server.Reply(kPaidPath, {.body = R"({"errCode":0,"errMsg":"","data":)" + list + "}"});
    ASSERT_TRUE(Run(IAP::LoadPaidOrders({})));
    ASSERT_EQ(OrderIds(), std::vector<std::string>{"o-1"});
    EXPECT_EQ(IAP::PaidOrders()[0].amount, 600);
    EXPECT_EQ(IAP::PaidOrders()[0].createdAt, DateTime(2026, 3, 9, 10));

    struct Case {
        const char* what;
        testsupport::LoopbackReply reply;
    };
    // Each reply meets a list that already holds o-1. Where a body has data, it is empty, null or
    // has another id, so a reply taken by mistake would change the ids. The 500 case has a body
    // that would be accepted with a good status, which shows that the status counts as well as
    // errCode.
    const std::vector<Case> cases = {
        {"an error code", {.body = R"({"errCode":1,"errMsg":"no","data":[]})"}},
        {"no error code", {.body = R"({"errMsg":"","data":[]})"}},
        {"no data", {.body = R"({"errCode":0,"errMsg":""})"}},
        {"null data", {.body = R"({"errCode":0,"errMsg":"","data":null})"}},
        {"data that is no list", {.body = R"({"errCode":0,"errMsg":"","data":{"id":"o-2"}})"}},
        {"an error status", {.status = 500, .body = R"({"errCode":0,"errMsg":"","data":[]})"}},
        {"not JSON", {.body = "<html>busy</html>"}},
        {"a dropped connection", {.drop = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.Reply(kPaidPath, c.reply);
        int loaded = 0;
        ASSERT_TRUE(Run(IAP::LoadPaidOrders(IAP::LoadCallback(owner, [&] { ++loaded; }))));
        // The callback runs once after a failure too: it says that the loading ended, not that it
        // worked.
        EXPECT_EQ(loaded, 1);
        EXPECT_EQ(OrderIds(), std::vector<std::string>{"o-1"});
    }
    // An explicit empty list is the service saying there are none.
    server.Reply(kPaidPath, {.body = R"({"errCode":0,"errMsg":"","data":[]})"});
    eng::Task<> task = IAP::LoadPaidOrdersAsync();
    ASSERT_TRUE(testsupport::StepUntil(*engine, [&] { return task.IsDone(); }));
    EXPECT_TRUE(OrderIds().empty());
}

TEST_F(PaymentsTest, TheRegisterReportPostsTheIdsOnceAndLogsTheOpenIdMasked) {
    ASSERT_TRUE(Start());
    const std::string openId = BR::OpenId();
    // The reply repeats the open id, so the logged response could show it as well as the request
    // could; the count of 0 below covers both.
    server.Reply(kRegisterPath, {.body = R"({"errCode":0,"errMsg":"ok","openId":")" + openId + R"("})"});
    auto& tracker = IAP::Tracking::Tracker();
    LogCapture log;
    server.ClearRequests();
    // The natural user comes first. That call is done at once and must leave no mark, or the next
    // one would find the register tracked and send nothing either.
    tracker.isNaturalUser = true;
    eng::Task<> natural = tracker.TrackRegister();
    EXPECT_TRUE(natural.IsDone());
    EXPECT_TRUE(log.Contains("[IAP.Tracking.Debugging] TrackRegister: doing nothing for natural user."));
    tracker.isNaturalUser = false;
    eng::Task<> sent = tracker.TrackRegister();
    ASSERT_TRUE(testsupport::StepUntil(*engine, [&] { return sent.IsDone(); }));
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].body, R"({"appId":"ct-demo-app-0001","openId":")" + openId + R"("})");
    // This stored mark is what stops the later call before it makes a request. As a preference it
    // is kept apart from the tracker's fields.
    EXPECT_EQ(eng::Prefs::GetInt(IAP::DataTracking::Impl::AbstractImplementation::KeyRegisterTracked, 0), 1);
    EXPECT_EQ(log.Count("[IAP.Tracking.Debugging] Report register resp: "), 1);
    EXPECT_EQ(log.Count(openId), 0);

    eng::Task<> again = tracker.TrackRegister();
    EXPECT_TRUE(again.IsDone());
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_TRUE(log.Contains("[IAP.Tracking.Debugging] TrackRegister: doing nothing because register already tracked."));
}

TEST_F(PaymentsTest, ARefusedRegisterIsNotNotedAsDone) {
    ASSERT_TRUE(Start());
    server.Reply(kRegisterPath, {.body = R"({"errCode":7,"errMsg":"busy"})"});
    eng::Task<> sent = IAP::Tracking::Tracker().TrackRegister();
    ASSERT_TRUE(testsupport::StepUntil(*engine, [&] { return sent.IsDone(); }));
    // The exchange itself works, but errCode is 7, so no mark is written and a later call is not
    // held back by one.
    EXPECT_FALSE(eng::Prefs::HasKey(IAP::DataTracking::Impl::AbstractImplementation::KeyRegisterTracked));
}

TEST_F(PaymentsTest, OrdersKeptForTrackingReadBackAndCompletedOrdersLogNoOpenId) {
    ASSERT_TRUE(Start());
    auto& tracker = IAP::Tracking::Tracker();
    IAP::Order order;
    order.id = "o-9";
    order.openId = "0123456789abcdef0123456789";
    order.productId = "p";
    order.amount = 100;
    order.status = "Completed";
    // Saved, cleared and then loaded, so the order that comes back can only be from the stored
    // preferences. The whole order is compared, not just its id.
    tracker.orders = {order};
    tracker.SaveOrders();
    tracker.orders.clear();
    LogCapture log;
    tracker.LoadOrders();
    ASSERT_EQ(tracker.orders.size(), 1u);
    EXPECT_EQ(tracker.orders[0], order);
    EXPECT_TRUE(log.Contains("[IAP.Tracking.AbstrackImplementation] StartTrackingOrders"));
    IAP::CompleteOrder(order);
    EXPECT_EQ(log.Count("[IAP] CompleteOrder "), 1);
    EXPECT_EQ(log.Count(order.openId), 0);

    // Text that does not parse empties the list; the order loaded before it is not kept.
    eng::Prefs::SetString(IAP::DataTracking::Impl::AbstractImplementation::KeyTrackingOrders, "{broken");
    tracker.LoadOrders();
    EXPECT_TRUE(tracker.orders.empty());
}

TEST_F(PaymentsTest, SubsidiesAndDebugFlagsAnswerAsTheDebuggingPaymentsDo) {
    ASSERT_TRUE(Start());
    LogCapture log;
    int loaded = 0;
    // The callback has already run when LoadSubsidy returns, with no frame stepped in between.
    IAP::LoadSubsidy(IAP::LoadCallback(owner, [&] { ++loaded; }));
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(log.Contains("[IAP] LoadSubsidy"));
    // The debugging payments apply no subsidy: 600 goes in and 600 comes out.
    EXPECT_FLOAT_EQ(IAP::GetSubsidyAfterMoneyByMoney(600), 600.f);
    EXPECT_TRUE(log.Contains("[IAP] GetSubsidyByMoney 600"));
    EXPECT_FALSE(IAP::Tracking::IsDebugging());
    IAP::Tracking::EnableDebugging();
    EXPECT_TRUE(IAP::Tracking::IsDebugging());
    IAP::Tracking::TrackOrder({});
    EXPECT_TRUE(log.Contains("[IAP.Tracking.Debugging] TrackOrder: doing nothing"));
}

} // namespace
