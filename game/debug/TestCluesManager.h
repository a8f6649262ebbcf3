#pragma once
// Shows one level of the clue test scene with every slot opened: frames
// it, pans and zooms over it, enlarges a held card, and steps through the
// levels by number. Nothing is judged: a tapped card only presses and
// springs back. Slots without a card view of their own get a plain clue
// card (grid label and clue), so any level's clues can be read.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/debug/TestCluesCamera.h"
#include "game/debug/TestCluesInput.h"
#include "game/debug/TestCluesLevelManager.h"
#include "game/debug/TestCluesViewManager.h"
#include "services/BannerRectHandler.h"

class GameManager;

namespace QORTest {

class TestCluesManager : public eng::Component {
public:
    eng::Ref<TestCluesCamera> _camManager;
    float _camPanExtra = 6;
    float _camDefMaxOrtho = 40;
    eng::Ref<TestCluesLevelManager> _levelManager;
    eng::Ref<TestCluesCamera> _levelArranger;
    eng::Ref<TestCluesInput> _inputManager;
    eng::Ref<BannerRectHandler> _bannerRectHandler;
    eng::Ref<TestCluesViewManager> _viewManager;
    eng::Ref<GameManager> _gameManager;
    int32_t _levelNumber = 1;

    void StartLevel();
    void UpdateCameraPanBoundary(const Level& level, float orthoSize);

    void OnInputManagerSlotPressActive(SlotMono* slot);
    void OnInputManagerSlotPressAbort(SlotMono* slot);
    void OnInputManagerSlotClick(SlotMono* slot);
    void ShowZoomFocusView(SlotMono* slot);
    void OnInputManagerZoom(float delta);
    void OnViewManagerNav(int step);
    void OnLevelNumberChangedCallback(int value);

    static constexpr const char* kClueCardName = "ClueCard";

protected:
    void Start() override;

private:
    void AddClueCards(Level& level);
};

} // namespace QORTest
