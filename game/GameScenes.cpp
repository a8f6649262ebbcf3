/*
 * Ties the boot, main menu and gameplay scene names to the functions that build them, and supplies
 * the canvas helpers. Register has to run before one of these scenes is loaded, because it also
 * stores the game manager prefab that the builders read. The gameplay scene is assembled here, the
 * other two by their own classes, and all three finish with BuildHosts, which therefore runs again
 * on every scene load.
 */
#include "game/GameScenes.h"

#include "core/GameConstants.h"
#include "game/BootScript.h"
#include "game/FullLoadingGameInitHandler.h"
#include "game/GameIniter.h"
#include "game/GameManagerLevelEndLink.h"
#include "game/GameplayGameInitHandler.h"
#include "gameplay/GameplayModeGroups.h"
#include "features/platform_rewards/PlatformFeaturesScreen.h"
#include "liveops/LiveOpsTemplates.h"
#include "platform_sdk/DebugCanvas.h"
#if CASETOWN_DEBUG_TOOLS
#include "game/debug/GameplayCheat.h"
#endif
#include "engine/core/Scene.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainMenuScene.h"
#include "ui_kit/FullLoadingView.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"

using namespace eng;

namespace {

// Returned by reference so that Register can assign to it. Until then it is a default-constructed
// Prefab.
Prefab& GameManagerPrefab() {
    static Prefab prefab;
    return prefab;
}

void BuildGameplayScene(Scene&) {
    FullLoadingView* loading = GameScenes::BuildLoadingCanvas("LoadingCanvas", 800);

    // The groups below are deactivated but this parent is not, so the link placed on it can wake
    // before a mode is chosen.
    GameObject* modes = GameObject::Create("GameplayModes");
    // Every mode's level end reaches the running game manager through it.
    modes->AddComponent<GameManagerLevelEndLink>();
    auto* initerGo = GameObject::Create("GameIniter");
    auto* handler = initerGo->AddComponent<GameplayGameInitHandler>();
    handler->fullLoadingView = Ref<FullLoadingView>(loading);
    for (GameplayMode mode : GameplayModeGroups::Modes()) {
        GameObject* group = GameObject::Create(GameplayModeGroups::GroupName(mode), modes);
        group->SetActive(false);
        // A mode with no registered builder still gets an empty group and an entry in _modeGOs, so
        // the handler has an entry for every mode in Modes().
        if (GameplayModeGroups::Builder build = GameplayModeGroups::Find(mode)) build(*group);
        handler->_modeGOs.push_back({mode, {Ref<GameObject>(group)}});
    }
    auto* initer = initerGo->AddComponent<GameIniter>();
    initer->gameManagerTemplate = GameManagerPrefab();
    // The shop and the offer popups that play opens (the coin counter, the no-ads badge).
    LiveOpsTemplates::BuildSceneHosts();
    // The handler is passed on last, once its loading view and all its mode groups are in place.
    initer->initHandlers.push_back(Ref<BaseGameInitHandler>(handler));
#if CASETOWN_DEBUG_TOOLS
    GameObject::Create("GameplayCheat")->AddComponent<GameplayCheat>();
#endif
}

} // namespace

GameObject* GameScenes::BuildCanvas(const char* name, int sortingOrder) {
    GameObject* go = GameObject::Create<RectTransform>(name);
    go->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    go->AddComponent<CanvasScaler>();
    go->AddComponent<GraphicRaycaster>();
    return go;
}

FullLoadingView* GameScenes::BuildLoadingCanvas(const char* name, int sortingOrder) {
    GameObject* canvas = BuildCanvas(name, sortingOrder);
    GameObject* go = KitTemplates::Stretched("FullLoadingView", canvas);
    go->AddComponent<Image>()->SetColor(KitArt::kBackground);
    auto* group = go->AddComponent<CanvasGroup>();
    auto* view = go->AddComponent<FullLoadingView>();
    view->canvasGroup = Ref<CanvasGroup>(group);
    KitTemplates::Label(KitTemplates::Element("Text", go, {0, 0}, {900, 100}), "加载中…", KitArt::kBodySize,
                        KitArt::kLight);
    // Built hidden, so whoever receives the view has to show it.
    go->SetActive(false);
    return view;
}

void GameScenes::BuildHosts() {
    // The first scene's canvas stays for the process; later scenes find it.
    Brelith::DebugCanvas::Build();
    // Likewise the host-platform features screen, which answers the host's
    // entry events from the start on.
    if (!PlatformFeaturesScreen::Instance()) {
        // Kept as a named local so that the scope stays open until Instantiate returns; the
        // Instance() test above stops a second scene from adding another screen.
        Engine::BuildScope scope(Engine::Current());
        Instantiate(PlatformFeaturesScreen::Prefab());
    }
}

void GameScenes::Register(Prefab gameManager) {
    // The scene functions below capture nothing and read the stored prefab when a scene is built,
    // so a later Register call also changes what they use.
    GameManagerPrefab() = std::move(gameManager);
    SceneManager::RegisterScene(BootSceneName, [](Scene& s) {
        BootScript::BuildScene(s, GameManagerPrefab());
        BuildHosts();
    });
    SceneManager::RegisterScene(std::string(GameConstants::SceneNameMainMenu), [](Scene& s) {
        MainMenuScene::Build(s, GameManagerPrefab());
        BuildHosts();
    });
    SceneManager::RegisterScene(std::string(GameConstants::SceneNameGameplay), [](Scene& s) {
        BuildGameplayScene(s);
        BuildHosts();
    });
}
