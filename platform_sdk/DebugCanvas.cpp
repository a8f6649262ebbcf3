/*
 * Builds a canvas in code with one layer per kind of ad and a payment dialog on top, and answers
 * simulated payments and shares through the callbacks it is given. Build returns the live instance
 * or makes one and fills in its references. With the debug tools compiled in, it also stores the
 * ad templates that the Create methods later instantiate into those layers. CustomAdPlaceholder
 * works apart from the canvas: it turns its own rectangle into a screen position and asks IAA to
 * show or hide the custom ad its index selects.
 */
#include "platform_sdk/DebugCanvas.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"
#include "platform_sdk/LayerWidgets.h"
#include "platform_sdk/UtilExtensions.h"
#if CASETOWN_DEBUG_TOOLS
#include "platform_sdk/debug/AdDebugDisplays.h"
#endif

using namespace eng;

namespace Brelith {

namespace {

constexpr int kSortingOrder = 990;

GameObject* Layer(const char* name, GameObject* canvas) { return LayerWidgets::Stretched(name, canvas); }

void BuildPaymentDialog(GameObject& root, MidasPaymentDebugDisplay* display) {
    using namespace LayerWidgets;
    Dim(&root);
    GameObject* panel = ShadowedPanel("Panel", &root, {0, 0}, {860, 640}, kPaper);
    Label(TopCentre("Title", panel, 50, {760, 90}), "模拟支付", kTitleSize, kInk, true);
    Label(TopCentre("Body", panel, 170, {740, 160}), "调试用的支付窗口，不会产生真实扣款。", kBodySize, kInkSoft);
    Button* pay = FlatButton(panel, "PayButton", "确认支付", {-190, -200}, {340, 130}, kEnergy, kEnergyDark, kInk);
    // Both buttons go through the display, which hides the dialog and runs the matching callback,
    // so nothing here has to know about the payment's outcome.
    pay->onClick += Delegate<void()>::Method(display, &MidasPaymentDebugDisplay::CompletePayment);
    Button* cancel = FlatButton(panel, "CancelButton", "取消", {190, -200}, {340, 130}, kPanelLight, kPanel, kLight);
    cancel->onClick += Delegate<void()>::Method(display, &MidasPaymentDebugDisplay::CancelPayment);
}

} // namespace

// ---- payment dialog ----

void MidasPaymentDebugDisplay::Show(Delegate<void()> success, Delegate<void()> fail) {
    // The pair is replaced as a whole. Calling Show again while the dialog is open drops the
    // earlier callbacks without running them.
    onSuccess = std::move(success);
    onFail = std::move(fail);
    gameObject().SetActive(true);
}

void MidasPaymentDebugDisplay::CompletePayment() {
    // Hidden first, so code in the callback already finds the dialog closed.
    gameObject().SetActive(false);
    // The callback is taken out of the member before it runs, so a second press finds it empty and
    // one payment is not reported twice.
    if (auto cb = std::exchange(onSuccess, {})) cb.Run();
    onFail = {};
}

// The counterpart of CompletePayment: the fail callback runs, at most once, and the success
// callback is dropped.
void MidasPaymentDebugDisplay::CancelPayment() {
    gameObject().SetActive(false);
    if (auto cb = std::exchange(onFail, {})) cb.Run();
    onSuccess = {};
}

// ---- canvas ----

void DebugCanvas::Awake() {
    // The first canvas to wake claims the instance and survives scene loads. A later one is not
    // destroyed; it merely leaves the claim alone.
    if (!instance_) {
        instance_ = Ref<DebugCanvas>(this);
        DontDestroyOnLoad(&gameObject());
        DevLog::Log(std::string(Tag) + " initialized.");
    } else {
        DevLog::Log(std::string(Tag) + " doing nothing because another instance already exist.");
    }
    // Done for a second canvas as well, so its dialog does not stay open either. It takes effect
    // only if the dialog reference is set by the time this runs.
    if (MidasPaymentDebugDisplay* dialog = midasPaymentDebugDisplay.Get()) dialog->gameObject().SetActive(false);
}

void DebugCanvas::ShowMidasPayment(Delegate<void()> onSuccess, Delegate<void()> onFail) {
    if (MidasPaymentDebugDisplay* dialog = midasPaymentDebugDisplay.Get())
        dialog->Show(std::move(onSuccess), std::move(onFail));
}

// A simulated share succeeds at once, inside the call and without any dialog, so callers must be
// ready for the callback before this returns.
void DebugCanvas::ShowShare(Delegate<void()> onSuccess, Delegate<void()> /*onFail*/) {
    if (onSuccess) onSuccess.Run();
}

DebugCanvas* DebugCanvas::Build() {
    if (DebugCanvas* existing = Instance()) return existing;
    Engine::BuildScope scope(Engine::Current());
    auto* go = GameObject::Create<RectTransform>("DebugCanvas");
    go->AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
    go->AddComponent<CanvasScaler>();
    go->AddComponent<GraphicRaycaster>();
    auto* canvas = go->AddComponent<DebugCanvas>();
    // Sibling order is drawing order: a video covers everything else.
    canvas->bannerAdLayer = Ref<RectTransform>(Layer("BannerAdLayer", go)->transformAs<RectTransform>());
    canvas->customAdLayer = Ref<RectTransform>(Layer("CustomAdLayer", go)->transformAs<RectTransform>());
    canvas->interstitialAdLayer = Ref<RectTransform>(Layer("InterstitialAdLayer", go)->transformAs<RectTransform>());
    canvas->rewardedVideoAdLayer =
        Ref<RectTransform>(Layer("RewardedVideoAdLayer", go)->transformAs<RectTransform>());
    // As the last child, the dialog is drawn over the ad layers, including the one for videos.
    GameObject* dialogGo = LayerWidgets::Stretched("MidasPaymentDebugDisplay", go);
    // The component has to exist before the dialog's contents are built, because the buttons bind
    // to its methods.
    auto* dialog = dialogGo->AddComponent<MidasPaymentDebugDisplay>();
    BuildPaymentDialog(*dialogGo, dialog);
    canvas->midasPaymentDebugDisplay = Ref<MidasPaymentDebugDisplay>(dialog);
#if CASETOWN_DEBUG_TOOLS
    canvas->rewardedVideoAdPrefab = AdDebugDisplays::RewardedVideoAdTemplate();
    canvas->interstitialAdPrefab = AdDebugDisplays::InterstitialAdTemplate();
    canvas->bannerAdPrefab = AdDebugDisplays::BannerAdTemplate();
    canvas->customAdPrefab = AdDebugDisplays::CustomAdTemplate();
#endif
    return canvas;
}

// ---- utilities ----

namespace DebugCanvasUtils {

// A rectangle that carries a Canvas itself is its own container; the parents are searched only
// when it has none.
Canvas* GetContainingCanvas(const RectTransform& rect) {
    if (auto* c = rect.GetComponent<Canvas>()) return c;
    return rect.GetComponentInParent<Canvas>(true);
}

// Sizes are in the units of IAA::ScreenWidth(), not canvas units. Multiple with 5 columns and 2
// rows gives 5 * 72 = 360 by 2 * 82 + 28 = 192; Matrix with 2 rows is as wide as the screen and 2
// * 84 + 69 = 237 high.
Vec2 GetCustomAdSize(const CustomAdIdConfig& config) {
    switch (config.type) {
    case CustomAdType::Single: return {68, 106};
    case CustomAdType::Multiple:
        return {static_cast<float>(config.columns) * 72, static_cast<float>(config.rows) * 82 + 28};
    case CustomAdType::Matrix:
        return {static_cast<float>(IAA::ScreenWidth()), static_cast<float>(config.rows) * 84 + 69};
    }
    // Reached only for a type value outside the three cases.
    return {0, 0};
}

// Returns false and leaves point untouched when the rectangle is not inside a canvas.
bool GetScreenPos(const RectTransform& rect, Vec2& point) {
    if (!GetContainingCanvas(rect)) return false;
    Vec3 p = RectTransformUtility::WorldToScreenPoint(rect, rect.position());
    point = {p.x, p.y};
    return true;
}

} // namespace DebugCanvasUtils

// ---- placeholder ----

void CustomAdPlaceholder::Awake() {
    // References that are already set are kept; only missing ones are looked up on this object.
    if (!rt) rt = Ref<RectTransform>(gameObject().transformAs<RectTransform>());
    if (!image) image = Ref<Image>(GetComponent<Image>());
    // Only the image is turned off. The object stays active, so its rectangle can still be
    // measured for the ad's position.
    if (Image* img = image.Get()) img->SetEnabled(false);
}

const CustomAdIdConfig* CustomAdPlaceholder::GetConfig() const {
    const auto& list = RemoteConfig::Instance().adIdConfig.customAdIds;
    // An index outside the list, negative ones included, gives null, and Show and Hide then do
    // nothing. Otherwise the result points into RemoteConfig's own list, so use it at once and do
    // not keep it across a change to that list.
    if (configIdx < 0 || configIdx >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(configIdx)];
}

bool CustomAdPlaceholder::GetTopLeftCorner(Vec2& point) {
    RectTransform* r = rt.Get();
    if (!r) return false;
    // The canvas is searched for on first use and kept; the search runs again only when the
    // reference reads null.
    if (!canvas) {
        Canvas* c = DebugCanvasUtils::GetContainingCanvas(*r);
        if (!c) {
            DevLog::Warn(std::string(Tag) + " CustomAdPlaceHolder must be placed inside an canvas.");
            return false;
        }
        canvas = Ref<Canvas>(c);
        canvasRt = Ref<RectTransform>(c->gameObject().transformAs<RectTransform>());
    }
    if (canvas->renderMode() == RenderMode::WorldSpace) return false;
    // Index 1 is taken as the top-left corner of the rectangle.
    const Vec3 corner = r->GetWorldCorners()[1];
    const Vec3 p = RectTransformUtility::WorldToScreenPoint(*r, corner);
    point = {p.x, p.y};
    return true;
}

void CustomAdPlaceholder::Show() {
    const CustomAdIdConfig* config = GetConfig();
    Vec2 corner;
    // The config is checked first, so a bad index skips the canvas search and its warning.
    if (!config || !GetTopLeftCorner(corner)) return;
    IAA::ShowCustomAd(config->label, corner.x, corner.y);
}

// Needs only the label and no position, so an ad can be hidden even when the placeholder has no
// usable canvas.
void CustomAdPlaceholder::Hide() {
    if (const CustomAdIdConfig* config = GetConfig()) IAA::HideCustomAd(config->label);
}

void CustomAdPlaceholder::Test() {
    Vec2 corner;
    if (GetTopLeftCorner(corner))
        DevLog::Log(std::string(Tag) + " Top left Corner: (" + ToText(corner.x) + ", " + ToText(corner.y) + ")");
}

#if CASETOWN_DEBUG_TOOLS

RewardedVideoAdDebugDisplay* DebugCanvas::CreateRewardedVideoAd() {
    RectTransform* layer = rewardedVideoAdLayer.Get();
    // Null when the layer is gone or the template has no build function, so callers must check the
    // result.
    if (!layer || !rewardedVideoAdPrefab.build) return nullptr;
    GameObject* go = Instantiate(rewardedVideoAdPrefab, &layer->gameObject());
    // Handed back inactive; whoever asked for the ad has to activate it.
    go->SetActive(false);
    return go->GetComponent<RewardedVideoAdDebugDisplay>();
}

InterstitialAdDebugDisplay* DebugCanvas::CreateInterstitialAd() {
    RectTransform* layer = interstitialAdLayer.Get();
    if (!layer || !interstitialAdPrefab.build) return nullptr;
    GameObject* go = Instantiate(interstitialAdPrefab, &layer->gameObject());
    go->SetActive(false);
    return go->GetComponent<InterstitialAdDebugDisplay>();
}

BannerAdDebugDisplay* DebugCanvas::CreateBannerAd(IAA::BannerAdSize bannerAdSize) {
    RectTransform* layer = bannerAdLayer.Get();
    if (!layer || !bannerAdPrefab.build) return nullptr;
    GameObject* go = Instantiate(bannerAdPrefab, &layer->gameObject());
    auto* banner = go->GetComponent<BannerAdDebugDisplay>();
    if (!banner) return nullptr;
    const int sw = IAA::ScreenWidth();
    // The small banner is 300 wide and centred: a screen width of 320 puts its left edge at 10,
    // and 375 at 37 because the division drops the half. The other sizes span the full width.
    // Unlike the other ads, a banner is not deactivated here.
    if (bannerAdSize == IAA::BannerAdSize::MinSizeBanner)
        banner->SetStyle((sw - 300) / 2, 0, 300, 100);
    else
        banner->SetStyle(0, 0, sw, 130);
    return banner;
}

CustomAdDebugDisplay* DebugCanvas::CreateCustomAd(const std::string& label, float x, float y, float width,
                                                  float height) {
    RectTransform* layer = customAdLayer.Get();
    if (!layer || !customAdPrefab.build) return nullptr;
    GameObject* go = Instantiate(customAdPrefab, &layer->gameObject(), "CustomAd-" + label);
    auto* display = go->GetComponent<CustomAdDebugDisplay>();
    if (!display) return nullptr;
    auto* own = gameObject().transformAs<RectTransform>();
    // Position and size arrive in different units, hence two factors: x and y are screen pixels,
    // width and height are IAA units. With a canvas 1080 wide, a screen of 1440 pixels and an IAA
    // width of 360, toCanvas is 0.75 and points is 3, so x = 400 becomes 300 and a width of 68
    // becomes 204.
    const float W = own ? own->rect().width : static_cast<float>(Screen::width());
    const float toCanvas = Screen::width() > 0 ? W / static_cast<float>(Screen::width()) : 1;
    const float points = W / static_cast<float>(IAA::ScreenWidth());
    display->SetPositionAndSize(x * toCanvas, y * toCanvas, width * points, height * points);
    bool matrix = false;
    // The type is looked up by label in the remote config. A label that is not listed leaves
    // matrix false and gets no close button; with duplicates the last entry decides.
    for (const auto& c : RemoteConfig::Instance().adIdConfig.customAdIds)
        if (c.label == label) matrix = c.type == CustomAdType::Matrix;
    if (matrix)
        display->ShowCloseButton();
    else
        display->HideCloseButton();
    go->SetActive(false);
    customAdMap.try_emplace(label, Ref<CustomAdDebugDisplay>(display));
    return display;
}

// Null both for a label that was never created and for one whose display has since been destroyed,
// since the map holds references and does not own the displays.
CustomAdDebugDisplay* DebugCanvas::FindCustomAd(const std::string& label) const {
    auto it = customAdMap.find(label);
    return it == customAdMap.end() ? nullptr : it->second.Get();
}

#endif

} // namespace Brelith
