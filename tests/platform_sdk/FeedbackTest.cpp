// The feedback form against a loopback feedback service: the body and its key
// order, what the player sees when the service accepts or refuses it, the
// typed text kept after a failure, a type chosen before the content arrives,
// what the log shows of the contact and the open id; and the safe-area fitter's
// maths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/Feedback.h"
#include "platform_sdk/Impl/AbstractImplementation.h"
#include "platform_sdk/MiniGameSafeArea.h"
#include "tests/platform_sdk/LayerFixture.h"

namespace {

using namespace Brelith;
using eng::LogCapture;

constexpr const char* kFeedbackPath = "/service/game/misc/api/feedback";
// Sent as the contact and then searched for in the captured log, where it must not turn up.
constexpr const char* kContact = "13800001111";

// Starts the layer and drives the form as a player would: open it by its button, choose a type,
// fill in the fields, submit. Open() has to come before Send(), which needs the content to be
// loaded.
class FeedbackTest : public layertest::LayerTest {
protected:
    void SetUp() override {
        LayerTest::SetUp();
        ASSERT_TRUE(Start());
        server.ClearRequests();
    }
    // The form opened from its button, with type `type` chosen once the content is there.
    Feedback* Open(int type = 0) {
        Feedback* popup = FeedbackButton::Click();
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        // A successful send closes the form, which leaves the returned pointer dangling. Tests ask
        // this Ref whether the form still exists.
        popupRef = eng::Ref<Feedback>(popup);
        // The content arrives some frames after the form itself, and Content() is null until then.
        EXPECT_TRUE(testsupport::StepUntil(*engine, [&] { return popup->Content() != nullptr; }));
        popup->SelectFeedbackType(type);
        return popup;
    }
    // Types the description and the contact and presses submit; true when the send ended.
    bool Send(Feedback* popup, const std::string& detail, const std::string& contact) {
        FeedbackContent* content = popup->Content();
        content->DetailInputField->SetText(detail);
        content->NumberInputField->SetText(contact);
        content->SubmitFeedback();
        // Success destroys the content along with the form, so a Ref that has become empty also
        // counts as ended. A description refused on the spot is not sending at all, and the wait
        // ends at once.
        eng::Ref<FeedbackContent> ref(content);
        return testsupport::StepUntil(*engine, [&] { return !ref || !ref->IsSending(); });
    }
    eng::Ref<Feedback> popupRef;
};

// Compares the body as text and not as parsed JSON, so the order of the keys counts as well as
// their presence.
TEST_F(FeedbackTest, TheBodyHoldsItsKeysInOrderAndLeavesOutWhatIsEmpty) {
    const std::string openId = BR::OpenId();
    ASSERT_FALSE(openId.empty());
    struct Case {
        const char* what;
        std::string appId, openId, contact, body;
    };
    // An empty contact or open id drops its key altogether. An empty app id does not: "Brelith"
    // takes its place, as the last case shows.
    const std::vector<Case> cases = {
        {"the debugging host, no contact", "ct-demo-app-0001", openId, "",
         R"({"appId":"ct-demo-app-0001","content":"卡住了","platform":"其他","type":"游戏问题","openId":")" + openId + R"("})"},
        {"with a contact", "ct-demo-app-0001", openId, "qq 1",
         R"({"appId":"ct-demo-app-0001","content":"卡住了","platform":"其他","type":"游戏问题","contact":"qq 1","openId":")" +
             openId + R"("})"},
        {"no app id, no open id", "", "", "",
         R"({"appId":"Brelith","content":"卡住了","platform":"其他","type":"游戏问题"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // BuildBody takes no identity as a parameter. It reads the app id and the open id from the
        // current implementation, so the cases have to set them there.
        BR::Implementation()->AppId = c.appId;
        BR::Implementation()->OpenId = c.openId;
        EXPECT_EQ(FeedbackContent::BuildBody("游戏问题", "卡住了", c.contact), c.body);
    }
}

TEST_F(FeedbackTest, AnAcceptedFormThanksThePlayerAndCloses) {
    server.Reply(kFeedbackPath, {.body = R"({"errCode":0,"errMsg":"ok"})"});
    const std::string openId = BR::OpenId();
    Feedback* popup = Open(1);
    EXPECT_EQ(popup->Content()->FeedbackTypeName(), "功能建议");
    // Opened after the form is up, so the counts below cover the sending alone.
    LogCapture log;
    ASSERT_TRUE(Send(popup, "希望有夜间模式", kContact));
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].body, R"({"appId":"ct-demo-app-0001","content":"希望有夜间模式","platform":"其他","type":"功能建议","contact":")" +
                                    std::string(kContact) + R"(","openId":")" + openId + R"("})");
    EXPECT_EQ(log.Count("ShowToast: 反馈成功"), 1);
    EXPECT_EQ(log.Count("feedback sent successfully: "), 1);
    // The payload is logged once, yet the two checks after it find neither the contact nor the
    // open id in any line. Both are in the body that was sent, so what is logged differs from what
    // travels.
    EXPECT_EQ(log.Count("Feedback payload : "), 1);
    EXPECT_EQ(log.Count(kContact), 0);
    EXPECT_EQ(log.Count(openId), 0);
    // Gives the closing form two frames to go away before the Ref is asked.
    Frames(2);
    EXPECT_FALSE(popupRef);
}

TEST_F(FeedbackTest, ARefusedOrFailedSendKeepsTheFormAndItsText) {
    struct Case {
        const char* what;
        testsupport::LoopbackReply reply;
        const char* logged;
    };
    // The 502 carries errCode 0 and still counts as a failure: here the record cannot overrule the
    // HTTP status.
    const std::vector<Case> cases = {
        {"an error code", {.body = R"({"errCode":5,"errMsg":"too often"})"}, "Failed to feedback info: "},
        {"no error code", {.body = R"({"errMsg":""})"}, "Failed to feedback info: "},
        {"an error status", {.status = 502, .body = R"({"errCode":0})"}, "Failed to feedback info: "},
        {"not JSON", {.body = "<html>"}, "Failed to feedback info: "},
        {"a dropped connection", {.drop = true}, "Failed to feedback info: "},
    };
    // One form serves all five cases, so each later case also shows that the form can be submitted
    // again after the failure before it.
    Feedback* popup = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.Reply(kFeedbackPath, c.reply);
        LogCapture log;
        ASSERT_TRUE(Send(popup, "闪退", kContact));
        EXPECT_EQ(log.Count("ShowToast: 反馈成功"), 0);
        // The same text is shown twice: as a toast, which is logged, and in the form's status
        // line, which is checked below.
        EXPECT_EQ(log.Count(std::string("ShowToast: ") + FeedbackContent::FailureToast), 1);
        EXPECT_EQ(log.Count(c.logged), 1);
        EXPECT_EQ(log.Count(kContact), 0);
        Frames(2);
        ASSERT_TRUE(popupRef);
        FeedbackContent* content = popup->Content();
        // Both fields keep what was typed and the button can be pressed again, so the player can
        // retry without entering anything anew.
        EXPECT_EQ(content->DetailInputField->text(), "闪退");
        EXPECT_EQ(content->NumberInputField->text(), kContact);
        EXPECT_EQ(content->StatusText->text(), FeedbackContent::FailureToast);
        EXPECT_TRUE(content->SubmitButton->interactable());
    }
    // Sent again once the service takes it.
    server.Reply(kFeedbackPath, {.body = R"({"errCode":0,"errMsg":""})"});
    ASSERT_TRUE(Send(popup, "闪退", kContact));
    Frames(2);
    EXPECT_FALSE(popupRef);
}

TEST_F(FeedbackTest, AnEmptyDescriptionIsRefusedWithoutSending) {
    Feedback* popup = Open();
    LogCapture log;
    // Spaces and a line break count as empty. Nothing is being sent, so Send() returns true
    // straight away, although the form was refused.
    ASSERT_TRUE(Send(popup, "  \n", kContact));
    EXPECT_EQ(log.Count(std::string("ShowToast: ") + FeedbackContent::EmptyContentToast), 1);
    // Leaves time for a request to arrive, if one had been started, before the count of zero is
    // checked.
    Frames(3);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(popupRef);
}

// The choice made while Content() is still null has to be remembered by the form and applied when
// the content arrives. Until then the loading indicator is active, and the type page gives way to
// the content afterwards.
TEST_F(FeedbackTest, ATypeChosenBeforeTheContentArrivesIsInTheContent) {
    Feedback* popup = FeedbackButton::Click();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Content(), nullptr);
    popup->SelectFeedbackType(2);
    EXPECT_TRUE(popup->Loading->activeSelf());
    ASSERT_TRUE(testsupport::StepUntil(*engine, [&] { return popup->Content() != nullptr; }));
    EXPECT_EQ(popup->Content()->FeedbackTypeName(), "其他");
    EXPECT_TRUE(popup->Content()->gameObject().activeSelf());
    EXPECT_FALSE(popup->FeedbackTypePage->activeSelf());
    EXPECT_FALSE(popup->Loading->activeSelf());
}

// Arrival of the content alone does not switch pages; the choice does.
TEST_F(FeedbackTest, WithoutAChoiceTheTypePageStaysInFront) {
    Feedback* popup = FeedbackButton::Click();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(testsupport::StepUntil(*engine, [&] { return popup->Content() != nullptr; }));
    EXPECT_FALSE(popup->Content()->gameObject().activeSelf());
    EXPECT_TRUE(popup->FeedbackTypePage->activeSelf());
    popup->SelectFeedbackType(0);
    EXPECT_TRUE(popup->Content()->gameObject().activeSelf());
    // This form without an argument, called on the content, is the way back: it hides the content
    // and shows the type page again.
    popup->Content()->SelectFeedbackType();
    EXPECT_FALSE(popup->Content()->gameObject().activeSelf());
    EXPECT_TRUE(popup->FeedbackTypePage->activeSelf());
}

// ---- safe area ----

class SafeAreaTest : public testsupport::EngineTest {
protected:
    // The safe top, the pixel ratio and the screen size are shared by the whole process, so the
    // values set by a case are put back before the engine goes down.
    void TearDown() override {
        MiniGameSafeArea::SetSafeTop(44);
        MiniGameSafeArea::SetDpr(3.0f);
        eng::Screen::Reset();
        EngineTest::TearDown();
    }
};

// The bar's height is multiplied by the pixel ratio and taken off the top of the screen. On the
// first case that is 44 * 3 = 132 pixels, and 1920 - 132 = 1788, so the top anchor is 1788 / 1920
// = 0.93125. At ratio 2, 64 * 2 = 128 leaves 1206 of 1334.
TEST_F(SafeAreaTest, ThePanelIsFittedBelowTheHostsTopBar) {
    struct Case {
        const char* what;
        int w, h, safeTop;
        float dpr;
        bool controlWidth, controlHeight;
        eng::Vec2 min, max;
    } cases[] = {
        {"the defaults on 1080 x 1920", 1080, 1920, 44, 3.0f, false, true, {0, 0}, {1, 1788.f / 1920}},
        {"a taller bar at dpr 2", 750, 1334, 64, 2.0f, false, true, {0, 0}, {1, 1206.f / 1334}},
        {"width only: the height stays whole", 1080, 1920, 44, 3.0f, true, false, {0, 0}, {1, 1}},
        {"neither", 1080, 1920, 44, 3.0f, false, false, {0, 0}, {1, 1}},
        {"no bar", 1080, 1920, 0, 3.0f, false, true, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Screen::SetSize(c.w, c.h);
        MiniGameSafeArea::SetSafeTop(c.safeTop);
        MiniGameSafeArea::SetDpr(c.dpr);
        auto* go = eng::GameObject::Create<eng::RectTransform>("Panel");
        auto* rt = go->transformAs<eng::RectTransform>();
        // Starts with anchors over the full parent, so a top anchor below 1 can come from the
        // fitter alone.
        rt->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // Kept inactive while the component is added and its two flags are set. Activating it
        // afterwards makes the first fit use the flags of this case and not their defaults.
        go->SetActive(false);
        auto* fitter = go->AddComponent<MiniGameSafeArea>();
        fitter->ControlWidth = c.controlWidth;
        fitter->ControlHeight = c.controlHeight;
        go->SetActive(true);
        EXPECT_NEAR(rt->anchorMin().x, c.min.x, 1e-5);
        EXPECT_NEAR(rt->anchorMin().y, c.min.y, 1e-5);
        EXPECT_NEAR(rt->anchorMax().x, c.max.x, 1e-5);
        EXPECT_NEAR(rt->anchorMax().y, c.max.y, 1e-5);
        // The pivot shrinks with the panel: 0.5 * 0.93125 gives about 0.4656 in the first case.
        EXPECT_NEAR(rt->pivot().y, 0.5f * c.max.y, 1e-5);
        // The same screen again changes nothing.
        const eng::Vec2 pivot = rt->pivot();
        // The new pivot is derived from the old one, so fitting twice would shrink it twice, from
        // about 0.4656 to 0.4336. A refresh on an unchanged screen must therefore leave it alone.
        fitter->Refresh();
        EXPECT_EQ(rt->pivot(), pivot);
        // Removed at once, so that this panel is gone before the next case sets another screen
        // size.
        eng::DestroyImmediate(go);
    }
}

// The anchor is a share of the screen height, which cannot be worked out for a height of 0. The
// fitter has to leave the panel as it was.
TEST_F(SafeAreaTest, AScreenWithNoSizeChangesNothing) {
    eng::Screen::SetSize(0, 0);
    auto* go = eng::GameObject::Create<eng::RectTransform>("Panel");
    auto* rt = go->transformAs<eng::RectTransform>();
    // Anchors unlike the full-parent ones, so that a write by the fitter would show.
    rt->Set({0.1f, 0.2f}, {0.9f, 0.8f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    go->AddComponent<MiniGameSafeArea>();
    EXPECT_EQ(rt->anchorMin(), (eng::Vec2{0.1f, 0.2f}));
    EXPECT_EQ(rt->anchorMax(), (eng::Vec2{0.9f, 0.8f}));
}

} // namespace
