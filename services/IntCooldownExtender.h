#pragma once
// Lengthens the interstitial cooldown after a rewarded video, by an amount
// per rewarded placement ("default" for the others).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Json.h"

class RVAdManager;

class IntCooldownExtender : public eng::Component {
public:
    static constexpr const char* RVExtendDefName = "default";

    struct RVExtendData {
        std::string Placement;
        float ExtendDuration = 0;  // seconds
        bool IsEmpty() const { return Placement.empty() && ExtendDuration <= 0.001f; }
        void Read(eng::JsonReader& r) {
            r.Read("Placement", Placement);
            r.Read("ExtendDuration", ExtendDuration);
        }
    };

    struct Values {
        std::vector<RVExtendData> _rvExtendList;
        void Read(eng::JsonReader& r) { r.Read("_rvExtendList", _rvExtendList); }
    };
    void ApplyValues(const Values& values) { _rvExtendList = values._rvExtendList; }

    // Listens to the end of every rewarded video. Called once by the game
    // manager's start.
    void Initialize();
    void OnRVAdManagerEnd(RVAdManager* manager);
    // The placement's record, else the "default" one; 0 without either or
    // when the record found is empty.
    float GetExtendDuration(const std::string& placement) const;
    // Replaces the list from configuration text: a JSON object of placement
    // to whole seconds, e.g. {"revive": 30, "default": 10}. Anything else is
    // logged and the list stays.
    void SetRVExtendData(const std::string& text);
    static std::optional<std::vector<RVExtendData>> ParseRVExtendList(const std::string& text);

    const std::vector<RVExtendData>& RVExtendList() const { return _rvExtendList; }

private:
    std::vector<RVExtendData> _rvExtendList;
};
