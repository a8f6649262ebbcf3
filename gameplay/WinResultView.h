#pragma once
// The view of a won level: the reward box with one item view per reward
// type, confetti, the coin and hammer counters and the piggy-bank button that
// the reward flies into, and the Continue and Double buttons. The gameplay
// manager decides when it shows and what the buttons do.
#include <vector>

#include "core/GameItem.h"
#include "engine/core/Multicast.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBehaviour.h"
#include "features/piggy_bank/PiggyBankButton.h"
#include "features/piggy_bank/PiggyBankSpawnReceiver.h"
#include "services/AudioManager.h"
#include "services/GameItemView.h"
#include "ui_kit/CurrencyView.h"
#include "ui_kit/SpawnExplodeSpawner.h"

class WinResultView : public eng::UiBehaviour {
public:
    static constexpr const char* LogPrefix = "GameplayManager.AnimateWinReward ";

    eng::Ref<eng::CanvasGroup> _canvasGroup;
    eng::Ref<CurrencyView> _coinView;
    eng::Ref<SpawnExplodeSpawner> _resultCoinExploder;
    eng::Ref<CurrencyView> _hammerView;
    eng::Ref<SpawnExplodeSpawner> _resultHammerExploder;
    eng::Ref<::PiggyBankButton> PiggyBankButton;
    eng::Ref<PiggyBankSpawnReceiver> _piggyBankSpawnReceiver;
    eng::Ref<eng::RectTransform> _rewardBoxRectTransform;
    std::vector<eng::Ref<GameItemView>> _itemViews;
    eng::Ref<eng::Button> _continueButton;
    eng::Ref<eng::Button> _doubleButton;
    std::vector<eng::Ref<eng::GameObject>> _confettiGOs;
    eng::Ref<AudioManager> _audioManager;  // may be none: the game manager's plays
    float _hideDuration = 0.35f;

    eng::Multicast<> ContinueButtonCallback;
    eng::Multicast<> DoubleButtonCallback;

    CurrencyView* CoinView() const { return _coinView.Get(); }
    CurrencyView* HammerView() const { return _hammerView.Get(); }

    eng::Sequence AnimateShow(const GameItemList& rewards);
    // The reward flies into the counters and the piggy bank, from the
    // holdings less the reward up to the holdings. The number of tokens
    // follows the kit's token-count rule; the counters count the whole amount.
    eng::Sequence AnimateWinReward(const GameItemList& rewards);
    eng::Sequence AnimateShowButtons();
    eng::Sequence AnimateHide();
    void ImmediateHide();
    void UpdateRewardView(const GameItemList& rewards);
    GameItemView* GetRewardItemView(GameItemType itemType) const;
    void SetButtonInteractable(bool value);
    void SetDoubleButtonActive(bool value);
    void SetConfettisActive(bool value);

    void OnContinueButtonClicked();
    void OnDoubleButtonClicked() { DoubleButtonCallback.Invoke(); }

protected:
    void Start() override;
    void OnDestroy() override { _showHideTween.Kill(); }

private:
    void SetInput(bool on);
    eng::Sequence _showHideTween;
};
