#pragma once
// The hot cases' stored record "HotCaseData": the state of every case by its
// level id; an id that is not in the map is Locked. Its text holds the
// members under their own names: {"HotCaseLevelStates":{"<id>":<state>,...},
// "Version":<n>,"FileName":"HotCaseData"}, the ids in the order they were
// first set.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/BasePersonalData.h"
#include "features/hot_case/HotCaseLevelState.h"

class HotCaseData : public BasePersonalData {
public:
    static constexpr std::string_view TypeFullName = "HotCaseData";
    static constexpr const char* Key = "HotCaseData";

    // Level id to state, in the order the ids were first set.
    using LevelStates = std::vector<std::pair<std::string, HotCaseLevelState>>;
    LevelStates HotCaseLevelStates;

    std::string FileName() const override { return Key; }
    std::string Serialize() const override;
    // "FileName" is ignored. The map is read whole or not at all: an entry
    // whose state is no state is left out (that case reads Locked) and the
    // text counts as not read whole, so the store keeps it aside.
    bool Deserialize(const std::string& text) override;

    // Locked when absent.
    HotCaseLevelState GetLevelState(std::string_view levelId) const;
    // Sets the entry and saves this record through the personal-data store.
    void SetLevelState(const std::string& levelId, HotCaseLevelState state);
};
