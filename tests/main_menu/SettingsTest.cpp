// The settings of the shipped menu, used as a player uses them: the version
// lines, the sound and haptic switches, the language through the
// localisation manager (a refused language keeps the current one), the
// language list's content errors, and the deletion of all progress behind
// its question.
#include <gtest/gtest.h>

#include "core/BaseL10NManager.h"
#include "core/SystemLanguage.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "main_menu/LanguagePopup.h"
#include "main_menu/SettingPopup.h"
#include "tests/main_menu/MenuFixture.h"
#include "tests/services/RecordsFixture.h"
#include "ui_kit/TipPopup.h"

using namespace eng;

namespace {

// Boots the menu, opens the settings by a tap and follows each control to its effect: the popup's
// texts, the saved preferences, the localisation manager, and for the deletion the record and the
// cloud copy. The paths below name what is tapped, while the accessors of the fixture reach the
// components behind it. Anything that shapes the start, such as a preference or the storage
// service's answers, is set before BootToMenu; listeners and log captures are added after it, so
// that they see the tested action alone.
constexpr const char* kPanel = "Canvas/SettingPopup/Content/Panel/";
constexpr const char* kLanguages = "Canvas/LanguagePopup/Content/Panel/";
// Without the closing slash of the two above, because it is also used as it is, to find the popup
// itself.
constexpr const char* kConfirm = "Canvas/DeleteProgressConfirm";

// Fixes the device language, which would otherwise come from the machine running the tests. It is
// set before a test boots, because the boot is where a player without a saved language gets one;
// these tests count on that being Chinese.
class SettingsTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        DeviceLanguage::Override(SystemLanguage::Chinese);
    }
    void TearDown() override {
        DeviceLanguage::Override(std::nullopt);
        MenuTest::TearDown();
    }
    // Looks the popup up through the scene at each call, so it still gives the current one after a
    // test has loaded the menu again. Needs a booted menu, as do the two below.
    SettingPopup* Settings() const { return Popups()->SettingPopup(); }
    LanguagePopup* Languages() const { return Popups()->LanguagePopup(); }
    BaseL10NManager* L10N() const { return GameManager::Instance()->L10NManager.Get(); }
    void OpenSettings() {
        Tap("Canvas/Frame/TopBar/SettingButton");
        // A failed assertion here leaves only this helper: the test that called it goes on.
        ASSERT_TRUE(Settings()->IsShow());
    }
    // Searches inactive objects too and reads the mark's own flag, so it also answers while the
    // language list is closed. An item that does not exist reads as not marked.
    bool Marked(const char* item) const {
        GameObject* mark = GameObject::Find(std::string(kLanguages) + item + "/Selected", true);
        return mark && mark->activeSelf();
    }
};

TEST_F(SettingsTest, TheSettingsButtonOpensThePopupWithTheVersionLines) {
    ASSERT_NE(BootToMenu(), nullptr);
    EXPECT_FALSE(Visible("Canvas/SettingPopup/Content/Panel"));
    OpenSettings();
    EXPECT_TRUE(Visible("Canvas/SettingPopup/Content/Panel"));
    // The debugging host's version, and both A/B groups at their default A.
    EXPECT_EQ(Settings()->_versionText->text(), "Version: debug\nAbTest: A.A");
    Tap(std::string(kPanel) + "CloseButton");
    EXPECT_FALSE(Settings()->IsShow());
    // The popup's own flag and what can be seen are checked apart; the pause leaves time for the
    // hiding to end.
    Seconds(1);
    EXPECT_FALSE(Visible("Canvas/SettingPopup/Content/Panel"));
}

TEST_F(SettingsTest, TheSwitchesFlipTheGameManagersSettingsAndShowIt) {
    GameManager* game = BootToMenu();
    ASSERT_NE(game, nullptr);
    // The switches flip the current state, so the taps below mean "off" only if both start on.
    ASSERT_TRUE(game->IsSoundEnabled());
    ASSERT_TRUE(game->IsHapticEnabled());
    OpenSettings();
    EXPECT_EQ(Settings()->_soundStateText->text(), "开");
    EXPECT_EQ(Settings()->_soundButtonBorder->color(), Settings()->_enabledBorderColor);

    Tap(std::string(kPanel) + "SoundRow/SoundButton");
    EXPECT_FALSE(game->IsSoundEnabled());
    // The default passed in is 1, so a key that was never written would read as on and fail the
    // check.
    EXPECT_EQ(Prefs::GetInt(GameManager::PrefKeyAudioToggle, 1), 0) << "saved";
    EXPECT_EQ(Settings()->_soundStateText->text(), "关");
    EXPECT_EQ(Settings()->_soundButtonBorder->color(), Settings()->_disabledBorderColor);
    EXPECT_EQ(Settings()->_hapticStateText->text(), "开") << "the other switch stays";

    Tap(std::string(kPanel) + "HapticRow/HapticButton");
    EXPECT_FALSE(game->IsHapticEnabled());
    EXPECT_EQ(Prefs::GetInt(GameManager::PrefKeyHapticToggle, 1), 0);
    EXPECT_EQ(Settings()->_hapticStateText->text(), "关");

    // A second tap on the same switch shows that it toggles and does not merely switch off.
    Tap(std::string(kPanel) + "SoundRow/SoundButton");
    EXPECT_TRUE(game->IsSoundEnabled());
    EXPECT_EQ(Settings()->_soundStateText->text(), "开");
}

TEST_F(SettingsTest, TheSwitchesOpenAsTheyWereLeft) {
    // Written before the boot, as if by an earlier run. The haptic key is left unset and reads as
    // on.
    Prefs::SetInt(GameManager::PrefKeyAudioToggle, 0);
    ASSERT_NE(BootToMenu(), nullptr);
    OpenSettings();
    EXPECT_EQ(Settings()->_soundStateText->text(), "关");
    EXPECT_EQ(Settings()->_hapticStateText->text(), "开");
}

TEST_F(SettingsTest, AChosenLanguageGoesThroughTheLocalisationManager) {
    ASSERT_NE(BootToMenu(), nullptr);
    // Comes from the device language fixed in SetUp, as no language has been chosen yet.
    ASSERT_EQ(L10N()->ActiveLanguage(), SystemLanguage::Chinese);
    OpenSettings();
    EXPECT_EQ(Settings()->_languageCode->text(), "中文");
    EXPECT_TRUE(Marked("Chinese"));
    EXPECT_FALSE(Marked("English"));

    int changes = 0;
    // Added after the boot, so the count covers the taps alone. One choice must raise the callback
    // exactly once.
    L10N()->ActiveLanguageChangedCallback.Add(Unbound, [&](SystemLanguage) { ++changes; });
    Tap(std::string(kPanel) + "LanguageRow/LanguageButton");
    ASSERT_TRUE(Languages()->IsShow());
    EXPECT_TRUE(Visible(std::string(kLanguages) + "English"));
    Tap(std::string(kLanguages) + "English");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(L10N()->ActiveLanguage(), SystemLanguage::English);
    EXPECT_EQ(Prefs::GetInt("PrefKey_ActiveLanguage", -1), static_cast<int>(SystemLanguage::English)) << "kept";
    EXPECT_TRUE(Marked("English"));
    EXPECT_FALSE(Marked("Chinese"));
    EXPECT_EQ(Settings()->_languageCode->text(), "English");
    ASSERT_TRUE(Settings()->_languageImage->sprite().has_value());
    EXPECT_EQ(Settings()->_languageImage->sprite()->path, "sprites/main_menu/flag_en.png");
    EXPECT_TRUE(Languages()->IsShow()) << "the list stays open";
    // The switches' words follow the language (this edition's tables are all Chinese).
    EXPECT_EQ(Settings()->_soundStateText->text(), "开");

    Tap(std::string(kLanguages) + "Chinese");
    EXPECT_EQ(L10N()->ActiveLanguage(), SystemLanguage::Chinese);
    EXPECT_EQ(Settings()->_languageCode->text(), "中文");
    Tap(std::string(kLanguages) + "CloseButton");
    EXPECT_FALSE(Languages()->IsShow());
    EXPECT_TRUE(Settings()->IsShow());
}

TEST_F(SettingsTest, ARefusedLanguageKeepsTheCurrentOne) {
    ASSERT_NE(BootToMenu(), nullptr);
    OpenSettings();
    int changes = 0;
    L10N()->ActiveLanguageChangedCallback.Add(Unbound, [&](SystemLanguage) { ++changes; });
    LogCapture log;
    // As an item of a language the manager does not offer would ask.
    Languages()->LanguageClickedCallback.Invoke(SystemLanguage::French);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Language `French` is not supported!"));
    // The refusal happens before the callback, so listeners are not told of a language that was
    // not taken.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(L10N()->ActiveLanguage(), SystemLanguage::Chinese);
    EXPECT_TRUE(Marked("Chinese"));
    EXPECT_EQ(Settings()->_languageCode->text(), "中文");
}

TEST_F(SettingsTest, ALanguageTheListLacksIsShownAsItselfAndReportedAtLoad) {
    ASSERT_NE(BootToMenu(), nullptr);
    // Widens the manager's languages but not the popup's list, so Japanese is accepted by the one
    // and unknown to the other.
    L10N()->ApplyValues({{SystemLanguage::Chinese, SystemLanguage::English, SystemLanguage::Japanese}});
    ASSERT_TRUE(L10N()->SetActiveLanguage(SystemLanguage::Japanese));
    EXPECT_FALSE(Marked("Chinese"));
    EXPECT_FALSE(Marked("English"));
    // With no list entry for it, the name of the language itself is shown.
    EXPECT_EQ(Settings()->_languageCode->text(), "Japanese");
    EXPECT_FALSE(Settings()->_languageImage->enabled()) << "not the first item's flag";

    // The next visit of the menu says what is wrong, and builds all the same.
    LogCapture log;
    // The chosen language outlives the scene, so the newly loaded menu meets Japanese again with a
    // list that lacks it.
    SceneManager::LoadScene("MainMenu");
    ASSERT_TRUE(Until([] { return GameObject::Find("Canvas/Home/PlayButton") != nullptr; }));
    Seconds(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[LanguagePopup] the current language Japanese has no item in the language list: "
                             "none is marked"));
    EXPECT_EQ(Settings()->_languageCode->text(), "Japanese");
    EXPECT_FALSE(Settings()->_languageImage->enabled());
}

TEST_F(SettingsTest, AnEmptyLanguageListIsReportedAndTheCurrentLanguageStillShows) {
    ASSERT_NE(BootToMenu(), nullptr);
    Languages()->_languageItems.clear();
    LogCapture log;
    EXPECT_FALSE(Languages()->CheckContent(SystemLanguage::Chinese));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[LanguagePopup] the language list is empty: no language can be chosen"));
    // Called by hand to refresh the settings row. Its text needs no list entry, but the flag does,
    // so the image is switched off.
    Manager()->OnActiveLanguageChanged(SystemLanguage::Chinese);
    EXPECT_EQ(Settings()->_languageCode->text(), "中文");
    EXPECT_FALSE(Settings()->_languageImage->enabled());
}

TEST_F(SettingsTest, DeletingAsksFirstAndConfirmedForgetsThePlayer) {
    // A storage service that takes the copy but refuses to clear it.
    recordstest::FakeCloud cloud;
    // In place before the boot, so the first request already gets the fake's answer. Paths other
    // than the save data get a 404. The handler refers to the local `cloud`.
    server.HandleAll([&cloud](const testsupport::LoopbackRequest& req) {
        if (req.path.ends_with("/CloudSaveData")) return cloud.Serve(req);
        return testsupport::LoopbackReply{.status = 404};
    });
    cloud.SetSaveMode(recordstest::FakeCloud::Mode::ErrCode);
    GameManager* game = BootToMenu(9);
    ASSERT_NE(game, nullptr);
    // A key unrelated to the player's record, to show that the deletion empties the preferences as
    // a whole.
    Prefs::SetString("SomeFeatureKey", "kept until deleted");
    OpenSettings();
    Tap(std::string(kPanel) + "DeleteProgressButton");
    TipPopup* question = Find<TipPopup>(kConfirm);
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->IsShow());
    // Siblings are drawn in order, so the last child of its parent lies on top.
    EXPECT_EQ(question->gameObject().GetSiblingIndex(), question->gameObject().parent()->childCount() - 1)
        << "drawn above the settings";
    EXPECT_EQ(question->_titleText->text(), "警告");
    EXPECT_EQ(question->_descText->text(), "注意！全部游戏进度将被永久删除！");
    EXPECT_EQ(question->_buttonText->text(), "确认");
    EXPECT_TRUE(question->_closeButton->gameObject().activeSelf());
    EXPECT_FALSE(engine->QuitRequested()) << "nothing yet";
    EXPECT_EQ(Record().LevelNumber, 9);

    Tap(std::string(kConfirm) + "/Content/Panel/ActionButton");
    EXPECT_TRUE(engine->QuitRequested());
    EXPECT_EQ(Record().LevelNumber, 1) << "the record in memory is back to a new player's";
    EXPECT_FALSE(Prefs::HasKey("SomeFeatureKey"));
    EXPECT_FALSE(Prefs::HasKey(PersonalData::Key));
    // An empty upload is the cleared copy. The count is tested first because back() must not be
    // called on an empty list.
    ASSERT_TRUE(Until([&] { return cloud.UploadCount() >= 1 && cloud.Uploads().back().empty(); }))
        << "the cloud copy is cleared too";
    Seconds(1);
    // The service answered the clearing with an error, so the debt is kept for the next start
    // instead of being taken as paid.
    EXPECT_TRUE(PersonalDataManager::IsCloudClearOwed()) << "unconfirmed: the next start clears it before looking";
}

TEST_F(SettingsTest, ClosingTheQuestionKeepsEverythingAndDropsItTwoSecondsLater) {
    ASSERT_NE(BootToMenu(9), nullptr);
    OpenSettings();
    Tap(std::string(kPanel) + "DeleteProgressButton");
    ASSERT_NE(Find<TipPopup>(kConfirm), nullptr);
    // No wait after the tap, so that the time to the removal is counted from here: after three
    // frames and 1.8 s the popup still exists, and 0.4 s later, past 2 s, it is gone.
    Tap(std::string(kConfirm) + "/Content/Panel/CloseButton", 0);
    Seconds(1.8);
    EXPECT_NE(Find<TipPopup>(kConfirm), nullptr);
    Seconds(0.4);
    EXPECT_EQ(Find<TipPopup>(kConfirm), nullptr);
    EXPECT_FALSE(engine->QuitRequested());
    EXPECT_EQ(Record().LevelNumber, 9);
    EXPECT_FALSE(PersonalDataManager::IsCloudClearOwed());
    EXPECT_TRUE(Settings()->IsShow()) << "back to the settings";
    // Asked again, it asks again.
    Tap(std::string(kPanel) + "DeleteProgressButton");
    // The first question has been removed by now, so this tap has to bring up a new one.
    EXPECT_NE(Find<TipPopup>(kConfirm), nullptr);
}

TEST_F(SettingsTest, ThePrivacyButtonOpensThePublishersPage) {
    ASSERT_NE(BootToMenu(), nullptr);
    std::vector<std::string> opened;
    // Replaces the opener before the tap, so the address lands in the list and no browser starts.
    // TearDown sets it back to null.
    MainMenuManager::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    OpenSettings();
    Tap(std::string(kPanel) + "PrivacyButton");
    // Asserted before the first entry is read; it also shows that one tap opens the page once.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://casetown.example.com/privacy");
}

} // namespace
