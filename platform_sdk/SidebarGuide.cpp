/*
 * Builds the sidebar panel in code and fills it from the guide's fields and the shared
 * configuration. Build creates the widgets and stores references to them, Start then either fills
 * them through UpdateUI or hides the object, and both buttons end in onClose. Closing only raises
 * that event, and the handler added in Build does the hiding. Show does not refresh the widgets,
 * so a field changed after Start needs another UpdateUI call.
 */
#include "platform_sdk/SidebarGuide.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "platform_sdk/Analytics.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/LayerWidgets.h"
#include "platform_sdk/RemoteConfig.h"

using namespace eng;

namespace Brelith {

void SidebarGuide::Start() {
    if (IsEditor() || BR::Host() == BR::RuntimeHost::Stark)
        UpdateUI();
    else
        gameObject().SetActive(false);
}

void SidebarGuide::UpdateUI() {
    // Each reference is looked up and tested on its own, so a guide lacking some of the widgets
    // still updates the rest.
    if (Image* icon = gameIconImage.Get()) {
        icon->SetSprite(gameIcon);
        // Without a sprite the image is tinted black; with one, white leaves the picture's own
        // colours unchanged.
        icon->SetColor(gameIcon ? Color::White() : Color::Black());
    }
    if (Text* name = gameNameText.Get()) name->SetText(RemoteConfig::Instance().appName);
    // At most one button is active: gotoSidebar picks which, and showButton false hides both.
    if (GameObject* go = gotoSidebarButton.Get()) go->SetActive(showButton && gotoSidebar);
    if (GameObject* got = gotItButton.Get()) got->SetActive(showButton && !gotoSidebar);
}

void SidebarGuide::Show() {
    Analytics::LogSidebarShow();
    gameObject().SetActive(true);
}

void SidebarGuide::Close() { onClose.Invoke(); }

void SidebarGuide::NavigateToSidebar() {
    BR::NavigateToSideBar();
    onClose.Invoke();
}

SidebarGuide* SidebarGuide::Build(GameObject* parent, const std::string& name, std::optional<Sprite> icon,
                                  bool gotoSidebar) {
    using namespace LayerWidgets;
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = Stretched(name, parent);
    Dim(root);
    auto* guide = root->AddComponent<SidebarGuide>();
    GameObject* panel = ShadowedPanel("Panel", root, {0, 0}, {900, 1080}, kPaper);
    Label(TopCentre("Title", panel, 50, {800, 90}), "从侧边栏进入游戏", kTitleSize, kInk, true);
    GameObject* tile = TopCentre("IconTile", panel, 180, {300, 300});
    Panel(tile, kPaperSlot);
    GameObject* iconGo = Element("GameIcon", tile, {0, 0}, {240, 240});
    auto* iconImage = iconGo->AddComponent<Image>();
    iconImage->SetPreserveAspect(true);
    iconImage->SetRaycastTarget(false);
    GameObject* nameGo = TopCentre("GameName", panel, 500, {800, 80});
    Text* nameText = Label(nameGo, "", kButtonSize, kInk, true);
    Label(TopCentre("Hint", panel, 600, {780, 170}),
          "在首页右侧的侧边栏里找到本游戏，以后从侧边栏进入，每天都能领取奖励。", kBodySize, kInkSoft);
    // Both buttons share one position and size, which works because UpdateUI never leaves the two
    // active together.
    Button* go = FlatButton(panel, "GotoSidebarButton", "去侧边栏", {0, -400}, {560, 136}, kGold, kGoldDark, kInk);
    go->onClick += Delegate<void()>::Method(guide, &SidebarGuide::NavigateToSidebar);
    Button* got = FlatButton(panel, "GotItButton", "我知道了", {0, -400}, {560, 136}, kSteel, kSteelDark, kLight);
    got->onClick += Delegate<void()>::Method(guide, &SidebarGuide::Close);
    guide->gameIcon = std::move(icon);
    guide->gotoSidebar = gotoSidebar;
    guide->gameIconImage = Ref<Image>(iconImage);
    guide->gameNameText = Ref<Text>(nameText);
    guide->gotoSidebarButton = Ref<GameObject>(&go->gameObject());
    guide->gotItButton = Ref<GameObject>(&got->gameObject());
    // A guide made without Build has no such handler and stays visible on Close unless its owner
    // adds one.
    guide->onClose.Add(root, [root] { root->SetActive(false); });
    return guide;
}

void WxSubscribeButton::Start() {
    if (hideOnOtherPlatforms) gameObject().SetActive(false);
}

} // namespace Brelith
