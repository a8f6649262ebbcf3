/*
 * Fills the small pieces of a slot view and holds two helpers, for localised text and configured
 * sprites, that the slot code shares. Unset references are skipped, so a template may carry just
 * some of the parts. The live-ops services are looked up at each use; without the client a key
 * shows as itself and a typed badge keeps its state.
 */
#include "liveops/SlotParts.h"

#include "core/VaviInventoryItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "liveops/BalancyExtensions.h"
#include "liveops/BalancyService.h"
#include "liveops/InventoryService.h"
#include "liveops/ItemsExtensions.h"
#include "liveops/LiveOpsSystem.h"

namespace LiveOpsViews {

std::string Localize(const std::string& key) {
    BalancyService* bridge = LiveOpsSystem::Find<BalancyService>();
    return bridge ? bridge->Client().Localize(key) : key;
}

void LoadSprite(const std::string& spriteId, eng::Image* image) {
    if (spriteId.empty() || !image) return;
    BalancyExtensions::LoadAndSetSprite(spriteId, image);
}

} // namespace LiveOpsViews

void OfferBadgeView::SetText(const std::string& title, const std::string& subtitle) {
    if (eng::Text* t = _title.Get()) t->SetText(title);
    if (eng::Text* t = _subTitle.Get()) t->SetText(subtitle);
}

void OfferBadgeView::SetBackground(const std::string& spriteId) { LiveOpsViews::LoadSprite(spriteId, _background.Get()); }

void ShopSlotBadgeView::HandleSlotType(sdk::liveops::SlotType type) {
    // Settled before the service lookup, so a default slot hides its badge even without a client.
    if (type == sdk::liveops::SlotType::Default) {
        gameObject().SetActive(false);
        return;
    }
    BalancyService* bridge = LiveOpsSystem::Find<BalancyService>();
    if (!bridge) return;
    const ShopSettings settings = ShopSettings::Find(bridge->Client().GetCatalogue());
    for (const BadgeInfo& badge : settings.Badges) {
        if (badge.Type != type) continue;
        gameObject().SetActive(true);
        if (eng::Text* t = _text.Get()) t->SetText(bridge->Client().Localize(badge.Text));
        LiveOpsViews::LoadSprite(badge.Background, _background.Get());
        return;
    }
}

void RewardView::Init(const sdk::liveops::ItemAmount& entry, const ItemUI* look) {
    if (eng::Image* icon = _icon.Get()) {
        if (look && !look->Icon.empty()) {
            LiveOpsViews::LoadSprite(look->Icon, icon);
        } else {
            // With no icon in the look, the picture comes from the inventory record. Without a
            // record or picture the icon object is hidden, so the template's own sprite does not
            // pass for the reward.
            InventoryService* inventory = LiveOpsSystem::Find<InventoryService>();
            std::shared_ptr<VaviInventoryItem> record = inventory ? inventory->GetItem(entry.item) : nullptr;
            const bool has = record && record->Icon().has_value();
            icon->gameObject().SetActive(has);
            if (has) icon->SetSprite(*record->Icon());
        }
    }
    if (look && !look->Background.empty()) LiveOpsViews::LoadSprite(look->Background, _background.Get());
    if (eng::Text* t = _text.Get()) t->SetText(ItemsExtensions::GetCountText(entry, look));
}

void UIRotation::Update() {
    const float dt = eng::Time::deltaTime();
    eng::Transform& t = gameObject().transform();
    // Scaled by the frame's length: 90 degrees a second over 0.02 seconds adds 1.8 degrees.
    t.SetLocalEulerAngles(t.localEulerAngles() + _euler * dt);
}
