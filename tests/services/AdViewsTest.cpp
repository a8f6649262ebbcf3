/*
 * Tests the no-ads badge and the cooldown of app-open adverts. The badge tests build the view with
 * its parts by hand, connect fake services through the shared manager links and step frames to see
 * what it shows. The cooldown test replaces the wall clock by a variable it moves itself. Links
 * and clock outlive a single test, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "AdFakes.h"
#include "core/AppOpenAdManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/TemporaryNoAdsView.h"
#include "support/EngineFixture.h"

using namespace adtest;

namespace {

class AdViewsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ManagerLinks::Reset();
    }
    void TearDown() override {
        // The links may still point to components of this test's engine, so they are cleared
        // before the engine is taken down.
        ManagerLinks::Reset();
        // A test's clock function reads a local variable of that test, so it must be gone before
        // anything later asks for the time.
        eng::WallClock::Override(nullptr);
        EngineTest::TearDown();
    }

    TemporaryNoAdsView* MakeView() {
        eng::Engine::BuildScope scope(*engine);
        eng::GameObject* root = eng::GameObject::Create<eng::RectTransform>("NoAdsBadge");
        title = eng::GameObject::Create<eng::RectTransform>("Title", root)->AddComponent<eng::Text>();
        button = root->AddComponent<eng::Button>();
        plus = eng::GameObject::Create<eng::RectTransform>("Plus", root);
        image = eng::GameObject::Create<eng::RectTransform>("Icon", root)->AddComponent<eng::Image>();
        auto* view = root->AddComponent<TemporaryNoAdsView>();
        view->SetParts({title, button, plus, image, eng::Sprite{"ui/noads_on.png"}, eng::Sprite{"ui/noads_off.png"}});
        return view;
    }

    eng::Text* title = nullptr;
    eng::Button* button = nullptr;
    eng::GameObject* plus = nullptr;
    eng::Image* image = nullptr;
};

TEST_F(AdViewsTest, NoAdsBadgeFollowsTheServiceAndOpensItsOffers) {
    auto* noAds = Make<FakeNoAds>("NoAdsService");
    noAds->active = true;
    noAds->secondsLeft = 3725;
    ManagerLinks::SetNoAdsService(noAds);
    // This format passes the raw seconds through, so the title shows exactly which number the
    // badge handed over.
    ManagerLinks::SetFormatTime([](int64_t s) { return "T" + std::to_string(s); });
    auto* offers = Make<FakeOffers>("Offers");
    ManagerLinks::SetOfferPopupService(offers);

    TemporaryNoAdsView* view = MakeView();
    Frames(1);
    EXPECT_TRUE(view->IsActive());
    EXPECT_FALSE(plus->activeSelf());
    EXPECT_EQ(image->sprite()->path, "ui/noads_on.png");
    EXPECT_EQ(title->text(), "T3725");
    // The field changes without an event, so the new title after one frame shows that the badge
    // reads the remaining time again as frames pass.
    noAds->secondsLeft = 3724;
    Frames(1);
    EXPECT_EQ(title->text(), "T3724");

    // This raises the status event, and the checks follow without a frame in between: the badge
    // has to change inside the handler.
    noAds->SetActive(false);
    EXPECT_TRUE(plus->activeSelf());
    EXPECT_EQ(image->sprite()->path, "ui/noads_off.png");
    EXPECT_EQ(title->text(), "INACTIVE");
    Frames(1);
    EXPECT_EQ(title->text(), "INACTIVE");

    button->onClick.Invoke();
    ASSERT_EQ(offers->requests.size(), 1u);
    EXPECT_EQ(offers->requests[0].placement, "TemporaryNoAds");
    EXPECT_TRUE(offers->requests[0].force);

    // Switched off, the badge no longer follows; switched on again, it
    // takes the current state at once.
    view->gameObject().SetActive(false);
    noAds->SetActive(true);
    EXPECT_FALSE(view->IsActive());
    // The handler count shows that the badge unsubscribes when switched off. The count of 1 below
    // shows that it subscribes again without doubling.
    EXPECT_EQ(noAds->changed.Count(), 0u);
    view->gameObject().SetActive(true);
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(noAds->changed.Count(), 1u);
}

TEST_F(AdViewsTest, NoAdsBadgeWithoutTheShopReadsInactive) {
    TemporaryNoAdsView* view = MakeView();
    Frames(1);
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(title->text(), "INACTIVE");
    button->onClick.Invoke();  // no offers service: nothing opens
    // A count without the shop's format is whole seconds.
    EXPECT_EQ(ManagerLinks::FormatTime(90), "90s");
}

TEST_F(AdViewsTest, AppOpenCooldownRunsFromTheLastPlayEvenWhenTheClockWentBack) {
    using namespace std::chrono;
    auto now = system_clock::time_point(sys_days(2025y / 3 / 1));
    // The variable is captured by reference, so adding to now moves the clock for the manager too.
    eng::WallClock::Override([&now] { return now; });
    auto* m = Make<AppOpenAdManager>("AppOpen");
    // A unit without a recorded play reports the start of 1970, which is long enough ago for no
    // cooldown to run.
    EXPECT_EQ(m->GetLastPlay("unit"), DateTime(1970, 1, 1));
    EXPECT_FALSE(m->IsCooldown("unit"));
    m->RecordPlay("unit");
    // 89 seconds after the play the cooldown still holds, and at 91 it is over.
    now += seconds(89);
    EXPECT_TRUE(m->IsCooldown("unit"));
    now += seconds(2);
    EXPECT_FALSE(m->IsCooldown("unit"));
    m->RecordPlay("unit");
    // The recorded play now lies 30 days in the future. A plain difference would be negative and
    // keep the cooldown for a month, but it has to end within 91 seconds of the new time.
    now -= hours(24 * 30);  // the clock is set a month back
    EXPECT_TRUE(m->IsCooldown("unit"));
    now += seconds(91);
    EXPECT_FALSE(m->IsCooldown("unit"));
    // The cooldown belongs to one unit, so a play of "unit" does not hold back "other".
    EXPECT_FALSE(m->IsCooldown("other"));
    EXPECT_TRUE(m->Show("unit", "start", {}, {}));
    EXPECT_EQ(m->CurrentPlacement(), "start");
    EXPECT_FALSE(m->IsReady("unit"));
}

} // namespace
