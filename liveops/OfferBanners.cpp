/*
 * Shows the banners of an offer placement, either a single one or pages of a scroll view. Enabling
 * a holder subscribes it to offer updates and runs SetupBanners, which orders the offers by
 * priority and asks the client for their templates; a banner is created only in the load callback.
 * Later updates go to UpdateBanners, which drops offers that are no longer active. A request
 * counter makes a callback that arrives after a clean-up or a newer request do nothing.
 * BannerScrollSnap settles the scroll on a page after a drag, and the page marks follow its event.
 */
#include "liveops/OfferBanners.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "liveops/BalancyService.h"
#include "liveops/LiveOpsSystem.h"
#include "liveops/OfferService.h"
#include "liveops/SlotView.h"

namespace {

// The banner template of a single-item offer; empty for another kind or no look.
std::string BannerAsset(const OfferData& offer) {
    auto* tlo = dynamic_cast<const TLOData*>(&offer);
    return tlo && tlo->OfferTLO.BannerUI ? tlo->OfferTLO.BannerUI->Asset : std::string();
}

} // namespace

void OfferBanner::Init(std::shared_ptr<const TLOData> tloData) {
    // The look is passed as a pointer into the offer's own data, or null when the offer has none.
    if (SlotView* view = _slotView.Get(); view && tloData)
        view->InitTLOView(tloData, tloData->OfferTLO.BannerUI ? &*tloData->OfferTLO.BannerUI : nullptr);
}

bool BaseOfferBannerHolder::HasOffersToDisplay() const {
    OfferService* offers = LiveOpsSystem::Find<OfferService>();
    return offers && !offers->GetBannerOffers(_placementName).empty();
}

// The first Setup picks offers afresh, while the ones run by the subscription only update what is
// already held.
void BaseOfferBannerHolder::OnEnable() {
    offerService_ = eng::Ref<OfferService>(LiveOpsSystem::Find<OfferService>());
    if (OfferService* offers = offerService_.Get())
        offersUpdated_ = offers->OnOffersUpdated.Add(this, [this] { Setup(true); });
    Setup(false);
}

// Clean also outdates template loads still under way, so none of them adds a banner to a disabled
// holder.
void BaseOfferBannerHolder::OnDisable() {
    offersUpdated_.Disconnect();
    Clean();
}

void BaseOfferBannerHolder::Setup(bool update) {
    OfferService* offers = offerService_.Get();
    const OfferList list = offers ? offers->GetBannerOffers(_placementName) : OfferList{};
    if (eng::GameObject* parent = _parent.Get()) parent->SetActive(!list.empty());
    // SetupBanners is therefore called with at least one offer, which the single holder relies on
    // when it takes the front of the list.
    if (list.empty()) return;
    if (update)
        UpdateBanners(list);
    else
        SetupBanners(list);
}

// Returns null when the template carries no OfferBanner; the instance is destroyed first, so a
// failed call leaves nothing under the parent.
eng::GameObject* BaseOfferBannerHolder::CreateBanner(const eng::Prefab& prefab, eng::GameObject* parent,
                                                     const std::shared_ptr<const TLOData>& offer) {
    eng::GameObject* go = eng::Instantiate(prefab, parent);
    OfferBanner* banner = go ? go->GetComponent<OfferBanner>() : nullptr;
    if (!banner) {
        if (go) eng::Destroy(go);
        eng::Log::Error("[OfferBanner] the template \"" + prefab.name + "\" has no banner view");
        return nullptr;
    }
    banner->Init(offer);
    return go;
}

void SingleOfferBannerHolder::SetupBanners(const OfferList& offers) {
    const OfferList ordered = OfferDataExtension::RandomizeOrderByPriority(offers);
    const std::shared_ptr<OfferData>& first = ordered.front();
    // The offer already held keeps its banner instead of being loaded and built again.
    if (OfferDataExtension::IsEqual(first.get(), offer_.get())) return;
    auto tlo = std::dynamic_pointer_cast<const TLOData>(first);
    if (!tlo) return;
    offer_ = first;
    if (eng::GameObject* b = banner_.Get()) eng::Destroy(b);
    banner_.Reset();
    const std::string asset = BannerAsset(*first);
    BalancyService* bridge = LiveOpsSystem::Find<BalancyService>();
    if (asset.empty() || !bridge) return;
    // The callback compares its copy of the number with the current one. If request 1 is loading
    // and Clean raises the counter to 2, the late template fails the test and is dropped.
    const unsigned request = ++request_;
    bridge->Client().LoadTemplate(asset, eng::Delegate<void(const eng::Prefab*)>(this, [this, request, tlo](const eng::Prefab* p) {
                                      if (request != request_ || !p) return;
                                      if (eng::GameObject* b = banner_.Get()) eng::Destroy(b);
                                      // Without a content object the banner goes directly under
                                      // the holder.
                                      eng::GameObject* content = _content ? _content.Get() : &gameObject();
                                      banner_ = eng::Ref<eng::GameObject>(CreateBanner(*p, content, tlo));
                                  }));
}

// The list is ignored: the held offer is checked against the service, and no other offer is chosen
// here.
void SingleOfferBannerHolder::UpdateBanners(const OfferList&) {
    OfferService* offers = offerService_.Get();
    if (!offer_ || (offers && !offers->IsOfferActive(*offer_))) Clean();
}

void SingleOfferBannerHolder::Clean() {
    ++request_;
    if (eng::GameObject* b = banner_.Get()) eng::Destroy(b);
    banner_.Reset();
    offer_.reset();
}

// A single page needs no marks, so the whole row is hidden below two. With five marks and a count
// of 3, the first three are shown.
void ScrollOfferBannerPagination::SetPages(int count) {
    gameObject().SetActive(count > 1);
    for (size_t i = 0; i < _toggles.size(); ++i)
        if (eng::Toggle* t = _toggles[i].Get()) t->gameObject().SetActive(static_cast<int>(i) < count);
}

void ScrollOfferBannerPagination::Select(int index) {
    // There may be fewer marks than pages; an index without a mark leaves the selection as it is.
    if (index < 0 || index >= static_cast<int>(_toggles.size())) return;
    if (eng::Toggle* t = _toggles[static_cast<size_t>(index)].Get()) t->SetIsOn(true);
}

// Counts the active children of the scroll content, so pages whose banner has not been created yet
// are not included.
int BannerScrollSnap::PageCount() const {
    eng::ScrollRect* scroll = _scroll.Get();
    eng::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return 0;
    int n = 0;
    for (int i = 0; i < content->gameObject().childCount(); ++i)
        if (content->gameObject().GetChild(i)->activeSelf()) ++n;
    return n;
}

void BannerScrollSnap::GoTo(int page) {
    eng::ScrollRect* scroll = _scroll.Get();
    const int n = PageCount();
    if (!scroll || n <= 0) return;
    page = std::clamp(page, 0, n - 1);
    // Leftover scroll speed would carry the content away from the position set next.
    scroll->StopMovement();
    // Pages are spread evenly over 0 to 1: page 2 of 5 sits at 2 / 4 = 0.5. A lone page takes 0,
    // which avoids dividing by zero.
    scroll->SetHorizontalNormalizedPosition(n > 1 ? static_cast<float>(page) / static_cast<float>(n - 1) : 0.f);
    // Snapping back to the same page moves the scroll but raises no event.
    if (page != page_) {
        page_ = page;
        OnPageSelected.Invoke(page);
    }
}

void BannerScrollSnap::LateUpdate() {
    eng::ScrollRect* scroll = _scroll.Get();
    if (!scroll) return;
    const bool dragging = scroll->isDragging();
    // Acts only in the frame where a drag ends. With 5 pages and a position of 0.6, 0.6 * 4 = 2.4
    // rounds to page 2, and GoTo settles the scroll at 0.5.
    if (wasDragging_ && !dragging) {
        const int n = PageCount();
        if (n > 1) GoTo(static_cast<int>(std::lround(scroll->horizontalNormalizedPosition() * static_cast<float>(n - 1))));
    }
    wasDragging_ = dragging;
}

void ScrollOfferBannerPage::Clear() {
    // Raising the counter makes a pending load callback return early, so a cleared page stays
    // empty.
    ++request_;
    if (eng::GameObject* b = banner_.Get()) eng::Destroy(b);
    banner_.Reset();
    offer_.reset();
}

// A null offer empties the page; the holder uses this for pages beyond the current count.
void ScrollOfferBannerPage::Setup(const std::shared_ptr<OfferData>& offer) {
    if (!offer) {
        Clear();
        return;
    }
    if (OfferDataExtension::IsEqual(offer.get(), offer_.get())) return;
    auto tlo = std::dynamic_pointer_cast<const TLOData>(offer);
    if (!tlo) return;
    offer_ = offer;
    if (eng::GameObject* b = banner_.Get()) eng::Destroy(b);
    banner_.Reset();
    const std::string asset = BannerAsset(*offer);
    BalancyService* bridge = LiveOpsSystem::Find<BalancyService>();
    ScrollOfferBannerHolder* holder = holder_.Get();
    if (asset.empty() || !bridge || !holder) return;
    const unsigned request = ++request_;
    const int index = index_;
    // The delegate is bound to the holder, which owns this page through a unique_ptr, so the page
    // lives as long as the holder does.
    bridge->Client().LoadTemplate(
        asset, eng::Delegate<void(const eng::Prefab*)>(holder, [this, holder, request, tlo, index](const eng::Prefab* p) {
            if (request != request_ || !p) return;
            eng::GameObject* group = holder->_layoutGroup.Get();
            if (!group) return;
            if (eng::GameObject* b = banner_.Get()) eng::Destroy(b);
            eng::GameObject* go = BaseOfferBannerHolder::CreateBanner(*p, group, tlo);
            banner_ = eng::Ref<eng::GameObject>(go);
            if (!go) return;
            auto* layout = group->GetComponent<eng::LayoutGroup>();
            auto* parentRt = group->parent() ? group->parent()->transformAs<eng::RectTransform>() : nullptr;
            // The banner is sized from the parent of the layout group, less the group's padding: a
            // 600 by 200 parent with 10 on the left and right gives 580 by 200.
            if (auto* rt = go->transformAs<eng::RectTransform>(); rt && parentRt) {
                const eng::Rect r = parentRt->rect();
                const eng::RectOffset pad = layout ? layout->padding() : eng::RectOffset{};
                rt->SetSizeDelta({r.width - static_cast<float>(pad.horizontal()), r.height - static_cast<float>(pad.vertical())});
            }
            // Templates can arrive in a different order from the pages, so the index is capped at
            // the last child: page 2 arriving first, as the only child, goes to 0.
            go->SetSiblingIndex(std::min(index, group->childCount() - 1));
        }));
}

ScrollOfferBannerHolder::ScrollOfferBannerHolder() {
    for (int i = 0; i < MaxPages; ++i) pages_[static_cast<size_t>(i)] = std::make_unique<ScrollOfferBannerPage>(i, this);
}

void ScrollOfferBannerHolder::OnEnable() {
    // The base call fills the pages first; the scroll is then put back to its start.
    BaseOfferBannerHolder::OnEnable();
    if (eng::ScrollRect* scroll = _scroll.Get()) scroll->SetHorizontalNormalizedPosition(0);
    if (BannerScrollSnap* snap = _scrollSnap.Get())
        pageSelected_ = snap->OnPageSelected.Add(this, [this](int i) { OnPageSelected(i); });
}

void ScrollOfferBannerHolder::OnDisable() {
    BaseOfferBannerHolder::OnDisable();
    pageSelected_.Disconnect();
}

void ScrollOfferBannerHolder::SetupBanners(const OfferList& offers) {
    const OfferList ordered = OfferDataExtension::RandomizeOrderByPriority(offers);
    const int count = std::min(static_cast<int>(ordered.size()), MaxPages);
    // With fewer than two pages there is nothing to scroll to, so the elastic pull is switched
    // off.
    if (eng::ScrollRect* scroll = _scroll.Get())
        scroll->SetMovementType(count < 2 ? eng::ScrollRect::MovementType::Clamped : eng::ScrollRect::MovementType::Elastic);
    // Pages past the count get null and so lose the banner of an earlier setup.
    for (int i = 0; i < MaxPages; ++i) pages_[static_cast<size_t>(i)]->Setup(i < count ? ordered[static_cast<size_t>(i)] : nullptr);
    if (ScrollOfferBannerPagination* p = _pagination.Get()) {
        p->SetPages(count);
        p->Select(0);
    }
}

// Remaining offers stay in their own page objects. If the second of three ends, its page is
// cleared, two are held and two marks remain.
void ScrollOfferBannerHolder::UpdateBanners(const OfferList&) {
    OfferService* offers = offerService_.Get();
    int held = 0;
    for (auto& page : pages_) {
        if (!page->Offer() || (offers && !offers->IsOfferActive(*page->Offer())))
            page->Clear();
        else
            ++held;
    }
    if (ScrollOfferBannerPagination* p = _pagination.Get()) p->SetPages(held);
}

void ScrollOfferBannerHolder::Clean() {
    for (auto& page : pages_) page->Clear();
}

// Moves the mark along with the page the scroll has settled on.
void ScrollOfferBannerHolder::OnPageSelected(int index) {
    if (ScrollOfferBannerPagination* p = _pagination.Get()) p->Select(index);
}
