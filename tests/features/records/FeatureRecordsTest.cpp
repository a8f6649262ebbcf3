// The five feature records as the personal-data store sees them: their keys,
// cloud type names and texts, and how the cloud copy treats the records that
// store a version and the two that store none.
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "core/PersonalDataTypes.h"
#include "features/daily_challenge/DailyChallengePersonalData.h"
#include "features/energy/EnergyPersonalData.h"
#include "features/piggy_bank/PiggyBankPersonalData.h"
#include "features/spin/SpinPersonalData.h"
#include "features/story/StoryPersonalData.h"
#include "tests/services/RecordsFixture.h"

namespace {

using recordstest::PersonalDataManager;

// Adds nothing to the shared records fixture, so cloud, engine, Check() and Store() below all come
// from the base. It only gives these cases a suite name of their own.
class FeatureCloudTest : public recordstest::RecordsTest {};

constexpr const char* kSuffix = ", Casetown, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Runs without a fixture, so the five types must already be registered when the test body starts.
// The fresh text pins the field order as well as the defaults, because the whole string is
// compared.
TEST(FeatureRecordsTest, EachRecordRegistersWithItsKeyAndCloudTypeName) {
    struct Case {
        std::type_index type;
        std::string key, shortName, fresh;
    };
    const std::vector<Case> cases = {
        {typeid(DailyChallengePersonalData), "DailyChallenge", "DailyChallengePersonalData",
         R"({"month_progresses":[],"version":1})"},
        {typeid(EnergyPersonalData), "Energy", "EnergyPersonalData",
         R"({"version":1,"curr_energy":0,"refill_start_epoch":0,"eternal_start_epoch":0,"eternal_duration":0})"},
        {typeid(StoryPersonalData), "Story", "StoryPersonalData", R"({"version":1,"completed_ids":[],"attempt_map":{}})"},
        {typeid(SpinPersonalData), "Spin.dat", "SpinPersonalData",
         R"({"number":0,"current":0,"start_epoch":0,"claim_epoch":0})"},
        {typeid(PiggyBankPersonalData), "PiggyBank.dat", "PiggyBankPersonalData",
         R"({"number":0,"current":0,"start_epoch":0,"claim_epoch":0})"},
    };
    for (const auto& c : cases) {
        const PersonalDataTypes::Info* info = PersonalDataTypes::Find(c.type);
        // Stops the test on a missing type, since the next lines dereference info.
        ASSERT_NE(info, nullptr) << c.key;
        EXPECT_EQ(info->fullName, c.shortName);  // no namespace: the full name is the short one
        EXPECT_EQ(info->shortName, c.shortName);
        EXPECT_EQ(info->cloudKey, c.shortName + kSuffix);
        auto record = info->make();
        EXPECT_EQ(record->FileName(), c.key);
        // Holds for the spin and the piggy bank too: their text has no version field, yet the
        // record in memory still says 1.
        EXPECT_EQ(record->Version, 1);
        EXPECT_EQ(record->Serialize(), c.fresh) << c.key;
    }
}

// Stored on the device, then a cloud set where every record is further on.
TEST_F(FeatureCloudTest, ACloudCopyReplacesTheVersionedRecordsButNotTheSpinOrThePiggyBank) {
    // Energy goes from version 3 to 8, so the cloud copy wins. The spin and piggy bank texts give
    // no version to compare, so the device copy has to stay even where the cloud is further on,
    // such as cycle 9 against cycle 2.
    const std::string localEnergy =
        R"({"version":3,"curr_energy":2,"refill_start_epoch":100,"eternal_start_epoch":0,"eternal_duration":0})";
    const std::string cloudEnergy =
        R"({"version":8,"curr_energy":5,"refill_start_epoch":900,"eternal_start_epoch":0,"eternal_duration":0})";
    const std::string localSpin = R"({"number":2,"current":1,"start_epoch":50,"claim_epoch":0})";
    const std::string cloudSpin = R"({"number":9,"current":2,"start_epoch":70,"claim_epoch":0})";
    const std::string localPiggy = R"({"number":1,"current":120,"start_epoch":50,"claim_epoch":0})";
    const std::string cloudPiggy = R"({"number":4,"current":540,"start_epoch":80,"claim_epoch":0})";
    struct Case {
        const char* name;
        bool storedLocally;
        std::string energy, spin, piggy;  // live after the check
    };
    const std::vector<Case> cases = {
        {"a device with its own records", true, cloudEnergy, localSpin, localPiggy},
        {"a fresh install takes them all", false, cloudEnergy, cloudSpin, cloudPiggy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the live records and the saved text are cleared, otherwise the fresh install case
        // would still see the records of the case before it.
        PersonalDataManager::Reset();
        eng::Prefs::DeleteAll();
        if (c.storedLocally) {
            eng::Prefs::SetString(EnergyPersonalData::Key, localEnergy);
            eng::Prefs::SetString(SpinPersonalData::Key, localSpin);
            eng::Prefs::SetString(PiggyBankPersonalData::Key, localPiggy);
        }
        // The cloud set is keyed by type name plus suffix, not by the device keys such as
        // "Spin.dat".
        cloud.SetStored(recordstest::CloudSet({{std::string("EnergyPersonalData") + kSuffix, cloudEnergy},
                                               {std::string("SpinPersonalData") + kSuffix, cloudSpin},
                                               {std::string("PiggyBankPersonalData") + kSuffix, cloudPiggy}}));
        ASSERT_TRUE(Check());
        // Comparing the full text also pins the version: the energy record taken from the cloud
        // must still read 8 after the check.
        EXPECT_EQ(Store().GetPersonalData<EnergyPersonalData>().Serialize(), c.energy);
        EXPECT_EQ(Store().GetPersonalData<SpinPersonalData>().Serialize(), c.spin);
        EXPECT_EQ(Store().GetPersonalData<PiggyBankPersonalData>().Serialize(), c.piggy);
        // The check uploads what it took: let that land before the next case sets the cloud.
        testsupport::StepUntil(*engine, [&] { return !Store().UploadInFlight(); }, 3 * CASETOWN_SLOWDOWN);
    }
}

} // namespace
