/*
 * Builds the advert panel's objects in code, then runs its countdown from Update until it ends or
 * the panel is closed. Create fills in the component after its objects exist and draws the first
 * state; Update lowers the remaining time, and ShowSeconds turns it into the number and the ring.
 * Two flags steer everything: ended_ stops the countdown from finishing twice, and closed_ stops
 * both the countdown and a second close. The panel only reports through its two delegates and
 * leaves its own destruction to whoever handles onClose.
 */
#include "sdk/adnetwork/AdPanel.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk::adnetwork {

namespace {

using eng::Color;
using eng::GameObject;
using eng::RectTransform;
using eng::Vec2;

constexpr float kPanelBorder = 24;  // suits builtin/panel's rounded corners

const Color kOverlay{0.07f, 0.08f, 0.12f, 0.94f};
const Color kScreen = Color::Hex(0x2f3850);
const Color kButton = Color::Hex(0x3b4663);
const Color kPlay = Color::Hex(0xf5b82e);
const Color kLight = Color::Hex(0xe6e9f2);
const Color kMuted = Color::Hex(0x8d97ad);
const Color kDone = Color::Hex(0x55c27a);

eng::Sprite Builtin(const std::string& name, Vec2 size, float border = 0) {
    return {"builtin/" + name, size, {border, border, border, border}, 100};
}

// Centred on the parent's centre, `pos` in canvas units.
GameObject* Element(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    go->transformAs<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return go;
}

// Anchored to the parent's opposite corners with no offset or extra size, so it always covers the
// parent.
GameObject* Stretched(const std::string& name, GameObject* parent) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    go->transformAs<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return go;
}

eng::Text* Label(GameObject* go, const std::string& s, float size, Color color, bool bold = false) {
    auto* t = go->AddComponent<eng::Text>();
    t->SetText(s);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetBold(bold);
    t->SetAlignment(eng::TextAnchor::MiddleCenter);
    // Labels let touches through, so the sign on the close button does not stand between a tap and
    // the button.
    t->SetRaycastTarget(false);
    return t;
}

// For decoration only, as it takes no touches. The overlay and the close button add their images
// directly because they have to receive them.
eng::Image* Picture(GameObject* go, const eng::Sprite& sprite, Color color, bool sliced = false) {
    auto* img = go->AddComponent<eng::Image>();
    img->SetSprite(sprite);
    if (sliced) img->SetType(eng::Image::Type::Sliced);
    img->SetColor(color);
    img->SetRaycastTarget(false);
    return img;
}

} // namespace

AdPanel* AdPanel::Create(const std::string& objectName, const Style& style) {
    auto* root = GameObject::Create<RectTransform>(objectName);
    auto* canvas = root->AddComponent<eng::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    root->AddComponent<eng::CanvasScaler>();
    root->AddComponent<eng::GraphicRaycaster>();
    eng::DontDestroyOnLoad(root);

    // Takes every touch, so nothing under the advert can be used.
    auto* overlay = Stretched("Overlay", root);
    overlay->AddComponent<eng::Image>()->SetColor(kOverlay);

    auto* title = Element("Title", root, {0, 440}, {900, 100});
    Label(title, style.title, 64, kLight, true);

    auto* screen = Element("Screen", root, {0, 0}, {960, 560});
    Picture(screen, Builtin("panel", {64, 64}, kPanelBorder), kScreen, true);
    auto* play = Element("Play", screen, {0, 50}, {200, 200});
    Picture(play, Builtin("circle", {128, 128}), kPlay);
    auto* playRing = Element("Ring", play, {0, 0}, {300, 300});
    Picture(playRing, Builtin("ring", {128, 128}), kPlay.WithAlpha(0.35f));
    auto* screenText = Element("Caption", screen, {0, -170}, {880, 80});
    auto* caption = Label(screenText, style.screenText, 44, kMuted);

    auto* hint = Element("Hint", root, {0, -420}, {900, 140});
    // Without a countdown the closing hint is shown at once, since Update will never get to swap
    // it in.
    auto* hintText = Label(hint, style.countdownSeconds > 0 ? style.hintWhileCounting : style.hintWhenDone, 44, kLight);

    auto* countdown = Element("Countdown", root, {-420, 820}, {140, 140});
    auto* ring = Picture(countdown, Builtin("ring", {128, 128}), kPlay);
    // The filled type lets ShowSeconds draw the ring as a fraction of a circle.
    ring->SetType(eng::Image::Type::Filled);
    ring->SetFillMethod(eng::Image::FillMethod::Radial360);
    auto* seconds = Label(Stretched("Seconds", countdown), "", 56, kLight, true);
    // Hidden rather than left out, so the references to the ring and the seconds are valid for
    // every style.
    countdown->SetActive(style.countdownSeconds > 0);

    auto* close = Element("CloseButton", root, {420, 820}, {120, 120});
    auto* closeImage = close->AddComponent<eng::Image>();
    closeImage->SetSprite(Builtin("circle", {128, 128}));
    closeImage->SetColor(kButton);
    auto* button = close->AddComponent<eng::Button>();
    Label(Stretched("Label", close), "×", 72, kLight, true);

    auto* panel = root->AddComponent<AdPanel>();
    panel->style_ = style;
    panel->secondsLeft_ = style.countdownSeconds > 0 ? style.countdownSeconds : 0;
    // A style without a countdown starts as ended: Update does nothing, onCountdownEnd never runs,
    // and onClose reports true.
    panel->ended_ = style.countdownSeconds <= 0;
    panel->seconds_ = eng::Ref<eng::Text>(seconds);
    panel->hint_ = eng::Ref<eng::Text>(hintText);
    panel->ring_ = eng::Ref<eng::Image>(ring);
    panel->caption_ = eng::Ref<eng::Text>(caption);
    // Needs the style, time and references set above; it puts the full number on the panel before
    // the first Update.
    panel->ShowSeconds();
    // Holds a reference that is tested before use, so a click handled after the panel is gone does
    // nothing.
    button->onClick.Add(panel, [self = eng::Ref<AdPanel>(panel)] {
        if (self) self->Close();
    });
    return panel;
}

void AdPanel::Update() {
    // Checking closed_ matters because the object may outlive Close for a while; a panel closed
    // early must not reach its end and earn the reward.
    if (ended_ || closed_) return;
    secondsLeft_ -= eng::Time::unscaledDeltaTime();
    if (secondsLeft_ <= 0) {
        // A frame usually overshoots, say from 0.01 to -0.006, and SecondsLeft() should then give
        // exactly 0.
        secondsLeft_ = 0;
        ended_ = true;
        if (hint_) hint_->SetText(style_.hintWhenDone);
        if (caption_) caption_->SetText(style_.screenTextWhenDone);
        if (ring_) ring_->SetColor(kDone);
        ShowSeconds();
        // Runs last, so the handler finds the panel's state, texts and colour already final.
        onCountdownEnd.Run();
        return;
    }
    ShowSeconds();
}

void AdPanel::ShowSeconds() {
    // Rounded up, so 14.2 reads 15 and 0.3 reads 1; 0 appears only when the countdown is over.
    if (seconds_) seconds_->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft_))));
    // The ring empties with the time, so 7.5 of 15 seconds fills half, and turns full again at the
    // end. The test also keeps a zero length out of the division.
    if (ring_ && style_.countdownSeconds > 0)
        ring_->SetFillAmount(ended_ ? 1.f : static_cast<float>(secondsLeft_ / style_.countdownSeconds));
}

void AdPanel::Close() {
    if (closed_) return;
    // Set before the callback, so a handler that calls Close again does not run onClose twice.
    closed_ = true;
    onClose.Run(ended_);
}

} // namespace sdk::adnetwork
