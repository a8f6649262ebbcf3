// The hot-case record stores its version, so at start-up the cloud copy
// replaces the device's only when it was saved more often.
#include <gtest/gtest.h>

#include <string>

#include "features/hot_case/GameHotCaseManager.h"
#include "features/hot_case/HotCaseData.h"
#include "tests/services/RecordsFixture.h"

namespace {

using recordstest::RecordsTest;

std::string Text(const std::string& states, int version) {
    return R"({"HotCaseLevelStates":)" + states + R"(,"Version":)" + std::to_string(version) +
           R"(,"FileName":"HotCaseData"})";
}

TEST_F(RecordsTest, TheCloudHotCaseRecordReplacesTheDevicesOnlyWhenNewer) {
    const std::string key = recordstest::CloudKey(HotCaseData::TypeFullName);
    struct Case {
        const char* name;
        std::string device;  // empty: none stored
        std::string cloud;
        std::string live;
    } cases[] = {
        {"cloud newer", Text(R"({"a":1})", 3), Text(R"({"a":2,"b":1})", 4), Text(R"({"a":2,"b":1})", 4)},
        {"cloud older", Text(R"({"a":1})", 3), Text(R"({"a":2})", 2), Text(R"({"a":1})", 3)},
        {"same version", Text(R"({"a":1})", 3), Text(R"({"a":2})", 3), Text(R"({"a":1})", 3)},
        {"a fresh install", "", Text(R"({"c":2})", 2), Text(R"({"c":2})", 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The upload that follows a taken record would land over the next case's cloud copy.
        ASSERT_TRUE(testsupport::StepUntil(*engine, [] { return !Store().UploadInFlight(); }));
        Vessant::PersonalDataManagement::PersonalDataManager::Reset();
        eng::Prefs::DeleteAll();
        if (!c.device.empty()) eng::Prefs::SetString("HotCaseData", c.device);
        cloud.SetStored(recordstest::CloudSet({{key, c.cloud}}));
        ASSERT_TRUE(Check());
        EXPECT_EQ(GameHotCaseManager::GetData().Serialize(), c.live);
        EXPECT_EQ(eng::Prefs::GetString("HotCaseData"), c.live);
    }
}

} // namespace
