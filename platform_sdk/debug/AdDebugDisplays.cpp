/*
 * Runs four fake advert displays and builds the object trees they live in. The two full-screen
 * displays hold the caller's callback from Show until a button ends them, and their templates bind
 * those buttons. The banner keeps its place in host points, and its setters, apart from the height
 * one, finish in UpdateSizeAndPosition, which converts to canvas units. The custom advert box
 * takes canvas units directly and reaches its close button through a reference that its template
 * fills in.
 */
#include "platform_sdk/debug/AdDebugDisplays.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Canvas.h"
#include "platform_sdk/DebugCanvas.h"
#include "platform_sdk/IAA.h"
#include "platform_sdk/LayerWidgets.h"
#include "platform_sdk/UtilExtensions.h"

using namespace eng;

namespace Brelith {

// ---- rewarded video ----

void RewardedVideoAdDebugDisplay::Show(Delegate<void(bool)> close) {
    // A callback still waiting from an earlier Show is replaced here and never runs.
    onClose = std::move(close);
    gameObject().SetActive(true);
}

void RewardedVideoAdDebugDisplay::Complete() { End(true); }
void RewardedVideoAdDebugDisplay::Cancel() { End(false); }

void RewardedVideoAdDebugDisplay::End(bool completed) {
    // The callback is moved out and the display hidden before the call. A callback may therefore
    // call Show again: its new callback is not wiped and the display stays visible. A second press
    // finds onClose empty and reports nothing.
    auto cb = std::exchange(onClose, {});
    gameObject().SetActive(false);
    if (cb) cb.Run(completed);
}

// ---- interstitial ----

void InterstitialAdDebugDisplay::Show(Delegate<void()> close) {
    onCloseAction = std::move(close);
    gameObject().SetActive(true);
}

void InterstitialAdDebugDisplay::Close() {
    // Emptied and hidden first, as in the rewarded video's End, so that a Show made from inside
    // the callback holds.
    auto cb = std::exchange(onCloseAction, {});
    gameObject().SetActive(false);
    if (cb) cb.Run();
}

// ---- banner ----

void BannerAdDebugDisplay::SetWidth(int value) {
    // On a screen 375 points wide, 200 is raised to 300 and 500 is lowered to 375.
    width = std::clamp(value, static_cast<int>(MinWidth), IAA::ScreenWidth());
    // The cast drops the fraction: a width of 300 gives 104.1, stored as 104.
    height = static_cast<int>(static_cast<float>(width) * Aspect);
    UpdateSizeAndPosition();
}

void BannerAdDebugDisplay::SetHeight(int value) {
    DevLog::Log(std::string(Tag) + " Height is determined automatically, setting Height to " + std::to_string(value) +
                " does nothing");
}

void BannerAdDebugDisplay::SetLeft(int value) {
    left = value;
    UpdateSizeAndPosition();
}

void BannerAdDebugDisplay::SetTop(int value) {
    top = value;
    UpdateSizeAndPosition();
}

// Takes the four values as given, without SetWidth's limits or fixed proportion, and places the
// banner once instead of once per value.
void BannerAdDebugDisplay::SetStyle(int l, int t, int w, int h) {
    left = l;
    top = t;
    width = w;
    height = h;
    UpdateSizeAndPosition();
}

void BannerAdDebugDisplay::UpdateSizeAndPosition() {
    Canvas* canvas = DebugCanvasUtils::GetContainingCanvas(rectTransform());
    auto* canvasRt = canvas ? canvas->gameObject().transformAs<RectTransform>() : nullptr;
    // Without a canvas there is nothing to scale against. The stored values stay, so a later call
    // can still place the banner.
    if (!canvasRt) return;
    const Vec2 size = canvasRt->rect().size();
    // Canvas units per host point. With a canvas 1080 wide and a screen of 360 points, s is 3:
    // left 20 becomes x 60 and width 300 becomes 900. The top is negated below because it counts
    // downwards while canvas y grows upwards.
    const float s = size.x / static_cast<float>(IAA::ScreenWidth());
    const float v = size.y / static_cast<float>(IAA::ScreenHeight());
    // The horizontal scale for both sizes: the banner keeps its proportions.
    rectTransform().Set({0, 1}, {0, 1}, {0, 1}, {s * static_cast<float>(left), -v * static_cast<float>(top)},
                        {s * static_cast<float>(width), s * static_cast<float>(height)});
}

// ---- custom advert ----

void CustomAdDebugDisplay::ShowCloseButton() {
    if (GameObject* b = closeButton.Get()) b->SetActive(true);
}

void CustomAdDebugDisplay::HideCloseButton() {
    if (GameObject* b = closeButton.Get()) b->SetActive(false);
}

void CustomAdDebugDisplay::SetPositionAndSize(float x, float y, float w, float h) {
    // The pivot is the box's own top-left corner, so the box hangs down from y: with y 500 and
    // height 200 it covers 300 to 500.
    rectTransform().Set({0, 0}, {0, 0}, {0, 1}, {x, y}, {w, h});
}

// ---- templates ----

namespace AdDebugDisplays {

using namespace LayerWidgets;

// The creator passed last gives the root a RectTransform, which the build function relies on when
// it uses transformAs without a null check.
Prefab RewardedVideoAdTemplate() {
    return {"RewardedVideoAdDebugDisplay",
            [](GameObject& root) {
                // Anchors in opposite corners with zero offset and size make the root fill its
                // parent.
                root.transformAs<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                Fill(&root, Color::Hex(0x12161F));
                auto* display = root.AddComponent<RewardedVideoAdDebugDisplay>();
                Label(Element("Badge", &root, {0, 520}, {600, 70}), "测试广告 · 调试用", kSmallSize, kGold, true);
                GameObject* screen = Element("Screen", &root, {0, 150}, {900, 560});
                Panel(screen, kPanel);
                GameObject* play = Element("Play", screen, {0, 40}, {180, 180});
                auto* playImage = play->AddComponent<Image>();
                playImage->SetSprite(Circle());
                playImage->SetColor(kPanelLight);
                Label(Element("Triangle", play, {8, 0}, {120, 120}), "▶", 88, kLight);
                Label(Element("Title", screen, {0, -160}, {820, 90}), "模拟激励视频", kTitleSize, kLight, true);
                Label(Element("Hint", &root, {0, -230}, {860, 120}), "看完视频即可领取奖励；中途关闭不发奖励。",
                      kBodySize, Color::Hex(0xC9D1E4));
                Button* complete = FlatButton(&root, "CompleteButton", "看完领取", {0, -420}, {560, 136}, kEnergy,
                                              kEnergyDark, kInk);
                complete->onClick += Delegate<void()>::Method(display, &RewardedVideoAdDebugDisplay::Complete);
                Button* cancel = FlatButton(&root, "CancelButton", "中途关闭", {0, -600}, {560, 136}, kPanelLight,
                                            kPanel, kLight);
                cancel->onClick += Delegate<void()>::Method(display, &RewardedVideoAdDebugDisplay::Cancel);
            },
            &GameObject::Create<RectTransform>};
}

Prefab InterstitialAdTemplate() {
    return {"InterstitialAdDebugDisplay",
            [](GameObject& root) {
                root.transformAs<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                Dim(&root);
                auto* display = root.AddComponent<InterstitialAdDebugDisplay>();
                GameObject* panel = ShadowedPanel("Panel", &root, {0, 0}, {880, 1100}, kPanel);
                Label(TopCentre("Badge", panel, 40, {600, 60}), "测试广告 · 调试用", kSmallSize, kGold, true);
                Label(Element("Title", panel, {0, 60}, {760, 100}), "模拟插屏广告", kTitleSize, kLight, true);
                Label(Element("Hint", panel, {0, -80}, {760, 120}), "调试用的插屏广告，关闭后回到游戏。", kBodySize,
                      Color::Hex(0xC9D1E4));
                Button* close = CloseButton(panel, "CloseButton", {0, 0});
                // Moves the button from the position given above to the panel's top-right corner.
                // Its centre is 70 in from both edges and it is 96 wide, which leaves a gap of 22.
                close->rectTransform().Set({1, 1}, {1, 1}, {0.5f, 0.5f}, {-70, -70}, {96, 96});
                close->onClick += Delegate<void()>::Method(display, &InterstitialAdDebugDisplay::Close);
            },
            &GameObject::Create<RectTransform>};
}

Prefab BannerAdTemplate() {
    return {"BannerAdDebugDisplay",
            [](GameObject& root) {
                // As a raycast target the strip takes touches itself instead of letting them
                // through to what lies beneath.
                Panel(&root, Color::Hex(0xFFE7A8))->SetRaycastTarget(true);
                root.AddComponent<BannerAdDebugDisplay>();
                Label(Stretched("Text", &root, 12), "测试横幅广告", kSmallSize, kInk, true);
            },
            &GameObject::Create<RectTransform>};
}

Prefab CustomAdTemplate() {
    return {"CustomAdDebugDisplay",
            [](GameObject& root) {
                Panel(&root, Color::Hex(0xDDE6F5));
                auto* display = root.AddComponent<CustomAdDebugDisplay>();
                Label(Stretched("Text", &root, 6), "广告", 26, kInk, true);
                GameObject* close = Element("CloseButton", &root, {0, 0}, {48, 48});
                // The centre is half the button's size in from the corner, so the button sits
                // flush with the top and right edges.
                close->transformAs<RectTransform>()->Set({1, 1}, {1, 1}, {0.5f, 0.5f}, {-24, -24}, {48, 48});
                auto* closeImage = close->AddComponent<Image>();
                closeImage->SetSprite(Circle());
                closeImage->SetColor(kPanelLight);
                Label(Stretched("X", close), "×", 32, kLight, true);
                // ShowCloseButton and HideCloseButton do nothing until this reference is set.
                display->closeButton = Ref<GameObject>(close);
            },
            &GameObject::Create<RectTransform>};
}

} // namespace AdDebugDisplays

} // namespace Brelith
