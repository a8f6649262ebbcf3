/*
 * Runs the boot as one coroutine, Run, started from Start. Run moves on when flags set by
 * callbacks change: the cloud check's answer and the disclaimer's button, while the animation's
 * event decides when the loaded scene may appear. At its end Run sets the animator's parameter;
 * the closing animation then raises its event, and OnReceiveLoadingAnimEvent allows the scene's
 * activation. BuildScene creates the objects and fills the references Run depends on.
 * TavixBootScript is a short boot that only makes sure a game manager exists.
 */
#include "game/BootScript.h"

#include <algorithm>
#include <chrono>

#include "core/ABTestManager.h"
#include "core/GameConstants.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StateBoard.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "features/ad_free/RemoveIntAdManager.h"
#include "game/BootLoadingAnimation.h"
#include "game/GameManager.h"
#include "game/GameManagerTemplate.h"
#include "game/GameScenes.h"
#include "level/GameMainLevelManager.h"
#include "main_menu/MainMenuManager.h"
#include "platform_sdk/AbTestClient.h"
#include "platform_sdk/AbTestClientConfig.h"
#include "platform_sdk/Analytics.h"
#include "platform_sdk/BR.h"
#include "services/DataManager.h"
#include "services/PersonalData.h"
#include "services/PersonalDataManager.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"

using Vessant::PersonalDataManagement::PersonalData;
using Vessant::PersonalDataManagement::PersonalDataManager;
using namespace eng;

namespace {

constexpr const char* kTag = "[BootScript] ";

// The disclaimer's text: ours, short.
constexpr const char* kDisclaimerTitle = "温馨提示";
constexpr const char* kDisclaimerBody =
    "本游戏中的人物、案件与地点均为虚构，如有雷同纯属巧合。\n请合理安排游戏时间，注意休息。";

// Builds the popup hidden. Run shows it on a first run, and its button calls the handler that ends
// Run's wait.
GameObject* BuildDisclaimer(GameObject* canvas, BootScript* boot) {
    GameObject* root = KitTemplates::Stretched("Disclaimer", canvas);
    KitTemplates::Stretched("Dim", root)->AddComponent<Image>()->SetColor(KitArt::kDim);
    GameObject* panel = KitTemplates::Element("Panel", root, {0, 0}, {900, 760});
    KitTemplates::Sliced(panel, KitArt::Rounded(), KitArt::kPaper);
    KitTemplates::Label(KitTemplates::Element("Title", panel, {0, 270}, {800, 100}), kDisclaimerTitle,
                        KitArt::kTitleSize, KitArt::kInk);
    KitTemplates::Label(KitTemplates::Element("Body", panel, {0, 40}, {780, 300}), kDisclaimerBody, KitArt::kBodySize,
                        KitArt::kInkSoft, false);
    Button* ok = KitTemplates::RaisedButton(panel, "OkButton", "我知道了", {0, -260}, {440, 136}, KitArt::kGold,
                                            KitArt::kGoldDark, KitArt::kInk);
    ok->onClick += Delegate<void()>::Method(boot, &BootScript::OnDisclaimerOkButtonClick);
    root->SetActive(false);
    return root;
}

// The steady clock does not jump when the system time is changed, so a wait is neither cut short
// nor drawn out. Only differences between two readings have a meaning.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class T>
void AddSingleInstance(const char* name) {
    T* c = GameObject::Create(name)->AddComponent<T>();
    // Decided at compile time: a component with a nested Values type gets the values stored under
    // the object's name, and others keep their defaults. The name is therefore also the template's
    // key.
    if constexpr (requires { typename T::Values; })
        c->ApplyValues(LoadTemplate<typename T::Values>(name));
}

} // namespace

bool BootScript::EnableCloudData() { return PersonalDataManager::EnableCloudData(); }

// A missing key reads as 0, so a fresh install counts as not shown.
bool BootScript::IsShownDisclaimer() { return Prefs::GetInt(PrefKeyIsShownDisclaimer, 0) == 1; }

void BootScript::SetIsShownDisclaimer(bool value) { Prefs::SetInt(PrefKeyIsShownDisclaimer, value ? 1 : 0); }

void BootScript::OnDisclaimerOkButtonClick() {
    // Run waits on this flag and not on the popup's visibility, so hiding the popup in another way
    // does not continue the boot.
    _disclaimerOk = true;
    if (GameObject* popup = _disclaimerPopup.Get()) popup->SetActive(false);
}

void BootScript::OnReceiveLoadingAnimEvent(const std::string&) {
    // The permission is kept as well as applied, because the event may come before Run has created
    // the load operation; Run then hands the flag to the new operation. The event's name is not
    // looked at, so a further event added to the controller would also let the scene in.
    activationAllowed_ = true;
    if (_loadSceneOp.Valid()) _loadSceneOp.SetAllowSceneActivation(true);
}

bool BootScript::IsBootReady() const {
    GameManager* game = GameManager::Instance();
    // The limit lies just under 0.9, so a load that stands at nine tenths passes in spite of float
    // rounding.
    return game && game->IsReady() && _loadSceneOp.Valid() && _loadSceneOp.progress() > 0.8999f;
}

void BootScript::SetStep(int step, const char* name) {
    StateBoard::Set(this, "Boot", Json{{"step", step}, {"name", name}, {"scene", nextScene_}});
}

void BootScript::Start() {
    // The A/B client starts with the porting layer; the program's load is now.
    Brelith::AbTestClient::InitializeOnLoad();
    StartRoutine(Run());
}

Routine BootScript::Run() {
    // 1. the porting layer, for at most its limit
    SetStep(1, "PortingLayer");
    // Started as a routine of its own, so that the wait below can give up on it; awaiting it
    // directly would tie the boot to its end.
    StartRoutine(Brelith::BR::Init());
    double since = WallSeconds();
    co_await WaitUntil([this, since] {
        return Brelith::BR::IsInitialized() || WallSeconds() - since >= _portingLayerWaitLimit;
    });
    if (!Brelith::BR::IsInitialized())
        Log::Warning(std::string(kTag) + "the porting layer did not start within its limit; the boot goes on");

    // 2. the A/B client, when enabled (its wait has its own limit)
    if (Brelith::AbTestClientConfig::Instance().enabled) {
        SetStep(2, "AbTestClient");
        Task<bool> abReady = Brelith::AbTestClient::WaitForInitialization();
        co_await abReady;
        // The awaited result is not used: the test data is set up whether or not the client became
        // ready.
        if (ABTestManager* ab = ABTestManager::Instance()) ab->InitAbTestData();
    }

    // 3. analytics upload
    SetStep(3, "Analytics");
    Brelith::Analytics::MessageQueue().StartSending();

    // 4-6. cloud check; the login days are saved before its answer comes
    SetStep(4, "CloudCheck");
    PersonalDataManager& store = PersonalDataManager::Instance();
    // The callback only sets a flag, so it makes no difference whether the answer comes inside
    // this call or frames later.
    store.CheckCloudData(Delegate<void()>(this, [this] { _isCheckedCloudData = true; }));
    auto& record = store.GetPersonalData<PersonalData>();
    // The count never goes down: with 12 stored and 9 reported, 12 stays. The explicit type lets
    // std::max take two arguments of different integer types.
    record.LoginDays = std::max<int64_t>(record.LoginDays, Brelith::BR::LoginDays());
    store.SavePersonalData<PersonalData>();
    since = WallSeconds();
    co_await WaitUntil([this, since] { return _isCheckedCloudData || WallSeconds() - since >= _cloudCheckWaitLimit; });
    if (!_isCheckedCloudData) {
        Log::Warning(std::string(kTag) + "the cloud check did not answer within its limit; the local records stay");
        // Reached only when the limit has run out; a check that answered in time is not abandoned.
        store.AbandonCloudCheck();
    }

    // 7-8.
    SetStep(7, "Loading");
    Brelith::Analytics::LogEvent("资源加载", 0);
    // Subscribed before Run sets the parameter that leads to the closing animation, so its event
    // cannot come before there is a listener.
    if (AnimEventReceiver* receiver = _loadingEventReceiver.Get())
        receiver->EventCallback += Delegate<void(const std::string&)>::Method(this, &BootScript::OnReceiveLoadingAnimEvent);

    // 9. the game manager
    SetStep(9, "GameManager");
    GameManager* game = GameManager::Instance();
    if (!game) {
        // A template without a build function counts as not set, and the standard one is used. If
        // this yields no manager, the boot goes on with a null pointer that the steps below allow
        // for.
        GameObject* go = Instantiate(gameManagerTemplate.build ? gameManagerTemplate : GameManagerTemplate::Prefab());
        game = go ? go->GetComponent<GameManager>() : nullptr;
    }

    // 10-12. main-level progression picks the scene, loaded behind the animation
    GameMainLevelManager* main = game ? game->MainLevelManager.Get() : nullptr;
    // Must come before CanGoToMenu, whose answer picks the scene.
    if (main) main->Initialize();
    if (main && main->CanGoToMenu()) {
        nextScene_ = std::string(GameConstants::SceneNameMainMenu);
    } else {
        // Also taken when there is no game manager or no main-level manager, so a scene is chosen
        // in every case.
        nextScene_ = std::string(GameConstants::SceneNameGameplay);
        MainMenuManager::IsFirstTime = false;
    }
    SetStep(12, "LoadScene");
    _loadSceneOp = SceneManager::LoadSceneAsync(nextScene_, LoadSceneMode::Single);
    // Normally still false here, which holds the loaded scene back behind the animation; it is
    // true if the event has already come.
    _loadSceneOp.SetAllowSceneActivation(activationAllowed_);

    // 13. readiness, for at most 4 s
    SetStep(13, "WaitReady");
    float waited = 0;
    // When the limit runs out, the boot goes on even if not ready. Without a game manager
    // IsBootReady stays false, so the full 4 seconds pass.
    while (waited < ReadyWaitLimit && !IsBootReady()) {
        // Unscaled time, so a changed or zero time scale does not stretch the wait.
        waited += Time::unscaledDeltaTime();
        co_await EndOfFrame{};
    }

    // 14-15. the disclaimer on the first run, then the animation's close
    if (!IsShownDisclaimer()) {
        SetStep(15, "Disclaimer");
        SetIsShownDisclaimer(true);
        Prefs::Save();  // a run that ends with the popup open does not show it again
        if (GameObject* popup = _disclaimerPopup.Get()) popup->SetActive(true);
        // Unlike the waits above, this one has no time limit: it is the player who ends it.
        co_await WaitUntil([this] { return _disclaimerOk; });
    }
    // Begins the hand-over: the animator goes to its closing state, whose final event allows
    // activation. Run itself ends without waiting for that, so finished_ can be true while the
    // boot scene is still shown.
    if (Animator* animator = _loadingAnimator.Get()) animator->SetBool(LoadingCompleteParameter, true);
    Brelith::Analytics::LogEvent("加载完成", 0);
    finished_ = true;
    SetStep(16, "HandOver");
}

void BootScript::BuildScene(Scene&, const Prefab& gameManager) {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    cam->backgroundColor = KitArt::kBackground;

    // The single-instance objects that live for the process.
    AddSingleInstance<ABTestManager>("ABTestManager");
    AddSingleInstance<DataManager>("DataManager");
    AddSingleInstance<RemoveIntAdManager>("RemoveIntAdManager");

    GameObject* canvas = GameScenes::BuildCanvas("BootCanvas", 0);
    auto* bootGo = GameObject::Create("BootScript");
    auto* boot = bootGo->AddComponent<BootScript>();
    boot->gameManagerTemplate = gameManager;
    BootLoadingAnimation* loading = BootLoadingAnimation::Build(canvas);
    // Build puts the animator and the event receiver on the same object as the view, so both are
    // found there.
    boot->_loadingAnimator = Ref<Animator>(loading->gameObject().GetComponent<Animator>());
    boot->_loadingEventReceiver = Ref<AnimEventReceiver>(loading->gameObject().GetComponent<AnimEventReceiver>());
    boot->_disclaimerPopup = Ref<GameObject>(BuildDisclaimer(canvas, boot));
}

void TavixBootScript::Start() {
    // With a manager already present nothing is built, so there is no second one. This boot has no
    // waits and loads no scene.
    if (GameManager::Instance()) return;
    Instantiate(gameManagerTemplate.build ? gameManagerTemplate : GameManagerTemplate::Prefab());
}
