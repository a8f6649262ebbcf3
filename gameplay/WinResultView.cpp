/*
 * Plays a won level's result as separate sequences that the caller runs in turn: the reward box
 * pops in, the rewards fly to their counters, the buttons pop in, and the view fades out. Show and
 * hide share one stored tween, so starting either first finishes the other; the reward and button
 * sequences are not stored and go back to the caller alone. The rewards must already be in the
 * player's holdings when the flight is built, because the counters' start values are worked out
 * backwards from those holdings.
 */
#include "gameplay/WinResultView.h"

#include "core/GameItemExtension.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "features/FeatureLinks.h"
#include "features/piggy_bank/GamePiggyBankManager.h"
#include "platform_sdk/ROVudedEvuvudera.h"
#include "services/GameItemViewExtension.h"
#include "ui_kit/CurrencyTweener.h"
#include "ui_kit/KitLinks.h"
#include "ui_kit/RewardTokenCount.h"

using namespace eng;

namespace {

// Skips null entries and amounts of zero or less, and gives null when nothing is left. Only the
// first match counts: from coin entries of 0, 20 and 5 it returns the 20.
GameItemPtr FirstPositive(const GameItemList& items, GameItemType type) {
    for (const GameItemPtr& item : items)
        if (item && item->ItemType == type && item->IntValue > 0) return item;
    return nullptr;
}

// Reads as 0 when there is no inventory manager, so the callers need no check of their own.
int32_t Held(GameItemType type) {
    GameInventoryManager* store = KitLinks::InventoryManager();
    return store ? store->GetItemQuantity(type) : 0;
}

int32_t PiggyHeld() {
    FeatureLinks::GameManager* gm = FeatureLinks::GetGameManager();
    GamePiggyBankManager* piggy = gm ? gm->PiggyBankManager() : nullptr;
    return piggy ? piggy->GetPiggyBankData().CurrentValue() : 0;
}

void SetScale(Component* c, float s) {
    if (c) c->transform().SetLocalScale({s, s, s});
}

} // namespace

void WinResultView::Start() {
    if (Button* b = _continueButton.Get())
        b->onClick += Delegate<void()>::Method(this, &WinResultView::OnContinueButtonClicked);
    if (Button* b = _doubleButton.Get())
        b->onClick += Delegate<void()>::Method(this, &WinResultView::OnDoubleButtonClicked);
}

// Both flags go together: with raycasts off, taps pass through the view to whatever lies beneath
// it.
void WinResultView::SetInput(bool on) {
    if (CanvasGroup* g = _canvasGroup.Get()) {
        g->SetBlocksRaycasts(on);
        g->SetInteractable(on);
    }
}

void WinResultView::ImmediateHide() {
    // Killed rather than completed, since the values set below replace whatever the tween was
    // heading for.
    _showHideTween.Kill();
    SetConfettisActive(false);
    SetInput(false);
    if (CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(0);
    if (CurrencyView* v = _coinView.Get()) v->ImmediateHide();
    if (CurrencyView* v = _hammerView.Get()) v->ImmediateHide();
    if (::PiggyBankButton* p = PiggyBankButton.Get()) p->ImmediateHide();
}

Sequence WinResultView::AnimateShow(const GameItemList& /*rewards*/) {
    // An earlier show or hide is finished first, so that it can't go on to change the alpha and
    // scales set here.
    _showHideTween.Complete();
    if (CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(1);
    SetScale(_rewardBoxRectTransform.Get(), 0);
    // The buttons stay at zero size through this whole sequence; AnimateShowButtons brings them in
    // later.
    SetScale(_continueButton.Get(), 0);
    SetScale(_doubleButton.Get(), 0);
    if (::PiggyBankButton* p = PiggyBankButton.Get()) p->ImmediateHide();
    Sequence s = Sequence::Create(this);
    // Input opens when the sequence starts playing, not when it is built. From that moment the
    // sound comes at 0.1 s, and the box grows from 0.3 s to 0.8 s.
    s.AppendCallback(this, [this] {
        SetConfettisActive(true);
        SetInput(true);
        SetButtonInteractable(true);
        tween::DelayedCall(this, 0.1f,
                           [this] { AudioManagerExtension::PlayWithGlobalFallback(_audioManager.Get(), AudioClipType::Win); });
    });
    s.AppendInterval(0.3f);
    s.Append(tween::Scale(_rewardBoxRectTransform.Get(), 1.f, 0.5f).SetEase(Ease::OutBack, 1.5f));
    _showHideTween = s;
    return s;
}

Sequence WinResultView::AnimateWinReward(const GameItemList& rewards) {
    std::vector<Sequence> flies;
    AudioManager* audio = _audioManager.Get();

    // Prepares one counter and adds its flight to the list. It captures locals by reference, which
    // is sound only because it is called within this method and never stored. A missing exploder,
    // counter or item view is logged and drops that flight alone; the others still play.
    auto counterFly = [&](GameItemType type, CurrencyView* view, SpawnExplodeSpawner* exploder, const char* exploderName,
                          int tokens, AudioClipType spawn, AudioClipType land) {
        GameItemPtr item = FirstPositive(rewards, type);
        if (!item) {
            if (view) view->ImmediateHide();
            return;
        }
        GameItemView* from = GetRewardItemView(type);
        if (!exploder) Log::Error(std::string(LogPrefix) + exploderName + " is NULL!");
        if (!view) Log::Error(std::string(LogPrefix) + (type == GameItemType::Coin ? "_coinView" : "_hammerView") +
                              " is NULL!");
        if (!from) Log::Error(std::string(LogPrefix) + "item view of " + std::to_string(static_cast<int>(type)) +
                              " is NULL!");
        if (!exploder || !view || !from) return;
        const int32_t held = Held(type);
        // The holdings already include the reward, so the counter is set back by it at once. With
        // 120 held and a reward of 20 it shows 100, then counts up to 120 as the tokens land.
        view->ImmediateValue(held - item->IntValue);
        flies.push_back(
            CurrencyTweener::AnimateCurrency(*exploder, tokens, from->transform(), *view, held, audio, spawn, land));
        view->AnimateShow();
    };
    // The amount is needed here for the token count; a reward without coins hides the counter at
    // once, so no old value stays on screen.
    if (GameItemPtr c = FirstPositive(rewards, GameItemType::Coin))
        counterFly(GameItemType::Coin, _coinView.Get(), _resultCoinExploder.Get(), "_resultCoinExploder",
                   RewardTokenCount::Coins(c->IntValue), AudioClipType::CoinSpawn, AudioClipType::CoinCollect);
    else if (CurrencyView* v = _coinView.Get())
        v->ImmediateHide();
    if (GameItemPtr h = FirstPositive(rewards, GameItemType::Hammer))
        counterFly(GameItemType::Hammer, _hammerView.Get(), _resultHammerExploder.Get(), "_resultHammerExploder",
                   RewardTokenCount::Hammers(h->IntValue), AudioClipType::HammerSpawn, AudioClipType::HammerCollect);
    else if (CurrencyView* v = _hammerView.Get())
        v->ImmediateHide();

    if (GameItemPtr piggy = FirstPositive(rewards, GameItemType::PiggyBankCoin)) {
        ::PiggyBankButton* button = PiggyBankButton.Get();
        PiggyBankSpawnReceiver* receiver = _piggyBankSpawnReceiver.Get();
        // Piggy-bank coins burst from the same exploder as ordinary coins, but start at their own
        // item view and land on the receiver.
        SpawnExplodeSpawner* exploder = _resultCoinExploder.Get();
        GameItemView* from = GetRewardItemView(GameItemType::PiggyBankCoin);
        if (button && receiver && exploder && from) {
            button->AnimateShow();
            const int32_t held = PiggyHeld();
            // Set back as the counters are: 50 in the bank with 10 just won starts at 40.
            receiver->SetFromValue(held - piggy->IntValue);
            flies.push_back(SpawnTweener::AnimateSpawnFly(*exploder, RewardTokenCount::Coins(piggy->IntValue),
                                                          from->transform(), *receiver, held, audio,
                                                          AudioClipType::CoinSpawn, AudioClipType::CoinCollect));
        } else {
            Log::Error(std::string(LogPrefix) + "piggy-bank button, receiver or item view is NULL!");
        }
    }

    Sequence s = Sequence::Create(this);
    // The first flight is appended and the others joined to it, so they start together at 0.2 s.
    // With no flights the sequence is just the 0.3 s pause and the hiding, and still gives the
    // caller something to wait on.
    if (!flies.empty()) {
        s.AppendInterval(0.2f);
        s.Append(flies[0]);
        for (size_t i = 1; i < flies.size(); ++i) s.Join(flies[i]);
    }
    s.AppendInterval(0.3f);
    // Built when they start: the counters' own fades replace each other.
    s.AppendCallback(this, [this] {
        if (CurrencyView* v = _coinView.Get()) v->AnimateHide();
        if (CurrencyView* v = _hammerView.Get()) v->AnimateHide();
        if (::PiggyBankButton* p = PiggyBankButton.Get()) p->AnimateHide();
    });
    return s;
}

Sequence WinResultView::AnimateShowButtons() {
    Sequence s = Sequence::Create(this);
    // Whether the Double button takes part is read now, while building, so SetDoubleButtonActive
    // must be called before this. When it is active, Continue follows it and is full size at 0.7
    // s; otherwise Continue starts at once and is done at 0.35 s.
    if (Button* d = _doubleButton.Get(); d && d->gameObject().activeSelf())
        s.Append(tween::Scale(&d->transform(), 1.f, 0.35f).SetEase(Ease::OutBack));
    Button* c = _continueButton.Get();
    s.Append(tween::Scale(c ? &c->transform() : nullptr, 1.f, 0.35f).SetEase(Ease::OutBack));
    return s;
}

Sequence WinResultView::AnimateHide() {
    _showHideTween.Complete();
    Sequence s = Sequence::Create(this);
    s.AppendCallback(this, [this] {
        // Taps are cut off as the fade begins, so a button can't be pressed on a view that is
        // going away.
        SetInput(false);
        if (CurrencyView* v = _coinView.Get()) v->AnimateHide();
        if (CurrencyView* v = _hammerView.Get()) v->AnimateHide();
        if (::PiggyBankButton* p = PiggyBankButton.Get()) p->AnimateHide();
    });
    s.Append(tween::Fade(_canvasGroup.Get(), 0, _hideDuration).SetEase(Ease::Linear));
    _showHideTween = s;
    return s;
}

void WinResultView::UpdateRewardView(const GameItemList& rewards) {
    GameItemViewExtension::UpdateViewsByViewType(_itemViews, rewards);
}

GameItemView* WinResultView::GetRewardItemView(GameItemType itemType) const {
    return GameItemViewExtension::GetView(_itemViews, itemType);
}

// Acts on the two buttons alone, leaving the group's input as it is; AnimateShow turns both on
// again.
void WinResultView::SetButtonInteractable(bool value) {
    if (Button* b = _continueButton.Get()) b->SetInteractable(value);
    if (Button* b = _doubleButton.Get()) b->SetInteractable(value);
}

void WinResultView::SetDoubleButtonActive(bool value) {
    if (Button* b = _doubleButton.Get()) b->gameObject().SetActive(value);
}

void WinResultView::SetConfettisActive(bool value) {
    for (const auto& go : _confettiGOs)
        if (GameObject* g = go.Get()) g->SetActive(value);
}

void WinResultView::OnContinueButtonClicked() {
    // The full-screen advert goes its own way; the level ends whatever it does.
    Brelith::ROVudedEvuvudera::Instance().ShowAd(Brelith::ROVudedEvuvudera::VideoType::FullScreen);
    ContinueButtonCallback.Invoke();
}
