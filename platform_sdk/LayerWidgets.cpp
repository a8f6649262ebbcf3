/*
 * Builds small widget trees under a parent the caller gives. The placing helpers make an object
 * with its RectTransform, the piece helpers add the component that draws, and the button and field
 * builders combine the two. Parts meant to lie underneath, such as a shadow or a lip, are created
 * before those above them. Decorative parts have their raycast target switched off, so that
 * touches go to the object that handles them. No pointers are kept here; callers hold what is
 * returned.
 */
#include "platform_sdk/LayerWidgets.h"

#include "engine/ui/RectTransform.h"

using namespace eng;

namespace Brelith::LayerWidgets {

// Borders of 24 on a 64 square leave a middle of 16 to stretch, so the corners keep their shape.
Sprite Rounded() { return {"builtin/panel", {64, 64}, {24, 24, 24, 24}, 100}; }
Sprite Circle() { return {"builtin/circle", {128, 128}, {}, 100}; }
Sprite Picture(const std::string& file, Vec2 size) { return {"sprites/platform_sdk/" + file, size, {}, 100}; }

GameObject* Element(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    go->transformAs<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return go;
}

GameObject* Stretched(const std::string& name, GameObject* parent, float inset) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    // The anchors span the parent, so the size is a difference from the parent's: an inset of 28
    // gives -56, which is 28 off each edge.
    go->transformAs<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset});
    return go;
}

GameObject* TopCentre(const std::string& name, GameObject* parent, float top, Vec2 size) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    // The pivot is the element's own top edge, so `top` is the gap above it; y grows upwards,
    // hence the minus.
    go->transformAs<RectTransform>()->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, size);
    return go;
}

Image* Fill(GameObject* go, Color color) {
    auto* img = go->AddComponent<Image>();
    img->SetColor(color);
    return img;
}

Image* Panel(GameObject* go, Color color) {
    auto* img = go->AddComponent<Image>();
    img->SetSprite(Rounded());
    // Sliced drawing uses the borders from Rounded; without it the corners would be stretched with
    // the panel.
    img->SetType(Image::Type::Sliced);
    img->SetColor(color);
    return img;
}

GameObject* ShadowedPanel(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, Color color) {
    // For a 400x200 panel the shadow is 408x208 and 8 lower, so it shows 12 below and 4 at each
    // side, and stays hidden at the top. It is a sibling and only the panel is returned, so moving
    // or hiding the panel leaves the shadow where it is.
    GameObject* shadow = Element(name + "Shadow", parent, {pos.x, pos.y - 8}, {size.x + 8, size.y + 8});
    Panel(shadow, kShadow)->SetRaycastTarget(false);
    GameObject* panel = Element(name, parent, pos, size);
    Panel(panel, color);
    return panel;
}

Text* Label(GameObject* go, const std::string& text, float size, Color color, bool bold, TextAnchor align) {
    auto* t = go->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetBold(bold);
    t->SetAlignment(align);
    t->SetRaycastTarget(false);
    return t;
}

Button* FlatButton(GameObject* parent, const std::string& name, const std::string& label, Vec2 pos, Vec2 size,
                   Color face, Color lip, Color text) {
    GameObject* root = Element(name, parent, pos, size);
    Fill(root, Color::Clear());  // takes the touches over the whole button
    auto* button = root->AddComponent<Button>();
    button->SetTransition(Selectable::Transition::GroupTint);
    button->SetColors({Color::White(), Color{0.9f, 0.9f, 0.9f, 1}, Color{0.86f, 0.86f, 0.86f, 1}, 0.12f});
    // As large as the face but 8 lower, so a strip of 8 shows beneath it.
    Panel(Element("Lip", root, {0, -8}, size), lip)->SetRaycastTarget(false);
    Panel(Element("Face", root, {0, 0}, size), face)->SetRaycastTarget(false);
    Label(Element("Label", root, {0, 0}, {size.x - 24, size.y}), label, kButtonSize, text, true);
    return button;
}

Button* CloseButton(GameObject* parent, const std::string& name, Vec2 pos) {
    GameObject* root = Element(name, parent, pos, {96, 96});
    auto* face = root->AddComponent<Image>();
    face->SetSprite(Circle());
    face->SetColor(kPanelLight);
    auto* button = root->AddComponent<Button>();
    button->SetTransition(Selectable::Transition::GroupTint);
    // Two bars turned opposite ways form the cross. Both are named "Bar", so a lookup by name
    // cannot tell them apart.
    for (float angle : {45.f, -45.f}) {
        GameObject* bar = Element("Bar", root, {0, 0}, {52, 10});
        Panel(bar, kLight)->SetRaycastTarget(false);
        bar->transform().SetLocalEulerAngles({0, 0, angle});
    }
    return button;
}

InputField* TextField(GameObject* parent, const std::string& name, const std::string& placeholder, Vec2 pos,
                      Vec2 size, bool multiLine) {
    GameObject* root = Element(name, parent, pos, size);
    Panel(root, Color::White());
    auto* field = root->AddComponent<InputField>();
    field->SetTransition(Selectable::Transition::None);
    const TextAnchor align = multiLine ? TextAnchor::UpperLeft : TextAnchor::MiddleLeft;
    // The hint and the typed text share the same inset, size and alignment, so the text appears
    // exactly where the hint stood.
    Text* hint = Label(Stretched("Placeholder", root, 28), placeholder, kBodySize, Color::Hex(0xA89A86), false, align);
    Text* text = Label(Stretched("Text", root, 28), "", kBodySize, kInk, false, align);
    // A single line runs on instead of wrapping to a second line that the field has no room for.
    if (!multiLine) text->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    return field;
}

// Fill does not switch the raycast target off as the decorative parts do, which lets this layer
// catch touches.
Image* Dim(GameObject* root) { return Fill(Stretched("Dim", root), kDim); }

} // namespace Brelith::LayerWidgets
