#pragma once
// The town page's templates, built in code with our art (TownArt and the
// kit's): the person card, the camera rig with its layered cameras and the
// backdrop, and the page's interface, each part named for the automation
// driver and tests ("TownCanvas/LotBalloon/Container/Box/Slots/Place0/Slot").
// They only build and connect the views to one another; the town page
// (TownManager) wires what they report.
//
// The rig: "TownCameraRig" holds the TownCameraManager; under it
// "CameraParent" (slid sideways between towns) with the reference poses
// "HomeRef", "ActiveRef", "CompleteRef" and the "TownCamera", whose children
// "FlatCamera" and "GroundCamera" draw the lower layers first; and the
// "BackdropCamera" with the two backgrounds behind everything. Cameras draw
// only the town's layers: a scene's own camera should leave them out.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class AddPersonButton;
class BuildingChoiceView;
class DockEdgeButton;
class StoryProgressBar;
class TownBackground;
class TownBalloon;
class TownBirthAnimator;
class TownBirthChoiceView;
class TownCameraManager;
class TownCompleteView;
class TownPerson;
class TownPersonBar;
class TownPersonDragger;
class TownPersonFactory;
class TownPersonReturner;
class TownProgressView;
class TownStoryButton;
class WorldToViewportTransformer;

namespace TownViewTemplates {

inline constexpr eng::Vec2 PersonCardSize{150, 190};
// The balloon's box widths for 1 to 4 slots.
inline constexpr int BalloonSlotCount = 4;

// The person card: its face carries the "Person" tag and takes the touches.
const eng::Prefab& TownPersonPrefab();

struct CameraRig {
    TownCameraManager* manager = nullptr;
    eng::Camera* camera = nullptr;
    eng::Camera* backdropCamera = nullptr;
    eng::Transform* cameraParent = nullptr;
    TownBackground* background = nullptr;
    TownBackground* spareBackground = nullptr;
};
// The rig under `parent` (a root when null), the camera at its town-page pose.
CameraRig BuildCameraRig(eng::GameObject* parent = nullptr);

struct TownPage {
    eng::GameObject* canvas = nullptr;
    eng::RectTransform* canvasRect = nullptr;
    TownPersonFactory* factory = nullptr;
    WorldToViewportTransformer* viewport = nullptr;
    TownPersonDragger* dragger = nullptr;
    // Top of the page.
    DockEdgeButton* closeButton = nullptr;
    eng::Button* prevTownButton = nullptr;
    eng::Button* nextTownButton = nullptr;
    eng::Text* townNameText = nullptr;
    TownProgressView* progressView = nullptr;
    eng::GameObject* lockedMarker = nullptr;
    eng::GameObject* completedLabel = nullptr;
    TownStoryButton* storyButton = nullptr;
    // Bottom of the page.
    AddPersonButton* addPersonButton = nullptr;
    TownPersonBar* personBar = nullptr;
    // Over the town.
    TownBalloon* lotBalloon = nullptr;
    TownBalloon* buildingBalloon = nullptr;
    TownBirthChoiceView* birthChoiceView = nullptr;
    BuildingChoiceView* buildingChoiceView = nullptr;
    TownCompleteView* completeView = nullptr;
    // Faded out during the completion show.
    std::vector<eng::CanvasGroup*> completionHideGroups;
    // Flying cards.
    eng::Transform* flyLayer = nullptr;
    TownPerson* dragPerson = nullptr;
    TownPersonReturner* returner = nullptr;
    TownBirthAnimator* birthAnimator = nullptr;
};
// The page's canvas "TownCanvas" (a root), its views hidden as their owner
// keeps them, placed over `townCamera`. The factory is made on the canvas
// when none is given.
TownPage BuildTownPage(eng::Camera* townCamera, TownPersonFactory* factory = nullptr);

} // namespace TownViewTemplates
