/*
 * Turns the end of a rewarded video into extra interstitial cooldown. The end event leads to a
 * lookup of the placement's seconds, which go to the game manager's interstitial manager. The
 * lookup list comes from the component's values or from configuration text, and a new text
 * replaces it whole or not at all.
 */
#include "services/IntCooldownExtender.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "services/IntAdManager.h"
#include "services/ManagerLinks.h"
#include "services/RVAdManager.h"

void IntCooldownExtender::Initialize() {
    RVAdManager::GlobalEndCallback += eng::Delegate<void(RVAdManager*)>::Method(this, &IntCooldownExtender::OnRVAdManagerEnd);
}

void IntCooldownExtender::OnRVAdManagerEnd(RVAdManager* manager) {
    if (!manager) return;
    const float seconds = GetExtendDuration(manager->CurrentPlacement());
    ManagerLinks::GameManager* gameManager = ManagerLinks::GetGameManager();
    // Without a game manager or an interstitial manager the extension is dropped. AddCooldown
    // ignores 0 and negative seconds, so they need no check here.
    if (IntAdManager* intAds = gameManager ? gameManager->GetIntAdManager() : nullptr) intAds->AddCooldown(seconds);
}

float IntCooldownExtender::GetExtendDuration(const std::string& placement) const {
    if (_rvExtendList.empty()) return 0;
    const RVExtendData* chosen = nullptr;
    for (const RVExtendData& d : _rvExtendList) {
        if (d.Placement == placement) {
            chosen = &d;
            break;
        }
    }
    // A record is empty only when its name is empty too. {"revive": 0} therefore counts as found
    // and gives 0, not the default's seconds.
    if (!chosen || chosen->IsEmpty()) {
        chosen = nullptr;
        for (const RVExtendData& d : _rvExtendList) {
            if (d.Placement == RVExtendDefName) {
                chosen = &d;
                break;
            }
        }
    }
    if (!chosen || chosen->IsEmpty()) return 0;
    return chosen->ExtendDuration;
}

// One bad value rejects the whole text: {"revive": 30.9, "default": 10} gives 30 and 10, but
// {"revive": "30", "default": 10} gives nullopt.
std::optional<std::vector<IntCooldownExtender::RVExtendData>> IntCooldownExtender::ParseRVExtendList(
    const std::string& text) {
    std::optional<eng::Json> j = eng::ParseJson(text, "rv_int_extend_data");
    if (!j || !j->is_object()) return std::nullopt;
    std::vector<RVExtendData> list;
    for (const auto& [placement, value] : j->items()) {
        if (!value.is_number()) return std::nullopt;
        // Whole seconds: a fraction is cut off; a value past the int range
        // does not fit one and makes the text unusable.
        const double seconds = std::trunc(value.get<double>());
        if (!std::isfinite(seconds) || seconds < std::numeric_limits<int32_t>::min() ||
            seconds > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        list.push_back({placement, static_cast<float>(seconds)});
    }
    return list;
}

void IntCooldownExtender::SetRVExtendData(const std::string& text) {
    // The test is for a parsed list, not a filled one: the text {} clears the list, and
    // GetExtendDuration then returns 0.
    if (auto list = ParseRVExtendList(text)) {
        _rvExtendList = std::move(*list);
    } else {
        eng::Log::Warning("[IntCooldownExtender] rv_int_extend_data is not an object of whole seconds by placement; "
                          "the list stays");
    }
}
