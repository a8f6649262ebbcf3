#pragma once
// The spin wheel: its slots in wheel order (a slot's index is its place on
// the wheel) and the weighted pick. A slot's JSON is
//     {"name":"CoinSmall","type":"Coin","qty":50,"weight":17}
// with the type spelled as a GameItemType member; a slot whose type is
// missing or unknown has no reward, and the rest of it is still read.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameItem.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"

class SpinRewardElement {
public:
    std::string Name;
    std::optional<GameItem> Reward;
    float Weight = 0;

    SpinRewardElement() = default;
    SpinRewardElement(std::string name, std::optional<GameItem> reward, float weight)
        : Name(std::move(name)), Reward(std::move(reward)), Weight(weight) {}

    // False when a member was unusable (logged with `context`).
    bool ReadJson(const eng::Json& j, const std::string& context);
    // A slot without reward writes the type "None" and the amount 0.
    eng::Json ToJSON() const;
    std::string Serialize() const { return eng::ToJsonText(ToJSON()); }

    bool operator==(const SpinRewardElement&) const = default;
};

class SpinRewardData {
public:
    std::vector<SpinRewardElement> Elements;

    // A JSON array of slots; an array with at least one slot replaces the
    // wheel, anything else (an empty array, not an array) leaves it. False
    // when the wheel was left or a slot was not read whole.
    bool Deserialize(const std::string& text, const std::string& context = "SpinRewardData");
    std::string Serialize() const;

    // The weighted pick: r uniform in [0, total weight], the first slot whose
    // running sum reaches r. Slots of weight 0 or less never win (not even
    // when r is 0), and when the float sums fall short of r the last slot
    // that can win is taken. (-1, no slot) when no slot can win.
    std::pair<int32_t, SpinRewardElement> GetRandomElement(eng::Random& random = eng::Random::Shared()) const;
};

// A GameItemType member by its name ("Coin"); nullopt for anything else.
std::optional<GameItemType> ParseGameItemType(const std::string& name);
std::string GameItemTypeName(GameItemType type);
