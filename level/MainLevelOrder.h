#pragma once
// The main levels' order: a first-time list played once, then a list that
// repeats for ever. Each list comes from a text asset (names separated by
// line ends, blanks or tabs) or is set from a text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

class MainLevelOrder {
public:
    // A text file under assets/, by its path; empty means no asset.
    struct TextAsset {
        std::string path;
        bool IsSet() const { return !path.empty(); }
    };

    TextAsset _ftueLevelFile;
    TextAsset _levelFile;
    std::vector<std::string> _ftueLevelOrder;
    std::vector<std::string> _levelOrder;

    // Reads each list from its asset when the asset is set; an unset asset,
    // or one that cannot be read (logged), leaves its list as it was.
    void Initialize();
    // The asset's names; none (logged) when it cannot be read.
    static std::vector<std::string> GetAllLines(const TextAsset& asset);
    static std::vector<std::string> GetAllLines(std::string_view text);
    void SetFTUELevelOrder(std::string_view text) { _ftueLevelOrder = GetAllLines(text); }
    void SetLevelOrder(std::string_view text) { _levelOrder = GetAllLines(text); }
    int32_t GetTotalCount() const { return static_cast<int32_t>(_ftueLevelOrder.size() + _levelOrder.size()); }
    // The name for main level n: the first-time list's n-th (from 1), then the
    // looping list's round and round; empty for n below 1 or no lists.
    std::string GetLevelPrefabName(int32_t levelNumber) const;

    // Template form: {"_ftueLevelFile": "levels/order/...", "_levelFile": "..."}.
    void Read(eng::JsonReader& r);
};
