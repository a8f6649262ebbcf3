// The authoring path of the person-name repository: a name list filled from
// one column of a comma-separated text (tests/level/fixtures/names.csv: a
// byte-order mark, CRLF lines, padded and quoted cells, empty cells, a short
// row, a repeated name).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "level/PersonNameRepo.h"

namespace {

using Names = std::vector<std::string>;

// The root of every fixture path here; the last test also makes it the asset root, so a bare
// "names.csv" resolves to the same file that Fixture() opens directly.
const std::filesystem::path kFixtures = std::filesystem::path(CASETOWN_SOURCE_DIR) / "tests/level/fixtures";

// Binary mode hands over the bytes as stored, so the byte-order mark and the CRLF pairs reach the
// reader instead of being translated on some platforms. A file that fails to open yields an empty
// string, which the first test turns into a "fixture missing" failure.
std::string Fixture() {
    std::ifstream in(kFixtures / "names.csv", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(NameListAuthoringTest, AColumnOfTheTextIsReadCellByCell) {
    const std::string csv = Fixture();
    ASSERT_FALSE(csv.empty()) << "fixture missing";
    struct Case {
        int column;
        Names cells;
    };
    // Reading a column does not remove repeats: 志强 is expected twice in column 0, and only loading
    // into a repository drops the second. Empty cells leave no entry, so columns have different
    // lengths. A column past the last one and a negative one both give an empty list here; telling
    // them apart is left to the loader.
    const std::vector<Case> cases = {
        {0, {"志强", "建华", "国栋", "浩然", "志强", "子\"轩", "宇航"}},
        {1, {"秀英", "丽娟", "美玲,小美", "婷婷", "雅琪", "慧敏"}},
        {2, {"两边有空格", "引号里有逗号", "女名空着", "男名空着", "重复的男名", "引号里有引号"}},
        {3, {}},
        {-1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(PersonNameRepo::ReadCsvColumn(csv, c.column), c.cells) << c.column;

    struct Text {
        const char* name;
        std::string csv;
        Names firstColumn;
    };
    // These texts isolate quoting and line-end rules that the fixture does not cover. In the
    // first, the newline between a and b belongs to the cell, so the text has two rows and not
    // three.
    const std::vector<Text> texts = {
        {"line breaks inside quotes", "\"a\nb\",x\nc,y", {"a\nb", "c"}},
        {"CR line ends, no end at the last", "a\rb\rc", {"a", "b", "c"}},
        {"text after a closing quote is dropped", "\"a\" tail,x\n", {"a"}},
        {"a quoted empty cell is no name", "\"\",x\nb", {"b"}},
        {"nothing", "", {}},
    };
    for (const Text& t : texts) EXPECT_EQ(PersonNameRepo::ReadCsvColumn(t.csv, 0), t.firstColumn) << t.name;
}

TEST(NameListAuthoringTest, TheChosenColumnReplacesOneListAndTheFileKeepsTheSource) {
    PersonNameRepo repo({"旧男"}, {"旧女"});
    repo.SetLoadSource(Sex::Male, 0, "names.csv");
    eng::LogCapture log;
    // Column 0 holds seven cells with one repeat, so six names are taken; the return value counts
    // the names kept, not the cells read.
    EXPECT_EQ(repo.LoadNamesFromCsv(Fixture(), "names.csv"), 6);
    EXPECT_EQ(repo.MaleNames(), (Names{"志强", "建华", "国栋", "浩然", "子\"轩", "宇航"}));
    EXPECT_EQ(repo.FemaleNames(), (Names{"旧女"})) << "the other list stays";
    EXPECT_EQ(log.Count("[PersonNameRepo] names.csv: 1 repeated name(s) in column 0 taken once"), 1);

    repo.SetLoadSource(Sex::Female, 1, "names.csv");
    EXPECT_EQ(repo.LoadNamesFromCsv(Fixture()), 6);
    EXPECT_EQ(repo.FemaleNames(), (Names{"秀英", "丽娟", "美玲,小美", "婷婷", "雅琪", "慧敏"}));

    // The file form keeps the fields in their declared order and reads back whole.
    const eng::Json j = repo.ToJson();
    // The keys are compared as a sequence, so a JSON type that sorted its keys would fail here:
    // "_csvFile" would come first.
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (Names{"_maleNames", "_femaleNames", "_loadSex", "_loadColumIndex", "_csvFile"}));
    EXPECT_EQ(j["_loadSex"], 1);
    auto back = PersonNameRepo::FromText(j.dump(1), "round trip");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->MaleNames(), repo.MaleNames());
    EXPECT_EQ(back->FemaleNames(), repo.FemaleNames());
    EXPECT_EQ(back->LoadSex(), Sex::Female);
    EXPECT_EQ(back->LoadColumIndex(), 1);
    EXPECT_EQ(back->CsvFile(), "names.csv");
    // The shipped repository names no source, and carries the fields whole.
    eng::LogCapture loading;
    // The capture is opened before the load, so zero records means the shipped file is read
    // without a message of any level.
    auto shipped = PersonNameRepo::Load();
    EXPECT_EQ(loading.Records().size(), 0u);
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->LoadSex(), Sex::Male);
    EXPECT_EQ(shipped->CsvFile(), "");
}

TEST(NameListAuthoringTest, TheTextAssetLoadsAndBadSourcesChangeNothing) {
    // The asset root is shared by the whole process, so it is saved here and put back at the end.
    // The checks in between are all EXPECT, which carry on after a failure; an ASSERT would return
    // early and leave later tests reading from the fixtures folder.
    const std::filesystem::path saved = eng::Assets::Root();
    eng::Assets::SetRoot(kFixtures);
    PersonNameRepo repo({"旧男"}, {"旧女"});
    repo.SetLoadSource(Sex::Female, 1, "names.csv");
    EXPECT_EQ(repo.LoadNamesFromCsvFile(), 6);
    EXPECT_EQ(repo.FemaleNames().front(), "秀英");

    struct Case {
        const char* name;
        Sex sex;
        int column;
        const char* file;
        const char* line;
    };
    // Each row fails at a different point, and the message tells which. Failure is -1 rather than
    // 0, and the male list must still hold its single starting name, so a source has to be checked
    // before the list is replaced.
    const std::vector<Case> cases = {
        {"an empty column", Sex::Male, 3, "names.csv", "[PersonNameRepo] names.csv: column 3 holds no name; the male names stay"},
        {"a negative column", Sex::Male, -2, "names.csv", "[PersonNameRepo] names.csv: column -2 does not exist; the names stay"},
        {"a missing file", Sex::Male, 0, "none.csv", "[PersonNameRepo] none.csv not found; the names stay"},
        {"no file named", Sex::Male, 0, "", "[PersonNameRepo] no _csvFile to load names from"},
    };
    for (const Case& c : cases) {
        repo.SetLoadSource(c.sex, c.column, c.file);
        eng::LogCapture log;
        EXPECT_EQ(repo.LoadNamesFromCsvFile(), -1) << c.name;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.line)) << c.name;
        EXPECT_EQ(repo.MaleNames(), (Names{"旧男"})) << c.name;
    }
    eng::Assets::SetRoot(saved);
}

} // namespace
