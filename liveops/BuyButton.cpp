/*
 * Runs a buy button on two providers: the purchase provider knows what is sold and whether it can
 * be bought now, the price provider what it costs. Each Init stores the first, and CommonSetup
 * builds the second from its store item, subscribes and refreshes. Later refreshes come from price
 * status changes, clock synchronisation, the countdown's end and enabling. TryToBuy stops the
 * game's time and starts the purchase, whose callback starts time again and updates the button.
 */
#include "liveops/BuyButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Engine.h"
#include "liveops/BalancyService.h"
#include "liveops/GameLinks.h"
#include "liveops/LiveOpsDate.h"
#include "liveops/LiveOpsSystem.h"
#include "liveops/OfferService.h"
#include "liveops/PurchaseService.h"
#include "liveops/SlotParts.h"
#include "platform_sdk/UtilExtensions.h"

void BuyButton::Awake() {
    _offerService = eng::Ref<OfferService>(LiveOpsSystem::Find<OfferService>());
    if (eng::Button* b = _button.Get()) b->onClick.Add(this, [this] { TryToBuy(); });
}

// The provider must be in place before CommonSetup, which reads the store item from it. A null
// look leaves the background as it is.
void BuyButton::Init(const sdk::liveops::StoreSlot& slot, const ShopSlotUI* look) {
    _purchaseProvider = std::make_shared<ShopSlotPurchaseProvider>(slot);
    if (look) InitBackground(look->Button);
    CommonSetup();
}

void BuyButton::Init(std::shared_ptr<const TLOData> offer, const ShopSlotUI* look) {
    _purchaseProvider = std::make_shared<TLOPurchaseProvider>(std::move(offer));
    if (look) InitBackground(look->Button);
    CommonSetup();
}

void BuyButton::Init(std::shared_ptr<const COData> offer, const std::string& storeItemId, const std::string& background) {
    _purchaseProvider = std::make_shared<COPurchaseProvider>(std::move(offer), storeItemId);
    InitBackground(background);
    CommonSetup();
}

void BuyButton::InitBackground(const std::string& spriteId) { LiveOpsViews::LoadSprite(spriteId, _background.Get()); }

bool BuyButton::IsInteractable() const {
    const eng::Button* b = _button.Get();
    return b && b->interactable();
}

// The empty string matches neither special item, so a button without a store item takes the
// ordinary paths.
std::string BuyButton::StoreItemId() const {
    const sdk::liveops::StoreItem* item = _purchaseProvider ? _purchaseProvider->GetStoreItem() : nullptr;
    return item ? item->id : std::string();
}

void BuyButton::CommonSetup() {
    const sdk::liveops::StoreItem* item = _purchaseProvider ? _purchaseProvider->GetStoreItem() : nullptr;
    if (item) {
        // Must come before the new provider is assigned: it detaches through the old one, which
        // the assignment destroys, and resets the flag so that Subscribe attaches again.
        Unsubscribe();
        if (item->price.IsFree())
            _priceProvider = std::make_unique<FreePriceProvider>(*item);
        else
            _priceProvider = std::make_unique<AdsPriceProvider>(*item, _watchAdIcon);
    } else {
        eng::Log::Error("[BuyButton] " + (_purchaseProvider ? "no store item for " + _purchaseProvider->GetVaviId()
                                                            : std::string("no purchase provider")) +
                        " in the configuration; the button stays shut");
    }
    Subscribe();
    RefreshButtonState();
}

// Before Init there is no price provider and CommonSetup does this work later. The refresh catches
// up on changes missed while disabled.
void BuyButton::OnEnable() {
    if (_priceProvider) {
        Subscribe();
        RefreshButtonState();
    }
}

void BuyButton::OnDisable() { Unsubscribe(); }

void BuyButton::Subscribe() {
    // CommonSetup and OnEnable can both get here; the flag keeps the handlers from being added
    // twice.
    if (_isSubscribed || !_priceProvider) return;
    _isSubscribed = true;
    _priceProvider->SubscribeListeners();
    statusChanged_ = _priceProvider->StatusChanged.Add(this, [this] { RefreshButtonState(); });
    // Availability depends on time, so a corrected clock can open or shut the item.
    if (BalancyService* bridge = LiveOpsSystem::Find<BalancyService>())
        clockSynchronized_ = bridge->Client().clockSynchronized.Add(this, [this] { RefreshButtonState(); });
}

void BuyButton::Unsubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    statusChanged_.Disconnect();
    clockSynchronized_.Disconnect();
    if (_priceProvider) _priceProvider->UnsubscribeListeners();
}

// Also false without a game manager, which is why SetPrice tests for the manager itself before it
// shows the pass as activated.
bool BuyButton::CanPurchasePass() {
    IGameManager* game = LiveOpsGameLinks::GameManager();
    return game && game->DailyChallengeCanPurchase();
}

void BuyButton::RefreshButtonState() {
    if (!_priceProvider) {
        SetInteractable(false);
        return;
    }
    // The order matters: SetButtonAvailability may replace the text and hide the icon that the two
    // calls before it set, and it may start or hide the timer read just below.
    SetPrice();
    SetIcon();
    SetButtonAvailability();
    const TimerView* timer = _timerView.Get();
    if (eng::GameObject* price = _priceLayout.Get()) price->SetActive(!(timer && timer->IsActive()));
    // Without its icon the price text takes the middle.
    eng::Text* text = _priceText.Get();
    auto* rt = text ? text->gameObject().transformAs<eng::RectTransform>() : nullptr;
    if (rt) {
        // Remembered once, before the first move, or a centred position could be taken for the
        // original. With {24, 5} stored, a hidden icon gives {0, 5} and a shown one {24, 5} again.
        if (!priceOffset_) priceOffset_ = rt->anchoredPosition();
        const eng::Image* icon = _icon.Get();
        const bool iconShown = icon && icon->gameObject().activeSelf();
        rt->SetAnchoredPosition(iconShown ? *priceOffset_ : eng::Vec2{0, priceOffset_->y});
    }
}

void BuyButton::SetPrice() {
    eng::Text* text = _priceText.Get();
    if (!text) return;
    if (StoreItemId() == MonthPassStoreItem && LiveOpsGameLinks::GameManager() && !CanPurchasePass())
        text->SetText(ActivatedText);
    else
        text->SetText(_priceProvider->GetPriceText());
}

void BuyButton::SetIcon() {
    eng::Image* icon = _icon.Get();
    if (!icon) return;
    if (StoreItemId() == MonthPassStoreItem) icon->gameObject().SetActive(CanPurchasePass());
    icon->SetSprite(_watchAdIcon);
}

// Ends in one of three ways: shut with a text, open with an optional amount hint, or shut with a
// countdown.
void BuyButton::SetButtonAvailability() {
    const std::string id = StoreItemId();
    const bool pass = id == MonthPassStoreItem;
    const bool daily = id == DailyOfferStoreItem;
    bool valid = _purchaseProvider->IsTimeValid();
    if (pass) valid = valid && CanPurchasePass();
    const bool dailyOk = !daily || OfferService::CanBuyDailyOffer();
    if (!valid || !dailyOk) {
        SetInteractable(false);
        // The month pass keeps the text SetPrice has just written.
        if (pass) return;
        eng::Text* text = _priceText.Get();
        // With a valid time, only today's earlier purchase can have led here; an invalid time
        // shows the loading text instead, for the daily pack too.
        if (daily && valid) {
            if (text) text->SetText(ComeBackTomorrowText);
            if (eng::Image* icon = _icon.Get()) icon->gameObject().SetActive(false);
        } else if (text) {
            text->SetText(LiveOpsViews::Localize("DEFAULT/Loading..."));
        }
        return;
    }
    if (_purchaseProvider->IsPurchaseAvailable() && _priceProvider->IsAvailable()) {
        SetInteractable(true);
        const std::optional<std::string> hint = _purchaseProvider->GetHintText();
        eng::GameObject* amount = _amountContainer.Get();
        if (!hint || hint->empty()) {
            if (amount) amount->SetActive(false);
        } else {
            // The hint and the countdown are not shown together.
            if (TimerView* timer = _timerView.Get()) timer->gameObject().SetActive(false);
            if (amount) amount->SetActive(true);
            if (eng::Text* t = _amountText.Get()) t->SetText(*hint);
        }
        return;
    }
    SetInteractable(false);
    if (eng::GameObject* amount = _amountContainer.Get()) amount->SetActive(false);
    if (TimerView* timer = _timerView.Get()) {
        // The timer's function holds its own shared pointer, so it stays usable if a later Init
        // replaces _purchaseProvider. When the countdown ends, the refresh decides everything
        // anew.
        auto provider = _purchaseProvider;
        timer->InitTimer([provider] { return provider->GetSecondsLeftUntilAvailable(); },
                         eng::Delegate<void()>(this, [this] { RefreshButtonState(); }));
    }
}

void BuyButton::SetInteractable(bool value) {
    if (eng::Button* b = _button.Get()) b->SetInteractable(value);
}

void BuyButton::TryToBuy() {
    PurchaseService* purchases = LiveOpsSystem::Find<PurchaseService>();
    if (!_purchaseProvider || !_priceProvider || !purchases) {
        eng::Log::Error("[BuyButton] nothing to buy, or the live-operations services are not running");
        return;
    }
    if (purchases->PendingPurchases() > 0) {
        // One video at a time: a second press (here or on another button) would
        // pay twice for one reward, or stack two time holds.
        eng::Log::Warning("[BuyButton] a purchase is already running; " + StoreItemId() + " waits for it to end");
        return;
    }
    // Only the callback below sets the scale back to 1, so each purchase started here has to end
    // in a call to it.
    eng::Time::SetTimeScale(0);
    SetInteractable(false);
    // One video is the default, and it holds for a free price as well; only AdsPriceProvider can
    // ask for another number.
    int required = 1;
    if (auto* ads = dynamic_cast<AdsPriceProvider*>(_priceProvider.get())) required = ads->GetRequiredAdsToWatch();
    const bool daily = StoreItemId() == DailyOfferStoreItem;
    // Unbound: the time scale and the daily pack's date must follow the video
    // even when this button is gone by the time it closes.
    _purchaseProvider->Purchase(
        required, eng::Ref<eng::GameObject>(&gameObject()),
        eng::Delegate<void(bool)>(eng::Unbound, [self = eng::Ref<BuyButton>(this), daily](bool finished) {
            Brelith::DevLog::Log("激励视频完成 返回");
            PurchaseService* service = LiveOpsSystem::Find<PurchaseService>();
            // Time stays stopped while another purchase is still pending; a missing service counts
            // as none pending.
            if (!service || service->PendingPurchases() == 0) eng::Time::SetTimeScale(1);
            // An unfinished video doesn't use up the day. The date is stored before the refresh
            // below, which asks CanBuyDailyOffer again.
            if (finished && daily)
                eng::Prefs::SetString(OfferService::DailyOfferKey, LiveOpsDate::Format(DateTime::Now().Date()));
            // Everything above works without the button; from here on it is needed and may have
            // been destroyed. After a finished purchase the full refresh decides whether it opens,
            // while an unfinished one simply opens it for another try.
            BuyButton* button = self.Get();
            if (!button) return;
            if (finished)
                button->RefreshButtonState();
            else
                button->SetInteractable(true);
        }));
}
