/*
 * Builds the popup's object tree from the kit's templates and hands its parts to the
 * PiggyBankPopup component on the root. The tree goes from the outside in: dimmer, content, paper
 * panel, then the parts on the panel. The progress and full variants of the description and of the
 * break button are both built in the same places, and SetFullViewActive picks which pair is seen.
 * The popup is returned in the progress view and hidden, with no bank data read yet.
 */
#include "features/piggy_bank/PiggyBankViewTemplates.h"

#include "core/L10NString.h"
#include "engine/core/Engine.h"
#include "features/FeatureViewKit.h"
#include "features/piggy_bank/PiggyBankPopup.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"
#include "ui_kit/Rotator.h"
#include "ui_kit/ScaleTweener.h"

using namespace eng;
namespace KT = KitTemplates;
namespace FV = FeatureViewKit;

namespace {

// Resolved to plain text while building, so a popup already built keeps its words if the language
// changes later.
std::string L(const char* key, const char* zh) { return L10NString(key, zh).LocalizedValue(); }

// The break button: a video buys it, so it wears the video's green.
Button* BreakButton(GameObject* panel, const std::string& name) {
    // The button's own label stays empty because the picture and the text are laid side by side on
    // its face instead.
    Button* b = KT::RaisedButton(panel, name, "", {0, -370}, {600, 150}, KitArt::kEnergy, KitArt::kEnergyDark,
                                 KitArt::kLight);
    GameObject* face = b->gameObject().FindChild("Body/Face");
    KT::Picture(KT::Element("Icon", face, {-170, 0}, {90, 90}), FV::Art("video.png", {128, 128}));
    KT::Label(KT::Element("Text", face, {40, 0}, {360, 120}), L("UI/piggy.break", "砸开存钱罐"), KitArt::kButtonSize,
              KitArt::kLight);
    return b;
}

} // namespace

namespace PiggyBankViewTemplates {

PiggyBankPopup* BuildPiggyBankPopup(GameObject* canvas, const std::string& name) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = KT::Stretched(name, canvas);
    auto* popup = root->AddComponent<PiggyBankPopup>();
    popup->_canvasGroup = FV::Group(root);
    popup->_showAnimType = AnimType::ScaleUp;
    FV::Dim(root);
    GameObject* content = KT::Element("Content", root, {0, 0}, {920, 1020});
    popup->_contentRectTransform = content->transformAs<RectTransform>();
    GameObject* panel = FV::PaperPanel(content, {0, 0}, {900, 1000});
    KT::Label(KT::Element("Title", panel, {0, 410}, {700, 100}), L("UI/piggy.title", "存钱罐"), KitArt::kTitleSize,
              KitArt::kInk);
    popup->_closeButton = FV::CloseButton(panel, {405, 455});

    // The piggy on a warm glow that turns slowly.
    GameObject* glow = KT::Element("Glow", panel, {0, 120}, {10, 10});
    glow->AddComponent<Rotator>()->SetRotateVec({0, 0, 12});
    // One quarter picture makes the whole glow: four copies share the hub's centre as their corner
    // and are turned by 0, 90, 180 and 270 degrees. The hub can be 10 x 10 since it just carries
    // the rotation.
    for (int q = 0; q < 4; ++q) {
        auto* quarter = GameObject::Create<RectTransform>("Quarter" + std::to_string(q + 1), glow);
        quarter->transformAs<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {300, 300});
        quarter->transform().SetLocalEulerAngles({0, 0, 90.f * q});
        KT::Picture(quarter, KitArt::GlowRaysQuarter(), {1, 0.78f, 0.55f, 0.8f});
    }
    // A sibling of the glow at the same centre, not its child, so the turning does not carry the
    // piggy along. Created after the glow to be drawn over it.
    GameObject* piggy = KT::Element("Piggy", panel, {0, 120}, {380, 380});
    Image* piggyImage = KT::Picture(piggy, Sprite{"sprites/piggy_bank/piggy.png", {256, 256}, {}, 100});
    popup->_animatedIcon = piggy->transformAs<RectTransform>();
    popup->_iconImage = piggyImage;

    FV::Bar bar = FV::BuildBar(panel, "Bar", {0, -130}, {640, 72}, FV::kPiggyFill, KitArt::kLabelSize + 6);
    popup->_barSlider = bar.slider;
    popup->_barText = bar.text;
    GameObject* progress = KT::Element("ProgressText", panel, {0, -230}, {800, 90});
    KT::Label(progress, L("UI/piggy.progress_desc", "每赢一关，存钱罐里就多存一些金币"), KitArt::kBodySize,
              KitArt::kInkSoft, false);
    popup->_progressDescText = progress;
    GameObject* full = KT::Element("FullText", panel, {0, -230}, {800, 90});
    KT::Label(full, L("UI/piggy.full_desc", "存钱罐满了！砸开就能拿走里面的金币"), KitArt::kBodySize, KitArt::kInk,
              false);
    popup->_fullDescText = full;

    Button* breakButton = BreakButton(panel, "BreakButton");
    // The scale tween sits on the body, which leaves the button's root, the object switched on and
    // off, at its own scale.
    breakButton->gameObject().FindChild("Body")->AddComponent<ScaleTweener>()->_toScale = {1.05f, 1.05f, 1};
    popup->_breakButton = breakButton;
    Button* disabled = BreakButton(panel, "DisabledBreakButton");
    KT::ShowsDisabled(*disabled);
    // Shown in the same spot while the bank is filling; it takes no presses, and the popup
    // attaches no click handler to it.
    disabled->SetInteractable(false);
    popup->_disabledBreakButton = disabled;
    // A store price shows only once purchases work.
    Text* price = KT::Label(KT::Element("Price", panel, {0, -470}, {400, 50}), "", KitArt::kLabelSize,
                            KitArt::kInkSoft, false);
    // Empty until UpdateViewByCurrentData writes the price into the texts listed here.
    popup->_priceTexts.emplace_back(price);
    // Needs the two descriptions and both buttons assigned above, since unset references are
    // skipped and the overlapping pairs would then stay visible together.
    popup->SetFullViewActive(false);
    popup->ImmediateHide();
    return popup;
}

} // namespace PiggyBankViewTemplates
