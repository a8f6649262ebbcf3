// The feature popups drawn as a phone shows them, on a plain phone and on a
// notched one: the refill popup, the spin popup while the wheel turns and
// once it rests on its reward, the piggy bank's popup filling and full, the
// ad-free missions and the streak's shield intro.
// Every picture is saved beside the test binary for a look, must use only
// sprites that exist (no magenta placeholder) and matches its reference.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "features/ad_free/AdFreeViewTemplates.h"
#include "features/ad_free/RemoveIntAdManager.h"
#include "features/ad_free/RemoveIntAdMissionItem.h"
#include "features/ad_free/RemoveIntAdPopup.h"
#include "features/energy/EnergyViewTemplates.h"
#include "features/energy/RefillEnergyPopup.h"
#include "features/piggy_bank/PiggyBankPopup.h"
#include "features/piggy_bank/PiggyBankViewTemplates.h"
#include "features/spin/SpinPopup.h"
#include "features/spin/SpinViewTemplates.h"
#include "features/streak/PerfectStreakProgressPopup.h"
#include "features/streak/StreakViewTemplates.h"
#include "features/daily_challenge/DailyChallengeReminderPopup.h"
#include "features/daily_challenge/DailyChallengeViewTemplates.h"
#include "features/daily_challenge/GameDailyChallengeManager.h"
#include "features/daily_challenge/MenuDailyChallengeManager.h"
#include "support/PictureCompare.h"
#include "tests/features/views/ViewsFixture.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// References are read from the source tree, while the pictures just drawn go beside the test
// binary, so a run never overwrites what it is compared with.
const fs::path kReferences = fs::path(CASETOWN_SOURCE_DIR) / "tests/features/views/reference";

// One screen to draw on. `name` is the suffix of every picture's file: "refill_popup" is stored as
// refill_popup.png for the empty suffix and refill_popup_notch.png for "_notch". Changing a suffix
// therefore means renaming that phone's references.
struct Phone {
    const char* name;
    int width, height, top, bottom;
};
const Phone kPhones[] = {{"", 1080, 1920, 0, 0}, {"_notch", 1170, 2532, 141, 102}};

class FeatureViewsPictureTest : public viewtest::ViewsTest, public ::testing::WithParamInterface<Phone> {
protected:
    // Saves first and judges afterwards, so a picture that fails the magenta count or the
    // comparison is still on disk to look at. A failed ASSERT here leaves only this helper; the
    // calling test carries on with its next step.
    void Check(const std::string& name) {
        const std::string file = name + GetParam().name + ".png";
        PixelImage picture = Picture();
        ASSERT_TRUE(picture.SavePng(testsupport::BesideTestBinary(file)));
        int magenta = 0;
        // Every second pixel of every second row is enough to find a placeholder, at a quarter of
        // the work.
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2) {
                Rgba8 p = picture.At(x, y);
                // A near match rather than exact 255, 0, 255, so slightly altered magenta still
                // counts: 250, 10, 245 does, 250, 20, 245 does not.
                magenta += p.r > 240 && p.g < 16 && p.b > 240;
            }
        EXPECT_EQ(magenta, 0) << file;
        testsupport::ExpectMatchesReference(picture, kReferences / file);
    }
    void OpenPhone() {
        const Phone& p = GetParam();
        Open(p.width, p.height, p.top, p.bottom, true);
    }
};

TEST_P(FeatureViewsPictureTest, RefillPopup) {
    OpenPhone();
    // Two of five, the next one in 100 s.
    energy->EnergyData.SetCurrEnergy(2);
    // An interval is 180 s, so a start 80 s ago leaves 100 s to the next refill.
    energy->EnergyData.SetRefillStartEpoch(static_cast<int32_t>(EnergyData::Now() - 80));
    RefillEnergyPopup* popup = EnergyViewTemplates::BuildRefillEnergyPopup(canvas);
    Frames(1);
    popup->SetupView(energy->EnergyData, energy->RefillPayOption);
    popup->AnimateShow();
    Seconds(1);
    Check("refill_popup");
}

TEST_P(FeatureViewsPictureTest, SpinPopupTurningAndAtRest) {
    OpenPhone();
    SetMainLevel(8);
    spin->ApplyFixedSettings();
    spin->RefreshSpinData();
    spin->AddValue(3);
    SpinPopup* popup = SpinViewTemplates::BuildSpinPopup(canvas);
    // A fixed seed keeps the popup's random choices the same from run to run, which a comparison
    // with a stored picture needs.
    popup->SetRandomSeed(7);
    Frames(1);
    popup->UpdateViewByCurrentData();
    popup->AnimateShow();
    Seconds(1);
    Check("spin_popup_ready");
    // The menu's spin: the button goes, the wheel turns to the big coins.
    const GameItemList before = store->GetClonedGameItems();
    popup->SetSpinButtonActive(false);
    // The handle is kept so the test can make sure below that the turn is over.
    Tween turn = popup->AnimateSpin(6);
    Seconds(1.2);
    Check("spin_popup_turning");
    Seconds(5);
    // 6.2 s have passed since the turn began. The reward must not start over a moving wheel, so
    // the test stops here if the turn still runs.
    ASSERT_FALSE(turn.IsActive());
    // Index 6 is the one the wheel was sent to above; the two must change together.
    popup->AnimateReward(before, 6, GameItem(GameItemType::Coin, 400));
    Seconds(0.5);
    Check("spin_popup_reward");
    Seconds(3.5);
    popup->SetClosable(true);
    Seconds(1);
    Check("spin_popup_at_rest");
}

TEST_P(FeatureViewsPictureTest, PiggyBankPopupFillingAndFull) {
    OpenPhone();
    piggy->ApplyFixedSettings();
    piggy->RefreshPiggyBankData();
    piggy->SetPiggyBankValue(540);
    PiggyBankPopup* popup = PiggyBankViewTemplates::BuildPiggyBankPopup(canvas);
    Frames(1);
    popup->UpdateViewByCurrentData();
    popup->AnimateShow();
    Seconds(1);
    Check("piggy_popup");
    piggy->SetPiggyBankValue(600);
    // The popup is asked to read the value again after the change, as it was after the first one.
    popup->UpdateViewByCurrentData();
    Seconds(0.5);
    Check("piggy_popup_full");
}

TEST_P(FeatureViewsPictureTest, AdFreeMissionsWithTheirWidestTexts) {
    OpenPhone();
    auto* manager = GameObject::Create("RemoveIntAdManager")->AddComponent<RemoveIntAdManager>();
    RemoveIntAdManager::Values v;
    for (auto [require, reward] : std::vector<std::pair<int, int>>{{1, 600}, {3, 3599}, {5, 3600}, {10, 7200}})
        v._configs.push_back({require, reward, ""});
    manager->ApplyValues(v);
    // Three ads meet the requirements of 1 and 3 but not those of 5 and 10, so with the claim that
    // follows the picture holds rows at different stages.
    for (int i = 0; i < 3; ++i) manager->OnRewardedAdSuccess();
    manager->ClaimReward(0);
    RemoveIntAdPopup* popup = AdFreeViewTemplates::BuildRemoveIntAdPopup(canvas);
    popup->gameObject().SetActive(true);
    Seconds(1);
    // Each row's words end before its clock, and its time before its button.
    auto right = [](const Text& t) {
        // Where the words really end, not where their box does: the box's left edge plus the width
        // the text wants. A box 200 wide centred at 100 starts at 0, so 150 of text ends at 150.
        // This holds for left-aligned text with a centred pivot, and comparing it with `left`
        // needs both objects to share an anchor.
        const auto& r = t.rectTransform();
        return r.anchoredPosition().x - r.sizeDelta().x / 2 + t.preferredWidth();
    };
    auto left = [](const GameObject& go) {
        const auto& r = *go.transformAs<RectTransform>();
        return r.anchoredPosition().x - r.sizeDelta().x / 2;
    };
    for (const auto& row : popup->missionItems) {
        SCOPED_TRACE(row->_missionText->text());
        const GameObject& item = row->gameObject();
        EXPECT_LT(right(*row->_missionText), left(*item.FindChild("Clock")));
        EXPECT_LT(right(*row->_rewardText), left(*item.FindChild("Label")));
    }
    Check("ad_free_popup");
    // The test made this manager itself, so it removes it before the next phone's run creates
    // another.
    DestroyImmediate(&manager->gameObject());
}

TEST_P(FeatureViewsPictureTest, StreakShieldIntro) {
    OpenPhone();
    streak->SetInventoryManager(store);
    SetMainLevel(9);
    // The event has to exist before it can be joined, and both come before the popup is built.
    streak->GenerateNewEvent();
    streak->JoinEvent();
    PerfectStreakProgressPopup* popup = StreakViewTemplates::BuildPerfectStreakProgressPopup(canvas);
    Frames(1);
    popup->AnimateShow();
    Seconds(4);
    Check("streak_intro");
}

TEST_P(FeatureViewsPictureTest, DailyChallengePageWithWonDays) {
    OpenPhone();
    SetMainLevel(20);
    auto* rules = Add<GameDailyChallengeManager>("DailyRules");
    rules->SetLevelPrefabs(TinyLevels(12));
    // Day 3 is left out, so the page shows a gap between won days. The wins are recorded before
    // the page is built.
    for (int d : {1, 2, 4}) rules->GetMonthProgress(DateTime(2025, 3, d)).AddWonDay(d);
    MenuDailyChallengeManager* page = DailyChallengeViewTemplates::BuildPage(canvas, 160, 210);
    page->Initialize();
    page->SetContentActive(true);
    Seconds(2);
    Check("daily_challenge_page");
}

TEST_P(FeatureViewsPictureTest, DailyChallengeReminder) {
    OpenPhone();
    // The rules and their levels are in place before the popup is built.
    Add<GameDailyChallengeManager>("DailyRules")->SetLevelPrefabs(TinyLevels(12));
    DailyChallengeReminderPopup* popup = DailyChallengeViewTemplates::BuildReminderPopup(canvas);
    Frames(1);
    popup->AnimateShow();
    Seconds(1);
    Check("daily_challenge_reminder");
}

// Runs each test above once per entry of kPhones, so a new phone needs a reference for every
// picture.
INSTANTIATE_TEST_SUITE_P(Phones, FeatureViewsPictureTest, ::testing::ValuesIn(kPhones),
                         [](const ::testing::TestParamInfo<Phone>& info) {
                             // GoogleTest refuses an empty test name, so the plain phone's empty
                             // suffix cannot serve as one. Any phone with a suffix becomes
                             // "Notched", and names must be unique, so a third phone needs a name
                             // of its own here.
                             return std::string(info.param.name).empty() ? std::string("Plain")
                                                                         : std::string("Notched");
                         });

} // namespace
