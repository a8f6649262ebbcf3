/*
 * A language choice is followed from the stored number or the device setting, through the
 * supported list, to the text tables, the live-operations hook and the strings on screen. The
 * active language and the language in use can differ: every language maps to the Chinese code, so
 * choosing English still reads Chinese texts when such a table is available. The sheet tests cover
 * the other end, where a tab-separated sheet is converted to the JSON tables that the localization
 * package loads. Preferences, device language, manager lookup and asset root are global state that
 * the tests set before use, and the fixtures reset the last three.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

#include "core/EditorLocalizationUtil.h"
#include "core/L10NString.h"
#include "core/LanguageHelper.h"
#include "core/QORL10NManager.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/localization/LocalizationPackage.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;
using eng::LogCapture;
using eng::LogLevel;
using eng::Prefs;
using SL = SystemLanguage;

namespace {

// Holds the active language as its enum number. The tests compare raw numbers (6 for Chinese, 10
// for English), so renumbering the enum would break saved choices and show up here.
constexpr const char* kKey = "PrefKey_ActiveLanguage";

class L10NTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The tables differ on purpose: UI/blank exists in Chinese with an empty text, and
        // UI/only_en is absent there. Starting on "en" makes a later switch to "zh" visible.
        Package().SetLanguages({
            {"zh", true, {{"UI/hello", "你好"}, {"UI/blank", ""}}},
            {"en", true, {{"UI/hello", "Hello"}, {"UI/only_en", "English only"}}},
        });
        Package().SetCurrentLanguage("en");
    }
    void TearDown() override {
        DeviceLanguage::Override(std::nullopt);
        // The lookup installed by a test refers to that test's locals and its manager, so it is
        // cleared before the engine and its objects go away.
        L10NString::SetManagerLookup(nullptr);
        EngineTest::TearDown();
    }
    static sdk::LocalizationPackage& Package() { return eng::Engine::Current().GetService<sdk::LocalizationPackage>(); }

    // Returns a manager that has its supported languages but no active one yet; the caller goes on
    // with Initialize or SetActiveLanguage. Its change events land in the fixture's list, which
    // all managers of one test share, so tests clear that list before counting.
    QORL10NManager* MakeManager(std::vector<SL> supported) {
        auto* m = eng::GameObject::Create("GameManager")->AddComponent<QORL10NManager>();
        m->ApplyValues({std::move(supported)});
        m->ActiveLanguageChangedCallback.Add(eng::Unbound, [this](SL l) { changes.push_back(l); });
        return m;
    }

    std::vector<SL> changes;
};

TEST_F(L10NTest, InitializeFromStoredOrDeviceLanguage) {
    // An empty stored value means that no preference exists before the start. An empty storedAfter
    // means that none may exist afterwards and that no change event may have been raised.
    struct Case {
        const char* name;
        std::optional<int> stored;
        SL device;
        std::vector<SL> supported;
        SL active;
        std::optional<int> storedAfter;
        bool englishRefused;
    };
    // A stored choice comes first, the device language is used if nothing or Unknown is stored,
    // and English replaces whatever is not offered. Stored 15 (German) therefore ends as English
    // and is saved as 10, while stored 41 becomes plain Chinese, 6. In the last row English is not
    // offered either, so the language stays Unknown and nothing is saved.
    const std::vector<Case> cases = {
        {"first run, traditional Chinese device", {}, SL::ChineseTraditional, {SL::Chinese, SL::English}, SL::Chinese, 6, false},
        {"first run, simplified Chinese device", {}, SL::ChineseSimplified, {SL::Chinese, SL::English}, SL::Chinese, 6, false},
        {"first run, French device", {}, SL::French, {SL::Chinese, SL::English}, SL::English, 10, false},
        {"first run, unknown device", {}, SL::Unknown, {SL::Chinese, SL::English}, SL::English, 10, false},
        {"stored language wins over the device", 10, SL::Chinese, {SL::Chinese, SL::English}, SL::English, 10, false},
        {"stored German no longer offered", 15, SL::Chinese, {SL::Chinese, SL::English}, SL::English, 10, false},
        {"stored Unknown asks the device", 42, SL::Chinese, {SL::Chinese, SL::English}, SL::Chinese, 6, false},
        {"stored traditional Chinese unified", 41, SL::English, {SL::Chinese, SL::English}, SL::Chinese, 6, false},
        {"stored number outside the list", 9999, SL::Chinese, {SL::Chinese, SL::English}, SL::English, 10, false},
        {"stored negative number", -3, SL::Chinese, {SL::Chinese, SL::English}, SL::English, 10, false},
        {"neither device language nor English offered", {}, SL::French, {SL::Chinese}, SL::Unknown, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Preferences outlive a manager, so each case starts by wiping them. The stored number and
        // the device language must both be in place before Initialize reads them.
        Prefs::DeleteAll();
        changes.clear();
        if (c.stored) Prefs::SetInt(kKey, *c.stored);
        DeviceLanguage::Override(c.device);
        auto* m = MakeManager(c.supported);
        LogCapture logs;
        m->Initialize();
        EXPECT_EQ(m->ActiveLanguage(), c.active);
        if (c.storedAfter) {
            // The fallback -1 matches none of the expected numbers, so a missing entry cannot pass
            // for a stored language.
            EXPECT_EQ(Prefs::GetInt(kKey, -1), *c.storedAfter);
            // Exactly one event is expected, even when the stored language is simply confirmed.
            EXPECT_EQ(changes, std::vector<SL>{c.active});
        } else {
            EXPECT_FALSE(Prefs::HasKey(kKey));
            EXPECT_TRUE(changes.empty());
        }
        EXPECT_EQ(logs.Contains(LogLevel::Error, "Language `English` is not supported!"), c.englishRefused);
        EXPECT_FALSE(m->IsInitialized());
        // Removes the manager at once, so the next case does not run beside an old one on another
        // "GameManager" object.
        eng::DestroyImmediate(&m->gameObject());
    }
}

TEST_F(L10NTest, UnsupportedLanguageIsRefusedAndChangesNothing) {
    auto* m = MakeManager({SL::Chinese, SL::English});
    ASSERT_TRUE(m->SetActiveLanguage(SL::English));
    // Selecting English has just raised an event; dropping it lets the final check show that the
    // refused call raised none.
    changes.clear();
    LogCapture logs;
    EXPECT_FALSE(m->SetActiveLanguage(SL::German));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Language `German` is not supported!"));
    EXPECT_EQ(m->ActiveLanguage(), SL::English);
    EXPECT_EQ(Prefs::GetInt(kKey, -1), 10);
    EXPECT_TRUE(changes.empty());
}

TEST(L10NValues, LanguageNumbersOutsideTheListAreSkipped) {
    LogCapture logs;
    BaseL10NManager::Values v;
    // Four entries are refused with one warning each: 43, -1 and 4242 match no language, and
    // "German" is text where a number is expected. The remaining 10 and 6 keep their order.
    ASSERT_TRUE(eng::ReadJsonText(R"({"_supportedLanguages":[10, 43, -1, 4242, 6, "German"]})", v, "l10n.json"));
    EXPECT_EQ(v._supportedLanguages, (std::vector<SL>{SL::English, SL::Chinese}));
    EXPECT_EQ(logs.Count("has the wrong type, skipped"), 4);
}

TEST_F(L10NTest, ChangeReachesPackageAndLiveOpsHook) {
    std::vector<SL> balancy;
    auto* m = MakeManager({SL::Chinese, SL::English});
    // The hook receives the language in use, not the requested one, which is why selecting English
    // below reports Chinese.
    m->SetBalancyManager([&](SL l) { balancy.push_back(l); });
    // Every language maps to the package's Chinese table, so the language in
    // use, which the live-operations texts follow, is Chinese.
    LogCapture logs;
    ASSERT_TRUE(m->SetActiveLanguage(SL::English));
    EXPECT_EQ(Package().CurrentLanguage(), "zh");
    EXPECT_EQ(m->ActiveLanguage(), SL::English);
    EXPECT_EQ(m->LanguageInUse(), SL::Chinese);
    EXPECT_EQ(balancy, std::vector<SL>{SL::Chinese});
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "[QORL10NManager] English reads the \"zh\" tables: the texts are in Chinese"));

    // A regional Chinese table is accepted; without any Chinese table the package keeps its language.
    Package().SetLanguages({{"en", true, {}}, {"zh-TW", true, {}}});
    m->SetActiveLanguage(SL::Chinese);
    EXPECT_EQ(Package().CurrentLanguage(), "zh-TW");
    EXPECT_EQ(m->LanguageInUse(), SL::Chinese);
    // The false flag makes the listed "zh" table unavailable, so the package ends on "en". The
    // language in use is derived from that table and is English although Chinese was asked for.
    Package().SetLanguages({{"en", true, {}}, {"zh", false, {}}});
    balancy.clear();
    m->SetActiveLanguage(SL::Chinese);
    EXPECT_EQ(Package().CurrentLanguage(), "en");
    EXPECT_EQ(m->LanguageInUse(), SL::English);
    EXPECT_EQ(balancy, std::vector<SL>{SL::English});
    // A table the game has no language for leaves the active one named.
    Package().SetLanguages({{"xx", true, {}}});
    m->SetActiveLanguage(SL::Chinese);
    EXPECT_EQ(m->LanguageInUse(), SL::Chinese);
}

TEST_F(L10NTest, To2LetterISOCodeIsChineseForEveryLanguage) {
    // Even 77, which is no named member, gives the Chinese code. The code is upper case while the
    // package lists "zh", so matching the two has to ignore case.
    for (SL l : {SL::Afrikaans, SL::Chinese, SL::English, SL::French, SL::ChineseTraditional, SL::Unknown,
                 static_cast<SL>(77)}) {
        SCOPED_TRACE(static_cast<int>(l));
        EXPECT_EQ(LanguageHelper::To2LetterISOCode(l), "ZH");
    }
}

TEST_F(L10NTest, LocalizedValueFallsBackToTheDefaultText) {
    auto* m = MakeManager({SL::Chinese, SL::English});
    struct Case {
        const char* name;
        bool withManager;
        L10NString text;
        std::string shown;
    };
    // The default text appears whenever no usable translation is found. An empty translation
    // counts as none, and a key known just in English does not help while Chinese is current.
    const std::vector<Case> cases = {
        {"translated", true, {"UI/hello", "Hi"}, "你好"},
        {"empty key", true, {"", "Plain"}, "Plain"},
        {"key missing from the tables", true, {"UI/missing", "Default"}, "Default"},
        {"key only in another language", true, {"UI/only_en", "Default"}, "Default"},
        {"empty translation", true, {"UI/blank", "Default"}, "Default"},
        {"no game manager", false, {"UI/hello", "Hi"}, "Hi"},
    };
    // Switches the package to the Chinese tables, which the expected texts of the loop rely on.
    m->SetActiveLanguage(SL::Chinese);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The lookup is asked when a text is shown, not when the string is built, so the same
        // string type can be tried with and without a manager. It captures the loop variable and
        // has to be replaced before another string is read after the loop.
        L10NString::SetManagerLookup([&]() -> BaseL10NManager* { return c.withManager ? m : nullptr; });
        EXPECT_EQ(c.text.LocalizedValue(), c.shown);
    }
    L10NString::SetManagerLookup(nullptr);
    EXPECT_EQ(L10NString("UI/hello", "Hi").LocalizedValue(), "Hi");
    // A string is empty only if both its key and its default text are empty; either one alone is
    // enough to make it count.
    EXPECT_TRUE(L10NString().IsEmpty());
    EXPECT_FALSE(L10NString("", "x").IsEmpty());
    EXPECT_FALSE(L10NString("k", "").IsEmpty());
}

TEST_F(L10NTest, LocalizeInAGivenLanguageUsesItsCode) {
    auto* m = MakeManager({SL::Chinese, SL::English});
    // Set directly on the package, bypassing the manager, which would have chosen "zh".
    Package().SetCurrentLanguage("en");
    EXPECT_TRUE(m->CanLocalize("UI/only_en"));
    // Without a language the current table answers, so "en" gives "Hello". Naming English on the
    // next line goes through the language code, which is Chinese for every language, and so reads
    // "zh".
    EXPECT_EQ(m->Localize("UI/hello", "d", std::nullopt), "Hello");
    EXPECT_EQ(m->Localize("UI/hello", "d", SL::English), "你好");
    // Present in the current language but not in the asked one.
    EXPECT_EQ(m->Localize("UI/only_en", "d", SL::English), "d");
    EXPECT_FALSE(m->CanLocalize("UI/missing"));
    EXPECT_EQ(m->Localize("UI/missing", "d", SL::Chinese), "d");
}

TEST(L10NUnescape, EscapesBecomeCharacters) {
    struct Case {
        std::string in, out;
    };
    const std::vector<Case> cases = {
        {"plain", "plain"},
        {R"(a\tb)", "a\tb"},
        {R"(line\nnext)", "line\nnext"},
        {R"(lit\\nbreak)", "lit\nbreak"},
        {R"(back\\slash)", "back\\slash"},
        {R"(\u4F60\u597D)", "你好"},
        {R"(\x41\.)", "A."},
        {R"(unknown \q kept)", R"(unknown \q kept)"},
        {R"(cut \u12)", R"(cut \u12)"},
        {"trailing \\", "trailing \\"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(BaseL10NManager::UnescapeValue(c.in), c.out);
    }
}

TEST(L10NNames, ChineseDesignationsAndDeviceLocale) {
    EXPECT_EQ(BaseL10NManager::UnifyChineseLanguageDesignations(SL::ChineseSimplified), SL::Chinese);
    EXPECT_EQ(BaseL10NManager::UnifyChineseLanguageDesignations(SL::ChineseTraditional), SL::Chinese);
    // Languages other than the two Chinese variants pass through unchanged.
    EXPECT_EQ(BaseL10NManager::UnifyChineseLanguageDesignations(SL::Japanese), SL::Japanese);
    struct Case {
        const char* locale;
        SL language;
    };
    // The language part decides, in either case, while region and encoding are ignored. German has
    // an enum member, yet "de_DE" gives Unknown, which at startup leads to English if that is
    // offered.
    for (const Case& c : std::vector<Case>{{"zh_CN.UTF-8", SL::Chinese},
                                           {"ZH_tw", SL::Chinese},
                                           {"en_US.UTF-8", SL::English},
                                           {"de_DE", SL::Unknown},
                                           {"C", SL::Unknown},
                                           {"", SL::Unknown}}) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(DeviceLanguage::FromLocale(c.locale), c.language);
    }
    EXPECT_EQ(SystemLanguageName(SL::SerboCroatian), "SerboCroatian");
    // A value without a name is printed as its number, so log messages can still tell which one it
    // was.
    EXPECT_EQ(SystemLanguageName(static_cast<SL>(99)), "99");
}

TEST(L10NSheet, ReadsLanguagesFromTheHeader) {
    struct Case {
        const char* name;
        std::string sheet;
        bool ok;
        std::set<std::string> languages;
        std::map<std::string, std::map<std::string, std::string>> texts;
    };
    // A header cell names a language by a code in square brackets, stored in lower case; columns
    // without one are ignored. Having no language at all is still a valid result, but a repeated
    // key, a row shorter than the language columns or a code given twice rejects the whole sheet.
    // Codes are compared after lowering, so [zh] and [ZH] clash. An empty cell is kept as an empty
    // text.
    const std::vector<Case> cases = {
        {"two languages, notes column ignored",
         "Key\tChinese [zh]\tEnglish [EN]\tNotes\r\nUI/a\t甲\tA\tx\nUI/b\t乙\tB\n",
         true,
         {"zh", "en"},
         {{"zh", {{"UI/a", "甲"}, {"UI/b", "乙"}}}, {"en", {{"UI/a", "A"}, {"UI/b", "B"}}}}},
        {"header without brackets", "Key\tChinese\tEnglish\nUI/a\t甲\tA\n", true, {}, {}},
        {"empty sheet", "", true, {}, {}},
        {"old Mac line ends and empty cells", "Key\t[zh]\rUI/a\t\rUI/b\t乙", true, {"zh"}, {{"zh", {{"UI/a", ""}, {"UI/b", "乙"}}}}},
        {"repeated key", "Key\t[zh]\nUI/a\t甲\nUI/a\t乙\n", false, {}, {}},
        {"row too short", "Key\t[zh]\t[en]\nUI/a\t甲\n", false, {}, {}},
        {"language named twice", "Key\t[zh]\t[ZH]\nUI/a\t甲\t乙\n", false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture logs;
        auto content = EditorLocalizationUtil::ReadL10NContent(EditorLocalizationUtil::SplitLines(c.sheet));
        // Has to stop the test on a mismatch, because the content is dereferenced below.
        ASSERT_EQ(content.has_value(), c.ok);
        if (!c.ok) {
            // One message per rejected sheet: reading gives up at the first problem instead of
            // listing more.
            EXPECT_EQ(logs.Count("[EditorLocalizationUtil]"), 1);
            continue;
        }
        EXPECT_EQ(content->languages, c.languages);
        EXPECT_EQ(content->texts, c.texts);
    }
    auto none = EditorLocalizationUtil::ReadL10NContent();
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->languages.empty());
}

class L10NSheetFiles : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id in the name keeps test runs at the same time from writing into each
        // other's folder.
        dir = fs::temp_directory_path() / ("casetown-l10n-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        saved = eng::Assets::Root();
    }
    void TearDown() override {
        // The asset root is global, so it is pointed back to the saved folder before the temporary
        // one is deleted.
        eng::Assets::SetRoot(saved);
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    fs::path dir, saved;
};

TEST_F(L10NSheetFiles, ConvertedSheetLoadsIntoThePackage) {
    {
        // The sheet starts with a UTF-8 byte order mark, which the reader has to cope with. The
        // unnamed stream is destroyed at the end of the statement, so the file is written out and
        // closed before the conversion opens it.
        std::ofstream(dir / "sheet.tsv") << "\xEF\xBB\xBFKey\tChinese [zh]\tEnglish [en]\nUI/a\t甲\tA\n";
    }
    ASSERT_TRUE(EditorLocalizationUtil::ConvertSheet(dir / "sheet.tsv", dir / "out" / "l10n"));
    // The tables were written to out/l10n, and the package looks for an l10n folder below the
    // asset root. The root must therefore change before the package is built, since its languages
    // are expected right after construction.
    eng::Assets::SetRoot(dir / "out");
    // A second package is built because the engine's own one was made in SetUp, before the root
    // was changed.
    sdk::LocalizationPackage package(*engine);
    ASSERT_EQ(package.Languages().size(), 2u);
    EXPECT_EQ(package.Languages()[0].code, "zh");
    EXPECT_EQ(package.CurrentLanguage(), "zh");
    EXPECT_EQ(package.Translate("UI/a", "en"), std::optional<std::string>("A"));

    LogCapture logs;
    EXPECT_FALSE(EditorLocalizationUtil::ConvertSheet(dir / "absent.tsv", dir / "x"));
    EXPECT_FALSE(EditorLocalizationUtil::ConvertSheet(dir / "sheet.tsv.none", dir / "x"));
    {
        std::ofstream(dir / "plain.tsv") << "Key\tChinese\nUI/a\t甲\n";
    }
    // A header without codes passes ReadL10NContent as an empty result, but the conversion refuses
    // it, since there would be no table to write.
    EXPECT_FALSE(EditorLocalizationUtil::ConvertSheet(dir / "plain.tsv", dir / "x"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "[EditorLocalizationUtil] " + (dir / "plain.tsv").string() +
                                                   " names no language in its header"));
}

TEST_F(L10NSheetFiles, ShippedTablesMatchTheShippedSheet) {
    fs::path source = CASETOWN_SOURCE_DIR;
    // Converts the sheet into the temporary folder and leaves the shipped tables alone. After an
    // edit to the sheet the tables have to be generated again, or the comparison below fails.
    ASSERT_TRUE(EditorLocalizationUtil::ConvertSheet(source / "tools" / "l10n" / "translations.tsv", dir / "l10n"));
    for (const char* file : {"languages.json", "zh.json", "en.json"}) {
        SCOPED_TRACE(file);
        auto shipped = eng::Assets::ReadJson(std::string("l10n/") + file);
        ASSERT_TRUE(shipped.has_value());
        std::ifstream in(dir / "l10n" / file);
        // The extra parentheses around the first argument keep the line from being parsed as a
        // function declaration.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Both sides are compared as parsed JSON, so spacing and line breaks in the files do not
        // matter.
        EXPECT_EQ(*shipped, eng::Json::parse(text));
    }
    // This package was loaded by the engine from the unchanged asset root, so it shows that the
    // shipped tables can be used and not merely that they match the sheet.
    auto& shippedPackage = engine->GetService<sdk::LocalizationPackage>();
    EXPECT_EQ(shippedPackage.Languages().front().code, "zh");
    EXPECT_EQ(shippedPackage.Translate("UI/general.march", "en"), std::optional<std::string>("March"));
}

} // namespace
