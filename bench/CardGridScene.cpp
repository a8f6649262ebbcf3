/*
 * Builds a fixed bench screen in code and registers the builder under the scene name from the
 * header. Small helpers create a centred element and put a sliced panel or a line of text on it;
 * the builder nests these under one canvas, so a child's position is an offset from its parent's
 * centre. Everything shown derives from constants and loop indices, with no clock or random
 * source.
 */
#include "CardGridScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/SdfImage.h"
#include "engine/ui/Text.h"

namespace bench {
namespace {

using namespace eng;

// The card loop indexes these two tables with literal 12 and 8, so a change in length must be
// matched there. Name and job pairs repeat after 24 cards.
const char* kNames[] = {"王芳", "李强", "张伟", "刘洋", "陈静", "杨磊", "赵敏", "黄勇", "周杰", "吴霞", "徐涛", "孙丽"};
const char* kJobs[] = {"医生", "厨师", "警察", "教师", "画家", "司机", "护士", "店主"};

// The border is the same on all four sides; 24 of 64 leaves a middle of 16 to stretch when sliced.
Sprite Builtin(const std::string& name, float border = 0) {
    return {"builtin/" + name, {64, 64}, {border, border, border, border}, 100};
}

GameObject* Element(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    go->transformAs<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return go;
}

Image* Panel(GameObject* go, Color color) {
    auto* img = go->AddComponent<Image>();
    img->SetSprite(Builtin("panel", 24));
    img->SetType(Image::Type::Sliced);
    img->SetColor(color);
    img->SetRaycastTarget(false);
    return img;
}

void Label(GameObject* go, const std::string& s, float size, Color color, bool bold = false) {
    auto* t = go->AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetBold(bold);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetRaycastTarget(false);
}

void Build(Scene&) {
    auto* canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();  // 1080x1920
    auto* bg = Element("Background", canvas, {0, 0}, {1080, 1920});
    bg->AddComponent<Image>()->SetColor(Color::Hex(0x2a3350));

    auto* top = Element("TopBar", canvas, {0, 860}, {1040, 160});
    Panel(top, Color::Hex(0x3b4a72));
    Label(Element("Title", top, {0, 0}, {500, 100}), "第 412 关", 60, Color::Hex(0xffd34d), true);
    auto* coins = Element("Coins", top, {370, 0}, {260, 100});
    Panel(coins, Color::Hex(0x24304d));
    Label(Element("Amount", coins, {20, 0}, {200, 80}), "12 800", 44, Color::White());

    for (int i = 0; i < 48; ++i) {
        int col = i % 6, row = i / 6;
        // Columns run from x -440 to 440 and rows step down from y 620; a pitch of 176 by 190
        // leaves gaps of 12 both ways. Card 9 is column 3, row 1, at (88, 430).
        auto* card = Element("Card" + std::to_string(i), canvas, {-440.f + col * 176, 620.f - row * 190}, {164, 178});
        bool turned = i == 9 || i == 30;
        Panel(card, turned ? Color::Hex(0x5b7bd5) : Color::Hex(0xf6efe2));
        if (turned) {
            // 9 and 30 both divide by 3, so both cards stand at 180 degrees, without portrait or
            // labels.
            card->transform().SetLocalEulerAngles({0, 180.f - 35.f * (i % 3), 0});
            continue;
        }
        auto* portrait = Element("Portrait", card, {0, 22}, {104, 104});
        auto* sdf = portrait->AddComponent<SdfImage>();
        sdf->SetSprite(Sprite{"builtin/circle", {128, 128}, {}, 100});
        // The remainder is taken before the sum, which keeps the result within 24 bits: card 1
        // gives 0xc7613d, and the offset first wraps at card 10, giving 0xc48b28.
        sdf->SetColor(Color::Hex(0xc2573a + (i * 0x050a03) % 0x303030));
        sdf->SetOutlineColor(Color::Hex(0x3a2418));
        sdf->SetRaycastTarget(false);
        Label(Element("Name", card, {0, -52}, {150, 40}), kNames[i % 12], 30, Color::Hex(0x3a2418), true);
        Label(Element("Job", card, {0, -78}, {150, 28}), kJobs[i % 8], 22, Color::Hex(0x7a6a5a));
    }

    auto* bottom = Element("BottomBar", canvas, {0, -820}, {1040, 240});
    Panel(bottom, Color::Hex(0x3b4a72));
    auto* timer = Element("Timer", bottom, {-400, 0}, {160, 160});
    auto* ring = timer->AddComponent<Image>();
    ring->SetSprite(Builtin("circle"));
    ring->SetType(Image::Type::Filled);
    ring->SetFillAmount(0.62f);
    ring->SetColor(Color::Hex(0x3fbf6f));
    for (int b = 0; b < 3; ++b) {
        auto* button = Element("Button" + std::to_string(b), bottom, {-120.f + b * 240, 0}, {210, 130});
        Panel(button, b == 2 ? Color::Hex(0x3fbf6f) : Color::Hex(0x5b7bd5));
        Label(Element("Label", button, {0, 0}, {200, 100}), b == 0 ? "提示" : b == 1 ? "线索" : "指认", 48,
              Color::White(), true);
    }
}

} // namespace

void RegisterCardGridScene() { SceneManager::RegisterScene(kCardGridScene, Build); }

} // namespace bench
