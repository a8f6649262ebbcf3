#include "support/DemoScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/SdfImage.h"
#include "engine/ui/Text.h"

namespace testsupport {
namespace {

using namespace eng;

constexpr float kPanelBorder = 24;  // suits builtin/panel's rounded corners

Sprite BuiltinSprite(const std::string& name, Vec2 size, float border = 0) {
    return {"builtin/" + name, size, {border, border, border, border}, 100};
}

// Centred on the parent's centre, `pos` in canvas units.
GameObject* Element(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    go->transformAs<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return go;
}

GameObject* Stretched(const std::string& name, GameObject* parent) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    go->transformAs<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return go;
}

Image* Panel(GameObject* go, Color color, const std::string& sprite = "panel") {
    auto* img = go->AddComponent<Image>();
    img->SetSprite(BuiltinSprite(sprite, {64, 64}, kPanelBorder));
    img->SetType(Image::Type::Sliced);
    img->SetColor(color);
    return img;
}

Text* Label(GameObject* go, const std::string& s, float size, Color color, bool bold = false,
            TextAnchor align = TextAnchor::MiddleCenter) {
    auto* t = go->AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetBold(bold);
    t->SetAlignment(align);
    t->SetRaycastTarget(false);
    return t;
}

// Turns the box a little every frame, like a showroom turntable.
class DemoSpin : public Component {
public:
    float degreesPerSecond = 40;

protected:
    void Update() override {
        angle_ += degreesPerSecond * Time::deltaTime();
        transform().SetLocalEulerAngles({-20, angle_, 0});
    }

private:
    float angle_ = 30;
};

// Flips the card back and forth and shows the side that faces the viewer.
class DemoCard : public Component {
public:
    Color face = Color::Hex(0xf6d365);
    Color back = Color::Hex(0x5b7bd5);

protected:
    void Start() override {
        tween::LocalRotate(&transform(), {0, 180, 0}, 0.6f)
            .SetEase(Ease::InSine)
            .SetDelay(0.45f)
            .SetLoops(-1, LoopType::Yoyo);
        Show();
    }
    void LateUpdate() override { Show(); }

private:
    void Show() {
        bool front = (transform().localRotation() * Vec3{1, 0, 0}).x >= 0;
        if (auto* img = GetComponent<Image>()) img->SetColor(front ? face : back);
        if (GameObject* f = gameObject().FindChild("Face")) f->SetActive(front);
        if (GameObject* b = gameObject().FindChild("Back")) b->SetActive(!front);
    }
};

void BuildWorld() {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->fieldOfView = 60;
    cam->backgroundColor = Color::Hex(0x1c2333);
    camGo->transform().SetPosition({0, 0, -10});

    auto* box = GameObject::Create("Box");
    box->transform().SetPosition({0, -2.3f, 0});
    auto* mr = box->AddComponent<MeshRenderer>();
    mr->SetShape(MeshRenderer::Shape::Box, {1.5f, 1.5f, 1.5f});
    mr->color = Color::Hex(0xe8804a);
    box->AddComponent<DemoSpin>();
}

void BuildHeader(GameObject* canvas) {
    auto* header = Element("Header", canvas, {0, 700}, {960, 380});
    Panel(header, Color::Hex(0x2d3a58));
    auto* title = Element("Title", header, {0, 50}, {900, 170});
    Label(title, "案件小镇", 132, Color::Hex(0xffd34d), true);
    auto* shadow = title->AddComponent<Shadow>();
    shadow->SetEffectDistance({4, -6});
    shadow->SetEffectColor({0, 0, 0, 0.55f});
    auto* subtitle = Element("Subtitle", header, {0, -95}, {900, 80});
    Label(subtitle, "第一章 · <color=#8fd3ff>The Silent Witness</color> 沉默的证人", 46, Color::Hex(0xe6e9f2));
}

void BuildCard(GameObject* canvas) {
    auto* card = Element("Card", canvas, {0, 150}, {380, 520});
    Panel(card, Color::White())->SetRaycastTarget(false);
    card->AddComponent<DemoCard>();
    auto* face = Element("Face", card, {0, 0}, {380, 520});
    auto* portrait = Element("Portrait", face, {0, 60}, {220, 220});
    auto* sdf = portrait->AddComponent<SdfImage>();
    sdf->SetSprite(BuiltinSprite("circle", {128, 128}));
    sdf->SetColor(Color::Hex(0xc2573a));
    sdf->SetOutlineColor(Color::Hex(0x3a2418));
    sdf->SetRaycastTarget(false);
    auto* name = Element("Name", face, {0, -150}, {340, 90});
    Label(name, "嫌疑人 A", 56, Color::Hex(0x3a2418), true);
    auto* back = Element("Back", card, {0, 0}, {260, 260});
    auto* ring = back->AddComponent<Image>();
    ring->SetSprite(BuiltinSprite("ring", {128, 128}));
    ring->SetColor(Color::Hex(0xdfe7ff));
    ring->SetRaycastTarget(false);
    back->SetActive(false);
}

void BuildPopup(GameObject* canvas) {
    auto* popup = Stretched("Popup", canvas);
    auto* dim = Stretched("Dim", popup);
    dim->AddComponent<Image>()->SetColor({0, 0, 0, 0.6f});  // also stops taps reaching the menu
    auto* panel = Element("Panel", popup, {0, 60}, {860, 700});
    Panel(panel, Color::Hex(0xf4efe6));
    auto* heading = Element("Heading", panel, {0, 250}, {760, 110});
    Label(heading, "新案件", 76, Color::Hex(0x2d3a58), true);
    auto* body = Element("Body", panel, {0, 10}, {720, 300});
    Label(body,
          "镇上的钟表店昨夜失窃，三位目击者说法不一。找出说谎的人！<b>Find the liar.</b>", 46,
          Color::Hex(0x3b3b46));
    auto* go = Element("Go", panel, {0, -250}, {420, 120});
    Panel(go, Color::Hex(0x3fbf6f))->SetRaycastTarget(false);
    Label(Stretched("Label", go), "调查", 56, Color::White(), true);

    auto* close = Element("CloseButton", popup, {380, 370}, {104, 104});
    auto* closeImg = close->AddComponent<Image>();
    closeImg->SetSprite(BuiltinSprite("circle", {128, 128}));
    closeImg->SetColor(Color::Hex(0xe05a4f));
    close->AddComponent<Button>();
    Label(Stretched("Label", close), "×", 72, Color::White(), true);
    popup->SetActive(false);
}

} // namespace

void BuildDemoScene(Scene&) {
    BuildWorld();

    auto* canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();  // 1080x1920, matched by width
    canvas->AddComponent<GraphicRaycaster>();

    BuildHeader(canvas);
    BuildCard(canvas);

    auto* play = Element("PlayButton", canvas, {0, -690}, {620, 180});
    Panel(play, Color::Hex(0x3fbf6f));
    auto* playButton = play->AddComponent<Button>();
    auto* playLabel = Stretched("Label", play);
    Label(playLabel, "开始", 80, Color::White(), true);
    playLabel->AddComponent<Shadow>()->SetEffectDistance({0, -4});

    auto* hint = Element("Hint", canvas, {0, -850}, {900, 60});
    Label(hint, "点击开始调查 · Tap to investigate", 36, Color::Hex(0x8d97ad));

    BuildPopup(canvas);

    Ref<GameObject> popup(canvas->FindChild("Popup"));
    playButton->onClick.Add(playButton, [popup] {
        if (!popup) return;
        popup->SetActive(true);
        popup->transform().SetLocalScale({0, 0, 0});
        tween::Scale(&popup->transform(), 1.f, 0.3f).SetEase(Ease::OutBack);
    });
    auto* close = canvas->FindChild("Popup/CloseButton")->GetComponent<Button>();
    close->onClick.Add(close, [popup] {
        if (popup) popup->SetActive(false);
    });
}

void RegisterDemoScene() { SceneManager::RegisterScene(kDemoScene, BuildDemoScene); }

} // namespace testsupport
