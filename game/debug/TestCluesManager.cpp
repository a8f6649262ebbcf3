/*
 * Ties the input, camera, level manager and views together around _levelNumber. Start wires the
 * callbacks and ends in StartLevel, which the previous and next buttons and the number field also
 * reach after changing the number. StartLevel replaces the level, hands it to the input, frames
 * it, then opens its slots and adds clue cards. Zooming reuses the pan boundary calculation, so
 * the limits follow the camera's size.
 */
#include "game/debug/TestCluesManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "level/LevelCard.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"

namespace QORTest {

void TestCluesManager::Start() {
    _gameManager = GameManager::Instance();
    if (_gameManager) _gameManager->HideBanner();
    if (_inputManager) {
        _inputManager->SlotPressActiveCallback.Add(this, [this](SlotMono* s) { OnInputManagerSlotPressActive(s); });
        _inputManager->SlotPressAbortCallback.Add(this, [this](SlotMono* s) { OnInputManagerSlotPressAbort(s); });
        // A released tap would open the card in play; here it only springs back.
        _inputManager->SlotClickCallback.Add(this, [this](SlotMono* s) { OnInputManagerSlotClick(s); });
        _inputManager->SlotHoldCallback.Add(this, [this](SlotMono* s) { ShowZoomFocusView(s); });
        _inputManager->PanCallback.Add(this, [this](eng::Vec2 d) {
            if (_camManager) _camManager->Pan(d);
        });
        _inputManager->ZoomCallback.Add(this, [this](float d) { OnInputManagerZoom(d); });
    }
    if (_bannerRectHandler) _bannerRectHandler->Initialize();
    if (_viewManager) {
        _viewManager->Initialize();
        // Filled without notifying and before the listener is added, so showing the first number
        // doesn't start the level a second time.
        _viewManager->SetLevelNumberInput(_levelNumber, false);
        _viewManager->NavCallback.Add(this, [this](int step) { OnViewManagerNav(step); });
        _viewManager->LevelNumberChangedCallback.Add(this, [this](int v) { OnLevelNumberChangedCallback(v); });
    }
    // Comes last because StartLevel enables the input and writes to the views, which need their
    // callbacks and setup in place by then.
    StartLevel();
}

void TestCluesManager::StartLevel() {
    if (!_levelManager) return;
    Level* level = _levelManager->CreateLevel(_levelNumber);
    // Assigned on failure too: with a null level the input's SlotAt finds nothing, so it can't
    // reach into the level just destroyed.
    if (_inputManager) _inputManager->_level = level;
    if (!level) {
        // The mode has no template for this number: say so and keep the controls.
        if (_inputManager) _inputManager->SetInputEnabled(false);
        if (_viewManager) {
            _viewManager->SetLevelNameText("No level " + std::to_string(_levelNumber));
            if (_viewManager->_levelInfoText) _viewManager->_levelInfoText->SetText("");
        }
        return;
    }
    level->Initialize();
    const eng::Vec2 size = level->GetLevelSize();
    const eng::Vec2 centre = level->GetLevelCenterPos();
    if (_camManager && _levelArranger && _camManager->Camera()) {
        // The cap wins over the size computed for the level: 55 is cut to the default 40, and
        // panning has to reach the rest.
        const float orthoSize = std::min(_levelArranger->GetOrthoSize(size), _camDefMaxOrtho);
        eng::Camera* cam = _camManager->Camera();
        cam->orthographicSize = orthoSize;
        eng::Vec3 p = cam->transform().position();
        // This is the same centre that UpdateCameraPanBoundary uses, so the pan range lies evenly
        // around the starting position. The camera keeps its own z.
        cam->transform().SetPosition({centre.x, _levelArranger->GetCenterTranslateY(orthoSize) - centre.y, p.z});
        UpdateCameraPanBoundary(*level, orthoSize);
    }
    if (_inputManager) _inputManager->SetInputEnabled(true);
    if (_viewManager) {
        _viewManager->SetLevelNameText(level->gameObject().name());
        _viewManager->SetLevelInfoText(*level);
    }
    // The last card too shows its authored clue, not a template's.
    if (auto* card = dynamic_cast<LevelCard*>(level)) card->SetLastSlotForceTemplate(false);
    level->DebugOpenAllSlots();
    AddClueCards(*level);
}

void TestCluesManager::UpdateCameraPanBoundary(const Level& level, float orthoSize) {
    if (!_camManager || !_levelArranger || !_camManager->Camera()) return;
    const eng::Vec2 world = _levelArranger->GetWorldSize(orthoSize);
    const eng::Vec2 size = level.GetLevelSize();
    const eng::Vec2 centre = level.GetLevelCenterPos();
    const float z = _camManager->Camera()->transform().position().z;
    const eng::Vec3 base{centre.x, _levelArranger->GetCenterTranslateY(orthoSize) - centre.y, z};
    // Half of what the view can't show at once, plus a margin. A level 30 wide in a view 20 wide
    // gives (30 - 20) / 2 + 6 = 11 to each side; a level that fits leaves just the default margin
    // of 6.
    const float dx = std::max(size.x - world.x, 0.f) * 0.5f + _camPanExtra;
    const float dy = std::max(size.y - world.y, 0.f) * 0.5f + _camPanExtra;
    // The first corner is left and top, the second right and bottom, with y growing upwards.
    _camManager->SetPanLevelBoundary({base.x - dx, base.y + dy, z}, {base.x + dx, base.y - dy, z});
}

void TestCluesManager::OnInputManagerSlotPressActive(SlotMono* slot) {
    if (slot) slot->AnimatePressActive(true);
}

void TestCluesManager::OnInputManagerSlotPressAbort(SlotMono* slot) {
    if (slot) slot->AnimatePressAbort();
}

void TestCluesManager::OnInputManagerSlotClick(SlotMono* slot) {
    if (slot) slot->AnimatePressAbort();
}

void TestCluesManager::ShowZoomFocusView(SlotMono* slot) {
    if (!slot || !slot->IsAlive() || !_viewManager || !_viewManager->FocusSlotView || !_levelManager) return;
    Level* level = _levelManager->CurrentLevel.Get();
    std::string label = level ? level->GetSlotFocusedLabel(slot) : std::string();
    // The level's own label is preferred; the grid label covers an empty one or no current level.
    if (label.empty()) label = Level::GetSlotGridLabel(*slot);
    // The slot stays hidden while its enlarged copy is shown, and the delegate given to Show
    // brings it back. SlotAt skips inactive slots, so it can't be pressed meanwhile.
    slot->gameObject().SetActive(false);
    // The slot is known to be non-null here, so the check inside the delegate is for one destroyed
    // before the delegate runs, for instance when the level was replaced.
    eng::Ref<SlotMono> held = slot;
    _viewManager->FocusSlotView->Show(slot, label, eng::Delegate<void()>(this, [held] {
        if (held) held->gameObject().SetActive(true);
    }));
}

void TestCluesManager::OnInputManagerZoom(float delta) {
    if (!_camManager || !_camManager->Zoom(delta)) return;
    Level* level = _levelManager ? _levelManager->CurrentLevel.Get() : nullptr;
    // The visible area changed with the zoom, so the limits are recomputed from the new size
    // before clamping. In the other order the camera would be clamped to the old limits.
    if (level) UpdateCameraPanBoundary(*level, _camManager->Camera()->orthographicSize);
    _camManager->ClampPositionToBoundary();
}

void TestCluesManager::OnViewManagerNav(int step) {
    // Stepping back from 1 gives 0, which is raised to 1 again, so the first level simply
    // restarts. There is no upper limit here; a number without a template ends in StartLevel's
    // message.
    _levelNumber = std::max(_levelNumber + step, 1);
    if (_viewManager) _viewManager->SetLevelNumberInput(_levelNumber, false);
    StartLevel();
}

void TestCluesManager::OnLevelNumberChangedCallback(int value) {
    _levelNumber = std::max(value, 1);
    StartLevel();
}

void TestCluesManager::AddClueCards(Level& level) {
    for (SlotMono* slot : level.GetNonEmptySlots()) {
        eng::GameObject& go = slot->gameObject();
        // A slot that already has a clue card is passed over, so a repeated call adds no second
        // one. A slot with graphics of its own keeps them and gets no card.
        if (go.FindChild(kClueCardName) || !go.GetComponentsInChildren<eng::Graphic>(true).empty()) continue;
        eng::GameObject* card = KitTemplates::Stretched(kClueCardName, &go);
        auto* paper = KitTemplates::Sliced(card, KitArt::Rounded(), slot->IsCriminal() ? eng::Color::Hex(0xF6C9C4) : KitArt::kPaper);
        paper->SetRaycastTarget(false);
        eng::GameObject* labelGo = KitTemplates::TopLeft("Label", card, {8, 4}, {124, 30});
        KitTemplates::Label(labelGo, Level::GetSlotGridLabel(*slot), 22, slot->IsCriminal() ? KitArt::kRed : KitArt::kInkSoft,
                            true, eng::TextAnchor::MiddleLeft)
            ->SetRaycastTarget(false);
        // The clue starts at 34, right where the label above it ends (4 + 30).
        eng::GameObject* clueGo = KitTemplates::TopLeft("Clue", card, {8, 34}, {124, 100});
        KitTemplates::Label(clueGo, slot->RawL10NString().LocalizedValue(), 17, KitArt::kInk, false,
                            eng::TextAnchor::UpperLeft)
            ->SetRaycastTarget(false);
    }
}

} // namespace QORTest
