#pragma once
// Offers as banners: an embedded slot view with its buy button. A holder
// shows the banner offers of its placement while it is enabled: the single
// holder the best one, the scrolling holder up to five side by side in pages
// that snap, with a row of page marks.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "liveops/OfferData.h"

class OfferService;
class SlotView;

class OfferBanner : public eng::Component {
public:
    eng::Ref<SlotView> _slotView;
    // The offer with its banner look.
    void Init(std::shared_ptr<const TLOData> tloData);
};

class BaseOfferBannerHolder : public eng::Component {
public:
    std::string _placementName;
    // Shown only while the placement has banner offers; a child of the holder.
    eng::Ref<eng::GameObject> _parent;
    // Receives a single banner.
    eng::Ref<eng::GameObject> _content;

    const std::string& PlacementName() const { return _placementName; }
    bool HasOffersToDisplay() const;

    virtual void SetupBanners(const OfferList& offers) = 0;
    virtual void UpdateBanners(const OfferList& offers) = 0;
    virtual void Clean() = 0;

    // Builds a banner from the template under `parent`; none when it has no OfferBanner.
    static eng::GameObject* CreateBanner(const eng::Prefab& prefab, eng::GameObject* parent,
                                         const std::shared_ptr<const TLOData>& offer);

protected:
    void OnEnable() override;
    void OnDisable() override;

    eng::Ref<OfferService> offerService_;

private:
    void Setup(bool update);
    eng::Connection offersUpdated_;
};

class SingleOfferBannerHolder : public BaseOfferBannerHolder {
public:
    void SetupBanners(const OfferList& offers) override;
    void UpdateBanners(const OfferList& offers) override;
    void Clean() override;
    const OfferData* Shown() const { return offer_.get(); }
    eng::GameObject* Banner() const { return banner_.Get(); }

private:
    std::shared_ptr<OfferData> offer_;
    eng::Ref<eng::GameObject> banner_;
    unsigned request_ = 0;
};

// The page marks under a scrolling holder: one toggle a page.
class ScrollOfferBannerPagination : public eng::Component {
public:
    std::vector<eng::Ref<eng::Toggle>> _toggles;
    // Toggles 0 to count - 1 visible, the others hidden.
    void SetPages(int count);
    void Select(int index);
};

// Snaps the scroll view's content to whole pages once a drag ends, and
// reports the page that came into view.
class BannerScrollSnap : public eng::Component {
public:
    eng::Ref<eng::ScrollRect> _scroll;
    eng::Multicast<int> OnPageSelected;
    int PageCount() const;
    int CurrentPage() const { return page_; }
    void GoTo(int page);

protected:
    void LateUpdate() override;

private:
    int page_ = 0;
    bool wasDragging_ = false;
};

class ScrollOfferBannerHolder;

class ScrollOfferBannerPage {
public:
    ScrollOfferBannerPage(int index, ScrollOfferBannerHolder* holder) : index_(index), holder_(holder) {}
    void Setup(const std::shared_ptr<OfferData>& offer);
    void Clear();
    const OfferData* Offer() const { return offer_.get(); }
    eng::GameObject* Banner() const { return banner_.Get(); }

private:
    int index_;
    eng::Ref<ScrollOfferBannerHolder> holder_;
    std::shared_ptr<OfferData> offer_;
    eng::Ref<eng::GameObject> banner_;
    unsigned request_ = 0;
};

class ScrollOfferBannerHolder : public BaseOfferBannerHolder {
public:
    static constexpr int MaxPages = 5;

    eng::Ref<eng::GameObject> _layoutGroup;
    eng::Ref<eng::ScrollRect> _scroll;
    eng::Ref<BannerScrollSnap> _scrollSnap;
    eng::Ref<ScrollOfferBannerPagination> _pagination;  // may be none

    ScrollOfferBannerHolder();
    void SetupBanners(const OfferList& offers) override;
    void UpdateBanners(const OfferList& offers) override;
    void Clean() override;
    const ScrollOfferBannerPage& Page(int i) const { return *pages_[static_cast<size_t>(i)]; }
    void OnPageSelected(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::array<std::unique_ptr<ScrollOfferBannerPage>, MaxPages> pages_;
    eng::Connection pageSelected_;
};
