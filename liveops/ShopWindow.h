#pragma once
// The shop's scrolling window. Every time it opens, its content is built
// afresh from the store the game ships ("DefaultStore": one section per
// active page, with an optional header) and one section of the shop's
// offers, which comes first. The content stays behind a loading view until
// every section has reported once, then shows laid out.
//
// What is missing does not keep the shop shut: without "DefaultStore" the
// offers section shows alone; a slot whose id has no look takes its own look;
// a template that is not there is logged and skipped; and should a section
// never report, the content shows anyway after a short wait, with the
// missing sections named in the log.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "sdk/liveops/Client.h"

class OfferService;
class ShopSection;
class ShopSectionHeader;
class ShopWindow;

// The settings "ShopUISettings".
struct ShopUISettings {
    std::string ShopTitle;           // key
    std::string OffersSectionTitle;  // key
    std::string HeaderBackground, SectionBackground;
    void Read(eng::JsonReader& r) {
        r.Read("ShopTitle", ShopTitle);
        r.Read("OffersSectionTitle", OffersSectionTitle);
        r.Read("HeaderBackground", HeaderBackground);
        r.Read("SectionBackground", SectionBackground);
    }
    // None when the configuration has no such settings.
    static std::optional<ShopUISettings> Find();
};

// A section's slots in rows, each row as wide as fits and centred; the
// section is as tall as its rows.
class ShopSectionLayout : public eng::LayoutGroup {
public:
    float spacing = 24;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { Place(); }
    void SetLayoutVertical() override { Place(); }

private:
    struct Row {
        std::vector<eng::RectTransform*> children;
        float width = 0, height = 0;
    };
    std::vector<Row> Rows(float width) const;
    void Place();
};

class BaseShopSectionProvider {
public:
    virtual ~BaseShopSectionProvider() = default;
    virtual void Init() = 0;
    // Called by its section's destruction.
    virtual void Release() = 0;

    // Shows or hides the section and its header.
    void DisplayUI(bool show);
    // The template under the section and its component T; none once the section is gone.
    template <class T>
    T* AddElement(const eng::Prefab& prefab);

    // The window's report: the section has (re)built its slots.
    std::function<void()> OnSlotsRefreshed;
    eng::Ref<::ShopSection> shopSection;  // its section
    std::string Name;  // for the log

protected:
    void Report() {
        if (OnSlotsRefreshed) OnSlotsRefreshed();
    }
    void DestroyChildren();
    eng::Ref<ShopSectionHeader> _header;
    // Raised at every refresh: template answers of an older refresh build nothing.
    unsigned generation_ = 0;
};

class ShopSection : public eng::Component {
public:
    eng::Prefab _defaultSlotView;  // not used
    std::unique_ptr<BaseShopSectionProvider> _shopSectionProvider;

protected:
    void OnDestroy() override;
};

class ShopSectionHeader : public eng::Component {
public:
    eng::Ref<eng::Text> _headerTitle;
    std::vector<eng::Ref<eng::Image>> _headerBackgrounds;
    // Already localised.
    void Init(const std::string& title);
};

// A store page: its active slots, rebuilt when the page changes.
class ShopSectionProvider : public BaseShopSectionProvider {
public:
    ShopSectionProvider(std::shared_ptr<sdk::liveops::StorePage> page, ::ShopSection* section,
                        ShopSectionHeader* header, std::function<void()> onRefreshed);
    void Init() override { Refresh(); }
    void Release() override { _page.reset(); }
    // The page changed while the shop is open (dropped while a refresh runs).
    void OnPageUpdated();
    int CreatedSlots() const { return _createdSlots; }

private:
    void Refresh();
    void Preload(unsigned generation);
    void CreateSlots(unsigned generation);
    void SlotDone(unsigned generation);

    std::shared_ptr<sdk::liveops::StorePage> _page;
    int _createdSlots = 0;
    int _handledSlots = 0;
    bool _isRefreshing = false;
};

// The shop's offers, first in the window.
class OfferShopSectionProvider : public BaseShopSectionProvider {
public:
    OfferShopSectionProvider(::ShopSection* section, ShopSectionHeader* header, std::function<void()> onRefreshed);
    void Init() override;
    void Release() override { offersUpdated_.Disconnect(); }

private:
    void Refresh();
    void CreateSlots(unsigned generation);

    eng::Ref<OfferService> _offerService;
    eng::Connection offersUpdated_;
    bool _isRefreshing = false;
};

class ShopWindow : public eng::Component {
public:
    // How long the content may wait for its sections (seconds of real time).
    static constexpr float MaxLoadingSeconds = 3;

    eng::Ref<eng::Text> _header;
    eng::Ref<eng::Image> _headerBackground;
    eng::Ref<eng::GameObject> _content;
    eng::Ref<eng::CanvasGroup> _contentCanvasGroup;
    eng::Ref<eng::ScrollRect> _scroll;
    eng::Ref<eng::GameObject> _contentLoadingContainer;
    eng::Prefab _shopSectionHeader;
    eng::Prefab _shopSectionPrefab;

    // Shows (and rebuilds) or hides (and empties) the window.
    virtual void SetActive(bool active);
    void Refresh(const std::optional<sdk::liveops::GameStore>& store);

    bool IsContentShown() const { return contentShown_; }
    int RequiredRefreshCallbacks() const { return _requiredRefreshCallbacks; }
    std::vector<ShopSection*> Sections() const;

    void Subscribe() {}
    void Unsubscribe() {}

protected:
    void Update() override;

private:
    void OnSlotsRefreshed(BaseShopSectionProvider* provider);
    void HideContent();
    void ShowContent();
    void Relayout();
    ShopSectionHeader* AddHeader(const std::string& title);
    ShopSection* AddSection(const std::string& name);

    int32_t _requiredRefreshCallbacks = 0;
    bool relayoutPending_ = false;
    int relayoutWaitFrames_ = 0;
    bool contentShown_ = false;
    float loadingSeconds_ = 0;
    std::vector<std::string> waitingFor_;
    // Pages of the store being shown, kept for their sections.
    std::vector<std::shared_ptr<sdk::liveops::StorePage>> pages_;
};

template <class T>
T* BaseShopSectionProvider::AddElement(const eng::Prefab& prefab) {
    ::ShopSection* section = shopSection.Get();
    if (!section || !prefab.build) return nullptr;
    eng::GameObject* go = eng::Instantiate(prefab, &section->gameObject());
    return go ? go->GetComponent<T>() : nullptr;
}
