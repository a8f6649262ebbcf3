#pragma once
// A building of a town: its requirement slots and the people in them, its
// models, and whether it stands and with which model. Rules the town page
// relies on live here: model lookup, rating, buildable models, when the
// slots are met and whether the bar's people could meet them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "town/BuildingData.h"
#include "town/BuildingModel.h"
#include "town/BuildingPersonReq.h"
#include "town/TownPersonData.h"

namespace eng {
class Collider;
}
class TownBurst;

class Building : public eng::Component {
public:
    // (building, shown): raised by SetBuildingActive.
    eng::Multicast<Building*, bool> ActiveChangedCallback;
    // (building, its build sequence): raised by AnimateBuild before it
    // returns, so the town can join its props to the sequence.
    eng::Multicast<Building*, eng::Sequence> AnimateBuildCallback;

    // Animation settings (template values).
    float BuildScaleDuration = 0.8f;
    float BuildOvershoot = 3.5f;
    float HighlightUpScale = 1.2f;
    float HighlightUpDuration = 0.2f;
    float HighlightDownScale = 0.9f;
    float HighlightDownDuration = 0.25f;
    float HighlightBackDuration = 0.15f;
    // The dust puff of a build; none is fine.
    eng::Ref<TownBurst> PuffEffect;

    const std::string& BuildingId() const { return _buildingId; }
    void SetBuildingId(std::string id) { _buildingId = std::move(id); }
    const std::string& BuildingName() const { return _buildingName; }
    void SetBuildingName(std::string name) { _buildingName = std::move(name); }
    int32_t BuildStep() const { return _buildStep; }
    void SetBuildStep(int32_t step) { _buildStep = step; }
    bool IsBuilt() const { return _isBuilt; }
    void SetIsBuilt(bool value) { _isBuilt = value; }
    const std::string& BuiltModelName() const { return _builtModelName; }
    void SetBuiltModelName(std::string name) { _builtModelName = std::move(name); }
    const std::vector<BuildingPersonReq>& PersonReqs() const { return _personReqs; }
    void SetPersonReqs(std::vector<BuildingPersonReq> reqs) { _personReqs = std::move(reqs); }
    // The live models, in model order.
    std::vector<BuildingModel*> Models() const;
    void SetModels(const std::vector<BuildingModel*>& models);

    // One entry per requirement: a list of another length (or none yet) is
    // replaced by empty people first.
    std::vector<TownPersonData>& PersonsData();
    // Out of range: ignored, with a warning.
    void SetPersonData(int index, const TownPersonData& person);

    // Built flag, model name and a copy of the slot people.
    void ReloadFromData(const BuildingData& data);
    // The slot list as stored (an empty list when it was never made).
    BuildingData ToData() const;

    // The model of that name ("default" for an empty name); else the one
    // named "default"; else null.
    BuildingModel* GetModel(std::string_view name) const;
    // Shows exactly the models named like the target: "default" for an empty
    // name or one no model has.
    void ActivateModelExclusive(std::string_view name);
    // 0 while not built; else the built model's stars (0 when it has no model).
    int32_t GetRating() const;
    int32_t GetMaxPossibleRating() const;
    // Models worth more than the current rating, in model order.
    std::vector<BuildingModel*> GetBuildableModels() const;

    // In slot order, each requirement whose slot is free or holds someone who does not fit.
    std::vector<BuildingPersonReq> GetUnfulfilledReqs();
    // In slot order, every requirement naming an occupation.
    std::vector<BuildingPersonReq> GetOccPersonReqs();
    // One non-empty, fitting person per requirement.
    bool IsPersonReqValid();
    bool IsPersonReqValid(const std::vector<TownPersonData>& persons) const;
    // Whether the bar's people could fill the unfulfilled requirements, tried
    // greedily: requirements by descending gender + 100 x occupation (stable),
    // each taking the first person of the bar who fits. It can answer false
    // where another assignment would work (a Doctor and a Male slot, a bar of
    // a male and a female doctor in that order); the town's dots and the
    // tutorial rely on exactly this answer.
    bool IsPersonReqSolvable(const std::vector<TownPersonData>& persons);

    // Shows or hides the building's object and raises ActiveChangedCallback.
    void SetBuildingActive(bool value);
    // The puff, then the built model grows from nothing to its size with a
    // strong overshoot.
    eng::Sequence AnimateBuild();
    // The shown model swells, dips and settles.
    eng::Sequence AnimateHighlight();
    void SetUpgradeIconsEnabled(bool value);

    // The building on the collider's object or up to 10 levels above it.
    static Building* GetFromCollider(const eng::Collider& collider);

private:
    std::string _buildingId;
    std::string _buildingName;
    int32_t _buildStep = 0;
    bool _isBuilt = false;
    std::string _builtModelName;
    std::vector<eng::Ref<BuildingModel>> _models;
    std::vector<BuildingPersonReq> _personReqs;
    std::vector<TownPersonData> _personsData;
    bool _personsDataMade = false;
};
