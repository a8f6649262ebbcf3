/*
 * Holds a building's state and answers the questions asked about it. The slot people run parallel
 * to the requirements by index, so the non-const queries go through PersonsData(), which first
 * brings the list to the right length. Ratings and the build animation find the built model by its
 * stored name through GetModel(). Setting that name changes no visuals: ActivateModelExclusive()
 * does the showing.
 */
#include "town/Building.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Collider.h"
#include "engine/tween/Tweens.h"
#include "town/TownBurst.h"

// Skips references that no longer resolve, so an index here need not match one in _models.
std::vector<BuildingModel*> Building::Models() const {
    std::vector<BuildingModel*> out;
    for (const auto& m : _models)
        if (BuildingModel* model = m.Get()) out.push_back(model);
    return out;
}

void Building::SetModels(const std::vector<BuildingModel*>& models) {
    _models.assign(models.begin(), models.end());
}

// A length mismatch drops everyone, not just the surplus: two stored people against three
// requirements become three empty slots. Set the requirements before filling slots.
std::vector<TownPersonData>& Building::PersonsData() {
    if (!_personsDataMade || _personsData.size() != _personReqs.size()) {
        _personsData.assign(_personReqs.size(), TownPersonData::NewEmpty());
        _personsDataMade = true;
    }
    return _personsData;
}

void Building::SetPersonData(int index, const TownPersonData& person) {
    std::vector<TownPersonData>& persons = PersonsData();
    if (index < 0 || index >= static_cast<int>(persons.size())) {
        eng::Log::Warning("[Building] " + _buildingId + ": no slot " + std::to_string(index));
        return;
    }
    persons[static_cast<size_t>(index)] = person;
}

void Building::ReloadFromData(const BuildingData& data) {
    _isBuilt = data.IsBuilt;
    _builtModelName = data.BuiltModelName;
    // Taken at whatever length it has; the next PersonsData() call checks it against the
    // requirements.
    _personsData = data.PersonsData;
    _personsDataMade = true;
}

BuildingData Building::ToData() const {
    return BuildingData(_buildingId, _isBuilt, _builtModelName,
                        _personsDataMade ? _personsData : std::vector<TownPersonData>{});
}

BuildingModel* Building::GetModel(std::string_view name) const {
    const std::string_view target = name.empty() ? BuildingModel::DefaultModelName : name;
    std::vector<BuildingModel*> models = Models();
    for (BuildingModel* m : models)
        if (m->ModelName() == target) return m;
    // A stored name that no model carries ends up here, so it still yields a model to rate and
    // animate.
    for (BuildingModel* m : models)
        if (m->ModelName() == BuildingModel::DefaultModelName) return m;
    return nullptr;
}

void Building::ActivateModelExclusive(std::string_view name) {
    std::vector<BuildingModel*> models = Models();
    std::string_view target = BuildingModel::DefaultModelName;
    if (!name.empty() && std::any_of(models.begin(), models.end(), [&](BuildingModel* m) { return m->ModelName() == name; }))
        target = name;
    // Models sharing the target name are all shown. If the target falls back to the default and no
    // model has that name, all are hidden.
    for (BuildingModel* m : models) m->SetModelActive(m->ModelName() == target);
}

int32_t Building::GetRating() const {
    if (!_isBuilt) return 0;
    BuildingModel* model = GetModel(_builtModelName);
    return model ? model->TownRating() : 0;
}

int32_t Building::GetMaxPossibleRating() const {
    int32_t best = 0;
    for (BuildingModel* m : Models()) best = std::max(best, m->TownRating());
    return best;
}

// The comparison is strict: at rating 2, models worth 1, 2 and 3 leave only the last. An unbuilt
// building counts as 0, so a model worth 0 is not offered.
std::vector<BuildingModel*> Building::GetBuildableModels() const {
    const int32_t current = GetRating();
    std::vector<BuildingModel*> out;
    for (BuildingModel* m : Models())
        if (m->TownRating() > current) out.push_back(m);
    return out;
}

std::vector<BuildingPersonReq> Building::GetUnfulfilledReqs() {
    const std::vector<TownPersonData>& persons = PersonsData();
    std::vector<BuildingPersonReq> out;
    for (size_t i = 0; i < _personReqs.size(); ++i)
        if (persons[i].IsEmpty() || !persons[i].IsReqValid(_personReqs[i])) out.push_back(_personReqs[i]);
    return out;
}

std::vector<BuildingPersonReq> Building::GetOccPersonReqs() {
    PersonsData();
    std::vector<BuildingPersonReq> out;
    for (const BuildingPersonReq& req : _personReqs)
        if (req.Occupation() != ::Occupation::None) out.push_back(req);
    return out;
}

bool Building::IsPersonReqValid() { return IsPersonReqValid(PersonsData()); }

bool Building::IsPersonReqValid(const std::vector<TownPersonData>& persons) const {
    // Guards the indexing below. With no requirements, an empty list passes.
    if (persons.size() != _personReqs.size()) return false;
    for (size_t i = 0; i < persons.size(); ++i)
        if (persons[i].IsEmpty() || !persons[i].IsReqValid(_personReqs[i])) return false;
    return true;
}

bool Building::IsPersonReqSolvable(const std::vector<TownPersonData>& persons) {
    std::vector<BuildingPersonReq> reqs = GetUnfulfilledReqs();
    // Equal keys keep their slot order, which keeps the greedy answer repeatable.
    std::stable_sort(reqs.begin(), reqs.end(), [](const BuildingPersonReq& a, const BuildingPersonReq& b) {
        return a.SortKey() > b.SortKey();
    });
    // Works on a copy, since matched people are erased. One doctor cannot serve two Doctor slots:
    // the second search finds nobody and the answer is false.
    std::vector<TownPersonData> bar = persons;
    for (const BuildingPersonReq& req : reqs) {
        auto it = std::find_if(bar.begin(), bar.end(), [&](const TownPersonData& p) { return p.IsReqValid(req); });
        if (it == bar.end()) return false;
        bar.erase(it);
    }
    return true;
}

void Building::SetBuildingActive(bool value) {
    gameObject().SetActive(value);
    // Raised after the switch, so listeners find the object already in its new state.
    ActiveChangedCallback.Invoke(this, value);
}

eng::Sequence Building::AnimateBuild() {
    eng::Sequence s = eng::Sequence::Create(this);
    if (TownBurst* puff = PuffEffect.Get()) s.AppendCallback(puff, [puff] { puff->Play(); });
    if (BuildingModel* model = GetModel(_builtModelName)) {
        eng::Transform* t = model->ModelTransform();
        const eng::Vec3 size = model->RestScale();
        // Shrinks at once, before the sequence plays. The end size comes from RestScale(), not the
        // current scale, so interrupting another scale animation cannot alter it.
        t->SetLocalScale(eng::Vec3{});
        s.Append(eng::tween::Scale(t, size, BuildScaleDuration).SetEase(eng::Ease::OutBack, BuildOvershoot));
    }
    AnimateBuildCallback.Invoke(this, s);
    return s;
}

eng::Sequence Building::AnimateHighlight() {
    eng::Sequence s = eng::Sequence::Create(this);
    BuildingModel* shown = nullptr;
    for (BuildingModel* m : Models())
        if (m->IsModelActive()) shown = m;
    // With no model shown, the caller gets an empty sequence.
    if (!shown) return s;
    eng::Transform* t = shown->ModelTransform();
    const eng::Vec3 rest = shown->RestScale();
    // Each step scales the rest size, not the previous step: a rest of 1 goes to 1.2, 0.9 and back
    // to 1, in 0.6 seconds with the default durations.
    s.Append(eng::tween::Scale(t, rest * HighlightUpScale, HighlightUpDuration).SetEase(eng::Ease::OutSine));
    s.Append(eng::tween::Scale(t, rest * HighlightDownScale, HighlightDownDuration).SetEase(eng::Ease::InSine));
    s.Append(eng::tween::Scale(t, rest, HighlightBackDuration).SetEase(eng::Ease::OutSine));
    return s;
}

void Building::SetUpgradeIconsEnabled(bool value) {
    for (BuildingModel* m : Models()) m->SetUpgradeIconEnabled(value);
}

Building* Building::GetFromCollider(const eng::Collider& collider) {
    return collider.gameObject().GetComponentInParent<Building>(true, 10);
}
