/*
 * Holds a town's lots, buildings and props together and keeps what is shown in line with what is
 * built. ReloadFromData brings in saved progress, Initialize then sets the visibility of all parts
 * and starts listening to the buildings, and from there the two callbacks bring in the props as
 * buildings appear. The remaining queries are worked out afresh from the buildings' current state,
 * so nothing has to be invalidated when one is built.
 */
#include "town/Town.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/ui/Canvas.h"
#include "town/Building.h"
#include "town/BuildingExtraProp.h"
#include "town/TownBillboard.h"
#include "town/TownFireworkSpawner.h"
#include "town/TownLot.h"

namespace {

// Turns stored references into plain pointers in the same order, leaving out objects that are
// gone. The result is a snapshot, so fetch it again instead of keeping it.
template <class T>
std::vector<T*> Live(const std::vector<eng::Ref<T>>& refs) {
    std::vector<T*> out;
    for (const auto& r : refs)
        if (T* t = r.Get()) out.push_back(t);
    return out;
}

// Limits a counter to 0 through the largest int32_t. Callers add in 64 bits, so the sum cannot
// overflow before it gets here: 5 plus -8 becomes 0, and the maximum plus 1 stays at the maximum.
int32_t AtLeastZero(int64_t n) {
    return static_cast<int32_t>(std::clamp<int64_t>(n, 0, std::numeric_limits<int32_t>::max()));
}

} // namespace

void Town::SetTextures(std::string background, std::string ray) {
    _backgroundTexture = std::move(background);
    _rayTexture = std::move(ray);
}

TownFireworkSpawner* Town::FireworkSpawner() const { return _fireworkSpawner.Get(); }
void Town::SetFireworkSpawner(TownFireworkSpawner* spawner) { _fireworkSpawner = spawner; }

std::vector<TownLot*> Town::Lots() const { return Live(_lots); }
std::vector<Building*> Town::Buildings() const { return Live(_buildings); }
std::vector<BuildingExtraProp*> Town::ExtraProps() const { return Live(_extraProps); }

// Replaces the lists only. Initialize has to run afterwards, or new buildings are not listened to
// and the parts' visibility is not updated.
void Town::SetParts(const std::vector<TownLot*>& lots, const std::vector<Building*>& buildings,
                    const std::vector<BuildingExtraProp*>& props) {
    _lots.assign(lots.begin(), lots.end());
    _buildings.assign(buildings.begin(), buildings.end());
    _extraProps.assign(props.begin(), props.end());
}

int32_t Town::AddBirthCount(int32_t n) { return _birthCount = AtLeastZero(int64_t{_birthCount} + n); }
int32_t Town::SetBirthCount(int32_t n) { return _birthCount = AtLeastZero(n); }
int32_t Town::AddCoinSpent(int32_t n) { return _coinSpent = AtLeastZero(int64_t{_coinSpent} + n); }
int32_t Town::SetCoinSpent(int32_t n) { return _coinSpent = AtLeastZero(n); }

// Reads the built state throughout, so saved progress must be loaded before this is called.
void Town::Initialize() {
    for (TownLot* lot : Lots()) {
        Building* building = lot->GetBuilding();
        // A lot shows while its building is still to be built; a lot with no building stays shown.
        lot->SetLotActive(!building || !building->IsBuilt());
        lot->SetNotifIconEnabled(false);
    }
    for (Building* building : Buildings()) {
        building->SetBuildingActive(building->IsBuilt());
        building->ActivateModelExclusive(building->BuiltModelName());
    }
    for (BuildingExtraProp* prop : ExtraProps()) prop->SetPropActive(prop->IsBuildingReqsFulfilled());
    // The old connections are dropped first, so calling Initialize again does not make the
    // handlers run twice for one event.
    for (eng::Connection& c : _buildingConnections) c.Disconnect();
    _buildingConnections.clear();
    for (Building* building : Buildings()) {
        _buildingConnections.push_back(building->ActiveChangedCallback.Add(
            eng::Delegate<void(Building*, bool)>::Method(this, &Town::OnBuildingActiveChanged)));
        _buildingConnections.push_back(building->AnimateBuildCallback.Add(
            eng::Delegate<void(Building*, eng::Sequence)>::Method(this, &Town::OnBuildingAnimateBuild)));
    }
}

void Town::OnBuildingAnimateBuild(Building* building, eng::Sequence sequence) {
    // Measured once before any prop joins, so each prop grows for as long as the building's own
    // animation lasts.
    const float duration = sequence.Duration(false);
    // A prop already shown is left out, as AnimateShow would shrink it to nothing and grow it
    // again. The building must already count as built when this is raised, otherwise its props are
    // passed over.
    for (BuildingExtraProp* prop : ExtraProps())
        if (!prop->IsPropActive() && prop->IsAffectedByBuilding(building) && prop->IsBuildingReqsFulfilled())
            sequence.Join(prop->AnimateShow(duration));
}

eng::Sequence Town::AnimateHighlightBuildings(std::function<void()> onHighlightStart) {
    eng::Sequence s = eng::Sequence::Create(this);
    float at = 0;
    for (Building* building : Buildings()) {
        eng::Sequence one = building->AnimateHighlight();
        // Attached to every building's part, so the callback runs once per building and not once
        // for the whole sequence.
        if (onHighlightStart) one.OnStart(this, onHighlightStart);
        // Starts are spaced by the delay whatever each highlight's length, so they may overlap:
        // with a delay of 0.2, three buildings start at 0, 0.2 and 0.4.
        s.Insert(at, one);
        at += _highlightDelay;
    }
    return s;
}

void Town::SetViewCamera(eng::Camera* camera) {
    gameObject().Walk([camera](eng::GameObject& go) {
        if (auto* canvas = go.GetComponent<eng::Canvas>()) canvas->SetWorldCamera(eng::CanvasCamera::Of(camera));
        if (auto* billboard = go.GetComponent<TownBillboard>()) billboard->_camera = camera;
    });
}

void Town::OnBuildingActiveChanged(Building* building, bool shown) {
    // Hiding a building changes no props; they are worked out again only when one is shown.
    if (!shown) return;
    for (BuildingExtraProp* prop : ExtraProps())
        if (prop->IsAffectedByBuilding(building)) prop->SetPropActive(prop->IsBuildingReqsFulfilled());
}

// Records are matched by building id. A building without a record keeps its present state, and a
// record whose id matches no building is ignored. Lots and props are not refreshed here;
// Initialize does that.
void Town::ReloadFromData(const TownData& townData) {
    SetBirthCount(townData.BirthCount);
    SetCoinSpent(townData.CoinSpent);
    for (Building* building : Buildings())
        if (const BuildingData* data = townData.GetBuildingData(building->BuildingId()))
            building->ReloadFromData(*data);
}

TownData Town::ToData() const {
    std::vector<BuildingData> buildings;
    for (Building* building : Buildings()) buildings.push_back(building->ToData());
    return TownData(_townId, std::move(buildings), _birthCount, _coinSpent);
}

int Town::GetBuiltCount() const {
    std::vector<Building*> buildings = Buildings();
    return static_cast<int>(std::count_if(buildings.begin(), buildings.end(), [](Building* b) { return b->IsBuilt(); }));
}

float Town::GetBuiltPct() const {
    // The zero check avoids dividing by zero in a town without buildings. Three built out of four
    // give 0.75.
    const size_t count = Buildings().size();
    return count == 0 ? 0.f : static_cast<float>(GetBuiltCount()) / static_cast<float>(count);
}

// With no buildings this is true (0 >= 0), although GetBuiltPct gives 0.
bool Town::IsBuildingCompleted() const { return GetBuiltCount() >= static_cast<int>(Buildings().size()); }

bool Town::HasLot(const TownLot* lot) const {
    std::vector<TownLot*> lots = Lots();
    return lot && std::find(lots.begin(), lots.end(), lot) != lots.end();
}

// Unlike the overload above, this compares building ids and not lot pointers, so a different lot
// object whose building has the same id matches. The index counts within Lots(), and is -1 when
// nothing matches.
bool Town::HasLot(const TownLot* lot, int& index) const {
    index = -1;
    const Building* wanted = lot ? lot->GetBuilding() : nullptr;
    if (!wanted) return false;
    std::vector<TownLot*> lots = Lots();
    for (size_t i = 0; i < lots.size(); ++i) {
        const Building* b = lots[i]->GetBuilding();
        if (b && b->BuildingId() == wanted->BuildingId()) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

TownLot* Town::GetTownLot(const Building* building) const {
    // Without the null check, a null argument would match the first lot that has no building.
    for (TownLot* lot : Lots())
        if (building && lot->GetBuilding() == building) return lot;
    return nullptr;
}

std::vector<TownLot*> Town::GetBuildableTownLots() const {
    std::vector<TownLot*> out;
    for (TownLot* lot : Lots())
        if (Building* b = lot->GetBuilding(); b && !b->IsBuilt()) out.push_back(lot);
    return out;
}

bool Town::HasBuilding(const Building* building) const {
    std::vector<Building*> buildings = Buildings();
    return building && std::find(buildings.begin(), buildings.end(), building) != buildings.end();
}

Building* Town::GetBuilding(std::string_view buildingId) const {
    for (Building* b : Buildings())
        if (b->BuildingId() == buildingId) return b;
    return nullptr;
}

// The map is ordered by step, which GetCurrentBuildStep relies on to find the largest step and to
// go through them in ascending order.
std::map<int32_t, std::vector<Building*>> Town::GetBuildingStepMap() const {
    std::map<int32_t, std::vector<Building*>> map;
    for (Building* b : Buildings()) map[b->BuildStep()].push_back(b);
    return map;
}

// Gives the lowest step that still has an unbuilt building, except that the largest step is never
// returned: once only that one is left, there is no limit. With steps 0, 1 and 2, an unbuilt
// building on 1 gives 1 if step 0 is finished; when 0 and 1 are both finished the result is
// NoStepLimit, even if 2 is not.
int32_t Town::GetCurrentBuildStep() const {
    const std::map<int32_t, std::vector<Building*>> map = GetBuildingStepMap();
    if (map.empty()) return NoStepLimit;
    const int32_t largest = map.rbegin()->first;
    for (const auto& [step, buildings] : map) {
        // Buildings with a negative step never hold the others back.
        if (step < 0) continue;
        if (step >= largest) break;
        if (std::any_of(buildings.begin(), buildings.end(), [](Building* b) { return !b->IsBuilt(); })) return step;
    }
    return NoStepLimit;
}

std::vector<Building*> Town::GetBuildingsOnBuildStep(int32_t step) const {
    std::vector<Building*> out;
    for (Building* b : Buildings())
        if (b->BuildStep() == step) out.push_back(b);
    return out;
}

// NoStepLimit stands for all buildings, so the result of GetCurrentBuildStep can be passed
// straight to the requirement queries below.
std::vector<Building*> Town::BuildingsOfStep(int32_t step) const {
    return step == NoStepLimit ? Buildings() : GetBuildingsOnBuildStep(step);
}

std::vector<BuildingPersonReq> Town::GetPersonReqs(int32_t step) const {
    std::vector<BuildingPersonReq> out;
    for (Building* b : BuildingsOfStep(step)) {
        // Built buildings are skipped whatever their slots hold, so they add no open requirements.
        if (b->IsBuilt()) continue;
        std::vector<BuildingPersonReq> reqs = b->GetUnfulfilledReqs();
        out.insert(out.end(), reqs.begin(), reqs.end());
    }
    return out;
}

std::vector<BuildingPersonReq> Town::GetOccPersonReqs(int32_t step) const {
    std::vector<BuildingPersonReq> out;
    // Built buildings are included here, unlike in GetPersonReqs.
    for (Building* b : BuildingsOfStep(step)) {
        std::vector<BuildingPersonReq> reqs = b->GetOccPersonReqs();
        out.insert(out.end(), reqs.begin(), reqs.end());
    }
    return out;
}

void Town::SetUpgradeIconsEnabled(bool value) {
    for (Building* b : Buildings()) b->SetUpgradeIconsEnabled(value);
}

void Town::SetActive(bool value) { gameObject().SetActive(value); }

// Searches up the collider's parents, so a hit on a nested part can lead to its town.
Town* Town::GetFromCollider(const eng::Collider& collider) {
    return collider.gameObject().GetComponentInParent<Town>(true, 10);
}
