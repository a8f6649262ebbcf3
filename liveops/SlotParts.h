#pragma once
// The small parts of a slot view: the offer badge (a title and a subtitle on
// a plate), the slot-type badge, one reward (icon, count, plate) and a
// steady spin for shine pictures.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/LiveOpsRecords.h"
#include "sdk/liveops/Catalogue.h"
#include "sdk/liveops/Client.h"

class OfferBadgeView : public eng::Component {
public:
    eng::Ref<eng::Text> _title;
    eng::Ref<eng::Text> _subTitle;
    eng::Ref<eng::Image> _background;

    // Texts as they show (already localised).
    void SetText(const std::string& title, const std::string& subtitle);
    void SetBackground(const std::string& spriteId);
};

class ShopSlotBadgeView : public eng::Component {
public:
    eng::Ref<eng::Text> _text;
    eng::Ref<eng::Image> _background;

    void ApplySlotBadge(const sdk::liveops::StoreSlot& slot) { HandleSlotType(slot.type); }
    // Default shows nothing; another type shows the shop's first badge of that
    // type; a type without a badge record leaves the view as it was.
    void HandleSlotType(sdk::liveops::SlotType type);
};

class RewardView : public eng::Component {
public:
    eng::Ref<eng::Image> _background;
    eng::Ref<eng::Text> _text;
    eng::Ref<eng::Image> _icon;

    // The text is the count text; `look` may be none.
    void Init(const sdk::liveops::ItemAmount& entry, const ItemUI* look);
};

// Turns its object about its own axes, `_euler` degrees a second.
class UIRotation : public eng::Component {
public:
    eng::Vec3 _euler{0, 0, 0};

protected:
    void Update() override;
};

namespace LiveOpsViews {
// The key's text in the client's current language; the key itself without a client.
std::string Localize(const std::string& key);
// The configuration image into the image, when both are given (BalancyExtensions::LoadAndSetSprite).
void LoadSprite(const std::string& spriteId, eng::Image* image);
} // namespace LiveOpsViews
