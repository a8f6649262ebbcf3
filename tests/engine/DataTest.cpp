// JSON readers, templates, assets and the random source.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "support/EngineFixture.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// The enumerators leave a gap, so values are checked one by one: 0 and 100 pass, while 50 fails
// although it lies between them. A new enumerator has to be added to JsonEnumValid too, or it
// counts as invalid.
enum class Mode { Undefined = 0, Main = 100 };
constexpr bool JsonEnumValid(Mode m) { return m == Mode::Undefined || m == Mode::Main; }

struct Inner {
    int count = 1;
    void Read(JsonReader& r) { r.Read("count", count); }
};

// The defaults double as expected results. A number of 4 tells the tests below that nothing was
// read, against 7 or 9 when something was.
struct Values {
    bool flag = false;
    int number = 4;
    float ratio = 0.5f;
    std::string text = "default";
    Mode mode = Mode::Undefined;
    std::vector<int> list{1, 2};
    Inner inner;
    void Read(JsonReader& r) {
        r.Read("flag", flag);
        r.Read("number", number);
        r.Read("ratio", ratio);
        r.Read("text", text);
        r.Read("mode", mode);
        r.Read("list", list);
        r.Read("inner", inner);
    }
};

TEST(JsonReaderTest, WrongTypedMembersKeepDefaultsOthersRead) {
    LogCapture logs;
    Values v;
    // Wrong types inside a well-formed object do not fail the read. The call still returns true,
    // and each member is judged on its own.
    ASSERT_TRUE(ReadJsonText(R"({"flag":"yes","number":7.0,"ratio":2,"text":5,"mode":100,
                                 "list":[3,"x",4],"inner":{"count":2.5}})",
                             v, "values.json"));
    EXPECT_FALSE(v.flag);
    EXPECT_EQ(v.number, 7);  // a whole float is a fine integer
    EXPECT_FLOAT_EQ(v.ratio, 2.f);
    EXPECT_EQ(v.text, "default");
    EXPECT_EQ(v.mode, Mode::Main);
    // The default {1, 2} is replaced, not appended to, and the bad middle element closes up
    // instead of leaving a placeholder.
    EXPECT_EQ(v.list, (std::vector<int>{3, 4}));
    // 2.5 is a number but not a whole one, so unlike 7.0 it does not fit an int.
    EXPECT_EQ(v.inner.count, 1);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "[Json] values.json: member \"flag\" has the wrong type, default kept"));
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "[Json] values.json: element list[1] has the wrong type, skipped"));
    // A nested object extends the source name with its member name, hence "values.json.inner".
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "[Json] values.json.inner: member \"count\" has the wrong type, default kept"));
}

TEST(JsonReaderTest, OutOfRangeIntegersAreRejected) {
    struct Small {
        int8_t v = 3;
        uint32_t u = 9;
        void Read(JsonReader& r) {
            r.Read("v", v);
            r.Read("u", u);
        }
    } s;
    // Plain casts would store plausible garbage here: 300 becomes 44 in an int8_t, and -1 becomes
    // 4294967295 in a uint32_t.
    ReadJsonText(R"({"v":300,"u":-1})", s, "small");
    EXPECT_EQ(s.v, 3);
    EXPECT_EQ(s.u, 9u);
}

// Numbers written as floats: only whole ones inside the member's range read,
// and nothing out of range is ever cast (undefined behaviour).
TEST(JsonReaderTest, FloatNumbersOutsideTheMembersRangeAreRejected) {
    struct Members {
        int i = 1;
        int64_t big = 2;
        uint8_t small = 3;
        float f = 4;
        void Read(JsonReader& r) {
            r.Read("i", i);
            r.Read("big", big);
            r.Read("small", small);
            r.Read("f", f);
        }
    };
    struct Case {
        const char* text;
        Members expected;
    };
    // An empty {} expects every default, so nothing may be read. The last row probes the edges:
    // 2147483648 is one past the largest int, 9223372036854775808 one past the largest int64_t,
    // and 2.5 is in range but not whole. It leaves out "f", which therefore stays 4.
    const std::vector<Case> cases = {
        {R"({"i":7.0,"big":-3.0,"small":255.0,"f":1.5})", {7, -3, 255, 1.5f}},
        {R"({"i":1e30,"big":9.3e18,"small":256.0,"f":1e300})", {}},
        {R"({"i":-1e30,"big":-1e19,"small":-1.0,"f":-1e300})", {}},
        {R"({"i":2147483648.0,"big":9223372036854775808.0,"small":2.5})", {}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.text);
        Members m;
        ReadJsonText(tc.text, m, "numbers");
        EXPECT_EQ(m.i, tc.expected.i);
        EXPECT_EQ(m.big, tc.expected.big);
        EXPECT_EQ(m.small, tc.expected.small);
        EXPECT_EQ(m.f, tc.expected.f);
    }
}

TEST(JsonReaderTest, BrokenTextAndCompactOrderedOutput) {
    LogCapture logs;
    Values v;
    EXPECT_FALSE(ReadJsonText("{not json", v, "broken.json"));
    EXPECT_TRUE(logs.Contains("[Json] broken.json: not valid JSON, ignored"));
    Json j;
    j["zeta"] = 1;
    j["alpha"] = "城市";
    EXPECT_EQ(ToJsonText(j), "{\"zeta\":1,\"alpha\":\"城市\"}");
    // The bytes 0xff and 0xfe never occur in valid UTF-8. Only the absence of an exception is
    // checked, not the text that results.
    j["bad"] = std::string("\xff\xfe");
    EXPECT_NO_THROW(ToJsonText(j));
}

// `levels` containers, one inside the other: [[...]] or {"o":{"o":{}}}.
std::string Nest(int levels, bool objects) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += objects ? R"({"o":)" : "[";
    // The loop leaves the innermost object as {"o": with no value. Those five characters are cut
    // back to "{", so two levels give {"o":{}}. The check on levels keeps size() - 5 from wrapping
    // around on an empty string.
    if (objects && levels > 0) text.replace(text.size() - 5, 5, "{");
    for (int i = 0; i < levels; ++i) text += objects ? "}" : "]";
    return text;
}

// {"number":9,"deep":...}, `depth` levels deep in all, padded with spaces to `bytes`.
std::string NumberNine(int depth, bool objects = false, size_t bytes = 0) {
    // The outer object is itself one level, hence depth - 1: a depth of 2 gives
    // {"number":9,"deep":[]}. The depth must be at least 2, because 1 would leave "deep" without a
    // value.
    std::string text = R"({"number":9,"deep":)" + Nest(depth - 1, objects) + "}";
    // The padding goes right after the opening brace, where JSON allows spaces, so the size hits
    // the target exactly without changing the content.
    if (text.size() < bytes) text.insert(1, bytes - text.size(), ' ');
    return text;
}

TEST(JsonReaderTest, TooDeepOrTooLargeTextsReadAsAbsent) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;  // null when the text reads
    };
    // Each cap is tried at its last accepted value and one past it. The expected messages spell
    // out 128 and 4194304, so changing a cap means changing these texts as well.
    const std::vector<Case> cases = {
        {"arrays at the depth cap", NumberNine(kMaxJsonDepth), nullptr},
        {"objects at the depth cap", NumberNine(kMaxJsonDepth, true), nullptr},
        {"arrays one past the cap", NumberNine(kMaxJsonDepth + 1), "nested more than 128 levels deep, ignored"},
        {"objects one past the cap", NumberNine(kMaxJsonDepth + 1, true), "nested more than 128 levels deep, ignored"},
        {"200 000 deep", NumberNine(200000), "nested more than 128 levels deep, ignored"},
        {"at the size cap", NumberNine(2, false, kMaxJsonTextBytes), nullptr},
        {"one byte past the size cap", NumberNine(2, false, kMaxJsonTextBytes + 1),
         "4194305 bytes, over the limit of 4194304, ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture logs;
        auto j = ParseJson(c.text, "deep.json");
        EXPECT_EQ(j.has_value(), c.reason == nullptr);
        if (c.reason) {
            EXPECT_TRUE(logs.Contains(LogLevel::Warning, std::string("[Json] deep.json: ") + c.reason));
            // One line per refusal: the parser must not add a second complaint about the same
            // text.
            EXPECT_EQ(logs.Count("[Json]"), 1);
        }
        Values v;
        EXPECT_EQ(ReadJsonText(c.text, v, "deep.json"), c.reason == nullptr);
        // "number" stands before the deep part in the text, so a value of 4 shows that nothing is
        // taken from a text that is refused later on.
        EXPECT_EQ(v.number, c.reason ? 4 : 9);
    }
}

// Points the assets root, which is shared by the whole process, at a temporary folder for one test
// and puts the old root back afterwards.
class TemplateTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("casetown-assets-" + std::to_string(::getpid()));
        fs::create_directories(dir / "templates");
        // The old root has to be saved before SetRoot replaces it, or TearDown could not restore
        // it.
        saved = Assets::Root();
        Assets::SetRoot(dir);
    }
    void TearDown() override {
        Assets::SetRoot(saved);
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    // The folder must already exist, since ofstream does not create one. The temporary stream
    // closes at the end of the statement, so the text is on disk when this returns.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    fs::path dir, saved;
};

TEST_F(TemplateTest, ValuesFromFileMissingAndMalformed) {
    Write("templates/Good.json", R"({"number":9,"text":"案件"})");
    Write("templates/Broken.json", "{\"number\": ");
    LogCapture logs;
    Values good = LoadTemplate<Values>("Good");
    EXPECT_EQ(good.number, 9);
    EXPECT_EQ(good.text, "案件");
    // The file does not mention ratio, so the default survives next to the members that were read.
    EXPECT_EQ(good.ratio, 0.5f);

    // A missing file is no failure for the caller, who gets a usable object with all defaults and
    // a warning in the log.
    Values missing = LoadTemplate<Values>("Missing");
    EXPECT_EQ(missing.number, 4);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "[Template] templates/Missing.json not found, defaults used"));

    Values broken = LoadTemplate<Values>("Broken");
    EXPECT_EQ(broken.number, 4);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "[Json] templates/Broken.json: not valid JSON, ignored"));
}

TEST_F(TemplateTest, AssetPathsCannotLeaveTheFolder) {
    Write("resources/RemoteConfig.json", "{}");
    fs::create_directories(dir / "resources");
    Write("resources/RemoteConfig.json", R"({"a":1})");
    // Callers pass the bare name; the resources folder and the .json ending are added for them.
    EXPECT_EQ(Assets::LoadResourceText("RemoteConfig"), std::optional<std::string>(R"({"a":1})"));
    LogCapture logs;
    EXPECT_FALSE(Assets::ReadText("../etc/passwd"));
    EXPECT_FALSE(Assets::ReadText("/etc/passwd"));
    // Both the climbing and the absolute path are refused for their form, so the result does not
    // depend on whether such a file exists.
    EXPECT_EQ(logs.Count("refused path outside the assets folder"), 2);
}

TEST(RandomTest, SeededSequencesRepeatAndRangesHoldBounds) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextU64(), b.NextU64());
    Random r(7);
    bool sawMin = false, sawMax = false;
    // With five possible values, 2000 draws make it practically certain that both ends turn up,
    // and the fixed seed makes each run the same.
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(-2, 3);
        EXPECT_GE(v, -2);
        // The integer range leaves out its upper bound, so 2 is the largest result. The float
        // range below may return its upper bound.
        EXPECT_LT(v, 3);
        sawMin |= v == -2;
        sawMax |= v == 2;
        float f = r.Range(1.5f, 2.5f);
        EXPECT_GE(f, 1.5f);
        EXPECT_LE(f, 2.5f);
    }
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(r.Range(5, 1), 5);
}

} // namespace
