/*
 * Builds the clue test scene in code and registers that builder under the scene's name. Build
 * makes the camera, the world canvas that levels hang under, the UI, the loading view and one
 * group per gameplay mode. The groups share the camera, level parent, views and banner handler and
 * differ in the type of their level manager. They are left inactive, and TestCluesInitHandler
 * switches on the one for the chosen mode. Since each manager's Start sets up the shared views,
 * two groups must not be active together.
 */
#include "game/debug/TestCluesScene.h"

#include "core/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameIniter.h"
#include "game/GameScenes.h"
#include "game/debug/DebugConsole.h"
#include "game/debug/TestCluesInitHandler.h"
#include "game/debug/TestCluesManager.h"
#include "services/BannerRectHandler.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"

using namespace eng;

namespace QORTest {

namespace {

Text* TopText(GameObject* canvas, const char* name, float top, float height, float size, Color color, bool bold) {
    GameObject* go = GameObject::Create<RectTransform>(name, canvas);
    // Anchored to the whole top edge with the pivot at its top centre, so -top moves the text down
    // and -80 leaves 40 free on each side. The name at 40 with height 90 ends at 130, just above
    // the info at 140.
    go->transformAs<RectTransform>()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-80, height});
    Text* t = KitTemplates::Label(go, "", size, color, bold, TextAnchor::UpperCenter);
    t->SetRaycastTarget(false);
    return t;
}

Button* BottomButton(GameObject* parent, const char* name, const char* label, float x) {
    Button* b = KitTemplates::RaisedButton(parent, name, label, {0, 0}, {220, 120}, KitArt::kSteel, KitArt::kSteelDark,
                                           KitArt::kLight);
    // Replaces the placement given to RaisedButton with one anchored to the bottom centre, where x
    // counts from the middle. At -300 and 300 the buttons reach to 190 from the middle, leaving 40
    // to the number field, which spans -150 to 150.
    b->rectTransform().Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, 70}, {220, 120});
    return b;
}

TestCluesFocusView* BuildFocusView(GameObject* canvas) {
    GameObject* root = KitTemplates::Stretched("FocusSlotView", canvas);
    root->AddComponent<Image>()->SetColor(KitArt::kDim);
    // The button covers the whole root, so a tap anywhere closes the view. The card and its texts
    // are no raycast targets, which lets taps on them through to it.
    auto* close = root->AddComponent<Button>();
    // Without this the button could tint the dimmed background when pressed.
    close->SetTransition(Selectable::Transition::None);
    GameObject* card = KitTemplates::Element("Card", root, {0, 0}, {860, 860});
    KitTemplates::Sliced(card, KitArt::Rounded(), KitArt::kPaper)->SetRaycastTarget(false);
    Text* label = KitTemplates::Label(KitTemplates::TopLeft("Label", card, {50, 40}, {760, 120}), "", 80, KitArt::kInkSoft,
                                      true, TextAnchor::MiddleLeft);
    // The label ends at 40 + 120 = 160, so the clue at 190 leaves a gap of 30 and, with height
    // 620, ends 50 above the card's bottom edge.
    Text* clue = KitTemplates::Label(KitTemplates::TopLeft("Clue", card, {50, 190}, {760, 620}), "", 56, KitArt::kInk,
                                     false, TextAnchor::UpperLeft);
    label->SetRaycastTarget(false);
    clue->SetRaycastTarget(false);
    auto* view = root->AddComponent<TestCluesFocusView>();
    view->_labelText = label;
    view->_clueText = clue;
    view->_closeButton = close;
    // Stays inactive until TestCluesViewManager::Initialize turns it on and hides it through
    // ImmediateHide.
    root->SetActive(false);
    return view;
}

// LevelManagerT must derive from TestCluesLevelManager, since it is stored in the manager's
// _levelManager. Each instantiation has the same signature, so Build can keep them in one table of
// function pointers.
template <class LevelManagerT>
void BuildModeGroup(GameObject* group, Camera* camera, Transform* levelParent, TestCluesViewManager* views,
                    BannerRectHandler* banner) {
    GameObject* go = GameObject::Create("TestCluesManager", group);
    auto* rig = go->AddComponent<TestCluesCamera>();
    rig->_camera = camera;
    auto* input = go->AddComponent<TestCluesInput>();
    auto* levels = go->AddComponent<LevelManagerT>();
    levels->_levelParentTransform = levelParent;
    auto* manager = go->AddComponent<TestCluesManager>();
    // One TestCluesCamera fills both roles: moving and zooming the camera, and computing the
    // framing.
    manager->_camManager = rig;
    manager->_levelArranger = rig;
    manager->_inputManager = input;
    manager->_levelManager = levels;
    manager->_viewManager = views;
    manager->_bannerRectHandler = banner;
}

} // namespace

void TestCluesScene::Register() {
    const std::string name(GameConstants::SceneNameTestClues);
    if (!SceneManager::IsRegistered(name)) SceneManager::RegisterScene(name, &TestCluesScene::Build);
}

void TestCluesScene::Build(Scene&) {
    // The way back to the other scenes.
    DebugConsole::Install();
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* camera = camGo->AddComponent<Camera>();
    camera->orthographic = true;
    camera->backgroundColor = KitArt::kBackground;
    // The camera stands 10 away from the level plane at z 0. StartLevel and the pan boundary carry
    // this z on unchanged.
    camGo->transform().SetPosition({0, 0, -10});

    GameObject* world = GameObject::Create<RectTransform>("LevelCanvas");
    // A rectangle without size at the origin: it gives the levels a parent and a zero point, not a
    // frame.
    world->transformAs<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    world->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    world->transform().SetPosition({0, 0, 0});

    GameObject* ui = GameScenes::BuildCanvas("UI", 10);
    auto* views = ui->AddComponent<TestCluesViewManager>();
    views->_levelNameText = TopText(ui, "LevelName", 40, 90, KitArt::kTitleSize, KitArt::kGold, true);
    views->_levelInfoText = TopText(ui, "LevelInfo", 140, 170, KitArt::kLabelSize, KitArt::kLight, false);
    // The controls at the bottom stay above a banner.
    GameObject* controls = KitTemplates::Stretched("Controls", ui);
    // The controls alone are registered with the banner handler. The name, info and focus view
    // hang directly from the UI canvas and aren't registered.
    auto* banner = ui->AddComponent<BannerRectHandler>();
    banner->AddSafeAreaRect(controls->transformAs<RectTransform>(), false);
    views->_prevButton = BottomButton(controls, "PrevButton", "<", -300);
    views->_nextButton = BottomButton(controls, "NextButton", ">", 300);
    GameObject* field = GameObject::Create<RectTransform>("LevelNumberInput", controls);
    field->transformAs<RectTransform>()->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {300, 120});
    KitTemplates::Sliced(field, KitArt::Rounded(), KitArt::kPanelLight);
    auto* input = field->AddComponent<InputField>();
    Text* fieldText = KitTemplates::Label(KitTemplates::Stretched("Text", field), "", KitArt::kButtonSize, KitArt::kLight);
    fieldText->SetRaycastTarget(false);
    input->SetTextComponent(fieldText);
    views->_levelNumberInput = input;
    // Added after the texts and controls because it has to cover them.
    views->FocusSlotView = BuildFocusView(ui);

    FullLoadingView* loading = GameScenes::BuildLoadingCanvas("LoadingCanvas", 800);
    // The init handler gets the same view below: it covers and reveals the scene with it, while
    // the view manager only makes sure its object is active.
    views->FullLoadingView = loading;

    GameObject* modes = GameObject::Create("GameplayModes");
    auto* initerGo = GameObject::Create("GameIniter");
    auto* handler = initerGo->AddComponent<TestCluesInitHandler>();
    handler->fullLoadingView = loading;
    struct ModeGroup {
        GameplayMode mode;
        const char* name;
        void (*build)(GameObject*, Camera*, Transform*, TestCluesViewManager*, BannerRectHandler*);
    };
    // A mode needs a row here to be shown. For one without a row, HandleInitialized finds no
    // matching group and the scene is revealed with none switched on.
    const ModeGroup groups[] = {
        {GameplayMode::Main, "Main", &BuildModeGroup<TestCluesLevelManager>},
        {GameplayMode::DailyChallenge, "DailyChallenge", &BuildModeGroup<TestCluesLevelDailyChallengeManager>},
        {GameplayMode::Story, "Story", &BuildModeGroup<TestCluesLevelStoryManager>},
    };
    for (const ModeGroup& g : groups) {
        GameObject* group = GameObject::Create(g.name, modes);
        // Switched off before it is filled, so the components are added under an inactive parent
        // and the manager doesn't start before its references are set or its mode is chosen.
        group->SetActive(false);
        g.build(group, camera, &world->transform(), views, banner);
        handler->_modeGOs.push_back({g.mode, {Ref<GameObject>(group)}});
    }
    // Added last, when the handler already holds the loading view and the groups.
    auto* initer = initerGo->AddComponent<GameIniter>();
    initer->initHandlers.push_back(Ref<BaseGameInitHandler>(handler));
}

} // namespace QORTest
