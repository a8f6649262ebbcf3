/*
 * Gives progression its player record: the store installed by SetPersonalData or, failing that, an
 * adapter that forwards to the personal-data manager.
 */
#include "level/MainLevelLinks.h"

#include "services/PersonalData.h"
#include "services/PersonalDataManager.h"

namespace {

using Vessant::PersonalDataManagement::PersonalData;
using Vessant::PersonalDataManagement::PersonalDataManager;

// The core record of the personal-data store.
class CoreRecord final : public IPersonalDataLevelNumber {
public:
    int32_t GetLevelNumber() override { return PersonalDataManager::Instance().GetPersonalData<PersonalData>().LevelNumber; }
    void SetLevelNumber(int32_t levelNumber) override {
        PersonalDataManager::Instance().GetPersonalData<PersonalData>().LevelNumber = levelNumber;
    }
    bool SavePersonalData() override { return PersonalDataManager::Instance().SavePersonalData<PersonalData>(); }
};

// A function-local static is built on first use, so a store can be installed even during another
// file's static initialisation.
std::shared_ptr<IPersonalDataLevelNumber>& Installed() {
    static std::shared_ptr<IPersonalDataLevelNumber> store;
    return store;
}

} // namespace

void MainLevelLinks::SetPersonalData(std::shared_ptr<IPersonalDataLevelNumber> store) {
    Installed() = std::move(store);
}

IPersonalDataLevelNumber& MainLevelLinks::PersonalData() {
    // Checked on each call, so a newly installed store takes effect at once; a reference obtained
    // earlier still means the previous one.
    if (Installed()) return *Installed();
    static CoreRecord core;
    return core;
}
