// The gameplay manager from the moment a level completes until it leaves it:
// the win sequence and its reward, the result buttons, the revive offered in
// each A/B group, the declined revive, quitting, and the level's end.
#include "gameplay/GameplayManager.h"

#include <algorithm>

#include "core/ABTestManager.h"
#include "core/BaseHapticManager.h"
#include "core/GameConstants.h"
#include "core/GameItemExtension.h"
#include "core/IntExtension.h"
#include "core/StringUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "features/energy/EnergyUsePrompt.h"
#include "gameplay/BoosterBuyPopup.h"
#include "gameplay/CountDownManager.h"
#include "gameplay/FailResultView.h"
#include "gameplay/GameplayCameraManager.h"
#include "gameplay/GameplayHudViews.h"
#include "gameplay/GameplayInputManager.h"
#include "gameplay/GameplayLinks.h"
#include "gameplay/GameplayViewManager.h"
#include "gameplay/HealthManager.h"
#include "gameplay/HintButton.h"
#include "gameplay/LevelArranger.h"
#include "gameplay/LevelEndLinks.h"
#include "gameplay/LevelEndRules.h"
#include "gameplay/RevivePopupCountDown.h"
#include "gameplay/ReviveView.h"
#include "gameplay/WinResultView.h"
#include "level/GameMainLevelManager.h"
#include "level/Level.h"
#include "platform_sdk/Analytics.h"
#include "services/AudioManager.h"
#include "ui_kit/CurrencyTweener.h"
#include "ui_kit/FullLoadingView.h"
#include "ui_kit/KitLinks.h"
#include "ui_kit/RectTranslateYView.h"
#include "ui_kit/RewardTokenCount.h"

using eng::GameObject;
using eng::Sequence;
using namespace LevelEndRules;
namespace tw = eng::tween;

namespace {

// Seconds from a loss to its revive offer, counted in unscaled time.
constexpr float kReviveOfferDelay = 1.2f;

// Reads zero when there is no inventory manager, so a revive that costs any coins then counts as
// unaffordable.
int32_t Held(GameItemType type) {
    GameInventoryManager* store = KitLinks::InventoryManager();
    return store ? store->GetItemQuantity(type) : 0;
}

// Removes by adding a negative amount. The balance is not checked here: OnReviveViewAction
// compares Held with the cost before it calls this.
void Take(GameItemType type, int32_t amount) {
    if (GameInventoryManager* store = KitLinks::InventoryManager()) store->AddItem(type, -amount);
}

// Skips null entries and amounts of zero or less. With two entries of one type only the earlier
// one is returned, and null means there is nothing of that type to show.
GameItemPtr FirstPositive(const GameItemList& items, GameItemType type) {
    for (const GameItemPtr& item : items)
        if (item && item->ItemType == type && item->IntValue > 0) return item;
    return nullptr;
}

BaseHapticManager* HapticsOf() {
    auto* gm = GameplayLinks::GameManager();
    return gm ? gm->HapticManager() : nullptr;
}

} // namespace

// ---- the views ----

WinResultView* GameplayManager::WinView() const {
    // Null both when there is no view manager and when its link is empty. Callers test the result
    // on each use, and delayed callbacks look the view up again instead of keeping the pointer.
    // The four accessors below work the same way.
    GameplayViewManager* v = ViewManager.Get();
    return v ? v->WinResultView.Get() : nullptr;
}

ReviveView* GameplayManager::ReviveViewOf() const {
    GameplayViewManager* v = ViewManager.Get();
    return v ? v->ReviveView.Get() : nullptr;
}

FailResultView* GameplayManager::FailView() const {
    GameplayViewManager* v = ViewManager.Get();
    return v ? v->FailResultView.Get() : nullptr;
}

HintButton* GameplayManager::HintButtonView() const {
    GameplayViewManager* v = ViewManager.Get();
    return v ? v->HintButton.Get() : nullptr;
}

BoosterBuyPopup* GameplayManager::BoosterPopup() const {
    GameplayViewManager* v = ViewManager.Get();
    return v ? v->BoosterBuyPopup.Get() : nullptr;
}

// Once, at the start hook, after the display's own feedback.
void GameplayManager::WireLevelEndViews() {
    if (WinResultView* w = WinView()) {
        w->ContinueButtonCallback.Add(this, [this] { OnWinContinueClicked(); });
        w->DoubleButtonCallback.Add(this, [this] { OnWinDoubleClicked(); });
    }
    if (ReviveView* r = ReviveViewOf()) {
        // A first fill of the pay buttons. AnimateShowRevive fills them again from the option in
        // force when the view opens.
        r->UpdatePayButtons(GetRevivePayOption());
        r->ActionCallback.Add(this, [this](GameItemType t) { OnReviveViewAction(t); });
        r->CancelCallback.Add(this, [this] { OnReviveViewCancel(); });
    }
    if (FailResultView* f = FailView()) {
        // Home and Retry on the fail result share one advert placement but not one path: Home ends
        // the level through EndLevel, while Retry starts it again without passing there.
        f->HomeButtonCallback.Add(this, [this] { TryAbandonLevel(std::string(GameConstants::IntFailResult)); });
        f->RetryButtonCallback.Add(this, [this] { OnFailRetryClicked(); });
    }
    if (HintButton* h = HintButtonView()) {
        // The highlight reset is a handler of its own, added ahead of the one that acts on the
        // click. The booster popup's Buy below follows the same pattern.
        h->ButtonClickedCallback.Add(this, [this](eng::Button*) { ResetBoosterButtonHighlight(); });
        h->ButtonClickedCallback.Add(this, [this](eng::Button* b) { OnHintButtonClicked(b); });
        h->ButtonStateChangedCallback.Add(
            this, [this](BoosterButtonState o, BoosterButtonState n) { OnHintButttonStateChanged(o, n); });
        h->BuyBoosterCallback.Add(this, [this](GameItemType t) { TryBuyBooster(t); });
        if (GameMainLevelManager* main = MainLevelManager()) h->SetLockLevelText(main->HintUnlockLevel);
    }
    if (BoosterBuyPopup* p = BoosterPopup()) {
        p->BuyClickedCallback.Add(this, [this](GameItemType) { ResetBoosterButtonHighlight(); });
        p->BuyClickedCallback.Add(this, [this](GameItemType t) { TryBuyBooster(t); });
    }
    // Giving the level up for energy ends it as a declined revive does.
    if (GameplayViewManager* v = ViewManager.Get())
        if (EnergyUsePrompt* e = v->EnergyUsePrompt.Get()) e->ActionCallback.Add(this, [this] { FailLevelWithoutResult(); });
}

// At every level start: everything of the last level's end hidden and reset.
void GameplayManager::ResetLevelEndViews(Level* level) {
    if (WinResultView* w = WinView()) {
        w->ImmediateHide();
        w->SetDoubleButtonActive(CanDoubleReward());
        w->SetButtonInteractable(true);
    }
    if (ReviveView* r = ReviveViewOf()) {
        r->ImmediateHide();
        if (auto* activator = r->BannerOfferActivator()) activator->ActivateBanner(GetReviveBannerOfferPlacement());
        // Index 2 is the third chance image, so it shows with a ChanceCount of 3 and stays hidden
        // with 2.
        if (HorizontalImagesView* row = r->_chancesView.Get())
            if (eng::Image* third = row->GetImage(2)) third->gameObject().SetActive(GameConstants::ChanceCount > 2);
    }
    if (FailResultView* f = FailView()) {
        f->ImmediateHide();
        f->SetRetryButtonActive(CanRetry());
        f->SetHomeButtonActive(CanGoToMenu());
    }
    if (HintButton* h = HintButtonView()) {
        h->SetEnabled(false);
        // Lifts the ban on purchases that OnLevelCompleted set for the previous level. A revive
        // lifts it in ResumeAfterRevive instead.
        h->SetPurchaseAllowed(true);
        // With its callback: a highlight or an armed hint of the last level lets go of what it held.
        h->SetButtonState(IsBoosterUnlocked(GameItemType::Hint) ? BoosterButtonState::Idle : BoosterButtonState::Locked,
                          true);
        h->ResetHighlight();
    }
    UpdateHintPaymentView();
    if (BoosterBuyPopup* p = BoosterPopup()) {
        p->ImmediateHide();
        if (auto* activator = p->BannerOfferActivator()) activator->ActivateBanner(GetBuyBoosterBannerOfferPlacement());
    }
    if (HealthManager* h = healthManager.Get())
        if (GameObject* popup = h->RevivePopup.Get()) popup->SetActive(false);
    if (CountDownManager* c = countDownManager.Get())
        if (RevivePopupCountDown* popup = c->RevivePopup.Get()) popup->gameObject().SetActive(false);
    (void)level;
}

// ---- grants and adverts through the game manager ----

void GameplayManager::Grant(const GameItemList& items) {
    // The game manager is preferred and the inventory takes the items directly without one. With
    // neither, nothing is granted and no error is raised.
    if (ILevelEndGameManager* gm = LevelEndLinks::GameManager()) gm->ProcessGameItems(items);
    else if (GameInventoryManager* store = KitLinks::InventoryManager()) store->ProcessGameItems(items);
}

// The reward delegate carries everything that depends on the video having been watched, so callers
// put the grant, the spent item and the revive inside it and do nothing of the kind after this
// returns. Without a game manager the result is false and the reward does not run.
bool GameplayManager::ShowRV(const std::string& placement, eng::Delegate<void()> reward, const GameItemList& items) {
    ILevelEndGameManager* gm = LevelEndLinks::GameManager();
    if (!gm) return false;
    AddiData data, extra;
    FillAddiMissionData(data, extra);
    return gm->TryShowRV(placement, std::move(reward), items, data);
}

// Callers that must go on afterwards rely on a two-way contract: on true the next step waits for
// closeAction, on false they take that step themselves at once. Ignoring a false result there
// would leave the player stuck on the finished level.
bool GameplayManager::ShowInterstitial(const std::string& placement, bool checkCooldown,
                                       eng::Delegate<void()> closeAction) {
    ILevelEndGameManager* gm = LevelEndLinks::GameManager();
    return gm && gm->TryShowInterstitial(placement, checkCooldown, std::move(closeAction));
}

void GameplayManager::ShowShop() {
    ILevelEndGameManager* gm = LevelEndLinks::GameManager();
    // Does nothing when the remote shop is unavailable, so a player short of coins simply stays on
    // the revive view.
    if (gm && gm->IsRemoteShopAvailable())
        gm->ShowRemoteShop(std::string(GameConstants::ShopMainName), StringUtil::ToSnakeCase(GameConstants::SceneNameGameplay));
}

// ---- completion ----

void GameplayManager::OnLevelCompleted(bool isWin) {
    // Everything locked from here to the hint purchases is released by ResumeAfterRevive when the
    // level is revived. A lock added here needs its release there too.
    SetInput(false);
    GameplayViewManager* views = ViewManager.Get();
    if (views) {
        if (auto* bg = views->Background.Get()) bg->ImmediateTint(std::nullopt);
        if (auto* b = views->SettingButton.Get()) b->SetInteractable(false);
    }
    if (HintButton* hint = HintButtonView()) hint->SetPurchaseAllowed(false);
    Level* level = CurrentLevel();
    if (isWin && level) {
        // Saved progress goes at once on a win. After a loss it is kept, since a revive may
        // continue the level, and FailLevelWithoutResult clears it when the revive is declined.
        ClearSaveLevelProgress();
        if (CanShowStoreReview())
            if (ILevelEndGameManager* gm = LevelEndLinks::GameManager()) gm->ShowStoreReview();
        // Read before Grant so the win view's counters open at the old balance: with 100 coins
        // held and 20 won, they start at 100.
        const int32_t coins = Held(GameItemType::Coin);
        const int32_t hammers = Held(GameItemType::Hammer);
        Grant(level->WinReward);
        if (WinResultView* win = WinView()) {
            if (CurrencyView* v = win->CoinView()) v->ImmediateValue(coins);
            if (CurrencyView* v = win->HammerView()) v->ImmediateValue(hammers);
        }
        AnimateWinLevel();
        // The reward and the level number are both settled in this call, while the win sequence
        // has yet to play, so neither depends on the animation reaching its end.
        RecordGameplayWin();
    } else if (level) {
        // Unscaled, so the offer still comes if the game's time scale is slowed or stopped.
        tw::DelayedCall(this, kReviveOfferDelay, [this] { OfferRevive(); }).SetUnscaledTime(true);
    }
    PublishState();
}

// Runs after the delay, so the loss is checked afresh: a level that is no longer completed, or
// that counts as won, gets no offer. The A/B group and the time left then choose which of the
// three views opens.
void GameplayManager::OfferRevive() {
    // A quit in the meantime ended the level: nothing is offered any more.
    Level* level = CurrentLevel();
    if (_levelEnd.Ended() || !level || !level->IsCompleted() || level->IsWin()) return;
    CountDownManager* countdown = countDownManager.Get();
    // Without a countdown the time reads 1, which is above the zero that the revive code treats as
    // time having run out.
    const float timeLeft = countdown ? countdown->currentTime : 1;
    switch (ChooseReviveOffer(FirstGroup(), timeLeft)) {
    case ReviveOffer::HealthPopup:
        if (HealthManager* h = healthManager.Get()) h->ShowPopup();
        break;
    case ReviveOffer::CountDownPopup:
        if (countdown) countdown->ShowPopup();
        break;
    case ReviveOffer::ReviveView:
        AnimateShowRevive();
        // The clock stands still while the revive view is open. AnimateReviveAction or
        // ReviveByTime starts it again once the player has paid.
        if (countdown) countdown->isStart = false;
        break;
    }
}

// ---- the win ----

Sequence GameplayManager::AnimateWinLevel() {
    // Builds the whole win as one chain: open the closed slots, hide the bars, clear the
    // innocents, move the camera, highlight the criminals, then celebrate and show the result
    // view. Steps that need the state left by an earlier one are callbacks, so they read it when
    // they run and not while the chain is being built.
    Sequence s = Sequence::Create(this);
    Level* level = CurrentLevel();
    if (!level) return s;
    GameplayViewManager* views = ViewManager.Get();
    WinResultView* win = WinView();
    if (views)
        if (auto* coin = views->CoinView.Get()) coin->ImmediateHide();
    if (win) win->UpdateRewardView(level->WinReward);

    // Counts closed slots only, so slots that are already open leave no gaps in the rhythm. The
    // first opens at once and the others are joined to it with growing waits: 0.2 s for the
    // second, 0.4 s for the third.
    int i = 0;
    for (SlotMono* slot : level->Slots()) {
        if (!slot->IsClosed()) continue;
        Sequence open = AnimateOpenSlot(slot, true, nullptr, std::nullopt, nullptr);
        if (i == 0) s.Append(open);
        else s.Join(Sequence::Create(this).AppendInterval(0.2f * static_cast<float>(i)).Append(open));
        ++i;
    }
    s.AppendInterval(0.3f);
    if (views) {
        if (auto* top = views->TopGroupView.Get()) s.Append(top->AnimateHide());
        if (auto* bot = views->BotGroupView.Get()) s.Join(bot->AnimateHide());
    }
    // The callbacks run seconds later, when the level may have been replaced. They hold it through
    // a Ref and test it, where a raw pointer could dangle.
    eng::Ref<Level> levelRef(level);
    s.AppendCallback(this, [levelRef] {
        if (Level* lv = levelRef.Get())
            for (SlotMono* slot : lv->GetClearableInnocentSlots()) slot->AnimateChangeState(SlotState::Cleared);
    });
    GameplayCameraManager* camManager = _camManager.Get();
    eng::Camera* cam = camManager ? camManager->Camera() : nullptr;
    // The result arranger frames the level for the win; the ordinary level arranger stands in when
    // there is none.
    LevelArranger* result = _resultArranger.Get() ? _resultArranger.Get() : _levelArranger.Get();
    if (cam && result) {
        const eng::Vec2 size = level->GetLevelSize(), centre = level->GetLevelCenterPos();
        // One unit more than the size that fits the level leaves a margin around it: a fit of 5
        // becomes 6. The enlarged size is also the one used for the vertical centring below, so
        // the two must change together.
        const float ortho = result->GetOrthoSize(size) + 1;
        const eng::Vec3 p = cam->transform().position();
        s.Append(tw::OrthoSize(cam, ortho, 0.6f));
        // The move runs alongside the zoom for the same 0.6 s. The camera's depth is kept, and
        // only x and y change.
        s.Join(tw::Move(&cam->transform(), {centre.x, result->GetCenterTranslateY(ortho) - centre.y, p.z}, 0.6f));
    }
    s.Append(level->AnimateHighlightCriminals());
    s.AppendInterval(0.1f);
    s.AppendCallback(this, [levelRef] {
        if (BaseHapticManager* h = HapticsOf()) h->HapticSuccess();
        if (Level* lv = levelRef.Get()) lv->StartSlotsWinAnimation();
    });
    if (win) {
        s.AppendCallback(this, [this, levelRef] {
            WinResultView* w = WinView();
            Level* lv = levelRef.Get();
            if (!w || !lv) return;
            // The rest is chained by completion: the view appears, 0.5 s later the reward
            // animates, and 0.3 s after that the buttons come. Each stage fetches the view and the
            // level again and stops quietly if either has gone.
            w->AnimateShow(lv->WinReward).OnComplete(this, [this, levelRef] {
                tw::DelayedCall(this, 0.5f, [this, levelRef] {
                    WinResultView* wv = WinView();
                    Level* l = levelRef.Get();
                    if (!wv || !l) return;
                    wv->AnimateWinReward(l->WinReward).OnComplete(this, [this] {
                        tw::DelayedCall(this, 0.3f, [this] { ShowWinResultButtons(); });
                    });
                });
            });
        });
    }
    return s;
}

// The last stage of the win. The buttons do not wait for the advert to close: their delay starts
// right away, whether or not an interstitial was shown.
void GameplayManager::ShowWinResultButtons() {
    if (CanShowAd()) {
        // The second argument is whether to respect the advert cooldown. It is respected when the
        // no-ads offer cannot be shown and skipped when it can.
        ShowInterstitial(std::string(GameConstants::IntWinResult), !CanShowNoAdsOffer(),
                         eng::Delegate<void()>(this, [] {
                             if (auto* offers = ManagerLinks::GetOfferPopupService())
                                 offers->ShowOffers("after_interstitial", {}, false);
                         }));
    }
    // Unscaled, so the buttons still appear if the time scale is stopped while an advert is up.
    tw::DelayedCall(this, 0.3f, [this] {
        if (WinResultView* w = WinView()) w->AnimateShowButtons();
    }).SetUnscaledTime(true);
}

void GameplayManager::OnWinContinueClicked() {
    // Blocks further taps while the loading view comes up. EndLevel has its own guard as well, for
    // calls that arrive by other paths.
    if (WinResultView* w = WinView()) w->SetButtonInteractable(false);
    EndLevel();
}

// Doubling means granting the same list a second time, because OnLevelCompleted has already
// granted it once. The second grant, the spent advert and the end of the level all wait in the
// reward callback.
void GameplayManager::OnWinDoubleClicked() {
    Level* level = CurrentLevel();
    if (!level || _levelEnd.Ended()) return;
    // A reference, so the erase below changes the level's own list, which the callback reads
    // again. With 20 coins and 5 piggy bank coins won, the first grant gave both and the second
    // gives 20 coins, for totals of 40 and 5.
    GameItemList& reward = level->WinReward;
    auto piggy = std::find_if(reward.begin(), reward.end(),
                              [](const GameItemPtr& i) { return i && i->ItemType == GameItemType::PiggyBankCoin; });
    if (piggy != reward.end()) reward.erase(piggy);
    ShowRV(std::string(GameConstants::RVDoubleReward), eng::Delegate<void()>(this, [this] {
               Level* lv = CurrentLevel();
               // A Continue while the video played has ended the level already.
               if (!lv || _levelEnd.Ended() || _doubleGranted) return;
               // Set before anything is granted, so a reward callback that arrives twice still
               // pays once.
               _doubleGranted = true;
               AddSpentItem(GameItem(GameItemType::Ads, 1));
               // With the buttons off, the sequence below is what ends the level, after the tokens
               // have landed.
               if (WinResultView* w = WinView()) w->SetButtonInteractable(false);
               Grant(lv->WinReward);
               Sequence s = Sequence::Create(this);
               s.Append(AnimateWinReward());
               s.AppendInterval(0.3f);
               s.AppendCallback(this, [this] { EndLevel(); });
           }),
           reward);
}

// Flies the won coins and hammers from the reward items to their counters. Call it after the
// grant, because the starting values are worked out backwards from what is held now.
Sequence GameplayManager::AnimateWinReward() {
    Sequence s = Sequence::Create(this);
    Level* level = CurrentLevel();
    WinResultView* win = WinView();
    GameplayViewManager* views = ViewManager.Get();
    if (!level || !win) return s;
    // The flights are collected first, so that the opening pause is added only when something will
    // fly. With no flights the returned sequence is empty and the caller goes on at once.
    std::vector<Sequence> flies;
    auto fly = [&](GameItemType type, CurrencyView* view, SpawnExplodeSpawner* exploder, int tokens,
                   AudioClipType spawn, AudioClipType land) {
        GameItemPtr item = FirstPositive(level->WinReward, type);
        GameItemView* from = win->GetRewardItemView(type);
        if (!item || !view || !exploder || !from) return;
        const int32_t held = Held(type);
        // The inventory already includes the reward, so the counter is set back by that amount and
        // counts up again: holding 140 after a grant of 20, it starts at 120 and ends at 140.
        view->ImmediateValue(held - item->IntValue);
        view->ImmediateShow();
        flies.push_back(CurrencyTweener::AnimateCurrency(*exploder, tokens, from->transform(), *view, held,
                                                         _audioManager.Get(), spawn, land));
    };
    // The view manager's exploder is used when it has one and the win view's own otherwise.
    // Hammers follow the same rule.
    if (GameItemPtr c = FirstPositive(level->WinReward, GameItemType::Coin))
        fly(GameItemType::Coin, win->CoinView(),
            views && views->ResultCoinExploder ? views->ResultCoinExploder.Get() : win->_resultCoinExploder.Get(),
            RewardTokenCount::Coins(c->IntValue), AudioClipType::CoinSpawn, AudioClipType::CoinCollect);
    if (GameItemPtr h = FirstPositive(level->WinReward, GameItemType::Hammer))
        fly(GameItemType::Hammer, win->HammerView(),
            views && views->ResultHammerExploder ? views->ResultHammerExploder.Get() : win->_resultHammerExploder.Get(),
            RewardTokenCount::Hammers(h->IntValue), AudioClipType::HammerSpawn, AudioClipType::HammerCollect);
    if (flies.empty()) return s;
    s.AppendInterval(0.3f);
    s.Append(flies[0]);
    // Flights overlap instead of queueing: the second starts 0.6 s after the first.
    for (size_t k = 1; k < flies.size(); ++k)
        s.Join(Sequence::Create(this).AppendInterval(0.6f * static_cast<float>(k)).Append(flies[k]));
    return s;
}

void GameplayManager::RecordGameplayWin() {
    // Logged for the first three levels only, with the number of the level just won: level 3 sends
    // step 3 and level 4 sends nothing.
    if (_levelNumber <= 3)
        Brelith::Analytics::LogEvent(
            "新手引导",
            eng::Json{{"label", "通过关卡" + std::to_string(_levelNumber)}, {"step", _levelNumber}}, 0);
    GameMainLevelManager* main = MainLevelManager();
    // Must come before the profile update, which reads the raised number: winning level 12 stores
    // 13. _levelNumber is left alone here and still names the level that was won.
    if (main) main->AddLevelNumber(1);
    ILevelEndGameManager* gm = LevelEndLinks::GameManager();
    if (gm && main) gm->SetProfileLevel(main->LevelNumber());
    if (gm && gm->IsSpinStarted()) gm->AddSpinValue(1);
}

// ---- the revive ----

CoinRVPayOption GameplayManager::GetRevivePayOption() {
    // Without a main level manager the default option is used, so callers have no null case to
    // handle.
    GameMainLevelManager* main = MainLevelManager();
    return main ? main->RevivePayOption : CoinRVPayOption{};
}

Sequence GameplayManager::AnimateShowRevive() {
    ReviveView* revive = ReviveViewOf();
    GameplayViewManager* views = ViewManager.Get();
    // The chances counter is hidden while the revive view shows them. AnimateReviveAction brings
    // it back after its return animation.
    if (views)
        if (auto* c = views->ChancesView.Get()) c->ImmediateHide();
    if (!revive) return Sequence::Create(this);
    revive->gameObject().SetActive(true);
    revive->UpdatePayButtons(GetRevivePayOption());
    return revive->AnimateShow();
}

// Coins are paid here and the revive starts at once, whereas an advert revives from its reward
// callback. Item types other than Coin and Ads are ignored, as are presses that arrive after the
// level has ended.
void GameplayManager::OnReviveViewAction(GameItemType itemType) {
    Level* level = CurrentLevel();
    if (!level || _levelEnd.Ended()) return;
    const CoinRVPayOption pay = GetRevivePayOption();
    const AbGroup group = FirstGroup();
    CountDownManager* countdown = countDownManager.Get();
    // In the countdown groups a level lost on time needs seconds back, not just chances, so it
    // takes the route through ReviveByTime.
    const bool timeUp = IsCountdownGroup(group) && countdown && countdown->currentTime <= 0;
    if (itemType == GameItemType::Coin) {
        // Checked before anything is taken: with 30 coins against a cost of 50 the shop opens, no
        // coins leave and the revive view stays open.
        if (Held(GameItemType::Coin) < pay.CoinCost()) {
            ShowShop();
            return;
        }
        Brelith::Analytics::LogEvent("金币复活使用情况", eng::Json{{"label", MainLevelNumber()}}, 0);
        Take(GameItemType::Coin, pay.CoinCost());
        AddSpentItem(GameItem(GameItemType::Coin, pay.CoinCost()));
        if (timeUp) AnimateReviveActionDCoin();
        else AnimateReviveAction(pay.CoinRewardQty());
        return;
    }
    if (itemType != GameItemType::Ads) return;
    // Group B has a placement of its own and revives by refilling health, so neither the time left
    // nor the pay option's reward quantity plays a part.
    if (group == AbGroup::B) {
        ShowRV("满血复活", eng::Delegate<void()>(this, [this] {
                   if (_levelEnd.Ended()) return;
                   AnimateReviveActionB();
                   AddSpentItem(GameItem(GameItemType::Ads, 1));
                   if (ILevelEndGameManager* gm = LevelEndLinks::GameManager()) gm->IncrementReviveRV();
               }),
               {});
        return;
    }
    // The callback reads the group, the time and the pay option again, since it runs after the
    // video and not at the press. A level that ended in the meantime is not revived.
    ShowRV(std::string(GameConstants::RVRevive), eng::Delegate<void()>(this, [this] {
               if (_levelEnd.Ended()) return;
               Brelith::Analytics::LogEvent("激励复活使用情况", eng::Json{{"label", MainLevelNumber()}}, 0);
               CountDownManager* c = countDownManager.Get();
               if (IsCountdownGroup(FirstGroup()) && c && c->currentTime <= 0) AnimateReviveActionDRv();
               else AnimateReviveAction(GetRevivePayOption().RVRewardQty());
               AddSpentItem(GameItem(GameItemType::Ads, 1));
               if (ILevelEndGameManager* gm = LevelEndLinks::GameManager()) gm->IncrementReviveRV();
           }),
           {});
}

// Shared last step of every revive in this file. It undoes the locks of OnLevelCompleted and hands
// input back, so it must come after the level's completion has been reset.
void GameplayManager::ResumeAfterRevive() {
    GameplayViewManager* views = ViewManager.Get();
    if (views) {
        if (auto* bg = views->Background.Get()) bg->ImmediateTint(std::optional<bool>(_isOpenMode));
        if (auto* b = views->SettingButton.Get()) b->SetInteractable(true);
    }
    if (HintButton* hint = HintButtonView()) hint->SetPurchaseAllowed(true);
    SetInput(true);
    PublishState();
}

// Restores the level's state immediately and animates afterwards. Input stays off until the
// closing callback, so the player cannot act while the lives are still flying back.
Sequence GameplayManager::AnimateReviveAction(int32_t toLife) {
    Level* level = CurrentLevel();
    Sequence s = Sequence::Create(this);
    if (!level) return s;
    CountDownManager* countdown = countDownManager.Get();
    const ReviveRestore restore =
        WhatReviveRestores(ReviveOffer::ReviveView, level->Life(), countdown ? countdown->currentTime : 1, toLife);
    // The lives go back before ResetCompletion, so the level reopens with them already in place.
    level->SetLife(restore.toLife);
    level->ResetCompletion();
    GameplayViewManager* views = ViewManager.Get();
    if (views)
        if (auto* c = views->ChancesView.Get()) c->SetValue(IntExtension::LifeToChances(level->Life()));
    ReviveView* revive = ReviveViewOf();
    // Keeps a second tap from paying again while the animation runs.
    if (revive) revive->SetButtonInteractable(false);
    // Outside the countdown groups the clock is not touched. Inside them it always restarts, but
    // its time is refilled only when the rules say time must be restored; otherwise it goes on
    // from where it stopped.
    if (IsCountdownGroup(FirstGroup()) && countdown) {
        if (restore.time)
            if (RevivePopupCountDown* popup = countdown->RevivePopup.Get()) countdown->currentTime = popup->rvRecoverTime;
        countdown->isStart = true;
    }
    if (revive) {
        s.Append(revive->AnimateHighlightLife(level->Life()));
        s.AppendInterval(0.4f);
        s.Append(revive->AnimateReturnLife());
    }
    // Appended even when there is no revive view, so play resumes in either case.
    s.AppendCallback(this, [this] {
        if (GameplayViewManager* v = ViewManager.Get())
            if (auto* c = v->ChancesView.Get()) c->ImmediateShow();
        if (ReviveView* r = ReviveViewOf()) r->ImmediateHide();
        ResumeAfterRevive();
    });
    return s;
}

// Chances are not set here: InitValue starts the health again for the level's difficulty. Without
// a health manager the level is still reopened and input still returns.
void GameplayManager::AnimateReviveActionB() {
    Level* level = CurrentLevel();
    if (!level) return;
    level->ResetCompletion();
    HealthManager* health = healthManager.Get();
    if (health) {
        if (GameObject* popup = health->RevivePopup.Get()) popup->SetActive(false);
        health->InitValue(level->Difficulty());
    }
    ResumeAfterRevive();
}

// Common part of both time revives: the clock is set to the given seconds, replacing what was
// left. Nothing happens without a level and a countdown manager, and the flag tells a coin revive
// from an advert one.
void GameplayManager::ReviveByTime(float seconds, bool countCoinUse) {
    Level* level = CurrentLevel();
    CountDownManager* countdown = countDownManager.Get();
    if (!level || !countdown) return;
    // Lost by chances first, then overtaken by the time: the chances come back too.
    const CoinRVPayOption pay = GetRevivePayOption();
    // Asked before currentTime is overwritten below, since the answer depends on the time at which
    // the level was lost. The chances given back follow the way of payment.
    const ReviveRestore restore = WhatReviveRestores(ReviveOffer::CountDownPopup, level->Life(), countdown->currentTime,
                                                     countCoinUse ? pay.CoinRewardQty() : pay.RVRewardQty());
    if (restore.life) {
        level->SetLife(restore.toLife);
        if (GameplayViewManager* v = ViewManager.Get())
            if (auto* c = v->ChancesView.Get()) {
                c->SetValue(IntExtension::LifeToChances(level->Life()));
                c->ImmediateShow();
            }
    }
    level->ResetCompletion();
    countdown->currentTime = seconds;
    RevivePopupCountDown* popup = countdown->RevivePopup.Get();
    // Only a coin revive uses up one of the popup's counted coin revives. An advert revive leaves
    // that count as it is.
    if (popup && countCoinUse) {
        --popup->coinCurCount;
        popup->RefreshCoinUI();
    }
    countdown->isStart = true;
    // Both views are closed because a time revive can also start from the revive view, through
    // OnReviveViewAction.
    if (popup) popup->gameObject().SetActive(false);
    if (ReviveView* r = ReviveViewOf()) r->ImmediateHide();
    ResumeAfterRevive();
}

// Takes no coins itself; OnReviveViewAction has done so before calling it. Without a popup to give
// the length, 30 seconds are restored.
void GameplayManager::AnimateReviveActionDCoin() {
    CountDownManager* countdown = countDownManager.Get();
    RevivePopupCountDown* popup = countdown ? countdown->RevivePopup.Get() : nullptr;
    ReviveByTime(popup ? popup->coinRecoverTime : 30, true);
}

// Like the coin version, with the popup's advert length, or 60 seconds without a popup, and no
// coin use counted.
void GameplayManager::AnimateReviveActionDRv() {
    CountDownManager* countdown = countDownManager.Get();
    RevivePopupCountDown* popup = countdown ? countdown->RevivePopup.Get() : nullptr;
    ReviveByTime(popup ? popup->rvRecoverTime : 60, false);
}

// ---- declining, quitting, the end ----

void GameplayManager::OnReviveViewCancel() {
    if (_levelEnd.Ended()) return;
    HandleCancelRevive();
}

void GameplayManager::HandleCancelRevive() { FailLevelWithoutResult(); }

// The progress is cleared and the failure handled before the advert, so both stand even if its
// close is never reported. EndLevel then follows from the close callback, or directly when no
// advert was shown.
void GameplayManager::FailLevelWithoutResult() {
    if (_levelEnd.Ended()) return;
    ClearSaveLevelProgress();
    HandleLevelFail();
    if (CanShowAd() && ShowInterstitial(std::string(GameConstants::IntReviveDecline), true,
                                        eng::Delegate<void()>(this, [this] { EndLevel(); })))
        return;
    EndLevel();
}

// Unlike FailLevelWithoutResult, this neither clears the saved progress nor handles a failure: it
// shows an advert if one is allowed and ends the level.
void GameplayManager::TryAbandonLevel(const std::string& intPlacement) {
    if (_levelEnd.Ended()) return;
    if (CanShowAd() && ShowInterstitial(intPlacement, true, eng::Delegate<void()>(this, [this] { EndLevel(); }))) return;
    EndLevel();
}

void GameplayManager::OnQuitLevel(const std::string& placement) { TryAbandonLevel(placement); }

// Goes to RetryLevel and not through EndLevel, so no completion status is set and no energy is
// used on this path.
void GameplayManager::OnFailRetryClicked() {
    if (CanShowAd() && ShowInterstitial(std::string(GameConstants::IntFailResult), true,
                                        eng::Delegate<void()>(this, [this] { RetryLevel(); })))
        return;
    RetryLevel();
}

// The main manager's number has already been raised after a win, while the fallback _levelNumber
// has not.
int32_t GameplayManager::MainLevelNumber() const {
    GameMainLevelManager* main = MainLevelManager();
    return main ? main->LevelNumber() : _levelNumber;
}

// Every way out that ends the level meets here: Continue, the doubled reward, a declined revive,
// quitting and adverts closing. Several can arrive for one level, and the guard turns away those
// that come after the end. Having no level counts as a fail.
void GameplayManager::EndLevel() {
    if (!_levelEnd.TryEnd()) return;
    Level* level = CurrentLevel();
    ILevelEndGameManager* gm = LevelEndLinks::GameManager();
    if (level && level->IsWin()) {
        // Set before the move to the menu or the next level begins, so the status is in place when
        // the scene is left.
        if (gm) gm->SetPendingGameplayCompleteStatus(LevelCompleteStatus::Win);
        EndLevelWin();
    } else {
        if (gm) gm->SetPendingGameplayCompleteStatus(LevelCompleteStatus::Fail);
        GoToMainMenu();
    }
    // After a win MainLevelNumber is already the next level's: having won 12, the rule is asked
    // about 13.
    if (gm && ShouldUseEnergy(gm->IsFailWillUseEnergy(), MainLevelNumber(), _isUseEnergy)) gm->UseEnergy(1);
    PublishState();
}

// The next level starts directly unless the main manager allows the menu. RecordGameplayWin has
// already raised the level number, so nothing is added here.
void GameplayManager::EndLevelWin() {
    GameMainLevelManager* main = MainLevelManager();
    if (main && main->CanGoToMenu()) GoToMainMenu();
    else ResetThenStartLevel();
}

// Without a loading view the result is an empty sequence, not a null, so callers can hang their
// next step on its completion in both cases.
Sequence GameplayManager::ShowLoading() {
    GameplayViewManager* views = ViewManager.Get();
    FullLoadingView* loading = views ? views->FullLoadingView.Get() : nullptr;
    return loading ? loading->AnimateShow() : Sequence::Create(this);
}

Sequence GameplayManager::GoToMainMenu() {
    Sequence s = ShowLoading();
    // The game manager's way back when there is one (it knows the menu's
    // loading); the scene itself otherwise.
    s.OnComplete(this, [] {
        if (auto* gm = GameplayLinks::GameManager()) gm->ReturnToMenu();
        else eng::SceneManager::LoadScene(std::string(GameConstants::SceneNameMainMenu));
    });
    return s;
}

// Clears the gameplay data first; RetryLevel alone leaves it as it is.
Sequence GameplayManager::ResetThenStartLevel() {
    ResetGameplayData();
    return RetryLevel();
}

// The level starts on completion of the loading animation, so the change of level happens behind
// the loading view.
Sequence GameplayManager::RetryLevel() {
    Sequence s = ShowLoading();
    s.OnComplete(this, [this] { StartLevel(); });
    return s;
}

// Resets, then moves the number, then restarts, so the number is already changed when StartLevel
// runs: an increment of 1 on level 7 restarts at 8.
Sequence GameplayManager::IncrementLevelNumberThenRestartLevel(int32_t increment) {
    ResetGameplayData();
    if (GameMainLevelManager* main = MainLevelManager()) main->AddLevelNumber(increment);
    return RetryLevel();
}
