/*
 * Keeps a list of screen areas and moves their bottom edges to the banner's height when it shows
 * and back to 0 when it hides. Initialize subscribes to the banner manager's show-flag callback,
 * and each call of that handler starts a new joined animation over the areas still alive. Adding
 * areas can start the same animation, so newcomers take up the current state. Areas and banner
 * manager are held as references that may go empty, so they are looked up again at each use.
 */
#include "services/BannerRectHandler.h"

#include <algorithm>

#include "core/TransformExtension.h"
#include "services/BannerAdManager.h"
#include "services/ManagerLinks.h"

void BannerRectHandler::Initialize() {
    ManagerLinks::GameManager* gameManager = ManagerLinks::GetGameManager();
    BannerAdManager* banner = gameManager ? gameManager->GetBannerAdManager() : nullptr;
    // Subscribes only when the manager differs from the one followed, so a second Initialize
    // doesn't register the handler twice. The old manager is unsubscribed first.
    if (banner && banner != _bannerAdManager.Get()) {
        if (BannerAdManager* old = _bannerAdManager.Get())
            old->IsShowChangedCallback -= eng::Delegate<void(bool)>::Method(this, &BannerRectHandler::OnBannerAdManagerIsShowChanged);
        banner->IsShowChangedCallback +=
            eng::Delegate<void(bool)>::Method(this, &BannerRectHandler::OnBannerAdManagerIsShowChanged);
        _bannerAdManager = banner;
    }
    AnimateBannerRects();
}

eng::Sequence BannerRectHandler::AnimateBannerRects() {
    BannerAdManager* banner = _bannerAdManager.Get();
    return AnimateBannerRects(banner && banner->IsShow());
}

eng::Sequence BannerRectHandler::AnimateBannerRects(bool isShow) {
    const float bottom = isShow ? GetBannerCanvasHeight() : 0;
    eng::Sequence sequence = eng::Sequence::Create(this);
    // A flag rather than an index marks the first area, because empty references are skipped and
    // the first live one may come later in the list. It is appended and the others join it, so
    // three areas at 0.2 s take 0.2 s together, not 0.6 s.
    bool first = true;
    for (const eng::Ref<eng::RectTransform>& ref : _rectTransforms) {
        eng::RectTransform* rect = ref.Get();
        if (!rect) continue;
        eng::Sequence move = TransformExtension::AnimateBottomBoundary(*rect, bottom, _animDuration);
        if (first) {
            sequence.Append(move);
            first = false;
        } else {
            sequence.Join(move);
        }
    }
    return sequence;
}

void BannerRectHandler::OnBannerAdManagerIsShowChanged(bool value) { AnimateBannerRects(value); }

float BannerRectHandler::GetBannerCanvasHeight() const {
    BannerAdManager* banner = _bannerAdManager.Get();
    return banner ? banner->GetBannerCanvasHeight() : 0;
}

bool BannerRectHandler::Contains(const eng::RectTransform* rect) const {
    return std::any_of(_rectTransforms.begin(), _rectTransforms.end(),
                       [rect](const eng::Ref<eng::RectTransform>& r) { return r.Get() == rect; });
}

void BannerRectHandler::AddSafeAreaRects(const std::vector<eng::RectTransform*>& rects) {
    for (eng::RectTransform* rect : rects) AddSafeAreaRect(rect, false);
    AnimateBannerRects();
}

void BannerRectHandler::AddSafeAreaRect(eng::RectTransform* rect, bool isUpdateRects) {
    // Null and already listed areas are ignored, so no area gets two moves in one sequence.
    if (rect && !Contains(rect)) _rectTransforms.emplace_back(rect);
    if (isUpdateRects) AnimateBannerRects();
}

void BannerRectHandler::RemoveSafeAreaRects(const std::vector<eng::RectTransform*>& rects) {
    for (eng::RectTransform* rect : rects) RemoveSafeAreaRect(rect);
}

void BannerRectHandler::RemoveSafeAreaRect(eng::RectTransform* rect) {
    // Also drops references whose area is gone, which keeps the list from growing with dead
    // entries.
    std::erase_if(_rectTransforms, [rect](const eng::Ref<eng::RectTransform>& r) { return r.Get() == rect || !r; });
}

void BannerRectHandler::OnDestroy() {
    if (BannerAdManager* banner = _bannerAdManager.Get())
        banner->IsShowChangedCallback -= eng::Delegate<void(bool)>::Method(this, &BannerRectHandler::OnBannerAdManagerIsShowChanged);
}
