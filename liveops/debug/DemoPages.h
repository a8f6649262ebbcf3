#pragma once
// The live-operations package's own demonstration front end, for debug
// builds: a tab bar over pages, a demo item store with its reward hand-out
// and its page, a debug page, a purchase loading overlay and a button that
// shows a placement's offers.
// No scene of the game builds them; they exercise the services by hand.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "liveops/RewardInfo.h"

class BalancyService;
class DebugService;
class DemoNavigationBar;
class NoAdsService;
class OfferPopupService;
class OfferService;

class DemoNavigationTabToggle : public eng::Component {
public:
    static constexpr float OnScale = 1.2f;
    eng::Ref<eng::Image> _image;
    eng::Ref<DemoNavigationBar> _demoNavigationBar;
    int _index = 0;

    // By the bar at its start.
    void Init(DemoNavigationBar* bar, int index);

protected:
    void Awake() override;

private:
    void OnToggled(bool on);
};

class DemoNavigationBar : public eng::Component {
public:
    int _initialPage = 2;
    std::vector<eng::Ref<eng::Toggle>> _navigationTabs;
    std::vector<eng::Ref<eng::GameObject>> _navigationPages;

    // Hides the shown page and shows page `index` (out of range: nothing).
    void ShowPage(int index);
    int CurrentPage() const { return _currentPage; }

protected:
    void Start() override;

private:
    int _currentPage = -1;
};

// A stand-in item store: every listed item starts at 1000.
class InventoryDemo {
public:
    struct Item {
        std::string VaviId, Name;
        std::optional<eng::Sprite> Icon;
    };
    struct ItemData {
        InventoryDemo::Item Item;
        int32_t Amount = 0;
    };
    static constexpr int32_t StartAmount = 1000;

    explicit InventoryDemo(std::vector<Item> items);

    // Unknown ids are ignored; amounts may go below zero.
    void AddItem(const std::string& vaviId, int32_t amount);
    void RemoveItem(const std::string& vaviId, int32_t amount) { AddItem(vaviId, -amount); }
    // The stored amount and icon; 0 and no icon for an unknown id.
    VaviInventoryItem CreateInventoryItem(const std::string& vaviId) const;

    const std::vector<Item>& Items() const { return items_; }
    const std::map<std::string, ItemData>& ItemsData() const { return itemsData_; }
    // (item id, new amount)
    eng::Multicast<const std::string&, int32_t> OnItemAmountChangedEvent;

private:
    std::vector<Item> items_;
    std::map<std::string, ItemData> itemsData_;
};

// One row of the inventory page: the item's icon, name and amount, and two
// buttons adding or removing 1000.
class InventoryDebugItem : public eng::Component {
public:
    static constexpr int32_t Step = 1000;
    eng::Ref<eng::Image> _icon;
    eng::Ref<eng::Text> _title, _amount;
    eng::Ref<eng::Button> _increaseAmount, _decreaseAmount;

    void Init(InventoryDemo* inventory, const InventoryDemo::ItemData& data);
    const std::string& VaviId() const { return _itemData.Item.VaviId; }

protected:
    void OnDestroy() override { changed_.Disconnect(); }

private:
    void ShowAmount(int32_t amount);
    InventoryDemo::ItemData _itemData;
    InventoryDemo* _inventoryDemo = nullptr;
    eng::Connection changed_;
};

// A row per demo item, under `_itemsContainer`, built when the page starts.
class InventoryDebugPage : public eng::Component {
public:
    InventoryDemo* _inventoryDemo = nullptr;  // outlives the page
    eng::Prefab _itemPrefab;                  // with an InventoryDebugItem
    eng::Ref<eng::GameObject> _itemsContainer;

protected:
    void Start() override;
};

class RewardDemo {
public:
    explicit RewardDemo(InventoryDemo* inventory) : _inventoryDemo(inventory) {}
    void GrantReward(const RewardInfo& reward);

private:
    InventoryDemo* _inventoryDemo;
};

// Over the screen while a purchase runs: a spinner, then a mark of how it
// went, the whole gone three seconds later.
class IAPLoadingScreen : public eng::Component {
public:
    static constexpr float HideAfterSeconds = 3;
    eng::Ref<eng::GameObject> _loadingScreen, _loading, _success, _failure;

    void Show();
    void ShowSuccess() { Finish(_success.Get()); }
    void ShowFailure() { Finish(_failure.Get()); }

protected:
    void Update() override;

private:
    void Finish(eng::GameObject* mark);
    float hideIn_ = -1;
};

// The live-operations debug page: the player's id (pressed: written to the
// log, there being no clipboard), the running experiments, a profile reset,
// quitting, one or 24 cheat hours on the admin clock, and every frame the
// admin date and the temporary no-ads state.
class DemoDebugPage : public eng::Component {
public:
    static constexpr float RelayoutDelaySeconds = 0.1f;
    eng::Ref<eng::GameObject> _content;
    eng::Ref<eng::Button> _userIdButton, _resetProfileButton, _quitGameButton, _addOneHour, _addOneDay;
    eng::Ref<eng::Text> _userId, _experimentsText, _currentDate, _temporartyNoAdsText;

    // "Is Active: True; Time Left: 01:02:03" (days first when there are any).
    static std::string NoAdsText(bool active, int64_t secondsLeft);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { ready_.Disconnect(); }
    void Update() override;

private:
    void OnReady();
    eng::Ref<DebugService> _debugService;
    eng::Ref<NoAdsService> _noAdsService;
    eng::Ref<BalancyService> bridge_;
    eng::Connection ready_;
    float relayoutIn_ = -1;
};

// Shows the offers of its placement, forced, while the catalog has popup offers.
class ShowOffersButton : public eng::Component {
public:
    std::string _placementName;
    eng::Ref<eng::Button> _button;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void OnClick();
    eng::Ref<OfferService> _offerService;
    eng::Ref<OfferPopupService> _offerPopupService;
    eng::Connection updated_;
    eng::Connection clicked_;
};
