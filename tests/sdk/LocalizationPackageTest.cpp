/*
 * Checks how the language package finds languages, loads its tables and copes with broken ones.
 * The fixture points the asset root at a temporary folder and puts the old root back before
 * deleting that folder. One test hands the languages over directly. The others write the JSON
 * tables first, because constructing the package already reads them, and then compare lookups and
 * log warnings, also after a second load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "sdk/localization/LocalizationPackage.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;
using sdk::LocalizationPackage;

namespace {

class LocalizationPackageTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test programs that run side by side out of each other's folder.
        // Tests within one process share the path, so each has to leave it removed.
        dir = fs::temp_directory_path() / ("casetown-pkg-" + std::to_string(::getpid()));
        fs::create_directories(dir / "l10n");
        saved = eng::Assets::Root();
        eng::Assets::SetRoot(dir);
    }
    void TearDown() override {
        eng::Assets::SetRoot(saved);
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    // The folder in rel must exist already; SetUp makes l10n. The stream is a temporary, so the
    // text is written and the file closed when this returns.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    fs::path dir, saved;
};

TEST_F(LocalizationPackageTest, FindsLanguagesByCodeOrRegionalVariant) {
    LocalizationPackage p(*engine);
    // "zh-TW" stands before "zh" so that an exact match has to win over an earlier regional
    // variant. "pt" has no entry of its own and falls to "pt_BR", while "z" shows that part of a
    // code is no match.
    p.SetLanguages({{"en", true, {}}, {"zh-TW", true, {}}, {"zh", true, {}}, {"fr", false, {}}, {"pt_BR", true, {}}});
    struct Case {
        const char* code;
        std::optional<std::string> found;
    };
    for (const Case& c : std::vector<Case>{{"zh", "zh"},
                                           {"ZH", "zh"},
                                           {"zh-tw", "zh-TW"},
                                           {"pt", "pt_BR"},
                                           {"fr", std::nullopt},
                                           {"z", std::nullopt},
                                           {"", std::nullopt}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(p.FindLanguage(c.code), c.found);
    }
    EXPECT_EQ(p.CurrentLanguage(), "en");
    EXPECT_FALSE(p.SetCurrentLanguage("fr"));
    EXPECT_EQ(p.CurrentLanguage(), "en");
}

TEST_F(LocalizationPackageTest, BrokenTablesLoadWhatTheyCan) {
    Write("l10n/languages.json", R"({"languages":[{"enabled":true},{"code":"zh"},{"code":"en"},{"code":"de","enabled":false}]})");
    Write("l10n/zh.json", R"({"UI/a":"甲","UI/n":5})");
    Write("l10n/en.json", "{broken");
    // The capture has to exist before the package, whose constructor logs the warnings checked
    // below.
    eng::LogCapture logs;
    LocalizationPackage p(*engine);
    ASSERT_EQ(p.Languages().size(), 3u);
    EXPECT_EQ(p.CurrentLanguage(), "zh");
    EXPECT_EQ(p.Translate("UI/a"), std::optional<std::string>("甲"));
    EXPECT_EQ(p.Translate("UI/n"), std::nullopt);
    // A lookup that names a language does not fall back to the current one: "UI/a" exists in zh,
    // yet asking for en gives nothing.
    EXPECT_EQ(p.Translate("UI/a", "en"), std::nullopt);
    EXPECT_EQ(p.Translate("UI/a", "de"), std::nullopt);
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, "[Localization] l10n/languages.json: an entry without a code, skipped"));
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, "[Localization] l10n/zh.json: \"UI/n\" is not a text, skipped"));
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, "[Localization] l10n/en.json missing or broken, the language has no texts"));

    // With the list gone, a reload empties the languages and texts of the earlier load instead of
    // keeping them.
    fs::remove(dir / "l10n" / "languages.json");
    EXPECT_FALSE(p.LoadFromAssets());
    EXPECT_TRUE(p.Languages().empty());
    EXPECT_EQ(p.CurrentLanguage(), "");
    EXPECT_EQ(p.Translate("UI/a"), std::nullopt);
}

TEST_F(LocalizationPackageTest, DeepListReadsAsMissing) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // The nesting sits once under an unrelated key and once inside a language entry. Either way
    // the whole list is dropped, including the readable code "zh".
    for (const std::string& list : {R"({"other":)" + deep + "}", R"({"languages":[{"code":"zh","x":)" + deep + "}]}"}) {
        SCOPED_TRACE(list.substr(0, 30));
        // A good list is loaded first, so that the empty result further down shows the failed load
        // clearing it.
        Write("l10n/languages.json", R"({"languages":[{"code":"zh"}]})");
        Write("l10n/zh.json", R"({"UI/a":"甲"})");
        LocalizationPackage p(*engine);
        ASSERT_EQ(p.CurrentLanguage(), "zh");
        Write("l10n/languages.json", list);
        eng::LogCapture logs;
        EXPECT_FALSE(p.LoadFromAssets());
        EXPECT_TRUE(p.Languages().empty());
        EXPECT_EQ(p.Translate("UI/a"), std::nullopt);
        EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, "[Json] l10n/languages.json: nested more than 128 levels deep, ignored"));
    }
}

} // namespace
