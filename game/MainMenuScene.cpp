#include "game/MainMenuScene.h"

#include "game/FullLoadingGameInitHandler.h"
#include "game/GameIniter.h"
#if CASETOWN_DEBUG_TOOLS
#include "game/debug/GameCheat.h"
#endif
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameScenes.h"
#include "liveops/LiveOpsTemplates.h"
#include "main_menu/MainMenuManager.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"

using namespace eng;

void MainMenuScene::Build(Scene&, const Prefab& gameManager) {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    cam->backgroundColor = KitArt::kBackground;

    FullLoadingView* loading = GameScenes::BuildLoadingCanvas("LoadingCanvas", 800);

    GameObject* canvas = GameScenes::BuildCanvas("Canvas", 0);
    GameObject* home = KitTemplates::Stretched("Home", canvas);
    home->AddComponent<Image>()->SetColor(KitArt::kBackground);
    KitTemplates::Label(KitTemplates::Element("Title", home, {0, 300}, {1000, 120}), "案件小镇", KitArt::kTitleSize,
                        KitArt::kLight);
    home->SetActive(false);

    auto* managerGo = GameObject::Create("MainMenuManager");
    auto* manager = managerGo->AddComponent<MainMenuManager>();
    Button* play = KitTemplates::RaisedButton(home, "PlayButton", "开始", {0, -500}, {560, 160}, KitArt::kEnergy,
                                              KitArt::kEnergyDark, KitArt::kLight);
    play->onClick.Add(manager, [manager] { manager->PlayMainLevel(); });
    manager->_loadingOverlayParent = Ref<GameObject>(loading->gameObject().parent());

    // ---- live operations: the shop and the offer popups of this scene, the
    // shop's entry (the coin count) and the offer buttons on the home page ----
    LiveOpsTemplates::BuildSceneHosts();
    LiveOpsTemplates::BuildOpenShopButton(home, "ShopButton", {-340, 800});
    LiveOpsTemplates::BuildOfferButtonHolder(home, "home_offers", {-430, 330}, 2);
    // ---- end of live operations ----

    auto* initerGo = GameObject::Create("GameIniter");
    auto* handler = initerGo->AddComponent<FullLoadingGameInitHandler>();
    handler->fullLoadingView = Ref<FullLoadingView>(loading);
    handler->gos.push_back(Ref<GameObject>(home));
    auto* initer = initerGo->AddComponent<GameIniter>();
    initer->gameManagerTemplate = gameManager;
    initer->initHandlers.push_back(Ref<BaseGameInitHandler>(handler));
#if CASETOWN_DEBUG_TOOLS
    GameObject::Create("GameCheat")->AddComponent<GameCheat>();
#endif
}
