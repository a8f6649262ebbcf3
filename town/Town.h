#pragma once
// One town made from its template: a row of lots each carrying a building,
// and decorative props. It starts from its saved progress (ReloadFromData,
// then Initialize), writes it back (ToData), and answers the build-step
// rules: buildings belong to steps, and while steps are used only the
// lowest step with an unbuilt building is open; once every lower step is
// built the answer is "no limit" (the largest 32-bit integer), so the
// highest step never limits anything.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/L10NString.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "town/BuildingPersonReq.h"
#include "town/TownData.h"

namespace eng {
class Camera;
class Collider;
}
class Building;
class BuildingExtraProp;
class TownFireworkSpawner;
class TownLot;

class Town : public eng::Component {
public:
    // The step that means "every building is open".
    static constexpr int32_t NoStepLimit = std::numeric_limits<int32_t>::max();

    const std::string& TownId() const { return _townId; }
    void SetTownId(std::string id) { _townId = std::move(id); }
    // Localised.
    std::string TownName() const { return _townNameL10N.LocalizedValue(); }
    const L10NString& TownNameL10N() const { return _townNameL10N; }
    void SetTownNameL10N(L10NString name) { _townNameL10N = std::move(name); }
    bool IsPlaceholder() const { return _isPlaceholder; }
    void SetIsPlaceholder(bool value) { _isPlaceholder = value; }
    float HighlightDelay() const { return _highlightDelay; }
    void SetHighlightDelay(float seconds) { _highlightDelay = seconds; }
    const std::string& BackgroundTexture() const { return _backgroundTexture; }
    const std::string& RayTexture() const { return _rayTexture; }
    void SetTextures(std::string background, std::string ray);

    std::vector<TownLot*> Lots() const;
    std::vector<Building*> Buildings() const;
    std::vector<BuildingExtraProp*> ExtraProps() const;
    void SetParts(const std::vector<TownLot*>& lots, const std::vector<Building*>& buildings,
                  const std::vector<BuildingExtraProp*>& props);

    TownFireworkSpawner* FireworkSpawner() const;
    void SetFireworkSpawner(TownFireworkSpawner* spawner);

    int32_t BirthCount() const { return _birthCount; }
    int32_t CoinSpent() const { return _coinSpent; }
    // Each clamps the result at 0 and returns it.
    int32_t AddBirthCount(int32_t n);
    int32_t SetBirthCount(int32_t n);
    int32_t AddCoinSpent(int32_t n);
    int32_t SetCoinSpent(int32_t n);

    // Lots shown only while their building is not built (dots off), buildings
    // only when built and with their model, props exactly when their
    // buildings all stand; then the props follow the buildings being shown
    // and grow with the build that completes them. Running it again (after a
    // reload) listens once, not twice.
    void Initialize();
    // Births and coins from the data; each building with an entry takes its
    // built flag, model name and slot people.
    void ReloadFromData(const TownData& townData);
    TownData ToData() const;

    int GetBuiltCount() const;
    // Built count / building count, 0 without buildings.
    float GetBuiltPct() const;
    bool IsBuildingCompleted() const;

    bool HasLot(const TownLot* lot) const;
    // The index of the first lot whose building has the same id as the given lot's.
    bool HasLot(const TownLot* lot, int& index) const;
    TownLot* GetTownLot(const Building* building) const;
    // Lots whose building is not built, in lot order.
    std::vector<TownLot*> GetBuildableTownLots() const;
    bool HasBuilding(const Building* building) const;
    Building* GetBuilding(std::string_view buildingId) const;

    // Step -> its buildings in building order.
    std::map<int32_t, std::vector<Building*>> GetBuildingStepMap() const;
    // The lowest step below the largest one with an unbuilt building, else
    // NoStepLimit (also for a town without buildings, which has no steps).
    int32_t GetCurrentBuildStep() const;
    std::vector<Building*> GetBuildingsOnBuildStep(int32_t step) const;
    // The unfulfilled requirements of the unbuilt buildings of the step (all
    // buildings for NoStepLimit), building by building.
    std::vector<BuildingPersonReq> GetPersonReqs(int32_t step) const;
    // Every occupation requirement of the step's buildings, built ones included.
    std::vector<BuildingPersonReq> GetOccPersonReqs(int32_t step) const;

    void SetUpgradeIconsEnabled(bool value);
    void SetActive(bool value);
    // Building i starts its highlight i x HighlightDelay after the first;
    // `onHighlightStart` runs as each one starts.
    eng::Sequence AnimateHighlightBuildings(std::function<void()> onHighlightStart = {});
    // The camera the town's icons face and are drawn through (the main
    // camera until this is called).
    void SetViewCamera(eng::Camera* camera);

    // The town on the collider's object or up to 10 levels above it.
    static Town* GetFromCollider(const eng::Collider& collider);

private:
    std::vector<Building*> BuildingsOfStep(int32_t step) const;
    void OnBuildingActiveChanged(Building* building, bool shown);
    void OnBuildingAnimateBuild(Building* building, eng::Sequence sequence);

    std::string _townId;
    L10NString _townNameL10N;
    bool _isPlaceholder = false;
    float _highlightDelay = 0.2f;
    std::string _backgroundTexture;
    std::string _rayTexture;
    std::vector<eng::Ref<TownLot>> _lots;
    std::vector<eng::Ref<Building>> _buildings;
    std::vector<eng::Ref<BuildingExtraProp>> _extraProps;
    eng::Ref<TownFireworkSpawner> _fireworkSpawner;
    int32_t _birthCount = 0;
    int32_t _coinSpent = 0;
    std::vector<eng::Connection> _buildingConnections;
};
