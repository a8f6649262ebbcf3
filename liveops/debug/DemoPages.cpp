/*
 * Drives a debug front end in which each part works through references that may be empty and does
 * nothing where one is missing. A tab switched on asks the bar for the page of its own index, and
 * the bar swaps the shown page. Item rows and rewards both go through the item store, whose change
 * event carries the new amount back to the rows. The debug page and the offers button look
 * services up, then refresh from their events or every frame. The overlay and the delayed relayout
 * run on countdowns in which a negative value means idle.
 */
#include "liveops/debug/DemoPages.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "liveops/BalancyService.h"
#include "liveops/DebugService.h"
#include "liveops/LiveOpsDate.h"
#include "liveops/NoAdsService.h"
#include "engine/core/Time.h"
#include "liveops/LiveOpsSystem.h"
#include "liveops/OfferPopupService.h"
#include "liveops/OfferService.h"

// ---- the tab bar ----

void DemoNavigationTabToggle::Init(DemoNavigationBar* bar, int index) {
    _demoNavigationBar = eng::Ref<DemoNavigationBar>(bar);
    _index = index;
}

void DemoNavigationTabToggle::Awake() {
    if (auto* toggle = gameObject().GetComponent<eng::Toggle>())
        toggle->onValueChanged.Add(this, [this](bool on) { OnToggled(on); });
}

// A tab going off only returns to scale 1; hiding its page is left to the bar, which does that
// when another page is shown.
void DemoNavigationTabToggle::OnToggled(bool on) {
    if (on)
        if (DemoNavigationBar* bar = _demoNavigationBar.Get()) bar->ShowPage(_index);
    if (eng::Image* image = _image.Get()) {
        const float s = on ? OnScale : 1.f;
        image->transform().SetLocalScale({s, s, 1});
    }
}

void DemoNavigationBar::Start() {
    // Tabs and pages are matched by position: tab 0 opens page 0. An empty slot is skipped but
    // still uses up its index, so both lists must keep the same order.
    for (size_t i = 0; i < _navigationTabs.size(); ++i)
        if (eng::Toggle* tab = _navigationTabs[i].Get())
            if (auto* t = tab->gameObject().GetComponent<DemoNavigationTabToggle>()) t->Init(this, static_cast<int>(i));
    ShowPage(_initialPage);
}

// Only the page recorded in _currentPage is hidden. At the first call that is -1 and nothing is
// switched off, so the pages have to start inactive. With fewer than three pages the default start
// page 2 is out of range and no page opens.
void DemoNavigationBar::ShowPage(int index) {
    if (index < 0 || index >= static_cast<int>(_navigationPages.size())) return;
    if (_currentPage >= 0 && _currentPage < static_cast<int>(_navigationPages.size()))
        if (eng::GameObject* page = _navigationPages[static_cast<size_t>(_currentPage)].Get()) page->SetActive(false);
    _currentPage = index;
    if (eng::GameObject* page = _navigationPages[static_cast<size_t>(index)].Get()) page->SetActive(true);
}

// ---- the demo item store ----

InventoryDemo::InventoryDemo(std::vector<Item> items) : items_(std::move(items)) {
    // With a duplicate id the later entry replaces the earlier one in the map, while items_ keeps
    // both.
    for (const Item& item : items_) itemsData_[item.VaviId] = ItemData{item, StartAmount};
}

void InventoryDemo::AddItem(const std::string& vaviId, int32_t amount) {
    auto it = itemsData_.find(vaviId);
    if (it == itemsData_.end()) return;
    it->second.Amount += amount;
    // The new total is stored before the event goes out, so a listener that reads the store sees
    // the same value. Removing 1000 from the starting 1000 reports 0, and removing it again
    // reports -1000.
    OnItemAmountChangedEvent.Invoke(vaviId, it->second.Amount);
}

VaviInventoryItem InventoryDemo::CreateInventoryItem(const std::string& vaviId) const {
    auto it = itemsData_.find(vaviId);
    if (it == itemsData_.end()) return VaviInventoryItem(vaviId, 0, std::nullopt);
    return VaviInventoryItem(vaviId, it->second.Amount, it->second.Item.Icon);
}

// Fills the row from its own copy of the item data; from then on only the amount is kept up to
// date, through the store's event.
void InventoryDebugItem::Init(InventoryDemo* inventory, const InventoryDemo::ItemData& data) {
    _inventoryDemo = inventory;
    _itemData = data;
    if (eng::Text* t = _title.Get()) t->SetText(data.Item.Name);
    if (eng::Image* i = _icon.Get()) i->SetSprite(data.Item.Icon);
    ShowAmount(data.Amount);
    changed_.Disconnect();
    if (inventory)
        changed_ = inventory->OnItemAmountChangedEvent.Add(this, [this](const std::string& id, int32_t amount) {
            // The store raises one event for all items, so each row picks out its own id.
            if (id == VaviId()) ShowAmount(amount);
        });
    if (eng::Button* b = _increaseAmount.Get())
        b->onClick.Add(this, [this] {
            if (_inventoryDemo) _inventoryDemo->AddItem(VaviId(), Step);
        });
    if (eng::Button* b = _decreaseAmount.Get())
        b->onClick.Add(this, [this] {
            if (_inventoryDemo) _inventoryDemo->RemoveItem(VaviId(), Step);
        });
}

void InventoryDebugItem::ShowAmount(int32_t amount) {
    _itemData.Amount = amount;
    if (eng::Text* t = _amount.Get()) t->SetText(std::to_string(amount));
}

void InventoryDebugPage::Start() {
    eng::GameObject* container = _itemsContainer.Get();
    if (!_inventoryDemo || !container || !_itemPrefab.build) return;
    for (const InventoryDemo::Item& item : _inventoryDemo->Items()) {
        eng::GameObject* go = eng::Instantiate(_itemPrefab, container);
        auto* row = go ? go->GetComponent<InventoryDebugItem>() : nullptr;
        // The lookup with at() cannot miss, because the store's constructor made a map entry for
        // every item in the list.
        if (row) row->Init(_inventoryDemo, _inventoryDemo->ItemsData().at(item.VaviId));
    }
}

// Empty entries are skipped, and ids unknown to the store are dropped by AddItem. Each item
// granted raises the change event, so open rows follow.
void RewardDemo::GrantReward(const RewardInfo& reward) {
    if (!_inventoryDemo) return;
    for (const auto& item : reward.Items)
        if (item) _inventoryDemo->AddItem(item->VaviId(), item->Amount());
}

// ---- the purchase overlay ----

namespace {
void SetShown(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (eng::GameObject* g = go.Get()) g->SetActive(shown);
}
} // namespace

void IAPLoadingScreen::Show() {
    // Stops a countdown left from an earlier purchase, which would otherwise close the overlay in
    // the middle of this one.
    hideIn_ = -1;
    SetShown(_loadingScreen, true);
    SetShown(_loading, true);
    SetShown(_success, false);
    SetShown(_failure, false);
}

// Expects Show to have come first, since it does not switch the overlay itself on. The countdown
// starts even when there is no mark to show.
void IAPLoadingScreen::Finish(eng::GameObject* mark) {
    SetShown(_loading, false);
    if (mark) mark->SetActive(true);
    hideIn_ = HideAfterSeconds;
}

void IAPLoadingScreen::Update() {
    if (hideIn_ < 0) return;
    // Unscaled time keeps the countdown running while the game's time scale is 0.
    hideIn_ -= eng::Time::unscaledDeltaTime();
    if (hideIn_ > 0) return;
    // Back to idle, so the hiding below runs once for each Finish.
    hideIn_ = -1;
    SetShown(_loadingScreen, false);
    SetShown(_success, false);
    SetShown(_failure, false);
}

// ---- the debug page ----

std::string DemoDebugPage::NoAdsText(bool active, int64_t secondsLeft) {
    // Negative time counts as none left. 93784 seconds give 1 day and the text 1.02:03:04, while
    // 3723 seconds give 01:02:03. Without days the hours need no modulo, as they are already below
    // 24.
    if (secondsLeft < 0) secondsLeft = 0;
    const int64_t days = secondsLeft / 86400;
    char time[48];
    if (days > 0)
        std::snprintf(time, sizeof time, "%lld.%02lld:%02lld:%02lld", static_cast<long long>(days),
                      static_cast<long long>(secondsLeft / 3600 % 24), static_cast<long long>(secondsLeft / 60 % 60),
                      static_cast<long long>(secondsLeft % 60));
    else
        std::snprintf(time, sizeof time, "%02lld:%02lld:%02lld", static_cast<long long>(secondsLeft / 3600),
                      static_cast<long long>(secondsLeft / 60 % 60), static_cast<long long>(secondsLeft % 60));
    return std::string("Is Active: ") + (active ? "True" : "False") + "; Time Left: " + time;
}

void DemoDebugPage::Awake() {
    _debugService = eng::Ref<DebugService>(LiveOpsSystem::Find<DebugService>());
    _noAdsService = eng::Ref<NoAdsService>(LiveOpsSystem::Find<NoAdsService>());
    bridge_ = eng::Ref<BalancyService>(LiveOpsSystem::Find<BalancyService>());
    if (eng::Button* b = _userIdButton.Get())
        b->onClick.Add(this, [this] {
            if (DebugService* d = _debugService.Get()) eng::Log::Info("[DemoDebugPage] user id: " + d->GetUserID());
        });
    if (eng::Button* b = _resetProfileButton.Get())
        b->onClick.Add(this, [this] {
            if (DebugService* d = _debugService.Get()) d->ResetProfile();
        });
    if (eng::Button* b = _quitGameButton.Get()) b->onClick.Add(this, [] { eng::Engine::Current().RequestQuit(); });
    if (eng::Button* b = _addOneHour.Get())
        b->onClick.Add(this, [this] {
            if (DebugService* d = _debugService.Get()) d->AddCheatHours(1);
        });
    if (eng::Button* b = _addOneDay.Get())
        b->onClick.Add(this, [this] {
            if (DebugService* d = _debugService.Get()) d->AddCheatHours(24);
        });
}

// Subscribes and also checks the current state, so a page enabled after the services became ready
// is filled at once instead of waiting for the event.
void DemoDebugPage::OnEnable() {
    if (BalancyService* bridge = bridge_.Get()) {
        ready_ = bridge->OnSmartObjectsInitialized.Add(this, [this] { OnReady(); });
        if (bridge->IsSmartObjectsReady()) OnReady();
    }
}

void DemoDebugPage::OnReady() {
    if (!gameObject().activeInHierarchy()) return;
    if (DebugService* d = _debugService.Get()) {
        if (eng::Text* t = _userId.Get()) t->SetText(d->GetUserID());
        if (eng::Text* t = _experimentsText.Get()) t->SetText(d->GetActiveExperiments());
    }
    // The layout is rebuilt 0.1 s after the texts were set. Another ready event before then starts
    // the delay again.
    relayoutIn_ = RelayoutDelaySeconds;
}

void DemoDebugPage::Update() {
    if (relayoutIn_ >= 0) {
        relayoutIn_ -= eng::Time::unscaledDeltaTime();
        // The value is now negative, which the test above takes as idle, so the rebuild happens
        // once.
        if (relayoutIn_ < 0)
            if (eng::GameObject* content = _content.Get())
                if (auto* rt = content->transformAs<eng::RectTransform>())
                    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
    }
    // Read afresh every frame, so cheat hours added by the buttons show up without any event.
    if (BalancyService* bridge = bridge_.Get())
        if (eng::Text* t = _currentDate.Get())
            t->SetText(LiveOpsDate::Format(DateTime::FromSystemTime(
                std::chrono::time_point_cast<std::chrono::milliseconds>(bridge->Client().AdminDate()))));
    if (eng::Text* t = _temporartyNoAdsText.Get()) {
        const NoAdsService* noAds = _noAdsService.Get();
        // Without the service the text reads as inactive with 00:00:00 left.
        t->SetText(NoAdsText(noAds && noAds->IsNoAdsActive(), noAds ? noAds->GetNoAdsTimeLeft().TotalSecondsWhole() : 0));
    }
}

// ---- the offers button ----

void ShowOffersButton::OnEnable() {
    _offerService = eng::Ref<OfferService>(LiveOpsSystem::Find<OfferService>());
    _offerPopupService = eng::Ref<OfferPopupService>(LiveOpsSystem::Find<OfferPopupService>());
    // Both connections are kept so that OnDisable can drop them; otherwise each enabling would add
    // another handler. The Refresh at the end picks up offer changes missed while disabled.
    if (OfferService* offers = _offerService.Get()) updated_ = offers->OnOffersUpdated.Add(this, [this] { Refresh(); });
    if (eng::Button* b = _button.Get()) clicked_ = b->onClick.Add(this, [this] { OnClick(); });
    Refresh();
}

void ShowOffersButton::OnDisable() {
    updated_.Disconnect();
    clicked_.Disconnect();
}

void ShowOffersButton::Refresh() {
    const OfferService* offers = _offerService.Get();
    // Looks at all popup offers together, not at those of _placementName, so the button can be
    // pressable while its own placement has none.
    if (eng::Button* b = _button.Get()) b->SetInteractable(offers && !offers->PopupOffers().empty());
}

void ShowOffersButton::OnClick() {
    if (OfferPopupService* popups = _offerPopupService.Get()) popups->ShowOffers(_placementName, {}, true);
}
