/*
 * Builds the object that carries the GameManager component and the managers it works with, plus a
 * child canvas for the shared popups. Build goes in steps: it adds the components and applies
 * template values, gives the main level manager to those that need it, fills in GameManager's
 * references, and only then builds the popups. The link classes reach the managers through those
 * references, so a manager added here but left out of the third step reads as null to them.
 */
#include "game/GameManagerTemplate.h"

#include "core/AnalyticManager.h"
#include "core/DefaultRemoteConfigManager.h"
#include "core/GameIAPManager.h"
#include "core/QORL10NManager.h"
#include "core/StoreReviewManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/daily_challenge/GameDailyChallengeManager.h"
#include "features/energy/GameEnergyManager.h"
#include "features/hot_case/GameHotCaseManager.h"
#include "features/piggy_bank/GamePiggyBankManager.h"
#include "features/spin/GameSpinManager.h"
#include "features/story/GameStoryManager.h"
#include "features/streak/GamePerfectStreakManager.h"
#include "game/BalancyManager.h"
#include "game/GameManager.h"
#include "level/GameMainLevelManager.h"
#include "services/AudioManager.h"
#include "services/BannerAdManager.h"
#include "services/GameInventoryManager.h"
#include "services/IntCooldownExtender.h"
#include "services/NiceHapticManager.h"
#include "services/TavixIntAdManager.h"
#include "services/TavixRVAdManager.h"
#include "town/GameTownManager.h"
#include "ui_kit/FullLoadingView.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"
#include "ui_kit/PurchaseSuccessPopup.h"
#include "ui_kit/TipPopup.h"

using namespace eng;

namespace {

// A manager with its own template's values.
template <class T>
T* AddWithValues(GameObject& root, const char* templateName) {
    // T needs a nested Values type and an ApplyValues method. The values arrive after the
    // component has been created, so T's constructor cannot rely on them.
    T* c = root.AddComponent<T>();
    c->ApplyValues(LoadTemplate<typename T::Values>(templateName));
    return c;
}

// The purchase-loading view: a dim full-screen panel over the shared popups'
// canvas that takes every tap while a purchase is on its way.
FullLoadingView* BuildPurchaseLoadingView(GameObject* canvas) {
    GameObject* go = KitTemplates::Stretched("PurchaseLoadingView", canvas);
    // Black at alpha 0.55 leaves 45 percent of the brightness behind it, so the scene stays
    // visible while the purchase runs.
    go->AddComponent<Image>()->SetColor(Color{0, 0, 0, 0.55f});
    auto* group = go->AddComponent<CanvasGroup>();
    auto* view = go->AddComponent<FullLoadingView>();
    view->canvasGroup = Ref<CanvasGroup>(group);
    KitTemplates::Label(KitTemplates::Element("Text", go, {0, 0}, {800, 120}), "请稍候…", 56, Color::White());
    // Starts hidden. Left active, the panel would cover every scene from the moment the game
    // manager is built.
    go->SetActive(false);
    return view;
}

void Build(GameObject& root) {
    // The game manager and all the managers below are components of this same root object, so they
    // live and go together.
    auto* game = root.AddComponent<GameManager>();
    game->ApplyValues(LoadTemplate<GameManager::Values>(GameManager::TemplateName));

    // The string is the name LoadTemplate looks up, and it has to belong to a template that fits
    // this type's Values. Some types supply it as TemplateName, others have it spelled out here.
    auto* main = AddWithValues<GameMainLevelManager>(root, "GameMainLevelManager");
    auto* inventory = AddWithValues<GameInventoryManager>(root, GameInventoryManager::TemplateName);
    auto* daily = AddWithValues<GameDailyChallengeManager>(root, GameDailyChallengeManager::TemplateName);
    auto* hotCase = AddWithValues<GameHotCaseManager>(root, "GameHotCaseManager");
    auto* story = AddWithValues<GameStoryManager>(root, GameStoryManager::TemplateName);
    auto* town = AddWithValues<GameTownManager>(root, "GameTownManager");
    auto* energy = AddWithValues<GameEnergyManager>(root, GameEnergyManager::TemplateName);
    auto* streak = AddWithValues<GamePerfectStreakManager>(root, "GamePerfectStreakManager");
    auto* piggy = AddWithValues<GamePiggyBankManager>(root, GamePiggyBankManager::TemplateName);
    auto* spin = AddWithValues<GameSpinManager>(root, GameSpinManager::TemplateName);
    // These five work with the main level manager. The calls come after all five have been added,
    // and main was added before them, so no pointer here is unset.
    daily->SetMainLevelManager(main);
    hotCase->SetMainLevelManager(main);
    piggy->SetMainLevelManager(main);
    spin->SetMainLevelManager(main);
    streak->SetMainLevelManager(main);

    // The managers added with plain AddComponent get no template values in this function and start
    // from their own defaults; audio, remote config, store review and localisation go through
    // AddWithValues.
    auto* haptic = root.AddComponent<NiceHapticManager>();
    auto* audio = AddWithValues<AudioManager>(root, "AudioManager");
    auto* analytics = root.AddComponent<AnalyticManager>();
    auto* rv = root.AddComponent<TavixRVAdManager>();
    auto* interstitial = root.AddComponent<TavixIntAdManager>();
    auto* extender = root.AddComponent<IntCooldownExtender>();
    auto* banner = root.AddComponent<BannerAdManager>();
    auto* iap = root.AddComponent<GameIAPManager>();
    auto* remoteConfig = AddWithValues<DefaultRemoteConfigManager>(root, "DefaultRemoteConfigManager");
    auto* review = AddWithValues<StoreReviewManager>(root, "StoreReviewManager");
    auto* balancy = root.AddComponent<BalancyManager>();
    auto* l10n = AddWithValues<QORL10NManager>(root, "QORL10NManager");

    game->InventoryManager = Ref<GameInventoryManager>(inventory);
    game->MainLevelManager = Ref<GameMainLevelManager>(main);
    game->DailyChallengeManager = Ref<GameDailyChallengeManager>(daily);
    game->HotCaseManager = Ref<GameHotCaseManager>(hotCase);
    game->StoryManager = Ref<GameStoryManager>(story);
    game->TownManager = Ref<GameTownManager>(town);
    game->EnergyManager = Ref<GameEnergyManager>(energy);
    game->PerfectStreakManager = Ref<GamePerfectStreakManager>(streak);
    game->PiggyBankManagerRef = Ref<GamePiggyBankManager>(piggy);
    game->SpinManager = Ref<GameSpinManager>(spin);
    // Held by its base type, as are the rewarded and interstitial advert managers, the remote
    // config and the localisation. Another implementation can be put in by changing its
    // AddComponent line, as long as it derives from that base.
    game->HapticManager = Ref<BaseHapticManager>(haptic);
    game->AudioManagerRef = Ref<AudioManager>(audio);
    game->AnalyticManagerRef = Ref<AnalyticManager>(analytics);
    game->RVAdManagerRef = Ref<RVAdManager>(rv);
    game->IntAdManagerRef = Ref<IntAdManager>(interstitial);
    game->_intCooldownExtender = Ref<IntCooldownExtender>(extender);
    game->BannerAdManagerRef = Ref<BannerAdManager>(banner);
    game->IAPManager = Ref<GameIAPManager>(iap);
    game->RemoteConfigManager = Ref<BaseRemoteConfigManager>(remoteConfig);
    game->StoreReviewManagerRef = Ref<StoreReviewManager>(review);
    game->BalancyManager = Ref<BalancyManager>(balancy);
    game->L10NManager = Ref<BaseL10NManager>(l10n);

    // The shared popups: under the game manager, so they survive scene loads,
    // on an overlay canvas above every scene's own.
    GameObject* canvasGo = GameObject::Create<RectTransform>("GameManagerCanvas", &root);
    auto* canvas = canvasGo->AddComponent<Canvas>();
    // The gameplay scene's loading canvas uses 800, so at 900 a tip or purchase popup still shows
    // over a loading screen. A scene canvas given 900 or more would break that.
    canvas->SetSortingOrder(900);
    canvasGo->AddComponent<CanvasScaler>();
    canvasGo->AddComponent<GraphicRaycaster>();
    // Each popup is stored in GameManager as soon as it is built; the menu, for one, gets the tip
    // popup from _tipPopup.
    game->_purchaseSuccessPopup = Ref<PurchaseSuccessPopup>(KitTemplates::BuildPurchaseSuccessPopup(canvasGo));
    game->_tipPopup = Ref<TipPopup>(KitTemplates::BuildTipPopup(canvasGo));
    game->_purchaseLoadingView = Ref<FullLoadingView>(BuildPurchaseLoadingView(canvasGo));
}

} // namespace

// Holds just the object's name and the address of Build, so calling this builds nothing; the work
// happens when the prefab is instantiated.
eng::Prefab GameManagerTemplate::Prefab() { return {"GameManager", &Build}; }
