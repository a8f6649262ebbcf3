#pragma once
// The shop's and the offers' templates, built in code in the look of the
// rest of the game (shared/ART.md): the slot looks, the reward view, the
// offer popups, banners and buttons by the asset names the configuration
// gives them, and the hosts a scene carries: the shop window with its
// RemoteShop, and the offer popup container. Register hands the templates to
// the client, which loads them by name. Named parts are for tests and the
// automation driver ("ShopCanvas/ShopWindow/Safe/Header/CloseButton" in play).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Multicast.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "sdk/liveops/Client.h"

class BaseOfferBannerHolder;
class OfferButtonHolder;
class OfferPopupContainer;
class RemoteShop;
class ShopWindow;

// Keeps its panel inside the screen's safe area (clear of the notch and the home bar).
class LiveOpsSafeArea : public eng::Component {
protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();
    eng::Rect applied_{-1, -1, -1, -1};
};

// The amount the player holds of one configuration item, kept up to date.
class InventoryAmountText : public eng::Component {
public:
    std::string _vaviId;
    eng::Ref<eng::Text> _text;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    eng::Connection changed_;
};

namespace LiveOpsTemplates {

// Template names: "ShopSlot_Default", "ShopSlot_Wide", "ShopSlot_Offer",
// "ShopSlot_PassOffer", the offer popups "Popup_*", the banners
// "OfferBanner_Default" and "OfferBanner_Hint", "OfferButton_Default".
std::vector<eng::Prefab> All();
void Register(sdk::liveops::Client& client);

eng::Prefab RewardViewTemplate();
eng::Prefab SectionHeaderTemplate();
eng::Prefab SectionTemplate();

struct SceneHosts {
    RemoteShop* shop = nullptr;
    OfferPopupContainer* popupContainer = nullptr;
};
// The scene's shop ("ShopCanvas", hidden window) and offer popup container
// ("OfferPopupCanvas"), each on a canvas of its own above the scene's.
SceneHosts BuildSceneHosts();
// The offer popup container alone, for a scene whose shop is its own.
OfferPopupContainer* BuildOfferPopupHost();
// The shop window without a header on `root` (which it hides): for a scene
// that brings the shop's title and close button itself (the menu's shop
// page). The caller gives it to its RemoteShop. The content's end scrolls
// `bottomInset` higher, clear of what lies over the window's foot.
ShopWindow* BuildShopWindowOn(eng::GameObject* root, float bottomInset);
// The coin pill of the shop's header ("Amount" inside), kept up to date.
eng::GameObject* BuildCoinCount(eng::GameObject* parent, const std::string& name, eng::Vec2 pos);

// A column of offer button containers for a button placement.
OfferButtonHolder* BuildOfferButtonHolder(eng::GameObject* parent, const std::string& placement, eng::Vec2 pos,
                                          int containers);
// A banner holder of a placement at `pos` in `parent`, `size` for one banner;
// scrolling (paged, with page marks) or single. Built inactive: the screen's
// banner switch turns the matching one on.
BaseOfferBannerHolder* BuildBannerHolder(eng::GameObject* parent, const std::string& placement, eng::Vec2 pos,
                                         eng::Vec2 size, bool scrolling);

} // namespace LiveOpsTemplates
