/*
 * Turns the wheel's slots to and from JSON text and draws one of them by weight. Deserialize lets
 * every slot read itself into a fresh list and swaps that list in at the end, so a half-read wheel
 * is never in Elements. Damage inside a slot costs what could not be read, not the slot itself,
 * because a slot's place in the list is its place on the wheel. GetRandomElement looks only at the
 * weights, so a slot without a reward can still be drawn.
 */
#include "features/spin/SpinRewardData.h"

#include <array>
#include <cmath>

#include "core/SdkAnalyticClient.h"
#include "engine/core/Log.h"

namespace {

// ParseGameItemType knows just the types listed here: one that is missing reads as unknown, and
// its slot loses the reward.
constexpr std::array kItemTypes = {
    GameItemType::None,   GameItemType::Coin,  GameItemType::Hammer,
    GameItemType::Hint,   GameItemType::Shield, GameItemType::DailyChallengePass,
    GameItemType::DailyChallengePassSingle, GameItemType::PiggyBankCoin, GameItemType::Trophy,
    GameItemType::NoAds,  GameItemType::Ads,
};

} // namespace

std::string GameItemTypeName(GameItemType type) { return SdkAnalyticClient::TypeName(type); }

std::optional<GameItemType> ParseGameItemType(const std::string& name) {
    for (GameItemType t : kItemTypes)
        if (GameItemTypeName(t) == name) return t;
    return std::nullopt;
}

bool SpinRewardElement::ReadJson(const eng::Json& j, const std::string& context) {
    if (!j.is_object()) {
        eng::Log::Warning("[SpinRewardData] " + context + ": a slot is not a JSON object");
        return false;
    }
    bool clean = true;
    eng::JsonReader r(j, context);
    if (r.Has("name") && !r.Read("name", Name)) clean = false;
    std::string typeName;
    int32_t qty = 0;
    const bool hasType = r.Has("type") && r.Read("type", typeName);
    std::optional<GameItemType> type = hasType ? ParseGameItemType(typeName) : std::nullopt;
    if (!type) {
        eng::Log::Warning("[SpinRewardData] " + context + ": slot \"" + Name + "\" has no item type" +
                          (hasType ? " named \"" + typeName + "\"" : std::string()) + ", so no reward");
        Reward.reset();
        clean = false;
    } else {
        if (r.Has("qty") && !r.Read("qty", qty)) clean = false;
        Reward = GameItem(*type, qty);
    }
    // Without a weight the slot keeps 0 and cannot win. A NaN or infinite weight is refused, since
    // one would spoil the sum over all slots; a negative one is kept and skipped by the pick.
    if (r.Has("weight")) {
        float w = 0;
        if (!r.Read("weight", w) || !std::isfinite(w)) {
            clean = false;
        } else {
            if (w < 0)
                eng::Log::Warning("[SpinRewardData] " + context + ": slot \"" + Name + "\" weighs " +
                                  std::to_string(w) + ", so it never wins");
            Weight = w;
        }
    }
    return clean;
}

eng::Json SpinRewardElement::ToJSON() const {
    eng::Json j = eng::Json::object();
    j["name"] = Name;
    j["type"] = GameItemTypeName(Reward ? Reward->ItemType : GameItemType::None);
    j["qty"] = Reward ? Reward->IntValue : 0;
    // Whole weights stay whole, so the wheel's text reads back as it was given.
    if (std::trunc(Weight) == Weight && std::fabs(Weight) < 1e9f) j["weight"] = static_cast<int64_t>(Weight);
    else j["weight"] = Weight;
    return j;
}

bool SpinRewardData::Deserialize(const std::string& text, const std::string& context) {
    std::optional<eng::Json> j = eng::ParseJson(text, context);
    if (!j) return false;
    if (!j->is_array() || j->empty()) {
        eng::Log::Warning("[SpinRewardData] " + context + ": " + (j->is_array() ? "no slots" : "not a JSON array") +
                          ", the wheel is kept");
        return false;
    }
    bool clean = true;
    std::vector<SpinRewardElement> read;
    for (size_t i = 0; i < j->size(); ++i) {
        SpinRewardElement e;
        // ReadJson stands left of && so that it still runs for the slots after a bad one.
        clean = e.ReadJson((*j)[i], context + "[" + std::to_string(i) + "]") && clean;
        read.push_back(std::move(e));
    }
    Elements = std::move(read);
    return clean;
}

std::string SpinRewardData::Serialize() const {
    eng::Json j = eng::Json::array();
    for (const auto& e : Elements) j.push_back(e.ToJSON());
    return eng::ToJsonText(j);
}

std::pair<int32_t, SpinRewardElement> SpinRewardData::GetRandomElement(eng::Random& random) const {
    double total = 0;
    int32_t lastWinner = -1;
    for (size_t i = 0; i < Elements.size(); ++i)
        if (Elements[i].Weight > 0) {
            total += Elements[i].Weight;
            lastWinner = static_cast<int32_t>(i);
        }
    if (lastWinner < 0) {
        eng::Log::Error("[SpinRewardData] no slot of the wheel can win (" + std::to_string(Elements.size()) +
                        " slots, none weighs above 0)");
        return {-1, SpinRewardElement()};
    }
    // With weights 17, 0 and 3 the total is 20: r = 17 stops at slot 0, r = 17.5 passes it and
    // stops at slot 2, where the sum is 20.
    const double r = random.Range(0.f, static_cast<float>(total));
    double sum = 0;
    for (size_t i = 0; i < Elements.size(); ++i) {
        // Has to match the test in the summing loop. Without it a leading slot of weight 0 would
        // win at r = 0.
        if (!(Elements[i].Weight > 0)) continue;
        sum += Elements[i].Weight;
        if (sum >= r) return {static_cast<int32_t>(i), Elements[i]};
    }
    // Rounding the total to float can lift it above the double sum, so r may lie past the last
    // sum.
    return {lastWinner, Elements[static_cast<size_t>(lastWinner)]};
}
