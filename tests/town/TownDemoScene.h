#pragma once
// The town's demo: the first town from the shipped content on its island,
// its first house standing, seen through the town camera rig, with the town
// page's interface over it and a few people in the bar. It stands in for
// the town page (TownManager), which is not part of it: it fills the views
// the way the page does, and opens the lot balloon or the birth choice on
// request, or the building choice. A test scene, not game code; it installs the Chinese tables.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "town/TownViewTemplates.h"

class Town;
class TownLot;
class TownPerson;
class TownPersonFactory;

namespace towndemo {

inline constexpr const char* kScene = "TownDemo";

struct Demo {
    TownViewTemplates::CameraRig rig;
    TownViewTemplates::TownPage page;
    Town* town = nullptr;
    std::vector<TownPerson*> bar;
};

void BuildScene(eng::Scene& scene);
// Registers BuildScene as "TownDemo" with the current engine.
void Register();
// Undoes what the scene installed (the language lookup).
void Unregister();
Demo& Current();
TownLot* Lot(const std::string& buildingId);
// The lot balloon over the lot of that building, as the page shows it for a tap.
void OpenLotBalloon(const std::string& buildingId);
// The birth choice for the open requirements, the exclusive candidate paid with coins.
void OpenBirthChoice();
// The building choice for the lot of that building, as after its last person.
void OpenBuildingChoice(const std::string& buildingId);

} // namespace towndemo
