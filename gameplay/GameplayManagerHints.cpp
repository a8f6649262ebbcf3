// The gameplay manager's side of the paid helps: arming a hint, buying
// boosters, and asking a witness (a card below the grid or the on-screen one).
#include "gameplay/GameplayManager.h"

#include "core/GameConstants.h"
#include "core/BaseHapticManager.h"
#include "core/IntExtension.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "gameplay/BoosterBuyPopup.h"
#include "gameplay/GameplayLinks.h"
#include "gameplay/GameplayViewManager.h"
#include "gameplay/HintButton.h"
#include "gameplay/LevelEndLinks.h"
#include "gameplay/WitnessManager.h"
#include "level/LevelCard.h"
#include "level/WitnessCard.h"
#include "level/GameMainLevelManager.h"
#include "level/Level.h"
#include "ui_kit/KitLinks.h"
#include "ui_kit/SpawnExplodeSpawner.h"

using eng::Sequence;
namespace tw = eng::tween;

namespace {

// Without an inventory manager every item counts as 0, so a hint can't be armed and a positive
// coin price can't be met.
int32_t Held(GameItemType type) {
    GameInventoryManager* store = KitLinks::InventoryManager();
    return store ? store->GetItemQuantity(type) : 0;
}

// Spending is an addition of the negated price: a cost of 100 coins adds -100. No balance is
// checked here, so a coin path compares Held with the price first.
void Take(const GameItem& cost) {
    if (GameInventoryManager* store = KitLinks::InventoryManager()) store->AddItem(cost.ItemType, -cost.IntValue);
}

} // namespace

// ---- the hint ----

bool GameplayManager::IsHintArmed() const {
    // An Active button alone is not enough: once the held count is 0, the next opening no longer
    // counts as hinted.
    HintButton* hint = HintButtonView();
    return hint && hint->ButtonState() == BoosterButtonState::Active && Held(GameItemType::Hint) > 0;
}

// This changes the button's state alone; the inventory count is left as it is here.
void GameplayManager::ConsumeArmedHint() {
    if (HintButton* hint = HintButtonView()) hint->AnimateButtonState(BoosterButtonState::Idle, true);
}

void GameplayManager::OnHintButtonClicked(eng::Button* /*button*/) {
    Level* level = CurrentLevel();
    HintButton* hint = HintButtonView();
    if (!level || level->IsCompleted() || !hint) return;
    // A click toggles between Active and Idle, but arming needs at least one held hint. With none
    // held the state stays put, while the sound and the haptic below still run.
    if (hint->ButtonState() == BoosterButtonState::Active)
        hint->AnimateButtonState(BoosterButtonState::Idle, true);
    else if (hint->ButtonState() == BoosterButtonState::Idle && Held(GameItemType::Hint) >= 1)
        hint->AnimateButtonState(BoosterButtonState::Active, true);
    PlaySound(AudioClipType::HintClick);
    if (auto* gm = GameplayLinks::GameManager())
        if (BaseHapticManager* h = gm->HapticManager()) h->HapticLight();
}

// Works from the pair of states, not the new one alone: the toggle is hidden while the hint is
// Active, and the witness is highlighted while the button is in IdleHighlight. Active to
// IdleHighlight, for example, scales the toggle back to 1 and then lights the witness.
void GameplayManager::OnHintButttonStateChanged(BoosterButtonState oldState, BoosterButtonState currState) {
    GameplayViewManager* views = ViewManager.Get();
    auto* toggle = views ? views->ToggleView.Get() : nullptr;
    if (currState == BoosterButtonState::Active) {
        if (toggle) tw::Scale(&toggle->transform(), 0.f, 0.4f);
    } else {
        // The old state is tested so that a change between Idle and IdleHighlight doesn't replay
        // the toggle's pop-in.
        if (oldState == BoosterButtonState::Active && toggle)
            tw::Scale(&toggle->transform(), 1.f, 0.4f).SetEase(eng::Ease::OutBack);
        // The return matters: if the old state was IdleHighlight too, falling through would switch
        // off the highlight just set.
        if (currState == BoosterButtonState::IdleHighlight) {
            if (WitnessManager* w = _witnessManager.Get()) w->SetHighlightWitness(true);
            return;
        }
    }
    // Also reached when the new state is Active, so arming a highlighted hint both shrinks the
    // toggle and clears the witness highlight.
    if (oldState == BoosterButtonState::IdleHighlight)
        if (WitnessManager* w = _witnessManager.Get()) w->SetHighlightWitness(false);
}

void GameplayManager::ResetBoosterButtonHighlight() {
    if (HintButton* hint = HintButtonView()) hint->ResetHighlight();
}

void GameplayManager::ImmediateBoosterButtonHighlight() {
    if (HintButton* hint = HintButtonView()) hint->ImmediateHighlight();
}

void GameplayManager::UpdateHintPaymentView() {
    HintButton* hint = HintButtonView();
    if (!hint) return;
    const int32_t held = Held(GameItemType::Hint);
    hint->SetCurrencyText(held);
    if (held > 0) hint->SetPaymentViewToCurrency();
    else hint->SetPaymentViewToCoin();
}

// ---- boosters ----

std::pair<GameItem, GameItem> GameplayManager::GetBoosterBuyRewardAndCost(GameItemType itemType) {
    GameMainLevelManager* main = MainLevelManager();
    // With no main level manager to ask for a price, the offer falls back to one item for one
    // video.
    if (!main) return {GameItem(itemType, 1), GameItem(GameItemType::Ads, 1)};
    const CoinRVPayOption& pay = main->GetBoosterPayOption(itemType);
    // The video price only when coins are off: with both on, coins are the price.
    if (!pay.IsCoinActive() && pay.IsRVActive()) return {GameItem(itemType, pay.RVRewardQty()), GameItem(GameItemType::Ads, 1)};
    // Also the result when neither payment is active.
    return {GameItem(itemType, pay.CoinRewardQty()), GameItem(GameItemType::Coin, pay.CoinCost())};
}

void GameplayManager::SetupBoosterBuyPopup(GameItemType itemType) {
    auto [reward, cost] = GetBoosterBuyRewardAndCost(itemType);
    if (BoosterBuyPopup* popup = BoosterPopup()) popup->SetupView(reward, cost);
}

void GameplayManager::TryBuyBooster(GameItemType boosterType) {
    auto [reward, cost] = GetBoosterBuyRewardAndCost(boosterType);
    const std::string typeName = cost.ItemType == GameItemType::Ads    ? "Ads"
                                 : cost.ItemType == GameItemType::Coin ? "Coin"
                                                                       : std::to_string(static_cast<int>(cost.ItemType));
    eng::Log::Error("TryBuyBooster: " + typeName + " " + std::to_string(cost.IntValue));
    if (cost.ItemType == GameItemType::Ads) {
        // Nothing is granted until the reward callback runs. The callback keeps only the booster
        // type, since HandleBuyBoosterSuccess works out the reward again.
        ShowRV(std::string(GameConstants::RVBuyBooster),
               eng::Delegate<void()>(this, [this, boosterType] { HandleBuyBoosterSuccess(boosterType); }),
               {std::make_shared<GameItem>(reward)});
        return;
    }
    if (cost.ItemType == GameItemType::Coin) {
        // A balance equal to the price is enough: 100 coins buy a booster costing 100 and leave 0,
        // while 99 open the shop with nothing spent.
        if (Held(GameItemType::Coin) < cost.IntValue) {
            ShowShop();
            return;
        }
        Take(cost);
        AddSpentItem(cost);
        HandleBuyBoosterSuccess(boosterType);
        return;
    }
    // The main mode prices only in videos or coins; this is for an override that returns another
    // type. Nothing is taken or granted.
    eng::Log::Error("BUY BOOSTER: buy cost not recognized");
    if (BoosterBuyPopup* popup = BoosterPopup()) popup->AnimateHide();
}

void GameplayManager::HandleBuyBoosterSuccess(GameItemType boosterType) {
    auto [reward, cost] = GetBoosterBuyRewardAndCost(boosterType);
    // The grant comes before any animation, so the player has the booster even if the early return
    // below skips the flying tokens.
    Grant({std::make_shared<GameItem>(reward)});
    Sequence s = Sequence::Create(this);
    if (BoosterBuyPopup* popup = BoosterPopup()) s.Append(popup->AnimateHide());
    s.AppendCallback(this, [this] { PlaySound(AudioClipType::HammerSpawn); });
    GameplayViewManager* views = ViewManager.Get();
    SpawnExplodeSpawner* exploder = views ? views->BoosterBuyExploder.Get() : nullptr;
    HintButton* hint = HintButtonView();
    if (!exploder || !hint) return;
    const eng::Vec3 to = hint->transform().position();
    for (int i = 0; i < reward.IntValue; ++i) {
        ExplodeSpawnEffect* token = exploder->Spawn();
        // Running out of tokens only shortens the show; the full amount has already been granted.
        if (!token) break;
        // Zero scale keeps a token out of sight while it waits for its turn.
        token->transform().SetLocalScale({0, 0, 0});
        eng::Ref<ExplodeSpawnEffect> ref(token);
        Sequence t = Sequence::Create(token);
        // Staggers the tokens: with three of them the waits are 0, 0.05 and 0.1 seconds.
        t.AppendInterval(0.05f * static_cast<float>(i));
        t.Append(exploder->AnimateExplode(*token));
        t.Append(token->AnimateFly(to));
        // The token is looked up through the reference when the flight ends, in case it is gone by
        // then.
        t.AppendCallback(token, [ref] {
            if (ExplodeSpawnEffect* e = ref.Get()) e->DestroyEffect();
        });
        // The first token follows the popup's hiding and the sound; the others join it, so they
        // run side by side and differ only by their own wait.
        if (i == 0) s.Append(t);
        else s.Join(t);
    }
}

// ---- witnesses ----

void GameplayManager::HandleOpenWitnessCard(WitnessCard* witnessCard) {
    if (!witnessCard) return;
    // An armed hint blocks asking a witness: the press is undone, the opening flag is released and
    // nothing is charged.
    if (HintButton* hint = HintButtonView(); hint && hint->ButtonState() == BoosterButtonState::Active) {
        witnessCard->AnimatePressAbort();
        IsAnimatingOpenSlot = false;
        return;
    }
    GameMainLevelManager* main = MainLevelManager();
    if (!main) return;
    const GameItem cost = main->GetWitnessCost();
    // The video's callback runs later, so the card is looked up again there; if it has gone,
    // nothing is opened.
    eng::Ref<WitnessCard> card(witnessCard);
    if (cost.ItemType == GameItemType::Ads) {
        ShowRV(std::string(GameConstants::RVAskWitness), eng::Delegate<void()>(this, [this, card, cost] {
                   if (WitnessCard* c = card.Get()) OpenWitnessCard(c, cost);
               }),
               {});
        return;
    }
    if (Held(GameItemType::Coin) < cost.IntValue) {
        ShowShop();
        return;
    }
    OpenWitnessCard(witnessCard, cost);
}

void GameplayManager::OpenWitnessCard(WitnessCard* witnessCard, const GameItem& witnessCost) {
    if (!witnessCard) return;
    IsAnimatingOpenSlot = true;
    AddSpentItem(witnessCost);
    Take(witnessCost);
    // The answers and the clue must be on the card before its opening is built below. Only a
    // LevelCard generates them; with another kind of level the card opens with what it already
    // holds.
    if (auto* card = dynamic_cast<LevelCard*>(CurrentLevel())) {
        auto [answers, clue] = card->GenerateWitnessData();
        witnessCard->SetAnswerSlots(answers);
        witnessCard->SetRawL10NString(clue);
    }
    GameplayViewManager* views = ViewManager.Get();
    AnimateOpenSlot(witnessCard, true, views ? &views->CorrectSpawnPrefab : nullptr, AudioClipType::HintUsage,
                    nullptr);
}

void GameplayManager::ProcessWitnessClicked() {
    Level* level = CurrentLevel();
    WitnessManager* w = _witnessManager.Get();
    if (!level || level->IsCompleted() || !w) return;
    // Tested before any price, so tapping a clue that is already open costs nothing and just
    // points out its answers again.
    if (w->IsWitnessClueOpen()) {
        HighlightAnswerSlots(w->GetWitnessAnswers());
        return;
    }
    GameMainLevelManager* main = MainLevelManager();
    if (!main) return;
    const GameItem cost = main->GetWitnessCost();
    if (cost.ItemType == GameItemType::Ads) {
        ShowRV(std::string(GameConstants::RVAskWitness),
               eng::Delegate<void()>(this, [this, cost] { OpenWitnessUI(cost); }), {});
        return;
    }
    if (Held(GameItemType::Coin) < cost.IntValue) {
        ShowShop();
        return;
    }
    OpenWitnessUI(cost);
}

void GameplayManager::OpenWitnessUI(const GameItem& itemCost) {
    WitnessManager* w = _witnessManager.Get();
    Level* level = CurrentLevel();
    // Checked again because a video may have played since the click. It stands before the
    // spending, so a level completed meanwhile takes no payment.
    if (!w || !level || level->IsCompleted()) return;
    AddSpentItem(itemCost);
    Take(itemCost);
    w->UpdateWitnessClue(level);
    w->AnimateClueOpen();
}

bool GameplayManager::IsWitnessUI() const {
    GameMainLevelManager* main = MainLevelManager();
    return main && main->WitnessViewType == WitnessViewType::UI;
}

void GameplayManager::UpdateWitnessAfterOpening() {
    Level* level = CurrentLevel();
    WitnessManager* w = _witnessManager.Get();
    // The witness stays until its clue is completed, and nothing moves once the level is completed
    // or its life has reached 0.
    if (!level || level->IsCompleted() || level->Life() <= 0 || !w || !w->IsWitnessClueCompleted()) return;
    Sequence hide = w->AnimateHideWitness();
    // Hiding has already been started here, so the witness leaves even when no other follows.
    if (!IsWitnessUI() || !level->CanShowMoreWitness()) return;
    // The next witness comes 0.3 s after this one has left.
    eng::Ref<Level> levelRef(level);
    hide.AppendInterval(0.3f);
    // The conditions are tested again because play goes on during the hiding and the pause, and
    // another opening may complete the level. The reference ties the callback to the level it
    // began with.
    hide.AppendCallback(this, [this, levelRef] {
        WitnessManager* wm = _witnessManager.Get();
        Level* lv = levelRef.Get();
        if (!wm || !lv || lv->IsCompleted() || !lv->CanShowMoreWitness()) return;
        wm->UpdateWitnessPortrait(lv);
        wm->AnimateShowWitness();
        // Counted only once a witness is really shown, so one that is called off doesn't use up
        // the level's allowance.
        lv->AddWitnessShown(1);
    });
}
