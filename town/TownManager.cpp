/*
 * Runs the town page: it makes towns from templates, focuses one of them, and carries the loop of
 * births, placing people and building. Initialize hooks the views' callbacks to the handlers here,
 * so SetViews and SetTownSources must come before it. A birth adds a card to _persons, a drag
 * moves that person into a building's slot, and a filled lot leads to BuildBuildingOnLot. Changes
 * go to the live objects first, and SaveTown then copies towns and bar into the personal record.
 * _focusTown, _focusLot and _focusBuilding tell the handlers what a tap refers to.
 */
#include "town/TownManager.h"

#include <algorithm>
#include <limits>

#include "core/AudioClipType.h"
#include "core/BaseHapticManager.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "features/story/GameStoryManager.h"
#include "features/story/StoryProgressBar.h"
#include "platform_sdk/Analytics.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/IAA.h"
#include "services/AudioManager.h"
#include "services/GameInventoryManager.h"
#include "services/PersonalDataManager.h"
#include "town/AddPersonButton.h"
#include "town/Building.h"
#include "town/BuildingChoiceItem.h"
#include "town/BuildingChoiceView.h"
#include "town/BuildingModel.h"
#include "town/GameTownManager.h"
#include "town/Town.h"
#include "town/TownBackground.h"
#include "town/TownBalloon.h"
#include "town/TownBirthAnimator.h"
#include "town/TownBirthChoiceItem.h"
#include "town/TownBirthChoiceView.h"
#include "town/TownCameraManager.h"
#include "town/TownCompleteView.h"
#include "town/TownFireworkSpawner.h"
#include "town/TownLinks.h"
#include "town/TownLot.h"
#include "town/TownPerson.h"
#include "town/TownPersonBar.h"
#include "town/TownPersonBarTab.h"
#include "town/TownPersonDragger.h"
#include "town/TownPersonFactory.h"
#include "town/TownPersonReturner.h"
#include "town/TownPersonSlot.h"
#include "town/TownPersonalData.h"
#include "town/TownProgressView.h"
#include "town/TownRules.h"
#include "town/TownStoryButton.h"
#include "town/TownTemplate.h"
#include "ui_kit/DockEdgeButton.h"
#include "ui_kit/WorldToViewportTransformer.h"

using namespace eng;
using Vessant::PersonalDataManagement::PersonalDataManager;

namespace {

constexpr const char* Tag = "[TownManager]";

template <class T>
Ref<T> R(T* p) {
    return Ref<T>(p);
}

} // namespace

// ---- wiring ----

void TownManager::SetViews(const TownViewTemplates::CameraRig& rig, const TownViewTemplates::TownPage& page) {
    // The handlers test these references for null before use, so a page without one of the parts
    // loses that part's function and the rest goes on working.
    _v.camera = R(rig.manager);
    _v.cameraParent = R(rig.cameraParent);
    _v.background = R(rig.background);
    _v.spareBackground = R(rig.spareBackground);
    _v.townCamera = R(rig.camera);
    _v.factory = R(page.factory);
    _v.viewport = R(page.viewport);
    _v.dragger = R(page.dragger);
    _v.closeButton = R(page.closeButton);
    _v.prevTownButton = R(page.prevTownButton);
    _v.nextTownButton = R(page.nextTownButton);
    _v.townNameText = R(page.townNameText);
    _v.progressView = R(page.progressView);
    _v.lockedMarker = R(page.lockedMarker);
    _v.completedLabel = R(page.completedLabel);
    _v.storyButton = R(page.storyButton);
    _v.addPersonButton = R(page.addPersonButton);
    _v.personBar = R(page.personBar);
    _v.lotBalloon = R(page.lotBalloon);
    _v.buildingBalloon = R(page.buildingBalloon);
    _v.birthChoiceView = R(page.birthChoiceView);
    _v.buildingChoiceView = R(page.buildingChoiceView);
    _v.completeView = R(page.completeView);
    // Cleared because the loop appends: a second call would otherwise list each group twice and
    // fade it twice.
    _v.completionHideGroups.clear();
    for (CanvasGroup* g : page.completionHideGroups) _v.completionHideGroups.push_back(R(g));
    _v.dragPerson = R(page.dragPerson);
    _v.returner = R(page.returner);
    _v.birthAnimator = R(page.birthAnimator);
}

void TownManager::SetTownSources(std::vector<std::shared_ptr<const TownTemplate>> templates,
                                 std::vector<TownConfig> configs, Transform* parent) {
    // Templates and descriptions both run in town order. Initialize sizes _towns, _creating and
    // _loadFailed from the templates, so one index means the same town in all of them.
    _townTemplates = std::move(templates);
    _townConfigs = std::move(configs);
    _townParent = R(parent);
}

bool TownManager::IsContentActive() const {
    // The menu object's own active flag is the page's open state; there is no second flag here
    // that could disagree with it.
    const GameObject* go = _menuGO.Get();
    return go && go->activeSelf();
}

TownPersonalData& TownManager::Record() const {
    // This is the live record, not a copy. A change made through it stays in memory until
    // SavePersonalData is called.
    return PersonalDataManager::Instance().GetPersonalData<TownPersonalData>();
}

GameTownManager* TownManager::TownSettings() const {
    // Fetched anew on each call, because the game manager pointer is valid for the current call
    // only. The result is null without a game manager or without its town manager.
    ITownGameManager* gm = TownLinks::GameManager();
    return gm ? gm->TownManager() : nullptr;
}

int32_t TownManager::Hammers() const {
    ITownGameManager* gm = TownLinks::GameManager();
    GameInventoryManager* store = gm ? gm->InventoryManager() : nullptr;
    // Without a store the amount reads as 0, so a price above 0 cannot be met.
    return store ? store->GetItemQuantity(GameItemType::Hammer) : 0;
}

int32_t TownManager::Coins() const {
    ITownGameManager* gm = TownLinks::GameManager();
    GameInventoryManager* store = gm ? gm->InventoryManager() : nullptr;
    return store ? store->GetItemQuantity(GameItemType::Coin) : 0;
}

void TownManager::SpendItem(GameItemType type, int32_t amount) {
    ITownGameManager* gm = TownLinks::GameManager();
    // Adds the negated amount and checks no balance. The coin callers compare Coins() with the
    // price first; the hammer price is compared before the birth choices open.
    if (GameInventoryManager* store = gm ? gm->InventoryManager() : nullptr) store->AddItem(type, -amount);
}

void TownManager::Feedback() const {
    if (ITownGameManager* gm = TownLinks::GameManager()) gm->TriggerButtonFeedback();
}

void TownManager::HapticLight() const {
    ITownGameManager* gm = TownLinks::GameManager();
    if (BaseHapticManager* h = gm ? gm->HapticManager() : nullptr) h->HapticLight();
}

void TownManager::HapticMedium() const {
    ITownGameManager* gm = TownLinks::GameManager();
    if (BaseHapticManager* h = gm ? gm->HapticManager() : nullptr) h->HapticMedium();
}

void TownManager::Play(int32_t clip) const {
    AudioManagerExtension::PlayWithGlobalFallback(nullptr, static_cast<AudioClipType>(clip));
}

void TownManager::Initialize() {
    // The callbacks below are added, not replaced, so a second run would handle every tap twice.
    if (_initialized) return;
    _initialized = true;
    IMainMenuContent::SetMenuGOsActive(_menuGO.Get(), _menuExtraGOs, _menuDisabledGOs, false);

    // The button's cost text shows whether the hammers are enough, so an item change refreshes it.
    // The hook is made just here, so the store has to exist by the time Initialize runs.
    ITownGameManager* gm = TownLinks::GameManager();
    if (GameInventoryManager* store = gm ? gm->InventoryManager() : nullptr)
        store->ItemChangedCallback.Add(this, [this](const GameItem&) { RefreshAddPersonButton(); });

    if (TownCameraManager* camera = _v.camera.Get()) {
        camera->SelectNothingCallback.Add(this, [this] { OnCameraSelectNothing(); });
        camera->SelectTownCallback.Add(this, [this](Town* t) { OnCameraSelectTown(t); });
        camera->SelectTownLotCallback.Add(this, [this](TownLot* lot) { OnCameraSelectTownLot(lot); });
        camera->SelectBuildingCallback.Add(this, [this](Building* b) { OnCameraManagerSelectBuilding(b); });
    }
    if (DockEdgeButton* close = _v.closeButton.Get())
        close->ButtonClickedCallback.Add(this, [this] {
            Feedback();
            TryCloseTownMenu();
        });
    if (Button* prev = _v.prevTownButton.Get())
        prev->onClick.Add(this, [this] {
            Feedback();
            NavigatePrevTown();
        });
    if (Button* next = _v.nextTownButton.Get())
        next->onClick.Add(this, [this] {
            Feedback();
            NavigateNextTown();
        });
    if (TownBalloon* balloon = _v.lotBalloon.Get()) {
        // Once the balloon is hidden the focused lot is forgotten, and the slot and action
        // handlers then find no building to work on.
        balloon->ShowStateChangedCallback.Add(this, [this](bool shown) {
            if (!shown) _focusLot = {};
        });
        balloon->ClearSlotClickedCallback.Add(this, [this](int slot) {
            Feedback();
            OnLotBalloonClearSlotClicked(slot);
        });
        balloon->ActionCallback.Add(this, [this] {
            Feedback();
            OnLotBalloonAction();
        });
        // Made active and then hidden: from here on this class shows and hides the balloon with
        // AnimateShow and AnimateHide and leaves its active flag alone.
        balloon->gameObject().SetActive(true);
        balloon->ImmediateHide();
    }
    if (TownBalloon* balloon = _v.buildingBalloon.Get()) {
        balloon->ShowStateChangedCallback.Add(this, [this](bool shown) {
            if (!shown) _focusBuilding = {};
        });
        balloon->gameObject().SetActive(true);
        balloon->ImmediateHide();
    }
    if (AddPersonButton* add = _v.addPersonButton.Get())
        add->ClickedCallback.Add(this, [this] {
            Feedback();
            OnAddPersonButtonClicked();
        });
    if (TownPersonBar* bar = _v.personBar.Get()) {
        bar->TabClickedCallback.Add(this, [this](TownPersonBarTab*) { Feedback(); });
        bar->TabActiveChangedCallback.Add(this, [this](TownPersonBarTab* tab, bool on) { FilterPersons(tab, on); });
    }
    if (TownBirthChoiceView* view = _v.birthChoiceView.Get()) {
        for (TownBirthChoiceItem* item : view->Items())
            item->PickCallback.Add(this, [this](TownBirthChoiceItem* it, GameItemType type) {
                // Looked up at the moment of the tap and not captured, since the pointer must not
                // be kept beyond the current call.
                if (ITownGameManager* g = TownLinks::GameManager()) g->TriggerButtonFeedbackNoAudio();
                OnBirthChoicePicked(it, type);
            });
        view->CloseCallback.Add(this, [this] { Feedback(); });
        view->ReshuffleCallback.Add(this, [this] {
            Feedback();
            HandleReshuffleBirthChoice();
        });
        // The text is written once, while HandleReshuffleBirthChoice reads the price at each tap.
        // A price changed while the page lives would need this text set again.
        if (GameTownManager* settings = TownSettings()) view->SetReshuffleCostText(settings->ReshuffleCoinPrice);
        view->gameObject().SetActive(true);
        view->ImmediateHide();
    }
    if (TownBirthAnimator* animator = _v.birthAnimator.Get()) animator->Initialize();
    if (BuildingChoiceView* view = _v.buildingChoiceView.Get()) {
        for (BuildingChoiceItem* item : view->Items())
            item->PickCallback.Add(this, [this](BuildingChoiceItem* it, GameItemType type) {
                if (ITownGameManager* g = TownLinks::GameManager()) g->TriggerButtonFeedbackNoAudio();
                OnBuildingChoicePicked(it, type);
            });
        view->CloseCallback.Add(this, [this] { Feedback(); });
        view->gameObject().SetActive(true);
        view->ImmediateHide();
    }
    if (TownStoryButton* story = _v.storyButton.Get())
        story->ButtonClickedCallback.Add(this, [this] {
            Feedback();
            TryShowStory();
        });
    if (TownPersonDragger* dragger = _v.dragger.Get()) {
        // This function decides which cards may be picked up at all; the callbacks after it follow
        // the drag from start to end.
        dragger->SetSelectPersonFunc(this, [this](TownPerson* p) { return OnTownPersonDraggerSelectPerson(p); });
        dragger->IdleCallback.Add(this, [this] { OnTownPersonDraggerIdle(); });
        dragger->StartDragCallback.Add(this, [this](TownPerson* p, Vec2 at) {
            Feedback();
            OnTownPersonDraggerStartDrag(p, at);
        });
        dragger->DragCallback.Add(this, [this](Vec2 at) { OnTownPersonDraggerDrag(at); });
        dragger->EnterSlotCallback.Add(this, [this](TownPersonSlot* s) { OnTownPersonDraggerEnterSlot(s); });
        dragger->ExitSlotCallback.Add(this, [this](TownPersonSlot* s) { OnTownPersonDraggerExitSlot(s); });
        dragger->EndDragCallback.Add(this,
                                     [this](TownPerson* p, TownPersonSlot* s) { OnTownPersonDraggerEndDrag(p, s); });
        dragger->Initialize();
    }
    if (TownPerson* drag = _v.dragPerson.Get()) {
        // One spare card stands in for whichever person is being dragged. It stays active and is
        // made visible by its alpha alone.
        drag->gameObject().SetActive(true);
        drag->SetCanvasGroupAlpha(0);
    }
    if (TownCompleteView* complete = _v.completeView.Get()) {
        complete->ButtonClickedCallback.Add(this, [this] { ContinueCompleteView(); });
        complete->gameObject().SetActive(true);
        complete->ImmediateHide();
    }

    // A template that failed to load still takes up its index, so the towns after it keep their
    // numbers and places.
    _towns.assign(_townTemplates.size(), {});
    _creating.assign(_townTemplates.size(), false);
    _loadFailed.assign(_townTemplates.size(), false);
    if (_townConfigs.size() != _townTemplates.size())
        Log::Error(std::string(Tag) + " " + std::to_string(_townTemplates.size()) + " town templates but " +
                   std::to_string(_townConfigs.size()) + " town descriptions");
    // A rating below 0 means it has not been worked out yet. 0 is a real result and is kept; later
    // builds just add their stars to it.
    if (GameTownManager* settings = TownSettings())
        if (settings->TotalTownRating() < 0) settings->SetTotalTownRating(CalculateTotalTownRating());

    // The bar's people.
    _persons.clear();
    // The bar must be filled before a town is made. CreateTown may call SaveTown, which replaces
    // the record's people with the cards in the bar, so an unfilled bar would wipe them.
    TownPersonalData& record = Record();
    if (TownPersonFactory* factory = _v.factory.Get())
        for (TownPersonData& p : record.PersonsData) {
            // Comes before AddBarPerson because the card is made from the data as it stands at
            // that moment.
            factory->CompleteData(p);
            AddBarPerson(p);
        }

    const int latest = GetLatestTownIndex();
    Town* town = CreateTown(latest);
    // CreateTown also returns null for a town that exists already, so the slot is looked at before
    // this index is given up.
    if (!town) town = TownAt(latest);
    // A latest town that could not be made leaves the page on the nearest
    // earlier one, never on none.
    for (int i = latest - 1; !town && i >= 0; --i) town = TownAt(i) ? TownAt(i) : CreateTown(i);
    FocusToTown(town);
}

void TownManager::Start() {
#if CASETOWN_DEBUG_TOOLS
    DebugTools::Town().Set(this);
#endif
}

void TownManager::OnDestroy() {
#if CASETOWN_DEBUG_TOOLS
    DebugTools::Town().Clear(this);
#endif
    // The callbacks in these sequences use this object, so they must not outlive it.
    _focusTween.Kill();
    _buildSequence.Kill();
    _completeSequence.Kill();
}

// ---- towns ----

int TownManager::GetLatestTownIndex() const { return TownRules::GetLatestTownIndex(_townConfigs, Record()); }

// Like the latest index and the built count, this is worked out from the descriptions and the
// record, not from the live towns. A new building therefore counts after it has been written to
// the record.
int32_t TownManager::CalculateTotalTownRating() const {
    return TownRules::CalculateTotalTownRating(_townConfigs, Record());
}

int TownManager::GetAllBuiltCount() const { return TownRules::GetAllBuiltCount(_townConfigs, Record()); }

Town* TownManager::TownAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_towns.size())) return nullptr;
    return _towns[static_cast<size_t>(index)].Get();
}

// Null as long as the town at the latest index has not been made, which can happen right after
// progress moves on; callers create it or test for null.
Town* TownManager::LatestTown() const { return TownAt(GetLatestTownIndex()); }

// Makes the town at one index from its template and its saved data and enters it in _towns. Null
// means a bad index, a town that exists or is being made, or a template that gave nothing; TownAt
// tells the existing town from the failures.
Town* TownManager::CreateTown(int index) {
    if (index < 0 || index >= static_cast<int>(_towns.size())) return nullptr;
    const size_t i = static_cast<size_t>(index);
    // One town per index: a request while this index is being made waits for that one.
    if (_towns[i].Get() || _creating[i]) return nullptr;
    // The conditional gives a temporary shared_ptr, which the reference keeps alive to the end of
    // the function, so the template stays owned while it is being instantiated.
    const std::shared_ptr<const TownTemplate>& templ = i < _townTemplates.size() ? _townTemplates[i] : nullptr;
    if (!templ) {
        // PrepareNeighborTowns asks again on each navigation, so the failure is remembered and
        // logged once.
        if (_loadFailed[i]) return nullptr;
        _loadFailed[i] = true;
        Log::Error(std::string(Tag) + " the town template at " + std::to_string(index) +
                   " did not load; that town stays empty");
        return nullptr;
    }
    // Covers the call to Instantiate: code run from inside it that asks for the same index gets
    // null instead of a second town.
    _creating[i] = true;
    Town* town = templ->Instantiate(_townParent.Get() ? &_townParent->gameObject() : nullptr);
    _creating[i] = false;
    if (!town) {
        Log::Error(std::string(Tag) + " the town template at " + std::to_string(index) + " made no town");
        return nullptr;
    }
    // The place depends on the index alone, not on the order in which towns are made: index 2
    // stands at twice _townDistance, index 0 at 0.
    town->transform().SetLocalPosition({_townDistance * static_cast<float>(index), 0, 0});
    if (Camera* cam = _v.townCamera.Get()) town->SetViewCamera(cam);

    TownPersonalData& record = Record();
    // A copy, so the repairs below leave the record as it is until SaveTown writes the finished
    // town. A town without a record starts with an empty one.
    TownData data = record.GetTownData(town->TownId()) ? *record.GetTownData(town->TownId()) : TownData(town->TownId());
    TownPersonFactory* factory = _v.factory.Get();
    bool returned = false;
    for (BuildingData& b : data.BuildingsData) {
        for (TownPersonData& p : b.PersonsData)
            if (factory && !p.IsEmpty()) factory->CompleteData(p);
        // A building whose slot count changed since the save would drop its
        // people: they go back to the bar instead.
        Building* building = town->GetBuilding(b.BuildingId);
        // Example: three saved slots against a template that now has two requirements. The people
        // of all three go back to the bar, not just the third. An equal count leaves everyone in
        // place.
        if (!building || b.PersonsData.empty() || b.PersonsData.size() == building->PersonReqs().size()) continue;
        for (const TownPersonData& p : b.PersonsData)
            if (!p.IsEmpty()) {
                AddBarPerson(p);
                returned = true;
            }
        // Without this the same people would be in the bar and in the building at once.
        b.PersonsData.clear();
    }
    // The saved state goes in before Initialize, as it does in UnlockAllTowns; keep this order.
    town->ReloadFromData(data);
    town->Initialize();
    // Must come before SaveTown, which walks _towns. Otherwise the record would get the returned
    // people in the bar while the old building entry still held them.
    _towns[i] = R(town);
    if (returned && !town->IsPlaceholder()) SaveTown();
    return town;
}

Town* TownManager::GetPrevTown(const Town* town) const {
    const int i = GetTownIndex(town);
    // The first town has no previous one. A neighbour that has not been made also gives null,
    // which the arrow buttons rely on.
    return i > 0 ? TownAt(i - 1) : nullptr;
}

Town* TownManager::GetNextTown(const Town* town) const {
    const int i = GetTownIndex(town);
    return i >= 0 ? TownAt(i + 1) : nullptr;
}

bool TownManager::IsTownUnlocked(const Town* town) const {
    // Just the town directly before is asked, and it must be fully built. The first town has none
    // before it and is open.
    const Town* prev = GetPrevTown(town);
    return !prev || prev->IsBuildingCompleted();
}

Town* TownManager::GetTown(const std::string& townId) const {
    for (const auto& t : _towns)
        if (Town* town = t.Get(); town && town->TownId() == townId) return town;
    return nullptr;
}

int TownManager::GetTownIndex(const Town* town) const {
    // Needed because the slot of a town not yet made holds null too, and a null argument would
    // match it.
    if (!town) return -1;
    for (size_t i = 0; i < _towns.size(); ++i)
        if (_towns[i].Get() == town) return static_cast<int>(i);
    return -1;
}

bool TownManager::IsPlayableTown(const Town* town) const {
    // Handlers ask this before they change a town, since SaveTown writes neither placeholders nor
    // towns outside _towns.
    return town && GetTownIndex(town) >= 0 && !town->IsPlaceholder();
}

int32_t TownManager::BuildStepOf(const Town* town) const {
    GameTownManager* settings = TownSettings();
    // A town without buildings has no steps to ask about.
    if (!town || !settings || !settings->IsBuildUsingStep() || town->Buildings().empty()) return Town::NoStepLimit;
    return town->GetCurrentBuildStep();
}

std::vector<TownPersonData> TownManager::BarData() const {
    // While the page runs the cards are the truth about who is in the bar. This list is built
    // fresh from them, and SaveTown writes it back to the record.
    std::vector<TownPersonData> list;
    for (const auto& p : _persons)
        if (TownPerson* person = p.Get()) list.push_back(person->ToData());
    return list;
}

std::vector<TownPerson*> TownManager::Persons() const {
    std::vector<TownPerson*> list;
    for (const auto& p : _persons)
        if (TownPerson* person = p.Get()) list.push_back(person);
    return list;
}

// Makes a card and puts it both in _persons and in the bar view. It neither saves nor updates the
// lots' dots; callers do that once their other changes are complete. Null when there is no factory
// or it made no card.
TownPerson* TownManager::AddBarPerson(const TownPersonData& data) {
    TownPersonFactory* factory = _v.factory.Get();
    TownPerson* card = factory ? factory->CreatePerson(data) : nullptr;
    if (!card) return nullptr;
    _persons.push_back(R(card));
    if (TownPersonBar* bar = _v.personBar.Get()) bar->AddPerson(card);
    return card;
}

void TownManager::FocusToTown(Town* town) {
    // A glide still running would go on moving the camera away from the town set here.
    _focusTween.Kill();
    _focusTown = R(town);
    // A null town clears the focus and leaves the views as they are.
    if (!town) return;
    UpdateTownLotNotif(town);
    UpdateTownView(town);
    if (TownCameraManager* camera = _v.camera.Get()) camera->UpdateCameraX(town->transform().position().x);
}

// The gliding counterpart of FocusToTown. The focus changes at once, so a tap during the glide
// already refers to the new town, while the page's views are updated by the first callback of the
// sequence.
Sequence TownManager::AnimateFocusTown(Town* town, float duration) {
    if (!town) return {};
    _focusTween.Kill();
    _focusTown = R(town);
    TownBackground* real = _v.background.Get();
    TownBackground* spare = _v.spareBackground.Get();
    // The spare takes the picture on view before the real background gets the new town's textures;
    // in the other order it would copy the new picture.
    if (real && spare) {
        spare->CopyBackgroundTextures(*real);
        spare->SetAlpha(1);
        real->SetAlpha(0);
        real->SetBackgroundTexture(town->BackgroundTexture());
        real->SetRayTexture(town->RayTexture());
    }
    Sequence s = Sequence::Create(this);
    s.AppendCallback(this, [this] {
        // Asks for the focused town when the callback runs instead of holding the pointer, so a
        // town that is gone by then is seen as null.
        UpdateTownLotNotif(FocusTown());
        UpdateTownView(FocusTown());
    });
    // The two fades are joined to this step and run beside it. Without a camera a plain wait of
    // the same length takes its place, so the sequence still lasts the given duration.
    if (TownCameraManager* camera = _v.camera.Get())
        s.Append(camera->AnimateCameraX(town->transform().position().x, duration));
    else
        s.AppendInterval(duration);
    if (spare) s.Join(spare->AnimateFade(0, duration).SetEase(Ease::Linear));
    if (real) s.Join(real->AnimateFade(1, duration).SetEase(Ease::Linear));
    _focusTween = s;
    return s;
}

void TownManager::UpdateTownLotNotif(Town* town) {
    if (!town) return;
    const bool latest = town == LatestTown();
    // People are placed in the latest town, so in other towns every dot is switched off and the
    // bar need not be read.
    const std::vector<TownPersonData> bar = latest ? BarData() : std::vector<TownPersonData>{};
    for (TownLot* lot : town->GetBuildableTownLots()) {
        Building* building = lot->GetBuilding();
        lot->SetNotifIconEnabled(latest && building && building->IsPersonReqSolvable(bar));
    }
}

// Brings the whole page in line with one town: background, arrows, name, progress, buttons and
// lots. It can be called again at any time, and it runs after each focus change and at the end of
// a build.
void TownManager::UpdateTownView(Town* town) {
    if (!town) return;
    if (TownBackground* real = _v.background.Get()) {
        real->SetAlpha(1);
        real->SetBackgroundTexture(town->BackgroundTexture());
        real->SetRayTexture(town->RayTexture());
    }
    if (TownBackground* spare = _v.spareBackground.Get()) spare->SetAlpha(0);
    // An arrow shows just when that neighbour has been made, so PrepareNeighborTowns must run
    // before the focus moves or the way on would be hidden.
    if (Button* prev = _v.prevTownButton.Get()) prev->gameObject().SetActive(GetPrevTown(town) != nullptr);
    if (Button* next = _v.nextTownButton.Get()) next->gameObject().SetActive(GetNextTown(town) != nullptr);
    if (Text* name = _v.townNameText.Get()) name->SetText(town->TownName());
    const bool placeholder = town->IsPlaceholder();
    if (TownProgressView* progress = _v.progressView.Get()) {
        progress->gameObject().SetActive(!placeholder);
        if (!placeholder) progress->UpdateView(*town);
    }
    const bool unlocked = IsTownUnlocked(town);
    const bool complete = town->IsBuildingCompleted();
    if (GameObject* locked = _v.lockedMarker.Get()) locked->SetActive(!placeholder && !unlocked);
    // Births and the bar belong to the latest unfinished town; earlier towns are shown for
    // viewing.
    const bool working = !placeholder && town == LatestTown() && !complete;
    if (AddPersonButton* add = _v.addPersonButton.Get()) add->gameObject().SetActive(working);
    if (TownPersonBar* bar = _v.personBar.Get()) {
        bar->gameObject().SetActive(working);
        // Each refresh goes back to the first tab, so a filter chosen in one town does not carry
        // over to the next.
        const std::vector<TownPersonBarTab*> tabs = bar->Tabs();
        if (!tabs.empty()) bar->ActivateTabExclusive(tabs.front());
    }
    RefreshAddPersonButton();
    if (GameObject* label = _v.completedLabel.Get()) label->SetActive(!placeholder && complete);
    if (TownStoryButton* story = _v.storyButton.Get()) story->gameObject().SetActive(!placeholder && unlocked);

    GameTownManager* settings = TownSettings();
    // A lot is open when its building's step is at most the limit. With limit 1, steps 0 and 1 are
    // open and step 2 is closed. A locked town gets -1, which closes even step 0. With steps
    // switched off the largest int opens every lot, and the tap handlers still refuse a locked
    // town.
    int32_t limit = std::numeric_limits<int32_t>::max();
    if (settings && settings->IsBuildUsingStep()) limit = unlocked ? BuildStepOf(town) : -1;
    for (TownLot* lot : town->Lots())
        if (Building* building = lot->GetBuilding()) lot->AnimateLotEnabled(limit >= building->BuildStep());
}

void TownManager::RefreshAddPersonButton() {
    AddPersonButton* add = _v.addPersonButton.Get();
    GameTownManager* settings = TownSettings();
    Town* latest = LatestTown();
    if (!add || !settings || !latest) return;
    // The price is that of the latest town, also while another town is on view. The second
    // argument below is true when the hammers fall short, so this must run after every change of
    // hammers or births.
    const int32_t cost = settings->GetBirthCost(latest);
    add->SetCostText(cost, Hammers() < cost);
}

void TownManager::PrepareNeighborTowns(Town* town) {
    const int i = GetTownIndex(town);
    if (i < 0) return;
    // The range is cut at both ends of the list: from the first town it starts at 0, and from the
    // last it stops at TownCount() - 1. The town itself is in the range but is skipped because it
    // exists.
    for (int k = std::max(0, i - NeighborRange); k <= std::min(TownCount() - 1, i + NeighborRange); ++k)
        if (!TownAt(k)) CreateTown(k);
}

void TownManager::NavigateToTown(Town* town) {
    if (!town) return;
    // A balloon belongs to a lot of the town being left, so it must not stay up during the glide.
    // The neighbours are made next, since UpdateTownView asks for them to decide on the arrows.
    HideAllBalloons();
    PrepareNeighborTowns(town);
    AnimateFocusTown(town, NavigateDuration);
}

void TownManager::NavigatePrevTown() { NavigateToTown(GetPrevTown(FocusTown())); }
void TownManager::NavigateNextTown() { NavigateToTown(GetNextTown(FocusTown())); }

void TownManager::HideAllBalloons() {
    if (TownBalloon* b = _v.lotBalloon.Get(); b && b->IsShow()) b->AnimateHide();
    if (TownBalloon* b = _v.buildingBalloon.Get(); b && b->IsShow()) b->AnimateHide();
    // Cleared at once instead of waiting for the hide callbacks, so a tap while the balloons are
    // still fading finds nothing in focus.
    _focusLot = {};
    _focusBuilding = {};
}

void TownManager::SetContentActive(bool value) {
    if (!value) {
        IMainMenuContent::SetMenuGOsActive(_menuGO.Get(), _menuExtraGOs, _menuDisabledGOs, false);
        HideAllBalloons();
        // Closing glides to the latest town, whichever was on view. FocusTown stands in when the
        // latest has not been made.
        AnimateFocusTown(LatestTown() ? LatestTown() : FocusTown(), NavigateDuration);
        if (TownCameraManager* camera = _v.camera.Get()) camera->AnimateDisplacement(camera->HomeRefTransform());
        return;
    }
    IMainMenuContent::SetMenuGOsActive(_menuGO.Get(), _menuExtraGOs, _menuDisabledGOs, true);
    // Progress may have moved on to a town that was not needed before.
    if (!LatestTown()) CreateTown(GetLatestTownIndex());
    // A town remembered when the player left for a story or the shop comes first, then the latest,
    // then whatever has the focus.
    Town* town = _rememberedTown.Get() ? _rememberedTown.Get() : LatestTown();
    if (!town) town = FocusTown();
    PrepareNeighborTowns(town);
    FocusToTown(town);
    if (DockEdgeButton* close = _v.closeButton.Get()) {
        // The button starts hidden and slides in 0.3 s after the page opens.
        close->ImmediateHide();
        Sequence s = Sequence::Create(close);
        s.AppendInterval(0.3f);
        s.Append(close->AnimateShow());
    }
    if (TownCameraManager* camera = _v.camera.Get()) camera->AnimateDisplacement(camera->ActiveRefTransform());
    RefreshTownStoryButton();
    // Good for one return only; the next ordinary opening starts at the latest town again.
    _rememberedTown = {};
}

// ---- taps ----

bool TownManager::TryGoToTown() {
    // A tap on the town while the page is closed opens the page. True tells the caller that the
    // tap is used up, so it does not also open a balloon.
    if (IsContentActive()) return false;
    if (SwitchContent) SwitchContent(MainMenuContentType::Town);
    Feedback();
    return true;
}

void TownManager::OnCameraSelectNothing() {
    if (TryGoToTown()) return;
    HideAllBalloons();
}

void TownManager::OnCameraSelectTown(Town*) {
    if (TryGoToTown()) return;
    HideAllBalloons();
}

void TownManager::OnCameraSelectTownLot(TownLot* lot) {
    if (TryGoToTown()) return;
    Town* town = FocusTown();
    // The tap may land on a lot of a neighbouring town, as several stand side by side in the
    // scene; the lot must belong to the focused, unlocked one.
    if (!lot || !IsPlayableTown(town) || !town->HasLot(lot) || !IsTownUnlocked(town)) return;
    Building* building = lot->GetBuilding();
    TownBalloon* balloon = _v.lotBalloon.Get();
    if (!building || !balloon) return;
    // One balloon at a time: opening this one closes the other, and the building handler does the
    // same the other way round.
    if (TownBalloon* b = _v.buildingBalloon.Get(); b && b->IsShow()) b->AnimateHide();
    // A second tap on the same lot closes its balloon.
    if (balloon->IsShow() && _focusLot.Get() == lot) {
        balloon->AnimateHide();
        return;
    }
    // Stays at 0, 0 when there is no viewport helper or the lot has no reference point.
    Vec2 at{};
    if (WorldToViewportTransformer* viewport = _v.viewport.Get(); viewport && lot->DescRefTransform())
        at = viewport->GetViewportPos(lot->DescRefTransform()->position());
    balloon->SetAsLotView(at.x, at.y, building->PersonReqs(), building->PersonsData(), building->IsPersonReqValid());
    balloon->AnimateShow();
    // The drag and balloon handlers work on this lot until the balloon hides and its callback
    // clears it.
    _focusLot = R(lot);
    Play(static_cast<int32_t>(AudioClipType::BalloonShow));
    HapticLight();
}

void TownManager::OnCameraManagerSelectBuilding(Building* building) {
    if (TryGoToTown()) return;
    Town* town = FocusTown();
    if (!building || !IsPlayableTown(town) || !town->HasBuilding(building) || !IsTownUnlocked(town)) return;
    if (TownBalloon* b = _v.lotBalloon.Get(); b && b->IsShow()) b->AnimateHide();
    TownBalloon* balloon = _v.buildingBalloon.Get();
    if (balloon && balloon->IsShow() && _focusBuilding.Get() == building) {
        balloon->AnimateHide();
        return;
    }
    _focusBuilding = R(building);
    // A building with nothing left to build just shows its people. One that can still get another
    // model opens the choice view, so the same tap serves as the way to upgrade.
    if (building->GetBuildableModels().empty()) {
        if (balloon) {
            Vec2 at{};
            if (WorldToViewportTransformer* viewport = _v.viewport.Get())
                at = viewport->GetViewportPos(building->transform().position());
            balloon->SetAsBuildingViewView(at.x, at.y, building->PersonsData());
            balloon->AnimateShow();
            _focusBuilding = R(building);
            Play(static_cast<int32_t>(AudioClipType::BalloonShow));
        }
    } else {
        _focusLot = R(town->GetTownLot(building));
        ShowBuildingChoiceView(_focusLot.Get());
        if (balloon && balloon->IsShow()) balloon->AnimateHide();
    }
    HapticLight();
}

// ---- buttons ----

void TownManager::TryCloseTownMenu() {
    if (SwitchContent) SwitchContent(MainMenuContentType::Home);
}

void TownManager::TryShowStory() {
    // Lets SetContentActive come back to this town instead of the latest one.
    _rememberedTown = _focusTown;
    if (SwitchContent) SwitchContent(MainMenuContentType::Story);
}

void TownManager::ShowShopPopup() {
    _rememberedTown = _focusTown;
    if (SwitchContent) SwitchContent(MainMenuContentType::ShopPopup);
}

void TownManager::RefreshTownStoryButton() {
    TownStoryButton* button = _v.storyButton.Get();
    GameTownManager* settings = TownSettings();
    ITownGameManager* gm = TownLinks::GameManager();
    GameStoryManager* stories = gm ? gm->StoryManager() : nullptr;
    if (!button || !settings || !stories) return;
    // A rating not yet worked out is negative and counts as 0 stars here.
    const int32_t stars = std::max(settings->TotalTownRating(), 0);
    const StoryData* progressing = stories->GetProgressingStoryData(stars);
    const StoryData* prev = progressing ? stories->GetPrevStoryData(progressing) : nullptr;
    // The bar runs from the previous story's requirement to that of the story in progress. With
    // requirements of 10 and 20 and 14 stars it gets 10, 14, 20. With no story in progress both
    // bounds are 0.
    button->SetProgressBar(prev ? prev->StarReq : 0, stars, progressing ? progressing->StarReq : 0);
    button->SetNotif(static_cast<int>(stories->GetUncompletedStories(stars).size()));
}

void TownManager::ShowStoryUnlockedPopup() {
    if (_unlockedStoryId.empty()) return;
    // A copy, because a listener may call PlayUnlockedStoryLevel, which clears the member while
    // the callback is still running.
    const std::string id = _unlockedStoryId;
    StoryUnlockedShowCallback.Invoke(id);
}

void TownManager::PlayUnlockedStoryLevel() {
    if (_unlockedStoryId.empty()) return;
    const std::string id = _unlockedStoryId;
    // Cleared before play starts, so one unlock leads to one start and the popup does not come up
    // for it again.
    _unlockedStoryId.clear();
    // The story has to be selected before play is requested, or the request would start whatever
    // was selected until then.
    if (ITownGameManager* gm = TownLinks::GameManager()) gm->SwitchGameplayToStory(id);
    if (RequestPlayCallback) RequestPlayCallback();
}

void TownManager::FilterPersons(TownPersonBarTab* tab, bool isActive) {
    // A tab going off needs no work: the tab that goes on sets every card, both those it shows and
    // those it hides.
    if (!tab || !isActive) return;
    for (TownPerson* p : Persons()) p->gameObject().SetActive(tab->IsPersonValid(*p));
}

// ---- saving ----

void TownManager::SaveTown() {
    // Copies the live state into the record and stores it. Callers finish all their changes first,
    // because a save between two steps could keep a person both in the bar and in a slot, or in
    // neither.
    TownPersonalData& record = Record();
    // Towns that have not been made keep the entry they already have in the record.
    for (const auto& t : _towns)
        if (Town* town = t.Get(); town && !town->IsPlaceholder()) record.AddOrUpdateTownData(town->ToData());
    record.SetPersonsData(BarData());
    if (!PersonalDataManager::Instance().SavePersonalData(record))
        Log::Warning(std::string(Tag) + " the town record did not reach the disk; it stays in memory");
}

// Marks every building of every real town as built, in the record first and then in the towns that
// exist. Towns made later pick the change up from the record in CreateTown.
void TownManager::UnlockAllTowns() {
    TownPersonalData& record = Record();
    for (const TownConfig& config : _townConfigs) {
        if (config.IsPlaceholder) continue;
        TownData data = record.GetTownData(config.TownId) ? *record.GetTownData(config.TownId) : TownData(config.TownId);
        std::vector<BuildingData> buildings;
        for (const BuildingConfig& b : config.Buildings) {
            const BuildingData* saved = data.GetBuildingData(b.BuildingId);
            // A building that is already built keeps its entry, and with it the chosen model and
            // its people.
            if (saved && saved->IsBuilt)
                buildings.push_back(*saved);
            else
                // "default" by name, so that the star count and the shown model agree.
                buildings.emplace_back(b.BuildingId, true, std::string(BuildingModel::DefaultModelName),
                                       std::vector<TownPersonData>{});
        }
        data.SetBuildingsData(std::move(buildings));
        record.AddOrUpdateTownData(data);
        // A town that has been made holds its own state and must be reloaded, or the SaveTown
        // below would write the old state back over the record.
        if (Town* town = GetTown(config.TownId)) {
            town->ReloadFromData(data);
            town->Initialize();
        }
    }
    // Comes after the loop because the rating is worked out from the record that the loop fills.
    if (GameTownManager* settings = TownSettings()) settings->SetTotalTownRating(CalculateTotalTownRating());
    // The latest index may now point at a town that was never needed before.
    if (!LatestTown()) CreateTown(GetLatestTownIndex());
    PrepareNeighborTowns(LatestTown());
    SaveTown();
    FocusToTown(FocusTown() ? FocusTown() : LatestTown());
}

// ---- births ----

bool TownManager::IsTownBirthReqFulfilled(const Town* town) const {
    GameTownManager* settings = TownSettings();
    return town && settings && Hammers() >= settings->GetBirthCost(town);
}

void TownManager::OnAddPersonButtonClicked() {
    Town* town = FocusTown();
    if (!IsPlayableTown(town) || !IsTownUnlocked(town)) return;
    // A video that is already paid for counts like enough hammers. Otherwise a video is offered,
    // and watching it to the end opens the choices.
    if (IsTownBirthReqFulfilled(town) || Record().IsAdBirthPaid) {
        ShowBirthChoiceView();
        return;
    }
    // Not through the game manager: this video is neither reported to the
    // A/B client nor counted for the ad-free missions.
    Brelith::IAA::ShowRewardedVideoAd(Brelith::IAA::CloseCallback(Owner(this),
                                                                  [this](bool finished) {
                                                                      if (finished) OnBirthVideoFinished();
                                                                  }),
                                      BirthVideoLabel);
}

void TownManager::OnBirthVideoFinished() {
    // Stays set until GiveBirth uses it up, so closing the choices does not cost the player the
    // birth.
    Record().IsAdBirthPaid = true;
    // Stored at once: a scene reload before the pick keeps the paid birth.
    PersonalDataManager::Instance().SavePersonalData(Record());
    RefreshAddPersonButton();
    ShowBirthChoiceView();
}

void TownManager::ShowBirthChoiceView() {
    Town* town = FocusTown();
    TownBirthChoiceView* view = _v.birthChoiceView.Get();
    if (!town || !view) return;
    // The candidates are kept until a birth or a paid reshuffle resets them. Closing and reopening
    // the view therefore shows the same people and gives no free new draw.
    if (!_birthChoices) {
        // The candidates are made for what the town still lacks: the requirements up to the
        // current step, less those the people in the bar can already meet.
        const std::vector<BuildingPersonReq> reqs = town->GetPersonReqs(BuildStepOf(town));
        _birthChoices = GetBirthChoices(GetUnfulfilledReqs(reqs, BarData()));
    }
    view->SetupView(*_birthChoices);
    const std::vector<TownBirthChoiceItem*> items = view->Items();
    if (GameTownManager* settings = TownSettings(); settings && !items.empty())
        items.front()->UpdatePayButtons(settings->PersonPayOption);
    view->AnimateShow(!Record().IsAdBirthPaid, false);
}

// Pairs people with requirements, one person for one requirement, and returns the requirements
// left over in sorted order. Two equal requirements with one fitting person in the bar leave one
// of the two.
std::vector<BuildingPersonReq> TownManager::GetUnfulfilledReqs(const std::vector<BuildingPersonReq>& reqs,
                                                               const std::vector<TownPersonData>& persons) {
    std::vector<BuildingPersonReq> sorted = reqs;
    // Occupation weighs more than gender: occupation 2 with gender 1 gives 201 and comes after
    // occupation 1 with gender 2, which gives 102.
    std::stable_sort(sorted.begin(), sorted.end(), [](const BuildingPersonReq& a, const BuildingPersonReq& b) {
        return static_cast<int>(a.Gender()) + 100 * static_cast<int>(a.Occupation()) <
               static_cast<int>(b.Gender()) + 100 * static_cast<int>(b.Occupation());
    });
    std::vector<TownPersonData> bar = persons;
    std::vector<bool> met(sorted.size(), false);
    // Runs from the back, so requirements with a high key choose their person first. The test
    // comes before the decrement, which keeps the unsigned index from wrapping inside the loop.
    for (size_t r = sorted.size(); r-- > 0;) {
        for (size_t p = bar.size(); p-- > 0;) {
            if (!bar[p].IsReqValid(sorted[r])) continue;
            met[r] = true;
            // Each person is used up by one requirement. Erasing by index is fine here because the
            // inner loop ends right after it.
            bar.erase(bar.begin() + static_cast<std::ptrdiff_t>(p));
            break;
        }
    }
    std::vector<BuildingPersonReq> left;
    for (size_t r = 0; r < sorted.size(); ++r)
        if (!met[r]) left.push_back(sorted[r]);
    return left;
}

std::vector<TownPersonData> TownManager::GetBirthChoices(const std::vector<BuildingPersonReq>& reqs) {
    TownPersonFactory* factory = _v.factory.Get();
    if (!factory) return {};
    std::vector<BuildingPersonReq> list = reqs;
    // With nothing lacking, one default requirement is passed, so the factory still gets something
    // to make candidates for.
    if (list.empty()) list.push_back(BuildingPersonReq());
    Town* town = FocusTown();
    return factory->CreateChoicesData(list, town ? town->GetOccPersonReqs(BuildStepOf(town))
                                                 : std::vector<BuildingPersonReq>{});
}

void TownManager::OnBirthChoicePicked(TownBirthChoiceItem* item, GameItemType costType) {
    if (!item) return;
    GameTownManager* settings = TownSettings();
    if (costType == GameItemType::Coin) {
        const int32_t cost = settings ? settings->PersonPayOption.CoinCost() : 0;
        // Too few coins lead to the shop with nothing spent, and the candidates stay as they are
        // for the return.
        if (Coins() < cost) {
            ShowShopPopup();
            return;
        }
        SpendItem(GameItemType::Coin, cost);
        // Added before the pick, so the save inside GiveBirth already includes this amount.
        if (Town* town = FocusTown()) town->AddCoinSpent(cost);
        DoPickBirthChoice(item, GameItem(GameItemType::Coin, cost));
    } else if (costType == GameItemType::Ads) {
        ITownGameManager* gm = TownLinks::GameManager();
        if (!gm) return;
        // The choice item is held by reference because the callback runs after the video; if the
        // item is gone by then, no person is given.
        gm->TryShowRV(PickPersonPlacement, Delegate<void()>(Owner(this), [this, item = Ref<TownBirthChoiceItem>(item)] {
                          if (TownBirthChoiceItem* it = item.Get()) DoPickBirthChoice(it, GameItem(GameItemType::Ads, 1));
                      }),
                      MissionData());
    } else {
        DoPickBirthChoice(item, GameItem(GameItemType::None, 0));
    }
}

void TownManager::DoPickBirthChoice(TownBirthChoiceItem* item, GameItem pickCost) {
    Town* town = FocusTown();
    if (!item || !IsPlayableTown(town)) return;
    if (TownBirthChoiceView* view = _v.birthChoiceView.Get()) view->AnimateHide();
    // Taken before GiveBirth, which resets the candidates this person came from.
    const TownPersonData person = item->PersonData();
    TownPerson* card = GiveBirth(town, person, pickCost);
    // The birth is complete and saved by now; the animation just shows it and is skipped when no
    // card was made.
    if (TownBirthAnimator* animator = _v.birthAnimator.Get(); animator && card)
        animator->AnimateBirth(item->Person(), card, pickCost.ItemType != GameItemType::None);
    if (pickCost.ItemType == GameItemType::Ads)
        if (ITownGameManager* gm = TownLinks::GameManager()) gm->IncrementTownPersonRV();
}

TownPerson* TownManager::GiveBirth(Town* town, const TownPersonData& person, GameItem) {
    if (!town) return nullptr;
    GameTownManager* settings = TownSettings();
    // Must be read before the count goes up, since the count selects the price. With 4 births so
    // far the price for 4 is charged, and the next birth is priced by 5.
    const int32_t cost = settings ? settings->GetBirthCost(town->BirthCount()) : 0;
    town->AddBirthCount(1);
    TownPerson* card = AddBarPerson(person);
    // The new person may make a lot solvable, so the dots are worked out again after the card is
    // in the bar.
    UpdateTownLotNotif(town);
    TownPersonalData& record = Record();
    // A birth paid by video costs no hammers. The flag is tested before the next line clears it,
    // so one video pays for one birth.
    if (!record.IsAdBirthPaid) SpendItem(GameItemType::Hammer, cost);
    record.IsAdBirthPaid = false;
    _birthChoices.reset();
    // Saved after the count, the card and the flag have all changed, so the record cannot hold the
    // new person together with an unspent video.
    SaveTown();
    RefreshAddPersonButton();
    return card;
}

void TownManager::HandleReshuffleBirthChoice() {
    GameTownManager* settings = TownSettings();
    const int32_t price = settings ? settings->ReshuffleCoinPrice : 0;
    if (Coins() < price) {
        ShowShopPopup();
        return;
    }
    SpendItem(GameItemType::Coin, price);
    if (Town* town = FocusTown()) town->AddCoinSpent(price);
    // The reset is what makes ShowBirthChoiceView draw new candidates; without it the same ones
    // would come back.
    _birthChoices.reset();
    ShowBirthChoiceView();
}

// ---- placement ----

bool TownManager::OnTownPersonDraggerSelectPerson(TownPerson* person) const {
    // Just the cards in the bar may be dragged. The drag card and the cards in slots and choices
    // are TownPerson objects too, so the pointer is looked up in _persons.
    if (!person) return false;
    for (const auto& p : _persons)
        if (p.Get() == person) return true;
    return false;
}

void TownManager::OnTownPersonDraggerIdle() {
    // Undoes the lock set when a drag starts; while a card is held, the same finger movement must
    // not scroll the bar.
    if (TownPersonBar* bar = _v.personBar.Get()) bar->SetScrollRectEnabled(true);
}

void TownManager::OnTownPersonDraggerStartDrag(TownPerson* person, Vec2 canvasPos) {
    // A return from the previous drag is ended at once, before the drag card is set up for the new
    // person.
    if (TownPersonReturner* returner = _v.returner.Get()) returner->CompleteDragReturn();
    if (TownPersonBar* bar = _v.personBar.Get()) bar->SetScrollRectEnabled(false);
    if (TownPerson* drag = _v.dragPerson.Get(); drag && person) {
        drag->SetAnchorPos(canvasPos.x, canvasPos.y);
        drag->SetCanvasGroupAlpha(1);
        drag->SetFromData(person->ToData());
    }
    // The bar card is made invisible, not removed. It still owns the person until a drop succeeds,
    // so a failed drop just has to show it again.
    if (person) person->SetCanvasGroupAlpha(0);
}

void TownManager::OnTownPersonDraggerDrag(Vec2 canvasPos) {
    if (TownPerson* drag = _v.dragPerson.Get()) drag->SetAnchorPos(canvasPos.x, canvasPos.y);
}

void TownManager::OnTownPersonDraggerEnterSlot(TownPersonSlot* slot) {
    TownBalloon* balloon = _v.lotBalloon.Get();
    TownLot* lot = _focusLot.Get();
    Building* building = lot ? lot->GetBuilding() : nullptr;
    TownPerson* drag = _v.dragPerson.Get();
    if (!balloon || !building || !drag) return;
    const int i = balloon->GetSlotIndex(slot);
    if (i < 0) return;
    const TownPersonData data = drag->ToData();
    // A trial placement while the finger is over the slot: neither checked against the requirement
    // nor saved. Leaving the slot clears it, and dropping checks it.
    building->SetPersonData(i, data);
    balloon->UpdateSlotView(i, data);
    // The slot now shows the person, so the drag card would be a second picture of the same one.
    drag->SetCanvasGroupAlpha(0);
}

void TownManager::OnTownPersonDraggerExitSlot(TownPersonSlot* slot) {
    TownBalloon* balloon = _v.lotBalloon.Get();
    TownLot* lot = _focusLot.Get();
    Building* building = lot ? lot->GetBuilding() : nullptr;
    if (!balloon) return;
    const int i = balloon->GetSlotIndex(slot);
    // Takes back the trial placement made on entering. The slot's view is cleared even when no
    // building is in focus.
    if (i >= 0 && building) building->SetPersonData(i, TownPersonData());
    if (i >= 0) balloon->ClearSlotView(i);
    if (TownPerson* drag = _v.dragPerson.Get()) drag->SetCanvasGroupAlpha(1);
}

// Decides what a drop means. Outside a slot the card returns to the bar; on a fitting slot the
// person moves into the building and the bar card is destroyed; on any other slot the trial
// placement is undone and the card returns.
void TownManager::OnTownPersonDraggerEndDrag(TownPerson* person, TownPersonSlot* slot) {
    TownPerson* drag = _v.dragPerson.Get();
    TownPersonReturner* returner = _v.returner.Get();
    if (!slot) {
        if (returner && person) returner->AnimateDragPersonReturn(person);
        else if (person) person->SetCanvasGroupAlpha(1);
        if (drag) drag->SetCanvasGroupAlpha(0);
        return;
    }
    TownBalloon* balloon = _v.lotBalloon.Get();
    TownLot* lot = _focusLot.Get();
    Building* building = lot ? lot->GetBuilding() : nullptr;
    Town* town = FocusTown();
    const int i = balloon ? balloon->GetSlotIndex(slot) : -1;
    // Everything the placement touches is checked here, including the slot index against the
    // building's requirements, which is used as a vector index right after.
    const bool usable = person && building && i >= 0 && IsPlayableTown(town) && town->HasLot(lot) &&
                        static_cast<size_t>(i) < building->PersonReqs().size();
    if (usable && person->IsReqValid(building->PersonReqs()[static_cast<size_t>(i)])) {
        // Copied before RemovePerson destroys the card it comes from.
        const TownPersonData data = person->ToData();
        building->SetPersonData(i, data);
        balloon->UpdateSlotFinalView(i, data, true);
        // The build button opens once the building's requirements are all met, so it is asked
        // again after each placement.
        balloon->SetButtonInteractable(building->IsPersonReqValid());
        if (drag) drag->SetCanvasGroupAlpha(0);
        // By identity: the dragged card leaves the bar, no other card that happens to share its id.
        RemovePerson(person);
        Play(static_cast<int32_t>(AudioClipType::Correct));
        // Saved after the slot is filled and the card is gone, so the record holds the person in
        // exactly one place.
        SaveTown();
    } else {
        if (drag) drag->SetCanvasGroupAlpha(1);
        // Entering the slot had already put the person into the building, so a refused drop must
        // take that out again.
        if (building && i >= 0) building->SetPersonData(i, TownPersonData());
        if (balloon && i >= 0) balloon->ClearSlotView(i);
        slot->AnimateLabelShake();
        Play(static_cast<int32_t>(AudioClipType::Wrong));
        // The returner brings the card back with an animation. Without one the bar card is shown
        // at once, as it would otherwise stay invisible.
        if (returner && person) returner->AnimateDragPersonReturn(person);
        else if (person) person->SetCanvasGroupAlpha(1);
        if (drag) drag->SetCanvasGroupAlpha(0);
    }
    HapticMedium();
}

void TownManager::RemovePerson(TownPerson* person) {
    if (!person) return;
    auto it = std::find_if(_persons.begin(), _persons.end(), [person](const Ref<TownPerson>& p) { return p.Get() == person; });
    // A card that is not in the bar is left alone and not destroyed.
    if (it == _persons.end()) return;
    // Leaves the list before the dots are updated, so BarData no longer counts this person.
    _persons.erase(it);
    person->DestroyPerson();
    UpdateTownLotNotif(FocusTown());
}

void TownManager::OnLotBalloonClearSlotClicked(int slotIndex) {
    TownLot* lot = _focusLot.Get();
    Building* building = lot ? lot->GetBuilding() : nullptr;
    Town* town = FocusTown();
    TownBalloon* balloon = _v.lotBalloon.Get();
    if (!building || !IsPlayableTown(town) || !town->HasLot(lot) || !balloon) return;
    std::vector<TownPersonData>& slots = building->PersonsData();
    if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= slots.size() || slots[static_cast<size_t>(slotIndex)].IsEmpty())
        return;
    // Must be a copy: slots refers to the building's own list, and the next line empties this very
    // entry.
    const TownPersonData person = slots[static_cast<size_t>(slotIndex)];
    building->SetPersonData(slotIndex, TownPersonData());
    TownPerson* slotCard = balloon->GetPerson(slotIndex);
    TownPerson* card = AddBarPerson(person);
    // Started before ClearSlotView, while the slot's card still shows the person the animation
    // starts from.
    if (TownPersonReturner* returner = _v.returner.Get(); returner && slotCard && card)
        returner->AnimateSlotPersonReturn(slotCard, card);
    balloon->ClearSlotView(slotIndex);
    balloon->SetButtonInteractable(building->IsPersonReqValid());
    UpdateTownLotNotif(town);
    // By now the slot is empty and the card is in the bar, so the record does not lose the person
    // or hold it twice.
    SaveTown();
}

// ---- building ----

void TownManager::OnLotBalloonAction() {
    TownLot* lot = _focusLot.Get();
    Building* building = lot ? lot->GetBuilding() : nullptr;
    Town* town = FocusTown();
    if (building && IsPlayableTown(town) && town->HasLot(lot) && building->IsPersonReqValid()) {
        const std::vector<BuildingModel*> models = building->GetBuildableModels();
        // A single model is built straight away and costs nothing; with several the player
        // chooses. In every case, also when a check fails, the balloon closes.
        if (models.size() == 1)
            InitiateBuildingOnLot(lot, models.front(), GameItem(GameItemType::None, 0));
        else if (!models.empty())
            ShowBuildingChoiceView(lot);
    }
    if (TownBalloon* balloon = _v.lotBalloon.Get()) balloon->AnimateHide();
}

void TownManager::ShowBuildingChoiceView(TownLot* lot) {
    BuildingChoiceView* view = _v.buildingChoiceView.Get();
    if (!view || !lot) return;
    view->SetupView(lot);
    const std::vector<BuildingChoiceItem*> items = view->Items();
    GameTownManager* settings = TownSettings();
    // Just the first item gets the pay options; the others keep the buttons they have.
    if (settings && !items.empty()) items.front()->UpdatePayButtons(settings->BuildingPayOption);
    ITownGameManager* gm = TownLinks::GameManager();
    GameStoryManager* stories = gm ? gm->StoryManager() : nullptr;
    if (StoryProgressBar* bar = view->GetStoryProgressBar(); bar && stories && settings) {
        const int32_t stars = std::max(settings->TotalTownRating(), 0);
        const StoryData* progressing = stories->GetProgressingStoryData(stars);
        const StoryData* prev = progressing ? stories->GetPrevStoryData(progressing) : nullptr;
        // The same bounds as on the story button, so both bars show the same progress.
        bar->SetProgress(prev ? prev->StarReq : 0, stars, progressing ? progressing->StarReq : 0);
    }
    view->AnimateShow(true);
}

void TownManager::OnBuildingChoicePicked(BuildingChoiceItem* item, GameItemType costType) {
    BuildingChoiceView* view = _v.buildingChoiceView.Get();
    TownLot* lot = view ? view->SelectedLot() : nullptr;
    BuildingModel* model = item ? item->Model() : nullptr;
    if (!lot || !model) return;
    GameTownManager* settings = TownSettings();
    if (costType == GameItemType::Coin) {
        const int32_t cost = settings ? settings->BuildingPayOption.CoinCost() : 0;
        // As with births, too few coins open the shop and nothing is spent or built.
        if (Coins() < cost) {
            ShowShopPopup();
            return;
        }
        SpendItem(GameItemType::Coin, cost);
        if (Town* town = FocusTown()) town->AddCoinSpent(cost);
        InitiateBuildingOnLot(lot, model, GameItem(GameItemType::Coin, cost));
        view->AnimateHide();
    } else if (costType == GameItemType::Ads) {
        ITownGameManager* gm = TownLinks::GameManager();
        if (!gm) return;
        gm->TryShowRV(PickBuildingPlacement,
                      Delegate<void()>(Owner(this), [this, lotRef = Ref<TownLot>(lot), modelRef = Ref<BuildingModel>(model)] {
                          // Lot and model are held by reference across the video; if either is
                          // gone, nothing is built and the view stays as it is.
                          if (!lotRef.Get() || !modelRef.Get()) return;
                          InitiateBuildingOnLot(lotRef.Get(), modelRef.Get(), GameItem(GameItemType::Ads, 1));
                          if (BuildingChoiceView* v = _v.buildingChoiceView.Get()) v->AnimateHide();
                      }),
                      MissionData());
    } else {
        InitiateBuildingOnLot(lot, model, GameItem(GameItemType::None, 0));
        view->AnimateHide();
    }
}

void TownManager::InitiateBuildingOnLot(TownLot* lot, BuildingModel* model, GameItem buildCost) {
    if (!lot || !model || !IsPlayableTown(FocusTown()) || !FocusTown()->HasLot(lot)) return;
    const bool exclusive = model->IsExclusive();
    BuildBuildingOnLot(lot, model->ModelName());
    Play(static_cast<int32_t>(exclusive ? AudioClipType::BuildExclusive : AudioClipType::BuildNormal));
    HapticMedium();
    Town* town = FocusTown();
    eng::Json data = eng::Json::object();
    data["label"] = town ? town->TownId() : std::string();
    // BuildBuildingOnLot has saved already, so this count comes from a record that includes the
    // new building.
    data["step"] = std::to_string(GetAllBuiltCount());
    // "2" marks a model paid with coins or a video, "1" one that cost nothing.
    data["level"] = buildCost.ItemType == GameItemType::Coin || buildCost.ItemType == GameItemType::Ads ? "2" : "1";
    Brelith::Analytics::LogEvent(BuildEventName, data, 0);
    Brelith::BR::VibrateShort();
    if (buildCost.ItemType == GameItemType::Ads)
        if (ITownGameManager* gm = TownLinks::GameManager()) gm->IncrementBuildingRV();
}

// Changes and saves the state at once and leaves the rest to a sequence that only shows it. Ending
// the game during the animation therefore keeps the building.
void TownManager::BuildBuildingOnLot(TownLot* lot, const std::string& modelName) {
    Building* building = lot ? lot->GetBuilding() : nullptr;
    Town* town = FocusTown();
    GameTownManager* settings = TownSettings();
    if (!building || !town) return;
    lot->SetLotActive(false);
    const int32_t before = settings ? std::max(settings->TotalTownRating(), 0) : 0;
    // Old stars and completeness are read before the model changes. An upgrade then adds just the
    // difference: from 2 to 5 stars gives 3, and a model with no more stars gives 0.
    const int32_t ratingBefore = building->GetRating();
    const bool wasComplete = town->IsBuildingCompleted();
    building->SetBuildingActive(true);
    building->SetIsBuilt(true);
    building->SetBuiltModelName(modelName);
    building->ActivateModelExclusive(modelName);
    const int32_t stars = std::max(building->GetRating() - ratingBefore, 0);
    if (settings) settings->AddTotalTownRating(stars);
    const int32_t after = settings ? std::max(settings->TotalTownRating(), 0) : before + stars;
    ITownGameManager* gm = TownLinks::GameManager();
    GameStoryManager* storyManager = gm ? gm->StoryManager() : nullptr;
    const StoryData* unlocked = storyManager ? storyManager->GetUnlockedStory(before, after) : nullptr;
    // Replaced at every build, also by an empty id, so the popup at the end speaks of this build
    // alone.
    _unlockedStoryId = unlocked ? unlocked->StoryId : std::string();
    // True just for the build that completes the town. A later upgrade in a finished town does not
    // start the celebration again.
    const bool justComplete = !wasComplete && town->IsBuildingCompleted();

    // The callbacks run later and must notice a town that is gone by then.
    Ref<Town> townRef(town);
    Sequence s = Sequence::Create(this);
    s.Append(building->AnimateBuild());
    // The bar keeps its own fill tween (a refresh stops it), so the sequence starts it and waits.
    if (TownProgressView* progress = _v.progressView.Get()) {
        s.AppendCallback(this, [this, townRef] {
            TownProgressView* view = _v.progressView.Get();
            if (view && townRef.Get()) view->AnimateProgress(*townRef.Get());
        });
        // The length is worked out now, before the fill starts, from the width on view and the
        // share built including this building.
        s.AppendInterval(TownProgressView::FillDuration(progress->GetCurrWidthPct(), town->GetBuiltPct()));
    }
    s.Append(AnimateBuildReward(lot, stars));
    if (justComplete)
        s.AppendCallback(this, [this, townRef] {
            // The show runs as its own sequence; the rest waits for the player to continue.
            AnimateTownComplete(townRef.Get());
        });
    s.AppendCallback(this, [this, townRef, justComplete] {
        UpdateTownView(townRef.Get());
        // When the town was just completed the popup waits; ContinueCompleteView shows it after
        // the celebration.
        if (!justComplete) ShowStoryUnlockedPopup();
    });
    _buildSequence = s;
    SaveTown();
}

Sequence TownManager::AnimateBuildReward(TownLot*, int32_t stars) {
    Sequence s = Sequence::Create(this);
    // An empty sequence, so the caller can append it without a test.
    if (stars <= 0) return s;
    for (int32_t i = 0; i < stars; ++i)
        s.InsertCallback(0.1f * static_cast<float>(i) + 0.3f, this, [this, i] {
            Play(static_cast<int32_t>(AudioClipType::StarCollect));
            if (i == 0) RefreshTownStoryButton();
        });
    return s;
}

Sequence TownManager::AnimateTownComplete(Town* town) {
    Sequence s = Sequence::Create(this);
    if (!town) return s;
    TownCameraManager* camera = _v.camera.Get();
    // Taps, upgrade icons and the listed groups are all shut off for the show.
    // ContinueCompleteView turns them on again, so a path that skips it would leave the page
    // without input.
    if (camera) camera->SetSelectEnabled(false);
    town->SetUpgradeIconsEnabled(false);
    for (const auto& g : _v.completionHideGroups)
        if (CanvasGroup* group = g.Get()) {
            group->SetInteractable(false);
            group->SetBlocksRaycasts(false);
        }
    // Everything inserted at 0 runs beside this wait and not after it: the fades, the camera move
    // and the buildings' highlight.
    s.AppendInterval(0.4f);
    for (const auto& g : _v.completionHideGroups)
        if (CanvasGroup* group = g.Get()) s.Insert(0, tween::Fade(group, 0, 0.3f).SetEase(Ease::Linear));
    if (camera) s.Insert(0, camera->AnimateDisplacement(camera->CompleteRefTransform(), 1.0f));
    s.Insert(0, town->AnimateHighlightBuildings([this] { Play(static_cast<int32_t>(AudioClipType::BuildingTwitch)); }));
    Ref<Town> townRef(town);
    s.AppendCallback(this, [this, townRef] {
        Play(static_cast<int32_t>(AudioClipType::Win));
        if (Town* t = townRef.Get())
            if (TownFireworkSpawner* fireworks = t->FireworkSpawner()) {
                fireworks->_playAudioCounter = 0;
                fireworks->StopSchedule();
                fireworks->StartSchedule(true);
            }
        if (TownCompleteView* view = _v.completeView.Get()) {
            Sequence enter = Sequence::Create(view);
            enter.Append(view->AnimateEntrance(0.5f));
            // The hint to tap comes 2 s after the entrance has ended.
            enter.AppendInterval(2.0f);
            enter.AppendCallback(view, [ref = Ref<TownCompleteView>(view)] {
                if (TownCompleteView* v = ref.Get()) v->AnimateTapToContinue();
            });
        }
    });
    _completeSequence = s;
    return s;
}

void TownManager::ContinueCompleteView() {
    Town* town = FocusTown();
    TownCameraManager* camera = _v.camera.Get();
    for (const auto& g : _v.completionHideGroups)
        if (CanvasGroup* group = g.Get()) {
            // Input comes back at once, before the groups have faded in; the fades below are for
            // looks.
            group->SetInteractable(true);
            group->SetBlocksRaycasts(true);
        }
    if (town) {
        town->SetUpgradeIconsEnabled(true);
        // The show is over: the fireworks stop with it.
        if (TownFireworkSpawner* fireworks = town->FireworkSpawner()) fireworks->StopSchedule();
    }
    if (camera) camera->SetSelectEnabled(true);
    Sequence s = Sequence::Create(this);
    if (TownCompleteView* view = _v.completeView.Get()) s.Append(view->AnimateHide(0.3f));
    float at = 0;
    for (const auto& g : _v.completionHideGroups)
        if (CanvasGroup* group = g.Get()) {
            // Groups fade in one after another. With three of them the starts are 0.1, 0.2 and 0.3
            // s, and the camera follows at 0.4 s.
            at += 0.1f;
            s.Insert(at, tween::Fade(group, 1, 0.4f).SetEase(Ease::Linear));
        }
    if (camera) s.Insert(at + 0.1f, camera->AnimateDisplacement(camera->ActiveRefTransform(), 0.4f));
    s.AppendInterval(0.2f);
    s.AppendCallback(this, [this] {
        // Completing a town can move the latest index on, so the glide may lead to the next town.
        Sequence focus = AnimateFocusTown(LatestTown(), 0.5f);
        auto after = [this] { ShowStoryUnlockedPopup(); };
        // AnimateFocusTown gives an empty sequence when the latest town has not been made. The
        // popup then comes at once instead of waiting for an end that is not reached.
        if (focus.IsActive())
            focus.OnComplete(this, after);
        else
            after();
    });
    _completeSequence = s;
}

// ---- notification ----

bool TownManager::CanAddPerson() {
    Town* latest = LatestTown();
    GameTownManager* settings = TownSettings();
    // Hammers alone count here; a birth that could be had for a video does not raise the
    // notification.
    return latest && settings && !latest->IsBuildingCompleted() && Hammers() >= settings->GetBirthCost(latest);
}

bool TownManager::AnyBuildableLotOnLatestTown() {
    Town* latest = LatestTown();
    if (!latest) return false;
    // The same test that sets the dots in UpdateTownLotNotif, so the notification and the dots
    // agree.
    const std::vector<TownPersonData> bar = BarData();
    for (TownLot* lot : latest->GetBuildableTownLots())
        if (Building* b = lot->GetBuilding(); b && b->IsPersonReqSolvable(bar)) return true;
    return false;
}

bool TownManager::IsLatestTownHasNotif() {
    Town* latest = LatestTown();
    // A finished town has nothing left to do, so spare hammers or fitting people do not count
    // there.
    return latest && !latest->IsBuildingCompleted() && (CanAddPerson() || AnyBuildableLotOnLatestTown());
}

// ---- analytics ----

AddiData TownManager::MissionData() {
    AddiData map;
    // FillAddiMissionData asks for a second map that it does not use; this one is thrown away.
    AddiData extra;
    FillAddiMissionData(map, extra);
    return map;
}

void TownManager::FillAddiMissionData(AddiData& addiData, AddiData&) {
    // Towns are numbered from 1 here: index 0 gives "meta_1". With no town in focus the index is
    // -1 and the number becomes 0.
    const int n = GetTownIndex(FocusTown()) + 1;
    AddiData mission;
    mission["mission_type"] = std::string("meta");
    mission["mission_name"] = "meta_" + std::to_string(n);
    mission["mission_id"] = n;
    mission["mission_attempt"] = 1;
    addiData["mission_data"] = mission;
}

void TownManager::FillAddiEconomyData(AddiData& addiData) {
    AddiData economy;
    economy["meta_currency_balance"] = Hammers();
    economy["coin_balance"] = Coins();
    Town* town = FocusTown();
    // The two balances are the player's, while the coins spent are those of the focused town
    // alone, and 0 without one.
    economy["coin_spent"] = town ? town->CoinSpent() : 0;
    addiData["economy_data"] = economy;
}
