/*
 * Assembles small widget trees from the kit's elements and returns the component or object the
 * caller goes on to fill. Within each tree the order of creation is also the drawing order, so
 * shadows and troughs are made before what lies on them. Parts that are only decoration have
 * raycasts turned off, so they do not catch touches.
 */
#include "features/FeatureViewKit.h"

#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"

using namespace eng;
namespace KT = KitTemplates;

namespace FeatureViewKit {

Sprite Art(const std::string& file, Vec2 size, float border) {
    return {"sprites/features/" + file, size, {border, border, border, border}, 100};
}

// Repeated calls on one object give the same group, not a second one.
CanvasGroup* Group(GameObject* go) { return go->GetOrAddComponent<CanvasGroup>(); }

void Dim(GameObject* root) { KT::Stretched("Dim", root)->AddComponent<Image>()->SetColor(KitArt::kDim); }

GameObject* PaperPanel(GameObject* parent, Vec2 pos, Vec2 size) {
    // The shadow is 70 larger than the panel each way and 14 lower, so a 940 x 1340 panel gets one
    // of 1010 x 1410.
    GameObject* shadow = KT::Element("PanelShadow", parent, {pos.x, pos.y - 14}, {size.x + 70, size.y + 70});
    KT::Sliced(shadow, KitArt::SoftShadow(), Color::White())->SetRaycastTarget(false);
    GameObject* panel = KT::Element("Panel", parent, pos, size);
    KT::Sliced(panel, KitArt::Rounded(), KitArt::kPaper);
    return panel;
}

Button* CloseButton(GameObject* parent, Vec2 pos, const std::string& name) {
    GameObject* close = KT::Element(name, parent, pos, {104, 104});
    // The Button on this object gets its presses through this picture, so it has to be a raycast
    // target.
    KT::Picture(close, KitArt::Circle(), KitArt::kRed)->SetRaycastTarget(true);
    auto* shadow = close->AddComponent<Shadow>();
    shadow->SetEffectColor({0, 0, 0, 0.3f});
    shadow->SetEffectDistance({0, -5});
    auto* button = close->AddComponent<Button>();
    KT::Label(KT::Stretched("Label", close), "×", 70, Color::White());
    return button;
}

Text* Shadowed(Text* text, float distance) {
    auto* shadow = text->gameObject().AddComponent<Shadow>();
    shadow->SetEffectColor({0, 0, 0, 0.6f});
    // A positive distance moves the shadow down.
    shadow->SetEffectDistance({0, -distance});
    return text;
}

Bar BuildBar(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color fill, float textSize) {
    GameObject* bar = KT::Element(name, parent, pos, size);
    KT::Sliced(bar, KitArt::Pill(), KitArt::kBackground)->SetRaycastTarget(false);
    GameObject* area = KT::Stretched("FillArea", bar);
    // On stretched anchors, -12 leaves a margin of 6 on each side of the trough.
    area->transformAs<RectTransform>()->SetSizeDelta({-12, -12});
    GameObject* fillGo = KT::Stretched("Fill", area);
    KT::Sliced(fillGo, KitArt::Pill(), fill)->SetRaycastTarget(false);
    auto* slider = bar->AddComponent<Slider>();
    // The slider only displays a value. With no transition, being non-interactable does not tint
    // it as disabled.
    slider->SetInteractable(false);
    slider->SetTransition(Selectable::Transition::None);
    slider->SetFillRect(fillGo->transformAs<RectTransform>());
    GameObject* count = KT::Stretched("Count", bar);
    Text* text = KT::Label(count, "", textSize, KitArt::kLight);
    text->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    Shadowed(text, 2);
    return {slider, text};
}

std::string Fill(std::string format, const std::string& a, const std::string& b) {
    auto put = [&](const std::string& slot, const std::string& value) {
        // The search resumes behind the inserted value; otherwise a value that itself holds the
        // slot would be replaced without end. "{0}/{1}" with 3 and 10 gives "3/10".
        for (size_t at = format.find(slot); at != std::string::npos; at = format.find(slot, at + value.size()))
            format.replace(at, slot.size(), value);
    };
    put("{0}", a);
    put("{1}", b);
    return format;
}

} // namespace FeatureViewKit
