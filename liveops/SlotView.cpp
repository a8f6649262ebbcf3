/*
 * Fills a slot's or an offer's view from the store item it names in the catalogue. SlotView's
 * three Init methods look the item up and pass through RefreshView for the shared parts, the two
 * offer ones by way of OfferPart, which adds the offer's button, timer and badge. Reward views may
 * come later: BuildRewards asks for the templates the look names, and CreateRewards runs once all
 * have answered. A generation number ties the answers to their rebuild, so a view can be refilled
 * while older requests are open. A group offer's view only shows texts and pictures and opens the
 * popup on a click.
 */
#include "liveops/SlotView.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "liveops/BalancyService.h"
#include "liveops/ItemsExtensions.h"
#include "liveops/LiveOpsSystem.h"
#include "liveops/OfferPopupService.h"

namespace {

BalancyService* Bridge() { return LiveOpsSystem::Find<BalancyService>(); }

const sdk::liveops::StoreItem* FindStoreItem(const std::string& id) {
    BalancyService* bridge = Bridge();
    return bridge ? bridge->Client().GetCatalogue().FindStoreItem(id) : nullptr;
}

// The store item's own description key (the game's store-item kind); empty for none.
std::string StoreItemDescription(const sdk::liveops::StoreItem& item) {
    // The record is free-form JSON, so its kind is checked before the search and the value's type
    // before the read; a description that is not a string counts as none.
    if (!item.record.is_object()) return {};
    auto it = item.record.find("description");
    return it != item.record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string Multiplier(float m) {
    char buf[32];
    // %g drops trailing zeros: 2 gives "2" and 2.5 gives "2.5", so the badge reads "x2", not
    // "x2.000000".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(m));
    return buf;
}

int64_t SecondsLeft(const sdk::liveops::OfferInfo& info) {
    BalancyService* bridge = Bridge();
    return bridge ? bridge->Client().GetSecondsLeft(info) : 0;
}

} // namespace

std::string SlotView::SlotLookId(const std::string& slotId) {
    int id = 0;
    // Only the leading number counts: "845" and "845_b" both lead to "849", while an empty id or
    // "abc" has no look.
    if (std::sscanf(slotId.c_str(), "%d", &id) != 1) return {};
    if (id >= 842 && id <= 847) return "849";
    if (id == 1072 || id == 1073) return "937";
    return {};
}

// Reads the look from its catalogue record at every call and returns it by value, so the caller
// holds no pointer into the catalogue.
std::optional<ShopSlotUI> SlotView::GetSlotUI(const std::string& slotId) {
    const std::string lookId = SlotLookId(slotId);
    BalancyService* bridge = Bridge();
    if (lookId.empty() || !bridge) return std::nullopt;
    const sdk::liveops::Model* model = bridge->Client().GetCatalogue().FindModel(lookId, "ShopSlotUI");
    if (!model) return std::nullopt;
    ShopSlotUI look;
    eng::JsonReader r(model->record, "liveops model " + model->id);
    look.Read(r);
    look.id = model->id;
    return look;
}

void SlotView::InitShopSlot(const sdk::liveops::StoreSlot& slot) {
    const sdk::liveops::StoreItem* found = FindStoreItem(slot.storeItem);
    const std::optional<ShopSlotUI> look = GetSlotUI(slot.id);
    if (!found) {
        eng::Log::Error("[SlotView] slot " + slot.id + ": no store item \"" + slot.storeItem + "\" in the configuration");
        gameObject().SetActive(false);
        return;
    }
    // A copy, so the steps below do not depend on the catalogue's own item staying in place while
    // they call into the services.
    const sdk::liveops::StoreItem storeItem = *found;
    RefreshView(storeItem, look ? &*look : nullptr);
    if (BuyButton* buy = _buyButton.Get()) buy->Init(slot, look ? &*look : nullptr);
    // A store slot has no end time, so the timer gets no time source and an empty end action;
    // InitTimer then just hides it.
    if (TimerView* timer = _timerView.Get()) timer->InitTimer(nullptr, eng::Delegate<void()>(this, [] {}));
    if (ShopSlotBadgeView* badge = _shopSlotBadgeView.Get()) badge->HandleSlotType(slot.type);
    SetDescription(StoreItemDescription(storeItem));
    if (_icon && !storeItem.sprite.empty()) LiveOpsViews::LoadSprite(storeItem.sprite, _icon.Get());
}

void SlotView::InitTLOView(std::shared_ptr<const TLOData> offer, const ShopSlotUI* look) {
    if (!offer) return;
    const sdk::liveops::StoreItem* found = FindStoreItem(offer->OfferTLO.StoreItem);
    if (!found) {
        eng::Log::Error("[SlotView] offer " + offer->OfferTLO.id + ": no store item \"" + offer->OfferTLO.StoreItem +
                        "\" in the configuration");
        gameObject().SetActive(false);
        return;
    }
    const sdk::liveops::StoreItem storeItem = *found;
    OfferPart(offer, storeItem, look);
    SetDescription(StoreItemDescription(storeItem));
    if (_icon && !storeItem.sprite.empty()) LiveOpsViews::LoadSprite(storeItem.sprite, _icon.Get());
}

// Differs from InitTLOView in two ways: a missing store item leaves the object active, and the
// offer's own description and sprite win over the item's. An offer with a description but no
// sprite shows its own text beside the item's picture.
void SlotView::InitTLOPopup(std::shared_ptr<const TLOData> offer, const ShopSlotUI* popupLook) {
    if (!offer) return;
    const sdk::liveops::StoreItem* found = FindStoreItem(offer->OfferTLO.StoreItem);
    if (!found) {
        eng::Log::Error("[SlotView] offer " + offer->OfferTLO.id + ": no store item \"" + offer->OfferTLO.StoreItem +
                        "\" in the configuration");
        return;
    }
    const sdk::liveops::StoreItem storeItem = *found;
    OfferPart(offer, storeItem, popupLook);
    const std::string& description = offer->OfferTLO.Description;
    SetDescription(!description.empty() ? description : StoreItemDescription(storeItem));
    const std::string& sprite = !offer->OfferTLO.Sprite.empty() ? offer->OfferTLO.Sprite : storeItem.sprite;
    if (_icon && !sprite.empty()) LiveOpsViews::LoadSprite(sprite, _icon.Get());
}

void SlotView::SetIcon(const std::string& spriteId) {
    if (!spriteId.empty()) LiveOpsViews::LoadSprite(spriteId, _icon.Get());
}

void SlotView::OfferPart(const std::shared_ptr<const TLOData>& offer, const sdk::liveops::StoreItem& storeItem,
                         const ShopSlotUI* look) {
    // Must run before the badge step below: RefreshView sets the same badge from the item's
    // multiplier, and the offer then has the last word. With a multiplier of 2 and no badge in the
    // offer, the badge ends up hidden.
    RefreshView(storeItem, look);
    if (BuyButton* buy = _buyButton.Get()) buy->Init(offer, look);
    if (TimerView* timer = _timerView.Get()) {
        const sdk::liveops::OfferInfo info = offer->OfferInfo;
        // The timer keeps this function beyond the call, so it captures its own copy of the
        // offer's info, not the reference to the offer.
        timer->InitTimer([info] { return SecondsLeft(info); }, eng::Delegate<void()>(this, [] {}));
    }
    if (OfferBadgeView* badge = _offerBadgeView.Get()) {
        const std::optional<OfferBadge>& b = offer->OfferTLO.Badge;
        badge->gameObject().SetActive(b.has_value());
        if (b) {
            badge->SetText(LiveOpsViews::Localize(b->Title), LiveOpsViews::Localize(b->SubTitle));
            badge->SetBackground(b->Background);
        }
    }
}

void SlotView::SetDescription(const std::string& key) {
    eng::Text* text = _slotDescription.Get();
    if (!text) return;
    if (key.empty()) {
        text->gameObject().SetActive(false);
        return;
    }
    // Needed when the view is refilled, as an earlier item without a description may have hidden
    // the text.
    text->gameObject().SetActive(true);
    text->SetText(LiveOpsViews::Localize(key));
}

void SlotView::RefreshView(const sdk::liveops::StoreItem& storeItem, const ShopSlotUI* look) {
    // Without a look the three plates keep the pictures they have; an empty id inside a look does
    // the same, because LoadSprite ignores it.
    if (look) {
        LiveOpsViews::LoadSprite(look->Background, _background.Get());
        LiveOpsViews::LoadSprite(look->InnerBackground, _innerBackground.Get());
        LiveOpsViews::LoadSprite(look->CooldownBackground, _cooldownBackground.Get());
    }
    if (eng::Text* name = _slotName.Get()) name->SetText(LiveOpsViews::Localize(storeItem.name.key));
    if (eng::Text* count = _count.Get()) {
        const bool has = !storeItem.reward.empty();
        count->gameObject().SetActive(has);
        if (has) {
            const ItemUI* first = look && !look->Items.empty() ? &look->Items.front() : nullptr;
            count->SetText(ItemsExtensions::GetCountText(storeItem.reward.front(), first));
        }
    }
    // The look goes in as a copy, since the reward templates may answer after the caller's pointer
    // has ended.
    if (_contentLayout) BuildRewards(storeItem, look ? std::optional<ShopSlotUI>(*look) : std::nullopt);
    if (OfferBadgeView* badge = _offerBadgeView.Get()) {
        const bool first = storeItem.multiplier > 1;
        badge->gameObject().SetActive(first);
        if (first) badge->SetText(LiveOpsViews::Localize("DEFAULT/FIRST PURCHASE"), "x" + Multiplier(storeItem.multiplier));
    }
}

std::vector<RewardView*> SlotView::RewardViews() const {
    std::vector<RewardView*> out;
    // References that no longer lead to a view are left out, so the list can be shorter than what
    // was built.
    for (const auto& v : rewardViews_)
        if (RewardView* r = v.Get()) out.push_back(r);
    return out;
}

void SlotView::BuildRewards(const sdk::liveops::StoreItem& storeItem, std::optional<ShopSlotUI> look) {
    eng::GameObject* container = _contentLayout.Get();
    // Counts down so that removing a child cannot shift the ones still to be visited.
    for (int i = container->childCount() - 1; i >= 0; --i)
        if (eng::GameObject* child = container->GetChild(i)) eng::Destroy(child);
    rewardViews_.clear();
    // Raised before any request goes out, so answers still due for the previous item fail the
    // check in the callback and leave rewards_ alone.
    const unsigned generation = ++rewardsGeneration_;
    rewards_ = {storeItem, std::move(look), {}};
    BalancyService* bridge = Bridge();
    std::vector<std::string> names;
    if (rewards_.look)
        for (const ItemUI& item : rewards_.look->Items)
            if (!item.Asset.empty()) names.push_back(item.Asset);
    // Nothing to wait for. If names exist but the service does not, CreateRewards finds no loaded
    // template, logs each reward that wanted one and uses the default view.
    if (names.empty() || !bridge) {
        CreateRewards(generation);
        return;
    }
    // The count is complete before the first request, so an immediate answer cannot bring it to
    // zero early. With three names the first two answers leave 2 and 1, and the third builds the
    // row. A name listed twice is requested and counted twice.
    auto pending = std::make_shared<size_t>(names.size());
    for (const std::string& name : names) {
        bridge->Client().LoadTemplate(name, eng::Delegate<void(const eng::Prefab*)>(
                                                this, [this, generation, pending, name](const eng::Prefab* prefab) {
                                                    if (generation != rewardsGeneration_) return;
                                                    // A null answer is stored and counted like the
                                                    // others; otherwise one missing template would hold
                                                    // back the whole row.
                                                    rewards_.templates.emplace_back(name, prefab);
                                                    if (--*pending == 0) CreateRewards(generation);
                                                }));
    }
}

void SlotView::CreateRewards(unsigned generation) {
    eng::GameObject* container = _contentLayout.Get();
    // The container is checked again because it may have gone while the templates were loading.
    if (!container || generation != rewardsGeneration_) return;
    const std::vector<ItemUI>* looks = rewards_.look ? &rewards_.look->Items : nullptr;
    for (size_t i = 0; i < rewards_.storeItem.reward.size(); ++i) {
        const ItemUI* look = nullptr;
        // Rewards beyond the list reuse the last look: with two looks and four rewards, the looks
        // taken are 0, 1, 1, 1.
        if (looks && !looks->empty()) look = i < looks->size() ? &(*looks)[i] : &looks->back();
        const eng::Prefab* prefab = &_defaultItemView;
        if (look && !look->Asset.empty()) {
            prefab = nullptr;
            for (const auto& [name, p] : rewards_.templates)
                if (name == look->Asset) prefab = p;
            if (!prefab) {
                eng::Log::Error("[SlotView] reward template \"" + look->Asset + "\" not found; the default one is used");
                prefab = &_defaultItemView;
            }
        }
        // A reward skipped here or below leaves no gap in rewardViews_, so a position there need
        // not equal the reward's position in the item.
        if (!prefab->build) continue;
        eng::GameObject* go = eng::Instantiate(*prefab, container);
        RewardView* view = go ? go->GetComponent<RewardView>() : nullptr;
        if (!view) continue;
        view->Init(rewards_.storeItem.reward[i], look);
        rewardViews_.emplace_back(view);
    }
}

void COShopSlotView::Awake() { _offerPopupService = eng::Ref<OfferPopupService>(LiveOpsSystem::Find<OfferPopupService>()); }

void COShopSlotView::Start() {
    if (eng::Button* b = _button.Get())
        b->onClick.Add(this, [this] {
            if (OfferPopupService* service = _offerPopupService.Get(); service && _offerData) service->ShowOffer(std::const_pointer_cast<COData>(_offerData));
        });
}

void COShopSlotView::Init(std::shared_ptr<const COData> offer, const COShopSlotUI* look) {
    if (!offer) return;
    // The client keeps no end for group instances: the (hidden) timer has nothing to count.
    if (TimerView* timer = _timerView.Get()) timer->InitTimer(nullptr, eng::Delegate<void()>(this, [] {}));
    // The parameter is empty after the move, so the steps below must read _offerData.
    _offerData = std::move(offer);
    if (look) LiveOpsViews::LoadSprite(look->Background, _background.Get());
    if (eng::Text* name = _slotName.Get(); name && !_offerData->OfferCO.Name.empty())
        name->SetText(LiveOpsViews::Localize(_offerData->OfferCO.Name));
    if (eng::Text* d = _slotDescription.Get()) {
        const std::string& key = _offerData->OfferCO.ShopDescription;
        // An empty description hides its text, whereas an empty name above leaves the name text as
        // it is.
        d->gameObject().SetActive(!key.empty());
        if (!key.empty()) d->SetText(LiveOpsViews::Localize(key));
    }
    if (look && _icon) LiveOpsViews::LoadSprite(look->Foreground, _icon.Get());
}
