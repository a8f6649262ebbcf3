#include "level/MainLevelLinks.h"

#include <utility>

#include "engine/core/Log.h"

namespace {

// Stands in for the core record until the personal-data store is installed.
class MemoryRecord final : public IPersonalDataLevelNumber {
public:
    int32_t GetLevelNumber() override {
        Warn();
        return levelNumber_;
    }
    void SetLevelNumber(int32_t levelNumber) override {
        Warn();
        levelNumber_ = levelNumber;
    }
    bool SavePersonalData() override {
        Warn();
        return false;
    }

private:
    void Warn() {
        if (std::exchange(warned_, true)) return;
        eng::Log::Warning("[MainLevelLinks] no personal-data store is installed: the level number is kept in memory");
    }
    int32_t levelNumber_ = 1;
    bool warned_ = false;
};

std::shared_ptr<IPersonalDataLevelNumber>& Installed() {
    static std::shared_ptr<IPersonalDataLevelNumber> store;
    return store;
}

} // namespace

void MainLevelLinks::SetPersonalData(std::shared_ptr<IPersonalDataLevelNumber> store) {
    Installed() = std::move(store);
}

IPersonalDataLevelNumber& MainLevelLinks::PersonalData() {
    if (Installed()) return *Installed();
    static MemoryRecord memory;
    return memory;
}
