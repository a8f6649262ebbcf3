/*
 * Builds the spin button and the spin popup in code, object by object, and returns each one
 * hidden. The builders hand every part to the view's public fields, so a part the view needs has
 * to be created and assigned here. What turns with the wheel is a child of the wheel, and what
 * stands still is its sibling under the content. The confetti is the one piece with behaviour of
 * its own: it is built switched off, and each switching on starts a new burst.
 */
#include "features/spin/SpinViewTemplates.h"

#include <cmath>
#include <vector>

#include "core/L10NString.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "features/FeatureViewKit.h"
#include "features/spin/SpinButton.h"
#include "features/spin/SpinPopup.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"
#include "ui_kit/SafeArea.h"
#include "ui_kit/ScaleTweener.h"

using namespace eng;
namespace KT = KitTemplates;
namespace FV = FeatureViewKit;

namespace {

std::string L(const char* key, const char* zh) { return L10NString(key, zh).LocalizedValue(); }

// Paper bits that burst up from the wheel whenever the object is switched
// on, then tumble down and fall out of the picture. Its own random source,
// so an effect never moves the game's sequence.
class Confetti : public UiBehaviour {
public:
    std::vector<Ref<RectTransform>> pieces;

protected:
    void OnEnable() override {
        // Sizes the state to the pieces present now and sets every time back to 0. Update runs
        // over this list, so a piece added later stays still until the next switching on.
        state_.assign(pieces.size(), {});
        for (size_t i = 0; i < pieces.size(); ++i) {
            Piece& p = state_[i];
            // In radians, about 20 to 160 degrees, so even the flattest throw starts upwards.
            const float a = random_.Range(0.35f, 2.8f);  // upwards, fanned out wide
            const float speed = random_.Range(1100.f, 2300.f);
            p.pos = {random_.Range(-60.f, 60.f), random_.Range(-20.f, 20.f)};
            p.vel = {std::cos(a) * speed, std::sin(a) * speed};
            p.turn = random_.Range(-540.f, 540.f);
            p.angle = random_.Range(0.f, 360.f);
            p.flutter = random_.Range(4.f, 9.f);
            // Placed at once, so that no piece shows where the last burst left it.
            Place(i);
        }
    }
    void Update() override {
        const float dt = static_cast<float>(Time::deltaTime());
        for (size_t i = 0; i < state_.size(); ++i) {
            Piece& p = state_[i];
            // Gravity comes first, then drag. The drag factor is a power of dt, so it does not
            // depend on the frame rate: two steps of half a second keep 0.548 x 0.548, the same
            // 0.3 as one step of a second.
            p.vel.y -= 2400 * dt;
            // Air drag: pieces drift down slowly once their throw is spent.
            p.vel = p.vel * std::pow(0.3f, dt);
            // Drag alone would let a piece fall at up to about 2000 units a second; this limit is
            // what makes the slow drift. Nothing ends the fall except switching the object off.
            if (p.vel.y < -380) p.vel.y = -380;
            p.pos = p.pos + p.vel * dt;
            p.angle += p.turn * dt;
            p.time += dt;
            Place(i);
        }
    }

private:
    struct Piece {
        Vec2 pos, vel;
        float angle = 0, turn = 0, flutter = 6, time = 0;
    };
    // The width swings between 0.2 and 1 of the full one, so a piece seen edge-on gets thin but
    // does not vanish.
    void Place(size_t i) {
        RectTransform* rt = pieces[i].Get();
        if (!rt) return;
        const Piece& p = state_[i];
        rt->SetAnchoredPosition(p.pos);
        rt->SetLocalEulerAngles({0, 0, p.angle});
        // The flutter of a flat piece turning over.
        rt->SetLocalScale({std::fabs(std::cos(p.time * p.flutter)) * 0.8f + 0.2f, 1, 1});
    }
    // The seed is fixed and set once: the first burst after a build is the same each time, and
    // later bursts carry on the sequence and differ.
    Random random_{0xc0ff37};
    std::vector<Piece> state_;
};

GameObject* BuildConfetti(GameObject* parent, Vec2 pos) {
    GameObject* root = KT::Element("Confetti", parent, pos, {10, 10});
    const Color colours[] = {KitArt::kGold, KitArt::kRed, KitArt::kEnergy, KitArt::kHint, KitArt::kSteel,
                             Color::Hex(0xF08CB0)};
    auto* confetti = root->AddComponent<Confetti>();
    // Every third piece is a square, the others are strips. As 6 is a multiple of 3, the squares
    // only take colours 0 and 3 of the list, gold and hint.
    for (int i = 0; i < 48; ++i) {
        GameObject* piece = KT::Element("Piece" + std::to_string(i + 1), root, {0, 0},
                                        {i % 3 == 0 ? 22.f : 16.f, i % 3 == 0 ? 22.f : 34.f});
        // The bits must not catch taps meant for the buttons they fall across.
        KT::Sliced(piece, KitArt::Rounded(), colours[i % 6])->SetRaycastTarget(false);
        confetti->pieces.emplace_back(piece->transformAs<RectTransform>());
    }
    root->SetActive(false);
    return root;
}

// A slot of the wheel: the reward's icon over its amount, upright when the
// slot is under the pointer.
GameItemView* WheelSlot(GameObject* wheel, int index, float radius) {
    // Slots run counter-clockwise from the top: slot 2 is at 90 degrees, at (-radius, 0) on the
    // left, and a clockwise turn of 2 x 45 degrees brings it under the pointer.
    const float a = static_cast<float>(index) * SpinPopup::SlotAngle * 3.14159265f / 180;
    GameObject* root = KT::Element("Slot" + std::to_string(index), wheel,
                                   {-std::sin(a) * radius, std::cos(a) * radius}, {170, 210});
    // Tilted by its own angle, which the wheel's turn then cancels.
    root->transform().SetLocalEulerAngles({0, 0, static_cast<float>(index) * SpinPopup::SlotAngle});
    Image* icon = KT::Picture(KT::Element("Icon", root, {0, 28}, {120, 120}), KitArt::ItemIcon(GameItemType::Coin));
    Text* amount = KT::Label(KT::Element("Amount", root, {0, -62}, {170, 60}), "", KitArt::kBodySize + 2,
                             KitArt::kInk);
    amount->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    auto* view = root->AddComponent<GameItemView>();
    view->SetParts(icon, amount);
    return view;
}

} // namespace

namespace SpinViewTemplates {

EaseCurve SpinCurve() {
    // 1 - (1 - t)^3.2: most of the turning in the first second, the last
    // slot crawled to over the final seconds.
    std::vector<EaseCurve::Key> keys;
    // 25 keys with both ends exact, 0 at t = 0 and 1 at t = 1, so the wheel stops on the angle
    // asked for. Halfway through the time the curve is at 1 - 0.5^3.2, about 0.89.
    for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24;
        keys.push_back({t, 1 - std::pow(1 - t, 3.2f)});
    }
    return EaseCurve(keys);
}

SpinButton* BuildSpinButton(GameObject* parent, const std::string& name) {
    Engine::BuildScope scope(Engine::Current());
    auto* root = GameObject::Create<RectTransform>(name, parent);
    auto* rt = root->transformAs<RectTransform>();
    rt->Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {140, 180});
    Image* face = KT::Sliced(root, KitArt::Rounded(), KitArt::kPanelLight);
    auto* shadow = root->AddComponent<Shadow>();
    shadow->SetEffectColor({0, 0, 0, 0.35f});
    shadow->SetEffectDistance({0, -6});
    auto* button = root->AddComponent<Button>();
    button->SetTargetGraphic(face);
    KT::Picture(KT::Element("Icon", root, {0, 20}, {118, 118}), FV::Art("spin_icon.png", {128, 128}));
    FV::Bar bar = FV::BuildBar(root, "Bar", {0, -60}, {124, 44}, FV::kWinFill, 28);

    GameObject* balloon = KT::Element("Balloon", root, {0, 0}, {250, 96});
    auto* brt = balloon->transformAs<RectTransform>();
    // Hangs from the button's right edge with the pivot on its own left edge, so it grows out of
    // the button when scaled up.
    brt->Set({1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {6, 10}, {250, 96});
    KT::Sliced(balloon, FV::Art("balloon.png", {144, 104}, 36), Color::White())->SetRaycastTarget(false);
    Text* balloonText = KT::Label(KT::Element("Text", balloon, {10, 2}, {220, 80}), "", KitArt::kLabelSize + 2,
                                  KitArt::kInk);
    balloonText->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    // Scaled to nothing, not switched off: the balloon shows once its scale is raised.
    balloon->transform().SetLocalScale({0, 0, 0});

    auto* view = root->AddComponent<SpinButton>();
    view->_rectTransform = rt;
    view->_buttton = button;
    view->_barSlider = bar.slider;
    view->_barText = bar.text;
    view->_balloonRectTransform = brt;
    view->_balloonText = balloonText;
    view->SetBarPct(0);
    view->ImmediateHide();
    return view;
}

SpinPopup* BuildSpinPopup(GameObject* canvas, const std::string& name) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = KT::Stretched(name, canvas);
    auto* popup = root->AddComponent<SpinPopup>();
    popup->_canvasGroup = FV::Group(root);
    popup->_showAnimType = AnimType::ScaleUp;
    popup->_spinCurve = SpinCurve();
    FV::Dim(root);

    // Only this object is handed over as the popup's content. The dimming, the close tab, the
    // counters and the flying tokens are outside it, so scaling the content leaves them alone.
    GameObject* content = KT::Element("Content", root, {0, 0}, {1080, 1700});
    popup->_contentRectTransform = content->transformAs<RectTransform>();
    FV::Shadowed(KT::Label(KT::Element("Title", content, {0, 760}, {800, 110}), L("UI/spin.title", "幸运转盘"),
                           KitArt::kTitleSize + 4, KitArt::kLight),
                 4);

    // The wheel: its face, the slots, the hub above them.
    const Vec2 wheelAt{0, 200};
    // A sibling of the wheel, not a child, so the shadow stays below it while the wheel turns.
    GameObject* wheelShadow = KT::Element("WheelShadow", content, {wheelAt.x, wheelAt.y - 18}, {960, 960});
    KT::Picture(wheelShadow, KitArt::Circle(), {0, 0, 0, 0.3f});
    GameObject* wheel = KT::Element("Wheel", content, wheelAt, {880, 880});
    KT::Picture(wheel, FV::Art("wheel.png", {512, 512}));
    popup->_wheelRectTransform = wheel->transformAs<RectTransform>();
    // The views have to be added in slot order: entry i is the slot that rests under the pointer
    // at i x 45 degrees.
    for (int i = 0; i < SpinPopup::SlotCount; ++i) popup->_wheelItemViews.emplace_back(WheelSlot(wheel, i, 272));
    KT::Picture(KT::Element("Hub", content, wheelAt, {150, 150}), FV::Art("wheel_hub.png", {160, 160}));
    // The pointer hangs from the rim's top and swings about its ring.
    GameObject* pointer = KT::Element("Pointer", content, {0, wheelAt.y + 440}, {112, 147});
    auto* prt = pointer->transformAs<RectTransform>();
    // The ring's centre is 52 pixels below the top of a picture 168 high. As a fraction, about
    // 0.69 from the bottom, it also holds at the drawn height of 147.
    prt->SetPivot({0.5f, 1 - 52.f / 168});
    KT::Picture(pointer, FV::Art("wheel_pointer.png", {128, 168}));
    popup->_pointerRectTransform = prt;
    popup->_confettiGO = BuildConfetti(content, {wheelAt.x, wheelAt.y + 260});

    FV::Bar bar = FV::BuildBar(content, "Bar", {0, -340}, {620, 70}, FV::kWinFill, KitArt::kLabelSize + 4);
    popup->_barSlider = bar.slider;
    popup->_barText = bar.text;
    // The two texts share one place, as do the two buttons below; SetFullViewActive chooses which
    // of each pair is seen.
    Text* win = FV::Shadowed(KT::Label(KT::Element("WinText", content, {0, -450}, {960, 80}), "", KitArt::kBodySize,
                                       KitArt::kLight, false));
    Text* spinText = FV::Shadowed(KT::Label(KT::Element("SpinText", content, {0, -450}, {960, 80}), "",
                                            KitArt::kBodySize, KitArt::kLight, false));
    popup->_descWinText = win;
    popup->_descSpinText = spinText;
    Button* spin = KT::RaisedButton(content, "SpinButton", L("UI/spin.spin", "转动"), {0, -610}, {560, 150},
                                    KitArt::kGold, KitArt::kGoldDark, KitArt::kInk);
    // The scaling goes on the child named "Body", which RaisedButton has to provide, so the
    // button's root keeps its size.
    spin->gameObject().FindChild("Body")->AddComponent<ScaleTweener>()->_toScale = {1.05f, 1.05f, 1};
    popup->_spinButton = spin;
    Button* disabled = KT::RaisedButton(content, "DisabledSpinButton", L("UI/spin.spin", "转动"), {0, -610},
                                        {560, 150}, KitArt::kGold, KitArt::kGoldDark, KitArt::kInk);
    KT::ShowsDisabled(*disabled);
    disabled->SetInteractable(false);
    popup->_disabledSpinButton = disabled;

    // What the notch and the home bar leave free: the close tab and the counters.
    GameObject* safe = KT::Stretched("Safe", root);
    safe->AddComponent<SafeArea>();
    GameObject* closeGo = GameObject::Create<RectTransform>("CloseButton", safe);
    auto* crt = closeGo->transformAs<RectTransform>();
    // Anchored to the top left with the pivot on the tab's left side: at x = -40 the first 40 of
    // its 170 units lie beyond the edge.
    crt->Set({0, 1}, {0, 1}, {0, 0.5f}, {-40, -230}, {170, 120});
    KT::Sliced(closeGo, KitArt::Pill(), KitArt::kPanelLight);
    auto* closeShadow = closeGo->AddComponent<Shadow>();
    closeShadow->SetEffectColor({0, 0, 0, 0.35f});
    closeShadow->SetEffectDistance({0, -6});
    auto* closeButton = closeGo->AddComponent<Button>();
    // Moved right of the tab's centre, to sit about in the middle of the part that shows.
    KT::Label(KT::Element("Label", closeGo, {22, 4}, {100, 100}), "×", 80, KitArt::kLight);
    auto* dock = closeGo->AddComponent<DockEdgeButton>();
    dock->_rectTransform = crt;
    dock->_buttton = closeButton;
    // At -190 the tab, 170 wide, ends 20 units outside the edge. The shown x has to equal the
    // position set above.
    dock->_hideX = -190;
    dock->_showX = -40;
    dock->ImmediateHide();
    popup->_closeButton = dock;

    GameObject* counters = KT::Stretched("Counters", safe);
    popup->_coinView = KT::BuildCurrencyView(counters, "CoinCounter", GameItemType::Coin, {200, 36});
    popup->_hammerView = KT::BuildCurrencyView(counters, "HammerCounter", GameItemType::Hammer, {530, 36});
    // Both counters start switched off, as they are only wanted while a reward flies to them.
    popup->_coinView->gameObject().SetActive(false);
    popup->_hammerView->gameObject().SetActive(false);
    // Created after the safe area, so that the tokens fly in front of the counters.
    GameObject* flies = KT::Stretched("Flies", root);
    popup->_coinExploder = KT::BuildExploder(flies, "CoinExploder", GameItemType::Coin);
    popup->_hammerExploder = KT::BuildExploder(flies, "HammerExploder", GameItemType::Hammer);

    // Hidden last, once all the parts are in place.
    popup->ImmediateHide();
    return popup;
}

} // namespace SpinViewTemplates
