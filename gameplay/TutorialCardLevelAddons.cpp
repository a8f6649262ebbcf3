/*
 * Runs card tutorials on top of a level: a step names some cards and lasts until they are open.
 * Level creation finds those cards and builds the dim, frames and pointers. The end of the intro
 * picks the first unfinished step, and an opening that completes a step moves _activeStepIndex on
 * and calls the subclass's ActivateSteps. CanSelectSlot and CanSwitchOpenMode hold the player's
 * input against the active step. Delayed parts live in _stepTween, which is killed before another
 * step begins, while LateUpdate keeps the look over the cards.
 */
#include "gameplay/TutorialCardLevelAddons.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/GameConstants.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/GameplayCameraManager.h"
#include "gameplay/GameplayHudViews.h"
#include "gameplay/GameplayInputManager.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/GameplayViewManager.h"
#include "gameplay/HintButton.h"
#include "ui_kit/RectTranslateYView.h"
#include "level/Level.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"
#include "ui_kit/ScaleTweener.h"

using namespace eng;
namespace KT = KitTemplates;

namespace {

// A null object is skipped, so emptied references can be passed in without a check, as
// RestoreDisplay does on a second call.
void SetActive(GameObject* go, bool value) {
    if (go) go->SetActive(value);
}
void SetActive(const Ref<GameObject>& go, bool value) { SetActive(go.Get(), value); }

// Both are in canvas units. The frame is drawn inside the padded box, so 18 - 10 = 8 units stay
// free between a card's edge and the bar.
constexpr float kWindowPad = 18;
constexpr float kFrameWidth = 10;

} // namespace

// ---- steps ----

void CardTutorialLevelAddon::TutorialStep::Read(JsonReader& r) {
    r.Read("_stepName", _stepName);
    r.Read("_targetSlots", _targetSlotIds);
}

void CardTutorialLevelAddon::TutorialStep::DisableObjects() {
    SetFocusGOActive(false);
    SetFingerGOsActive(false);
}

void CardTutorialLevelAddon::TutorialStep::SetFocusGOActive(bool value) { SetActive(_focusGO, value); }

void CardTutorialLevelAddon::TutorialStep::SetFingerGOsActive(bool value) {
    for (const auto& f : _fingerGOs) SetActive(f, value);
}

void CardTutorialLevelAddon::TutorialStep::SetFingerGOActive(size_t index, bool value) {
    if (index < _fingerGOs.size()) SetActive(_fingerGOs[index], value);
}

// The card passed as opening counts as open already. With A open and B still turning, the call
// with B gives true and the call without it gives false. Cards that no longer exist are skipped,
// and an empty list counts as opened.
bool CardTutorialLevelAddon::TutorialStep::IsTargetSlotsOpened(const SlotMono* opening) const {
    for (const auto& ref : _targetSlots) {
        const SlotMono* s = ref.Get();
        if (s && s != opening && !s->IsOpened()) return false;
    }
    return true;
}

bool CardTutorialLevelAddon::TutorialStep::HasSlot(const SlotMono* slot) const {
    return slot && std::any_of(_targetSlots.begin(), _targetSlots.end(), [slot](const Ref<SlotMono>& s) {
               return s.Get() == slot;
           });
}

// This is what makes a step a toggle lesson: it decides the mode SwitchFits allows, the pointers
// BuildLook makes and whether ActivateSteps goes to TeachToggle.
bool CardTutorialLevelAddon::TutorialStep::HasCriminalSlot() const {
    return std::any_of(_targetSlots.begin(), _targetSlots.end(),
                       [](const Ref<SlotMono>& s) { return s && s->IsCriminal(); });
}

// ---- shared ----

void CardTutorialLevelAddon::ReadValues(JsonReader& values) {
    values.Read("_steps", _steps);
    values.Read("_hasSwitchTutorial", _hasSwitchTutorial);
}

void CardTutorialLevelAddon::OnGameplayAndLevelCreated(Ref<GameplayManager> gpManager, Level* level) {
    BaseLevelAddon::OnGameplayAndLevelCreated(gpManager, level);
    for (TutorialStep& step : _steps) {
        // An id without a card is logged and left out, so _targetSlots can be shorter than
        // _targetSlotIds and their indices need not match.
        step._targetSlots.clear();
        for (const std::string& id : step._targetSlotIds) {
            SlotMono* s = level ? level->GetSlot(id) : nullptr;
            if (s)
                step._targetSlots.emplace_back(s);
            else
                Log::Warning("[TutorialCardLevelAddon] step \"" + step._stepName + "\": no card \"" + id + "\"");
        }
    }
    // Has to follow the lookup above, because the pointers are made from the cards found. The new
    // objects start out active, which is why each step is disabled right after.
    BuildLook();
    if (CanvasGroup* layer = _tutorialBlockerCanvasGroup.Get()) layer->gameObject().SetActive(false);
    for (TutorialStep& step : _steps) step.DisableObjects();
}

GameplayViewManager* CardTutorialLevelAddon::Hud() const {
    GameplayManager* gm = _gpManager.Get();
    return gm ? gm->ViewManager.Get() : nullptr;
}

GameObject* CardTutorialLevelAddon::ToggleObject() const {
    GameplayViewManager* vm = Hud();
    InputToggleView* toggle = vm ? vm->ToggleView.Get() : nullptr;
    return toggle ? &toggle->gameObject() : nullptr;
}

void CardTutorialLevelAddon::SetInputEnabled(bool value) {
    GameplayManager* gm = _gpManager.Get();
    if (GameplayInputManager* input = gm ? gm->_inputManager.Get() : nullptr) input->SetInputEnabled(value);
}

// Null both before the first step and after the last, so callers that must tell the two apart also
// ask IsOver().
const CardTutorialLevelAddon::TutorialStep* CardTutorialLevelAddon::ActiveStep() const {
    return _activeStepIndex >= 0 && !IsOver() ? &_steps[static_cast<size_t>(_activeStepIndex)] : nullptr;
}

bool CardTutorialLevelAddon::ModeFits(const SlotMono* slot) const {
    GameplayManager* gm = _gpManager.Get();
    return slot && gm && slot->IsOpenCorrect(gm->IsOpenMode());
}

// Allows only the mode the step's cards need: a step with a criminal card accepts a switch to
// isOpenMode false and refuses true, and other steps do the reverse. With no active step the
// answer is false.
bool CardTutorialLevelAddon::SwitchFits(bool isOpenMode) const {
    const TutorialStep* step = ActiveStep();
    return step && (step->HasCriminalSlot() ? !isOpenMode : isOpenMode);
}

void CardTutorialLevelAddon::OnLevelIntroStart() {
    GameplayViewManager* vm = Hud();
    if (!vm) return;
    auto hide = [](GameObject* go, Ref<GameObject>& hidden) {
        // Only what was showing is hidden and remembered, so restoring cannot reveal something
        // that was already off for another reason.
        if (!go || !go->activeSelf()) return;
        go->SetActive(false);
        hidden = go;
    };
    if (_hasSwitchTutorial) hide(ToggleObject(), _hiddenToggle);
    if (HintButton* hint = vm->HintButton.Get()) hide(&hint->gameObject(), _hiddenHint);
}

void CardTutorialLevelAddon::RestoreDisplay() {
    // The exchange empties each reference as it is used, so the object is switched back on once
    // and a later call leaves it alone.
    SetActive(std::exchange(_hiddenToggle, {}), true);
    SetActive(std::exchange(_hiddenHint, {}), true);
    if (GameplayViewManager* vm = Hud()) {
        SetActive(vm->TutorialToggleGO, false);
        SetActive(vm->tutorialFoucusLv2, false);
        SetActive(vm->tutorialBlocker, false);
    }
}

void CardTutorialLevelAddon::OnLevelIntroEnd() {
    // The first step with a card still closed; when every card is already
    // open the tutorial is over at once.
    _activeStepIndex = static_cast<int>(_steps.size());
    // Three steps where only the first one's cards are open give index 1. If the loop finds
    // nothing, the index stays at the step count, which marks the end.
    for (size_t i = 0; i < _steps.size(); ++i)
        if (!_steps[i].IsTargetSlotsOpened()) {
            _activeStepIndex = static_cast<int>(i);
            break;
        }
    // Nothing left to teach (a retry may have opened the cards): no closing
    // tip for a tutorial the player never went through.
    if (IsOver()) {
        DisableAllTutorialObjects();
        return;
    }
    ActivateSteps(_activeStepIndex);
}

void CardTutorialLevelAddon::OnSlotOpenStart(SlotMono* slot) {
    const TutorialStep* step = ActiveStep();
    if (!step) return;
    // The marks go as soon as the last card starts to turn, but the index moves only in
    // OnSlotOpenEnd, so the step still filters taps during the turn.
    if (step->IsTargetSlotsOpened(slot)) DisableAllTutorialObjects();
    if (slot)
        if (GameObject* finger = slot->gameObject().FindChild("FingerTutorial")) finger->SetActive(false);
}

void CardTutorialLevelAddon::OnSlotOpenEnd(SlotMono*) {
    const TutorialStep* step = ActiveStep();
    if (!step || !step->IsTargetSlotsOpened()) return;
    // After the last step this passes an index equal to the step count to ActivateSteps: the first
    // tutorial only clears its marks there, the second shows its closing tip.
    ++_activeStepIndex;
    ActivateSteps(_activeStepIndex);
    // A toggle lesson the steps never gave still leaves the toggle.
    if (IsOver()) SetActive(std::exchange(_hiddenToggle, {}), true);
}

void CardTutorialLevelAddon::DisableAllTutorialObjects() {
    if (CanvasGroup* layer = _tutorialBlockerCanvasGroup.Get()) layer->gameObject().SetActive(false);
    for (TutorialStep& step : _steps) step.DisableObjects();
}

// The kill comes first, so that a delayed callback of the previous step cannot switch its marks on
// after they are cleared here. Callers add their own delayed parts to the sequence returned.
Sequence CardTutorialLevelAddon::BeginStep() {
    _stepTween.Kill();
    DisableAllTutorialObjects();
    _stepTween = Sequence::Create(this);
    return _stepTween;
}

// Layer and toggle are switched on at once but unseen, one at alpha 0 and the other at scale 0.
// After 0.3 s the toggle's highlight and pointer appear, then dim and toggle come in together over
// 0.2 s, so the lesson stands complete after 0.5 s.
void CardTutorialLevelAddon::TeachToggle(Sequence& s, const TutorialStep&) {
    CanvasGroup* layer = _tutorialBlockerCanvasGroup.Get();
    if (layer) {
        layer->gameObject().SetActive(true);
        layer->SetAlpha(0);
    }
    GameObject* toggle = ToggleObject();
    if (toggle) {
        toggle->SetActive(true);
        toggle->transform().SetLocalScale({0, 0, 0});
    }
    // Kept by value, because the callback runs later and must address the step this lesson was
    // started for.
    const int index = _activeStepIndex;
    s.AppendInterval(0.3f);
    s.AppendCallback(this, [this] {
        if (GameplayViewManager* vm = Hud()) SetActive(vm->TutorialToggleGO, true);
    });
    // Finger 1 is the pointer at the toggle; BuildLook puts it in that place for each step with a
    // criminal card.
    s.AppendCallback(this, [this, index] {
        if (index >= 0 && index < static_cast<int>(_steps.size())) _steps[static_cast<size_t>(index)].SetFingerGOActive(1, true);
    });
    s.Append(tween::Fade(layer, 1, 0.2f).SetEase(Ease::Linear));
    if (toggle) s.Join(tween::Scale(&toggle->transform(), 1.f, 0.2f));
}

void CardTutorialLevelAddon::OnDestroy() {
    _stepTween.Kill();
    // Left early (the level skipped, retried or quit): nothing of the
    // lesson may stay with the next level.
    if (!IsOver()) RestoreDisplay();
    // The display's tip goes back home; what was made on the display goes.
    if (GameObject* tip = _tipObject.Get())
        if (Transform* home = _tipHome.Get()) {
            // The tip may still be a child of the tutorial layer, and the layer is destroyed
            // below. It has to move out first, or it would be destroyed along with the layer.
            tip->transform().SetParent(home, false);
            tip->SetActive(false);
        }
    // The layer and the marks take their children with them. Pointers hung on the toggle's buttons
    // are listed on their own, since their parents belong to the display and stay.
    for (const auto& go : _hudObjects)
        if (GameObject* g = go.Get()) Destroy(g);
    _hudObjects.clear();
}

// ---- the look ----

GameObject* CardTutorialLevelAddon::MakePointer(const std::string& name, GameObject* parent) {
    GameObject* go = KT::Element(name, parent, {0, 0}, {120, 110});
    Text* t = KT::Label(go, "▼", 96, KitArt::kGold);
    // The pointer lies over or near a card, so it must not catch the tap meant for what is under
    // it.
    t->SetRaycastTarget(false);
    auto* pulse = go->AddComponent<ScaleTweener>();
    pulse->_toScale = {1.18f, 1.18f, 1};
    pulse->_fromToDuration = pulse->_toFromDuration = 0.4f;
    return go;
}

// Everything hangs on the canvas that holds tutorialBlocker. Without one nothing is built and the
// references stay empty, which is why the code that shows the look checks each of them.
void CardTutorialLevelAddon::BuildLook() {
    GameplayViewManager* vm = Hud();
    Transform* canvasTransform =
        vm && vm->tutorialBlocker ? vm->tutorialBlocker->transform().parent() : nullptr;
    if (!canvasTransform) return;
    GameObject* canvas = &canvasTransform->gameObject();
    Engine::BuildScope scope(Engine::Current());

    // Over the level, under the display's bars and the toggle.
    GameObject* layer = KT::Stretched("CardTutorialLayer", canvas);
    _hudObjects.emplace_back(layer);
    if (RectTranslateYView* top = vm->TopGroupView.Get())
        layer->transform().SetSiblingIndex(top->transform().GetSiblingIndex());
    // The frames and pointers show whatever the layer's alpha, over the bars.
    GameObject* marks = KT::Stretched("CardTutorialMarks", canvas);
    _hudObjects.emplace_back(marks);
    if (RectTranslateYView* bottom = vm->BotGroupView.Get())
        marks->transform().SetSiblingIndex(bottom->transform().GetSiblingIndex() + 1);
    _marks = marks->transformAs<RectTransform>();
    auto* group = layer->AddComponent<CanvasGroup>();
    // The dim is only something to see. Taps pass through it, and wrong cards are refused by
    // CanSelectSlot instead.
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    _tutorialBlockerCanvasGroup = group;
    // Four panels rather than one, because the window over the cards is simply the gap between
    // them. They start at size zero and get their real size in PlaceLook.
    auto dim = [&](const char* name) {
        GameObject* go = KT::Element(name, layer, {0, 0}, {0, 0});
        go->AddComponent<Image>()->SetColor(KitArt::kDim);
        go->GetComponent<Image>()->SetRaycastTarget(false);
        return go->transformAs<RectTransform>();
    };
    _holeTop = dim("DimTop");
    _holeBottom = dim("DimBottom");
    _holeLeft = dim("DimLeft");
    _holeRight = dim("DimRight");

    GameObject* toggleButton = nullptr;
    if (InputToggleView* toggle = vm->ToggleView.Get()) {
        if (Button* capture = toggle->_captureButton.Get()) toggleButton = &capture->gameObject();
        // This one pointer serves all steps: LateUpdate shows it over the open button when a step
        // needs open mode and the player is in the other one.
        if (Button* open = toggle->_openButton.Get()) {
            GameObject* p = MakePointer("ModeFinger", &open->gameObject());
            p->transformAs<RectTransform>()->SetAnchoredPosition({0, 150});
            p->SetActive(false);
            _hudObjects.emplace_back(p);
            _modePointer = p;
        }
    }

    for (size_t i = 0; i < _steps.size(); ++i) {
        TutorialStep& step = _steps[i];
        const std::string tag = "Step" + std::to_string(i + 1);
        GameObject* frame = GameObject::Create<RectTransform>(tag + "Focus", marks);
        // PlaceLook addresses the bars by child index 0 to 3, so this order must stay the same as
        // there.
        for (const char* side : {"Top", "Bottom", "Left", "Right"}) {
            GameObject* bar = GameObject::Create<RectTransform>(side, frame);
            auto* img = bar->AddComponent<Image>();
            img->SetColor(KitArt::kGold);
            img->SetRaycastTarget(false);
        }
        step._focusGO = frame;
        step._fingerGOs.clear();
        SlotMono* first = step._targetSlots.empty() ? nullptr : step._targetSlots.front().Get();
        // Besides making the pointer, this records its card in _cardPointers, so that PlaceLook
        // can move it. The order of calls fixes the finger numbers that ActivateSteps and
        // OnOpenModeSwitched rely on.
        auto cardPointer = [&](SlotMono* slot, bool ring, const std::string& name) {
            GameObject* p = MakePointer(name, marks);
            if (ring)
                if (Text* t = p->GetComponent<Text>()) t->SetText("▲");
            _cardPointers.push_back({p, slot, ring});
            step._fingerGOs.emplace_back(p);
        };
        if (first) cardPointer(first, false, tag + "Finger0");
        // A criminal step with cards A and B gets finger 0 on A, 1 on the toggle and 2 on B. With
        // A alone, finger 2 is an upward arrow below the same card. An ordinary step with A and B
        // has 0 on A and 1 on B.
        if (step.HasCriminalSlot()) {
            GameObject* p = MakePointer(tag + "ToggleFinger", toggleButton ? toggleButton : marks);
            p->transformAs<RectTransform>()->SetAnchoredPosition({0, 150});
            _hudObjects.emplace_back(p);
            step._fingerGOs.emplace_back(p);
            if (step._targetSlots.size() < 2) cardPointer(first, true, tag + "Finger2");
        }
        for (size_t k = 1; k < step._targetSlots.size(); ++k)
            cardPointer(step._targetSlots[k].Get(), false, tag + "Finger" + std::to_string(step._fingerGOs.size()));
    }
}

void CardTutorialLevelAddon::LateUpdate() {
    if (GameObject* pointer = _modePointer.Get()) {
        const TutorialStep* step = ActiveStep();
        GameplayManager* gm = _gpManager.Get();
        // One of the step's own pointers must be showing, so the mode pointer stays away during a
        // step's opening delay and after its marks are cleared.
        const bool pointing = step && std::any_of(step->_fingerGOs.begin(), step->_fingerGOs.end(),
                                                  [](const Ref<GameObject>& f) { return f && f->activeSelf(); });
        const bool show = pointing && gm && !step->HasCriminalSlot() && !gm->IsOpenMode();
        if (pointer->activeSelf() != show) pointer->SetActive(show);
    }
    // Once over, with the layer gone, nothing of the look shows again.
    const CanvasGroup* layer = _tutorialBlockerCanvasGroup.Get();
    if (IsOver() && !(layer && layer->gameObject().activeSelf())) return;
    PlaceLook();
}

// Works out all places afresh on each call, so the look follows the camera, the cards and the
// canvas size. Coordinates are canvas units measured from the centre of the canvas.
void CardTutorialLevelAddon::PlaceLook() {
    CanvasGroup* layer = _tutorialBlockerCanvasGroup.Get();
    GameplayManager* gm = _gpManager.Get();
    GameplayCameraManager* camManager = gm ? gm->_camManager.Get() : nullptr;
    Camera* cam = camManager ? camManager->Camera() : nullptr;
    RectTransform* canvas = _marks ? dynamic_cast<RectTransform*>(_marks->parent()) : nullptr;
    if (!cam || !canvas) return;
    const Vec2 size = canvas->rect().size();
    const float ortho = cam->orthographicSize > 0 ? cam->orthographicSize : 10.f;
    // The camera shows 2 * ortho world units in height, at 100 pixels each. A canvas 1920 high
    // with ortho 10 gives 1920 / 2000 = 0.96, so a card 200 pixels high covers 192 canvas units.
    const float k = size.y / (200.f * ortho);  // canvas units per world pixel of the level
    struct Box {
        // Starts inside out, with the low edges at the largest float and the high edges at its
        // negative, so the first Add sets all four. Until then x0 > x1 marks the box as empty.
        float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
        bool Empty() const { return x0 > x1; }
        void Add(Vec2 c, Vec2 half) {
            x0 = std::min(x0, c.x - half.x);
            y0 = std::min(y0, c.y - half.y);
            x1 = std::max(x1, c.x + half.x);
            y1 = std::max(y1, c.y + half.y);
        }
    };
    auto placeOf = [&](SlotMono& s) {
        // Viewport coordinates run from 0 to 1, so 0.5 is taken off to measure from the centre:
        // 0.75 on a canvas 1000 wide becomes 250.
        Vec3 v = cam->WorldToViewportPoint(s.transform().position());
        return Vec2{(v.x - 0.5f) * size.x, (v.y - 0.5f) * size.y};
    };
    auto boxOf = [&](const TutorialStep& step) {
        Box b;
        // At k = 0.96 a card 200 pixels wide reaches 96 + 18 = 114 units to each side of its
        // centre. The box grows to hold all of the step's cards, including any space between them.
        for (const auto& ref : step._targetSlots)
            if (SlotMono* s = ref.Get()) b.Add(placeOf(*s), s->GetSlotSize() * (k / 2) + Vec2{kWindowPad, kWindowPad});
        return b;
    };
    // Takes two corners and anchors the rectangle at the canvas centre. Crossed corners, as when
    // the window reaches past the screen edge, give size zero instead of a negative one.
    auto put = [](RectTransform* rt, float x0, float y0, float x1, float y1) {
        if (!rt) return;
        rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {(x0 + x1) / 2, (y0 + y1) / 2},
                {std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)});
    };
    // The dim with a window over the active step's cards.
    const float W = size.x / 2 + 10, H = size.y / 2 + 10;
    const TutorialStep* active = ActiveStep();
    Box hole = active && layer && layer->gameObject().activeSelf() ? boxOf(*active) : Box{};
    // With no window the top panel covers the whole canvas and the other three shrink to nothing.
    // W and H reach 10 units past the edges, so no bright rim shows.
    if (hole.Empty()) {
        put(_holeTop.Get(), -W, -H, W, H);
        for (auto* rt : {_holeBottom.Get(), _holeLeft.Get(), _holeRight.Get()}) put(rt, 0, 0, 0, 0);
    } else {
        // Top and bottom run the full width and the sides fill only the height between them, so no
        // two panels overlap and darken the dim twice.
        put(_holeTop.Get(), -W, hole.y1, W, H);
        put(_holeBottom.Get(), -W, -H, W, hole.y0);
        put(_holeLeft.Get(), -W, hole.y0, hole.x0, hole.y1);
        put(_holeRight.Get(), hole.x1, hole.y0, W, hole.y1);
    }
    for (const TutorialStep& step : _steps) {
        GameObject* frame = step._focusGO.Get();
        // Hidden frames are skipped, and the child count is checked because the four bars are
        // fetched by index below.
        if (!frame || !frame->activeSelf() || frame->transform().childCount() < 4) continue;
        Box b = boxOf(step);
        if (b.Empty()) continue;
        auto bar = [&](int i) { return dynamic_cast<RectTransform*>(frame->transform().GetChild(i)); };
        put(bar(0), b.x0, b.y1 - kFrameWidth, b.x1, b.y1);
        put(bar(1), b.x0, b.y0, b.x1, b.y0 + kFrameWidth);
        put(bar(2), b.x0, b.y0, b.x0 + kFrameWidth, b.y1);
        put(bar(3), b.x1 - kFrameWidth, b.y0, b.x1, b.y1);
    }
    // Pointers keep 40 units off the card's edge: a card 192 units high puts its pointer 96 + 40 =
    // 136 above the centre, or as far below for a ring pointer. Toggle pointers are not in this
    // list and keep their offset from the button.
    for (const CardPointer& p : _cardPointers) {
        GameObject* go = p.go.Get();
        SlotMono* s = p.slot.Get();
        if (!go || !s || !go->activeSelf()) continue;
        const Vec2 c = placeOf(*s);
        const float half = s->GetSlotSize().y * k / 2;
        go->transformAs<RectTransform>()->SetAnchoredPosition({c.x, p.ring ? c.y - half - 40 : c.y + half + 40});
    }
}

// ---- the first tutorial ----

void TutorialCardLevelAddon1::OnGameplayAndLevelCreated(Ref<GameplayManager> gpManager, Level* level) {
    CardTutorialLevelAddon::OnGameplayAndLevelCreated(std::move(gpManager), level);
    GameplayViewManager* vm = Hud();
    if (!vm || !vm->tutorialBlocker) return;
    auto buttons = vm->tutorialBlocker->GetComponentsInChildren<Button>(true);
    if (buttons.empty()) return;
    maskButton = buttons.front();
    maskButton->onClick += Delegate<void()>::Method(this, &TutorialCardLevelAddon1::OnMaskClicked);
}

// Closes the notice that ActivateSteps put up for a later step and gives back the input it took.
// The layer and the step's pointers are left to their own timing.
void TutorialCardLevelAddon1::OnMaskClicked() {
    if (GameplayViewManager* vm = Hud()) {
        SetActive(vm->tutorialFoucusLv2, false);
        SetActive(vm->tutorialBlocker, false);
    }
    SetInputEnabled(true);
}

// Started together with the notice, so the mask button is made interactable 2 s after the notice
// comes up.
Routine TutorialCardLevelAddon1::ActiveButton() {
    co_await WaitForSeconds(2);
    if (Button* b = maskButton.Get()) b->SetInteractable(true);
}

void TutorialCardLevelAddon1::ActivateSteps(int index) {
    // Comes before the range check on purpose: with an index past the last step, the old tween and
    // marks are still cleared.
    Sequence s = BeginStep();
    if (index < 0 || index >= static_cast<int>(_steps.size())) return;
    TutorialStep& step = _steps[static_cast<size_t>(index)];
    CanvasGroup* layer = _tutorialBlockerCanvasGroup.Get();
    if (step.HasCriminalSlot()) {
        TeachToggle(s, step);
        return;
    }
    // The first step shows its dim, frame and pointers at once. Later ordinary steps get no frame:
    // their layer stays transparent, the notice comes up and the pointers follow after 1.5 s.
    if (index == 0) {
        if (layer) {
            layer->gameObject().SetActive(true);
            layer->SetAlpha(1);
        }
        step.SetFocusGOActive(true);
        step.SetFingerGOsActive(true);
        return;
    }
    if (layer) layer->SetAlpha(0);
    s.AppendInterval(1.5f);
    s.AppendCallback(this, [this, index] {
        if (index < static_cast<int>(_steps.size())) _steps[static_cast<size_t>(index)].SetFingerGOsActive(true);
    });
    if (layer) layer->gameObject().SetActive(true);
    if (GameplayViewManager* vm = Hud()) {
        SetActive(vm->tutorialFoucusLv2, true);
        if (Text* t = vm->tutorialBlockerText.Get()) t->SetText(CriminalCountNotice);
        SetActive(vm->tutorialBlocker, true);
    }
    // Input stays off until OnMaskClicked turns it on again.
    SetInputEnabled(false);
    StartRoutine(ActiveButton());
}

// With no active step every card may be chosen. During a step the card must belong to it and also
// suit the current mode.
bool TutorialCardLevelAddon1::CanSelectSlot(SlotMono* slot) {
    const TutorialStep* step = ActiveStep();
    return !step || (step->HasSlot(slot) && ModeFits(slot));
}

// Without a switch lesson the mode is free throughout. With one, switching is refused even before
// the first step, since SwitchFits finds no active step.
bool TutorialCardLevelAddon1::CanSwitchOpenMode(bool isOpenMode) {
    return !_hasSwitchTutorial || IsOver() || SwitchFits(isOpenMode);
}

void TutorialCardLevelAddon1::OnOpenModeSwitched(bool) {
    const TutorialStep* step = ActiveStep();
    if (!step || !step->HasCriminalSlot()) return;
    const int index = _activeStepIndex;
    // The card may be opened during the one-second wait below. The step is therefore looked up
    // again when a callback runs, and null is returned once the tutorial has moved on.
    auto stepAt = [this, index]() -> TutorialStep* {
        return index == _activeStepIndex && !IsOver() ? &_steps[static_cast<size_t>(index)] : nullptr;
    };
    // A toggle lesson still growing in jumps to its end first.
    _stepTween.Kill(true);
    // Finishing the old sequence can itself switch on finger 1 and the toggle's highlight, so the
    // new one begins by hiding both.
    _stepTween = Sequence::Create(this);
    _stepTween.AppendCallback(this, [stepAt] {
        if (TutorialStep* st = stepAt()) st->SetFingerGOActive(1, false);
    });
    _stepTween.AppendCallback(this, [this] {
        if (GameplayViewManager* vm = Hud()) SetActive(vm->TutorialToggleGO, false);
    });
    _stepTween.AppendInterval(1);
    // Fingers 0 and 2 point at cards; finger 1, at the toggle, has done its work and stays hidden.
    _stepTween.AppendCallback(this, [stepAt] {
        if (TutorialStep* st = stepAt()) {
            st->SetFocusGOActive(true);
            st->SetFingerGOActive(0, true);
            st->SetFingerGOActive(2, true);
        }
    });
}

// ---- the second tutorial ----

void TutorialCardLevelAddon2::ActivateSteps(int index) {
    Sequence s = BeginStep();
    const int count = static_cast<int>(_steps.size());
    // Unlike in the first tutorial, an index equal to the step count is valid here and means the
    // closing tip.
    if (index < 0 || index > count) return;
    CanvasGroup* layer = _tutorialBlockerCanvasGroup.Get();
    GameplayViewManager* vm = Hud();
    if (index == count) {
        GameObject* tip = vm ? vm->tutorialTip.Get() : nullptr;
        if (tip && layer) {
            // The home is noted only the first time. Later the tip's parent could be the tutorial
            // layer, and OnDestroy would then return the tip to an object it is about to destroy.
            if (!_tipObject) {
                _tipHome = tip->transform().parent();
                _tipObject = tip;
            }
            tip->transform().SetParent(&layer->transform(), false);
            tip->SetActive(true);
        }
        if (vm) SetActive(vm->tutorialFoucusLv2, true);
        if (layer) {
            layer->gameObject().SetActive(true);
            layer->SetAlpha(1);
        }
        Transform* tipTransform = tip ? &tip->transform() : nullptr;
        if (tipTransform) tipTransform->SetLocalScale({0, 0, 0});
        s.Append(tween::Scale(tipTransform, 1.f, 0.2f).SetEase(Ease::OutBack));
        // The tip grows for 0.2 s and stays for 2 s, so the layer and the highlight go 2.2 s after
        // the last step ends.
        s.AppendInterval(2);
        s.AppendCallback(this, [this] {
            GameObject* t = _tipObject.Get();
            tween::Scale(t ? &t->transform() : nullptr, 0.f, 0.2f).SetEase(Ease::InBack);
            if (CanvasGroup* l = _tutorialBlockerCanvasGroup.Get()) l->gameObject().SetActive(false);
            if (GameplayViewManager* v = Hud()) SetActive(v->tutorialFoucusLv2, false);
        });
        return;
    }
    TutorialStep& step = _steps[static_cast<size_t>(index)];
    if (step.HasCriminalSlot()) {
        TeachToggle(s, step);
        return;
    }
    if (layer) {
        layer->gameObject().SetActive(true);
        layer->SetAlpha(0);
    }
    step.SetFocusGOActive(true);
    step.SetFingerGOsActive(true);
    if (layer) layer->SetAlpha(1);
}

// More than a question: once a card passes both checks, a step whose cards already count as opened
// is left behind here and the next one is started. A step with no cards accepts any card that
// suits the mode and moves on this way.
bool TutorialCardLevelAddon2::CanSelectSlot(SlotMono* slot) {
    const TutorialStep* step = ActiveStep();
    if (!step) return true;
    if (!step->TargetSlots().empty() && !step->HasSlot(slot)) return false;
    if (!ModeFits(slot)) return false;
    if (step->IsTargetSlotsOpened()) {
        ++_activeStepIndex;
        ActivateSteps(_activeStepIndex);
    }
    return true;
}

// Until the first step starts there is neither an end nor an active step, so switching is refused.
bool TutorialCardLevelAddon2::CanSwitchOpenMode(bool isOpenMode) { return IsOver() || SwitchFits(isOpenMode); }

// After the right switch the dim fades out over 0.3 s, the toggle's highlight goes, and the
// pointers appear a second later, 1.3 s in all. The index is compared then, in case the step was
// finished during the wait.
void TutorialCardLevelAddon2::OnOpenModeSwitched(bool) {
    const TutorialStep* step = ActiveStep();
    if (!step || !step->HasCriminalSlot()) return;
    const int index = _activeStepIndex;
    _stepTween.Kill(true);
    _stepTween = Sequence::Create(this);
    _stepTween.Append(tween::Fade(_tutorialBlockerCanvasGroup.Get(), 0, 0.3f).SetEase(Ease::Linear));
    _stepTween.AppendCallback(this, [this] {
        if (GameplayViewManager* vm = Hud()) SetActive(vm->TutorialToggleGO, false);
    });
    _stepTween.AppendInterval(1);
    _stepTween.AppendCallback(this, [this, index] {
        if (index == _activeStepIndex && !IsOver()) _steps[static_cast<size_t>(index)].SetFingerGOsActive(true);
    });
}
