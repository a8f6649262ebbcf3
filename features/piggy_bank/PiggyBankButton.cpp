/*
 * Shows the piggy bank as a menu button with a fill bar, a count and a notice icon, and builds
 * that object tree in code. UpdateViewByCurrentData paints the stored bank at once, while
 * AnimateBarFromTo runs a displayed value, barValue_, from one amount to another. Both end in the
 * same small setters, which skip a missing widget. Showing and hiding move the button between
 * _hideX and _showX. The bar tween and the twitch are kept as members so that a new one can
 * replace the old and OnDestroy can end both.
 */
#include "features/piggy_bank/PiggyBankButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "features/FeatureLinks.h"
#include "features/piggy_bank/GamePiggyBankManager.h"

using namespace eng;

namespace {

// Replaces every {0} with a and every {1} with b. The format "{0}/{1}" with 120 and 600 gives
// "120/600"; a format without slots comes back unchanged.
std::string Fill(std::string format, int32_t a, int32_t b) {
    auto put = [&](const std::string& slot, const std::string& value) {
        // The search resumes behind the inserted digits, so inserted text is not scanned again for
        // the same slot.
        for (size_t at = format.find(slot); at != std::string::npos; at = format.find(slot, at + value.size()))
            format.replace(at, slot.size(), value);
    };
    put("{0}", std::to_string(a));
    put("{1}", std::to_string(b));
    return format;
}

} // namespace

void PiggyBankButton::Read(JsonReader& r) {
    r.Read("_hideX", _hideX);
    r.Read("_showX", _showX);
    r.Read("_animDuration", _animDuration);
    r.Read("_barValueFormat", _barValueFormat);
    r.Read("_twitchScale", _twitchScale);
    r.Read("_twitchDuration", _twitchDuration);
}

void PiggyBankButton::Start() {
    if (Button* b = _button.Get()) b->onClick += Delegate<void()>::Method(this, &PiggyBankButton::OnButtonClicked);
}

// The tweens call back into this object or scale its icon, so they must not outlive it.
void PiggyBankButton::OnDestroy() {
    barTween_.Kill();
    twitch_.Kill();
}

void PiggyBankButton::Update() {
    RectTransform* icon = _iconTransform.Get();
    // The last argument turns false while a twitch is set, which tells the idle motion that a
    // tween is scaling the same icon.
    if (icon) idle_.Apply(*icon, static_cast<float>(Time::time()), !twitch_);
}

RectTransform* PiggyBankButton::Rect() const {
    if (RectTransform* rt = _rectTransform.Get()) return rt;
    return &rectTransform();
}

// Without a game manager or piggy bank the view keeps what it last showed.
void PiggyBankButton::UpdateViewByCurrentData() {
    FeatureLinks::GameManager* game = FeatureLinks::GetGameManager();
    GamePiggyBankManager* piggy = game ? game->PiggyBankManager() : nullptr;
    if (!piggy) return;
    const PiggyBankData& data = piggy->GetPiggyBankData();
    SetBarPct(data.GetProgressPct());
    // The text takes the clamped amount, while the notice below compares the raw amount with the
    // target.
    SetBarText(data.ClampedValue(), data.TargetValue());
    SetReadyViewActive(data.CurrentValue() >= data.TargetValue());
}

// A full bank shows FullText instead of numbers: 599 of 600 is formatted, 600 of 600 is not.
void PiggyBankButton::SetBarText(int32_t fromValue, int32_t toValue) {
    SetBarText(fromValue >= toValue ? std::string(FullText) : Fill(_barValueFormat, fromValue, toValue));
}

void PiggyBankButton::SetBarText(const std::string& text) {
    if (Text* t = _barText.Get()) t->SetText(text);
}

void PiggyBankButton::SetBarPct(float pct) {
    // std::clamp lets NaN through, so a result such as 0/0 is turned into 0 first. Infinity
    // becomes 0 here too, not a full bar.
    if (!std::isfinite(pct)) pct = 0;
    if (Slider* s = _barSlider.Get()) s->SetNormalizedValue(std::clamp(pct, 0.f, 1.f));
}

void PiggyBankButton::SetReadyViewActive(bool active) {
    if (GameObject* go = _notificationIcon.Get()) go->SetActive(active);
}

void PiggyBankButton::SetButtonInteractable(bool interactable) {
    if (Button* b = _button.Get()) b->SetInteractable(interactable);
}

void PiggyBankButton::SetX(float x) {
    RectTransform* rt = Rect();
    // The current y is written back, so the slide methods affect the horizontal place alone.
    rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
}

void PiggyBankButton::ImmediateShow() { SetX(_showX); }
void PiggyBankButton::ImmediateHide() { SetX(_hideX); }

Sequence PiggyBankButton::AnimateShow() {
    RectTransform* rt = Rect();
    Sequence s = Sequence::Create(this);
    s.Append(tween::AnchorPosX(rt, _showX, _animDuration));
    // Joined, not appended: the shrink from 1.2 runs alongside the slide, 0.2 seconds behind it,
    // and ends at the scale the button has when this is called.
    s.Join(tween::Scale(rt, rt->localScale(), _animDuration).From(Vec3{1.2f, 1.2f, 1.2f}).SetDelay(0.2f));
    return s;
}

Sequence PiggyBankButton::AnimateHide() {
    Sequence s = Sequence::Create(this);
    s.Append(tween::AnchorPosX(Rect(), _hideX, _animDuration));
    return s;
}

Sequence PiggyBankButton::AnimateEntrance() {
    // Places the button at _hideX first, so the slide covers the full way even if the button was
    // already showing.
    ImmediateHide();
    return AnimateShow();
}

// Shows one moment of the running count. The fraction is cut off, so 599.9 of 600 reads as 599 and
// the notice waits until the value really reaches 600. maxValue must not be 0, as it divides here.
void PiggyBankButton::ShowBarValue(float value, int32_t maxValue) {
    barValue_ = value;
    SetBarPct(value / static_cast<float>(maxValue));
    const int32_t whole = static_cast<int32_t>(value);
    SetBarText(whole, maxValue);
    SetReadyViewActive(whole >= maxValue);
}

// pctSpeed is the share of the bar covered per second, so the duration follows the distance. From
// 120 to 180 of 600 at 0.5, the bar moves from 0.2 to 0.3, and 0.1 / 0.5 gives 0.2 seconds.
Tween PiggyBankButton::AnimateBarFromTo(int32_t fromValue, int32_t toValue, int32_t maxValue, float pctSpeed) {
    // Ends the previous run first; two tweens writing barValue_ would pull the bar back and forth.
    barTween_.Kill();
    // Written as a negated test so that NaN is caught along with 0 and negative speeds. The end
    // state is then shown at once and an empty tween returned.
    if (maxValue < 1 || !(pctSpeed > 0)) {
        SetBarPct(maxValue < 1 ? 1.f : static_cast<float>(toValue) / static_cast<float>(maxValue));
        SetBarText(toValue, std::max(maxValue, 0));
        SetReadyViewActive(toValue >= maxValue);
        return {};
    }
    const float from = static_cast<float>(fromValue), to = static_cast<float>(toValue);
    const float max = static_cast<float>(maxValue);
    const float duration = std::fabs(to / max - from / max) / pctSpeed;
    // Sets barValue_ to the start amount before the tween exists, because the tween's getter reads
    // that field.
    ShowBarValue(from, maxValue);
    barTween_ = tween::To<float>(
        this, [this] { return barValue_; }, [this, maxValue](float v) { ShowBarValue(v, maxValue); }, to, duration);
    return barTween_;
}

Sequence PiggyBankButton::AnimateTwitch() {
    RectTransform* icon = _iconTransform.Get();
    // Comes before the icon test, so an older twitch ends in either case and does not scale the
    // icon together with the new one.
    twitch_.Kill(true);
    if (!icon) return {};
    twitch_ = Sequence::Create(this);
    twitch_.Append(tween::Scale(icon, _twitchScale, _twitchDuration).SetEase(Ease::InSine));
    // Returns to a scale of exactly 1, so the whole twitch lasts twice _twitchDuration.
    twitch_.Append(tween::Scale(icon, 1.f, _twitchDuration).SetEase(Ease::InSine));
    return twitch_;
}

namespace {

// The art direction's colours for this button.
constexpr Color kPanel = Color::Hex(0x3B4663);
constexpr Color kBarBack = Color::Hex(0x232A3A);
// The piggy-bank coins' accent, in the deep shade that keeps the count readable.
constexpr Color kPiggy = Color::Hex(0xC25A82);
constexpr float kCountSize = 28;

// A 64 by 64 panel with 24-unit borders: sliced, its corners keep their shape and the 16 units in
// the middle stretch.
Sprite Panel() { return Sprite{"builtin/panel", {64, 64}, {24, 24, 24, 24}}; }

// Anchors and pivot are all centred, so pos is the offset between the parent's centre and the
// element's.
GameObject* Element(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    go->transformAs<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return go;
}

Image* Sliced(GameObject* go, Color color) {
    auto* img = go->AddComponent<Image>();
    img->SetSprite(Panel());
    img->SetType(Image::Type::Sliced);
    img->SetColor(color);
    return img;
}

Image* Picture(GameObject* go, const std::string& path, Vec2 size) {
    auto* img = go->AddComponent<Image>();
    img->SetSprite(Sprite{path, size});
    img->SetPreserveAspect(true);
    // The picture takes no raycasts, so a tap on it is left to the button's face behind it.
    img->SetRaycastTarget(false);
    return img;
}

} // namespace

PiggyBankButton* PiggyBankButton::Build(GameObject* parent, std::string name) {
    Engine::BuildScope scope(Engine::Current());
    auto* root = GameObject::Create<RectTransform>(std::move(name), parent);
    auto* rt = root->transformAs<RectTransform>();
    // Anchored to the middle of the parent's left edge with a centred pivot: at x 0, half of the
    // 140 width, 70 units, lies beyond that edge.
    rt->Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {140, 180});
    Image* face = Sliced(root, kPanel);
    auto* shadow = root->AddComponent<Shadow>();
    shadow->SetEffectColor({0, 0, 0, 0.35f});
    shadow->SetEffectDistance({0, -6});
    auto* button = root->AddComponent<Button>();
    button->SetTargetGraphic(face);

    GameObject* icon = Element("Icon", root, {0, 20}, {124, 124});
    Picture(icon, "sprites/piggy_bank/piggy.png", {256, 256});

    GameObject* bar = Element("Bar", root, {0, -60}, {124, 40});
    Sliced(bar, kBarBack)->SetRaycastTarget(false);
    GameObject* fill = GameObject::Create<RectTransform>("Fill", bar);
    // Anchors from 0 to 1 with no extra size make the fill span the whole bar; the slider then
    // drives this rectangle.
    fill->transformAs<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Sliced(fill, kPiggy)->SetRaycastTarget(false);
    auto* slider = bar->AddComponent<Slider>();
    // The slider is for display alone: it takes no input and has no transition to recolour it.
    slider->SetInteractable(false);
    slider->SetTransition(Selectable::Transition::None);
    slider->SetFillRect(fill->transformAs<RectTransform>());
    GameObject* count = GameObject::Create<RectTransform>("Count", bar);
    count->transformAs<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* text = count->AddComponent<Text>();
    text->SetFontSize(kCountSize);
    text->SetBold(true);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    text->SetColor(Color::White());
    text->SetRaycastTarget(false);
    auto* textShadow = count->AddComponent<Shadow>();
    textShadow->SetEffectColor({0, 0, 0, 0.6f});
    textShadow->SetEffectDistance({0, -2});

    // Sits over the top right corner: 56 + 24 = 80 against the button's half width of 70, and 76 +
    // 24 = 100 against its half height of 90, so it overhangs by 10 both ways.
    GameObject* notice = Element("Notice", root, {56, 76}, {48, 48});
    Picture(notice, "sprites/piggy_bank/notice.png", {96, 96});
    notice->SetActive(false);

    auto* view = root->AddComponent<PiggyBankButton>();
    // These references have to be set before the two calls below, since SetBarPct works through
    // _barSlider and ImmediateHide through _rectTransform.
    view->_rectTransform = rt;
    view->_button = button;
    view->_iconTransform = icon->transformAs<RectTransform>();
    view->_barSlider = slider;
    view->_barText = text;
    view->_notificationIcon = notice;
    // The new button starts empty and at its hidden position; a caller still has to fill in the
    // bank's data and show it.
    view->SetBarPct(0);
    view->ImmediateHide();
    return view;
}
