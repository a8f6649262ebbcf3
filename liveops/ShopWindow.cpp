/*
 * Builds the shop's content from the active store pages and the current offers, and shows it once
 * the sections have reported. ShopWindow::SetActive leads to Refresh, which creates the sections
 * and gives each a provider; the provider loads slot templates, adds the views and reports back
 * through OnSlotsRefreshed. The window counts these reports, and Update then lays out and reveals
 * the content, or does so after a time limit. Providers number their refreshes, so answers to an
 * earlier refresh are ignored. ShopSectionLayout arranges the slots in centred rows.
 */
#include "liveops/ShopWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "liveops/BalancyService.h"
#include "liveops/LiveOpsSystem.h"
#include "liveops/OfferService.h"
#include "liveops/SlotParts.h"
#include "liveops/SlotView.h"

namespace {

BalancyService* Bridge() { return LiveOpsSystem::Find<BalancyService>(); }

// Destroys every child of the object, last first.
void RemoveChildren(eng::GameObject* container) {
    if (!container) return;
    for (int i = container->childCount() - 1; i >= 0; --i)
        if (eng::GameObject* child = container->GetChild(i)) eng::Destroy(child);
}

} // namespace

// Reads the catalogue at every call, so a caller gets the settings as they are now; nullopt means
// no bridge or no such entry.
std::optional<ShopUISettings> ShopUISettings::Find() {
    BalancyService* bridge = Bridge();
    const eng::Json* json = bridge ? bridge->Client().GetCatalogue().FindSettings("ShopUISettings") : nullptr;
    if (!json) return std::nullopt;
    ShopUISettings s;
    eng::JsonReader r(*json, "liveops settings ShopUISettings");
    s.Read(r);
    return s;
}

// ---- layout ----

std::vector<ShopSectionLayout::Row> ShopSectionLayout::Rows(float width) const {
    // Rows are filled in child order, using each child's own size. With an inner width of 1000,
    // spacing 20 and four children 300 wide, three make a row of 940; the fourth would need 1260
    // and starts the next row. A child wider than the inner width still gets a row.
    std::vector<Row> rows;
    const float inner = width - padding().horizontal();
    for (eng::RectTransform* child : rectChildren_) {
        const eng::Vec2 size = child->sizeDelta();
        if (rows.empty() || (rows.back().width + spacing + size.x > inner && !rows.back().children.empty()))
            rows.push_back({});
        Row& row = rows.back();
        row.width += (row.children.empty() ? 0 : spacing) + size.x;
        row.height = std::max(row.height, size.y);
        row.children.push_back(child);
    }
    return rows;
}

void ShopSectionLayout::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    SetLayoutInputForAxis(0, 0, 1, eng::Axis::Horizontal);
}

void ShopSectionLayout::CalculateLayoutInputVertical() {
    auto* rt = gameObject().transformAs<eng::RectTransform>();
    float height = static_cast<float>(padding().vertical());
    // The height depends on how the children wrap, so the rect must already have its final width
    // here. Rows 200, 200 and 100 high with spacing 20 give 540 plus the padding.
    const auto rows = Rows(rt ? rt->rect().width : 0);
    for (size_t i = 0; i < rows.size(); ++i) height += rows[i].height + (i ? spacing : 0);
    SetLayoutInputForAxis(height, height, 0, eng::Axis::Vertical);
}

void ShopSectionLayout::Place() {
    auto* rt = gameObject().transformAs<eng::RectTransform>();
    if (!rt) return;
    const float width = rt->rect().width;
    float y = static_cast<float>(padding().top);
    for (const Row& row : Rows(width)) {
        // Each row is centred on its own: 940 in an inner width of 1000 starts 30 past the left
        // padding.
        float x = padding().left + (width - padding().horizontal() - row.width) / 2;
        for (eng::RectTransform* child : row.children) {
            const eng::Vec2 size = child->sizeDelta();
            SetChildAlongAxis(*child, eng::Axis::Horizontal, x, size.x);
            SetChildAlongAxis(*child, eng::Axis::Vertical, y + (row.height - size.y) / 2, size.y);
            x += size.x + spacing;
        }
        y += row.height + spacing;
    }
}

// ---- sections ----

void BaseShopSectionProvider::DisplayUI(bool show) {
    // Section and header are separate objects under the content, so both are switched; a section
    // may have no header.
    if (::ShopSection* section = shopSection.Get()) section->gameObject().SetActive(show);
    if (ShopSectionHeader* header = _header.Get()) header->gameObject().SetActive(show);
}

void BaseShopSectionProvider::DestroyChildren() {
    if (::ShopSection* section = shopSection.Get()) RemoveChildren(&section->gameObject());
}

void ShopSection::OnDestroy() {
    if (_shopSectionProvider) _shopSectionProvider->Release();
}

void ShopSectionHeader::Init(const std::string& title) {
    if (eng::Text* t = _headerTitle.Get()) t->SetText(title);
    const std::optional<ShopUISettings> settings = ShopUISettings::Find();
    if (!settings || settings->SectionBackground.empty()) return;
    for (const auto& image : _headerBackgrounds) LiveOpsViews::LoadSprite(settings->SectionBackground, image.Get());
}

ShopSectionProvider::ShopSectionProvider(std::shared_ptr<sdk::liveops::StorePage> page, ::ShopSection* section,
                                         ShopSectionHeader* header, std::function<void()> onRefreshed)
    : _page(std::move(page)) {
    shopSection = eng::Ref<::ShopSection>(section);
    _header = eng::Ref<ShopSectionHeader>(header);
    OnSlotsRefreshed = std::move(onRefreshed);
    Name = "page " + (_page ? _page->id : std::string("?"));
}

void ShopSectionProvider::OnPageUpdated() {
    if (!_isRefreshing) Refresh();
}

void ShopSectionProvider::Refresh() {
    // The callbacks below carry this number and stop when it no longer matches, so slots of an
    // earlier refresh are not added to the new content.
    const unsigned generation = ++generation_;
    if (!_page || _page->ActiveSlots().empty()) {
        DisplayUI(false);
        // An empty page still reports, because the window waits for one report from each section
        // it created.
        Report();
        _isRefreshing = false;
        return;
    }
    _isRefreshing = true;
    DestroyChildren();
    Preload(generation);
}

void ShopSectionProvider::Preload(unsigned generation) {
    BalancyService* bridge = Bridge();
    const auto slots = _page->ActiveSlots();
    // Starts at the full slot count, before any load, so an answer that comes at once cannot bring
    // it to zero early. With three slots, one of them without an asset, the skipped slot takes one
    // off and the two loads take off the rest.
    auto pending = std::make_shared<size_t>(slots.size());
    auto done = [this, generation, pending] {
        if (generation == generation_ && --*pending == 0) CreateSlots(generation);
    };
    ::ShopSection* owner = shopSection.Get();
    for (const sdk::liveops::StoreSlot* slot : slots) {
        const sdk::liveops::Model* look =
            bridge && !slot->slotUI.empty() ? bridge->Client().GetCatalogue().FindModel(slot->slotUI, "ShopSlotUI") : nullptr;
        std::string asset;
        if (look && look->record.is_object() && look->record.contains("Asset") && look->record["Asset"].is_string())
            asset = look->record["Asset"].get<std::string>();
        if (asset.empty() || !bridge || !owner) {
            done();
            continue;
        }
        // The prefab itself is ignored here, and a failed load counts as done; CreateSlots asks
        // for the template again and logs a missing one.
        bridge->Client().LoadTemplate(asset, eng::Delegate<void(const eng::Prefab*)>(owner, [done](const eng::Prefab*) {
                                          done();
                                      }));
    }
}

void ShopSectionProvider::CreateSlots(unsigned generation) {
    if (!_page) return;
    _createdSlots = 0;
    _handledSlots = 0;
    BalancyService* bridge = Bridge();
    ::ShopSection* owner = shopSection.Get();
    const auto slots = _page->ActiveSlots();
    for (const sdk::liveops::StoreSlot* slot : slots) {
        // The look found by the slot's id comes first, the model named by slotUI second; with
        // neither, the slot is counted as handled but not shown.
        std::optional<ShopSlotUI> look = SlotView::GetSlotUI(slot->id);
        if (!look && bridge && !slot->slotUI.empty()) {
            // A slot id the shop has no look for shows with its own look.
            if (const sdk::liveops::Model* own = bridge->Client().GetCatalogue().FindModel(slot->slotUI, "ShopSlotUI")) {
                ShopSlotUI ui;
                eng::JsonReader r(own->record, "liveops model " + own->id);
                ui.Read(r);
                ui.id = own->id;
                look = ui;
            }
            eng::Log::Warning("[ShopWindow] slot " + slot->id + " has no look of its own id; " +
                              (look ? "its look " + slot->slotUI + " is used" : std::string("it is not shown")));
        }
        if (!look || look->Asset.empty() || !bridge || !owner) {
            if (!look) eng::Log::Error("[ShopWindow] slot " + slot->id + ": no look, not shown");
            SlotDone(generation);
            continue;
        }
        // The callback can run after this loop, so it holds its own copy and not the pointer into
        // the page.
        const sdk::liveops::StoreSlot copy = *slot;
        const std::string asset = look->Asset;
        bridge->Client().LoadTemplate(
            asset, eng::Delegate<void(const eng::Prefab*)>(owner, [this, generation, copy, asset](const eng::Prefab* prefab) {
                if (generation != generation_) return;
                if (!prefab) eng::Log::Error("[ShopWindow] slot template \"" + asset + "\" not found; slot " + copy.id + " not shown");
                if (SlotView* view = prefab ? AddElement<SlotView>(*prefab) : nullptr) {
                    view->gameObject().SetName("Slot_" + copy.id);
                    view->InitShopSlot(copy);
                    ++_createdSlots;
                }
                // Runs for a missing template or view as well; a slot left uncounted would keep
                // the refresh open.
                SlotDone(generation);
            }));
    }
}

void ShopSectionProvider::SlotDone(unsigned generation) {
    if (generation != generation_ || !_page) return;
    // Failures count as handled, but only views count as created. With four active slots, one
    // without a look and one without a template, the fourth call ends the refresh with two created
    // and the section is shown; with none created it is hidden.
    if (++_handledSlots < static_cast<int>(_page->ActiveSlots().size())) return;
    _isRefreshing = false;
    // The window lays out from Update and not from the report, so the DisplayUI call below still
    // takes effect first.
    Report();
    DisplayUI(_createdSlots > 0);
}

OfferShopSectionProvider::OfferShopSectionProvider(::ShopSection* section, ShopSectionHeader* header,
                                                   std::function<void()> onRefreshed) {
    shopSection = eng::Ref<::ShopSection>(section);
    _header = eng::Ref<ShopSectionHeader>(header);
    OnSlotsRefreshed = std::move(onRefreshed);
    _offerService = eng::Ref<OfferService>(LiveOpsSystem::Find<OfferService>());
    Name = "offers";
}

void OfferShopSectionProvider::Init() {
    ::ShopSection* owner = shopSection.Get();
    if (OfferService* offers = _offerService.Get(); offers && owner)
        offersUpdated_ = offers->OnOffersUpdated.Add(owner, [this] {
            if (!_isRefreshing) Refresh();
        });
    Refresh();
}

void OfferShopSectionProvider::Refresh() {
    const unsigned generation = ++generation_;
    DestroyChildren();
    OfferService* offers = _offerService.Get();
    if (!offers || offers->ShopSlotOffers().empty()) {
        DisplayUI(false);
        Report();
        _isRefreshing = false;
        return;
    }
    DisplayUI(true);
    _isRefreshing = true;
    // Templates answer in order on the main thread; loading each once builds it.
    CreateSlots(generation);
}

void OfferShopSectionProvider::CreateSlots(unsigned generation) {
    // The list is copied once and its size fixed as the target, so a change in the service while
    // templates load does not alter how many answers end this refresh.
    const OfferList offers = _offerService ? _offerService->ShopSlotOffers() : OfferList{};
    auto created = std::make_shared<size_t>(0);
    const size_t target = offers.size();
    auto count = [this, generation, created, target] {
        if (generation != generation_) return;
        if (++*created == target) {
            _isRefreshing = false;
            Report();
        }
    };
    BalancyService* bridge = Bridge();
    ::ShopSection* owner = shopSection.Get();
    for (const std::shared_ptr<OfferData>& offer : offers) {
        const std::optional<std::string> asset = offer->GetShopSlotAssetName();
        if (!asset || asset->empty() || !bridge || !owner) {
            count();
            continue;
        }
        // The callback shares ownership of the offer, which keeps it alive until the template
        // answers.
        bridge->Client().LoadTemplate(
            *asset, eng::Delegate<void(const eng::Prefab*)>(owner, [this, generation, offer, count, asset](const eng::Prefab* prefab) {
                if (generation != generation_) return;
                if (!prefab) eng::Log::Error("[ShopWindow] offer slot template \"" + *asset + "\" not found");
                if (prefab) {
                    // An offer of neither kind gets no view but is still counted.
                    if (auto tlo = std::dynamic_pointer_cast<const TLOData>(offer)) {
                        if (SlotView* view = AddElement<SlotView>(*prefab)) {
                            view->gameObject().SetName("Offer_" + tlo->OfferTLO.id);
                            view->InitTLOView(tlo, tlo->OfferTLO.ShopSlotUI ? &*tlo->OfferTLO.ShopSlotUI : nullptr);
                        }
                    } else if (auto co = std::dynamic_pointer_cast<const COData>(offer)) {
                        if (COShopSlotView* view = AddElement<COShopSlotView>(*prefab))
                            view->Init(co, co->OfferCO.ShopSlotUI ? &*co->OfferCO.ShopSlotUI : nullptr);
                    }
                }
                count();
            }));
    }
}

// ---- the window ----

void ShopWindow::SetActive(bool active) {
    gameObject().SetActive(active);
    if (!active) {
        // Closing drops the sections and pages; the next opening reads the store and builds them
        // anew.
        RemoveChildren(_content.Get());
        pages_.clear();
        relayoutPending_ = false;
        return;
    }
    BalancyService* bridge = Bridge();
    std::optional<sdk::liveops::GameStore> store =
        bridge ? bridge->GetFormResources<sdk::liveops::GameStore>("DefaultStore") : std::nullopt;
    if (!store) eng::Log::Error("[ShopWindow] no \"DefaultStore\"; the shop shows its offers only");
    Refresh(store);
}

ShopSectionHeader* ShopWindow::AddHeader(const std::string& title) {
    eng::GameObject* content = _content.Get();
    if (!content || !_shopSectionHeader.build || title.empty()) return nullptr;
    eng::GameObject* go = eng::Instantiate(_shopSectionHeader, content);
    ShopSectionHeader* header = go ? go->GetComponent<ShopSectionHeader>() : nullptr;
    if (header) header->Init(title);
    return header;
}

ShopSection* ShopWindow::AddSection(const std::string& name) {
    eng::GameObject* content = _content.Get();
    if (!content || !_shopSectionPrefab.build) return nullptr;
    eng::GameObject* go = eng::Instantiate(_shopSectionPrefab, content, name);
    if (!go) return nullptr;
    // Stays inactive until its provider has something to show and calls DisplayUI.
    go->SetActive(false);
    return go->GetComponent<ShopSection>();
}

void ShopWindow::Refresh(const std::optional<sdk::liveops::GameStore>& store) {
    RemoveChildren(_content.Get());
    pages_.clear();
    waitingFor_.clear();
    HideContent();
    std::vector<const sdk::liveops::StorePage*> active = store ? store->ActivePages() : std::vector<const sdk::liveops::StorePage*>{};
    // Set before any provider starts, as a report can arrive inside Init. Three pages give 4, the
    // extra one for the offers section; a section that cannot be created takes its one off again.
    _requiredRefreshCallbacks = static_cast<int32_t>(active.size()) + 1;

    for (const sdk::liveops::StorePage* page : active) {
        ShopSectionHeader* header =
            page->hideSection || page->name.empty() ? nullptr : AddHeader(LiveOpsViews::Localize(page->name));
        ShopSection* section = AddSection("Section_" + page->id);
        // The window and the provider share this copy, since the store passed in need not outlive
        // the call.
        auto kept = std::make_shared<sdk::liveops::StorePage>(*page);
        pages_.push_back(kept);
        if (!section) {
            eng::Log::Error("[ShopWindow] the section template is missing; page " + page->id + " not shown");
            --_requiredRefreshCallbacks;
            continue;
        }
        auto provider = std::make_unique<ShopSectionProvider>(kept, section, header, nullptr);
        BaseShopSectionProvider* raw = provider.get();
        // Set after construction because the callback needs the provider's own pointer. The window
        // reference is tested before any member is touched.
        raw->OnSlotsRefreshed = [this, raw, window = eng::Ref<ShopWindow>(this)] {
            if (window) OnSlotsRefreshed(raw);
        };
        // The name goes in before Init, which may report at once and take it out again.
        waitingFor_.push_back(raw->Name);
        section->_shopSectionProvider = std::move(provider);
        raw->Init();
    }

    const std::optional<ShopUISettings> settings = ShopUISettings::Find();
    const std::string offersTitle =
        settings && !settings->OffersSectionTitle.empty() ? LiveOpsViews::Localize(settings->OffersSectionTitle) : "";
    ShopSectionHeader* offersHeader = AddHeader(offersTitle);
    ShopSection* offersSection = AddSection("Section_Offers");
    // Built last but placed first: the header at index 0 and the section at 1, or the section at 0
    // when there is no header.
    if (offersHeader) offersHeader->gameObject().SetSiblingIndex(0);
    if (offersSection) {
        offersSection->gameObject().SetSiblingIndex(offersHeader ? 1 : 0);
        auto provider = std::make_unique<OfferShopSectionProvider>(offersSection, offersHeader, nullptr);
        BaseShopSectionProvider* raw = provider.get();
        raw->OnSlotsRefreshed = [this, raw, window = eng::Ref<ShopWindow>(this)] {
            if (window) OnSlotsRefreshed(raw);
        };
        waitingFor_.push_back(raw->Name);
        offersSection->_shopSectionProvider = std::move(provider);
        raw->Init();
    } else {
        --_requiredRefreshCallbacks;
    }
    // Covers the case where no section is left to report, such as no pages and no section
    // template; the null provider removes no name.
    if (_requiredRefreshCallbacks <= 0) OnSlotsRefreshed(nullptr);

    if (eng::Text* title = _header.Get()) title->SetText(settings ? LiveOpsViews::Localize(settings->ShopTitle) : "");
    if (settings && !settings->HeaderBackground.empty())
        LiveOpsViews::LoadSprite(settings->HeaderBackground, _headerBackground.Get());
}

std::vector<ShopSection*> ShopWindow::Sections() const {
    // Follows child order, so the offers section comes first; children without a ShopSection, such
    // as headers, are skipped.
    std::vector<ShopSection*> out;
    if (eng::GameObject* content = _content.Get())
        for (int i = 0; i < content->childCount(); ++i)
            if (ShopSection* s = content->GetChild(i)->GetComponent<ShopSection>()) out.push_back(s);
    return out;
}

void ShopWindow::OnSlotsRefreshed(BaseShopSectionProvider* provider) {
    if (provider) std::erase(waitingFor_, provider->Name);
    // A section that refreshes again later takes the count below zero, which still schedules a
    // relayout, so its new slots get placed.
    if (--_requiredRefreshCallbacks > 0) return;
    // A relayout still pending starts again: one frame after the last report.
    relayoutPending_ = true;
    relayoutWaitFrames_ = 1;
}

void ShopWindow::HideContent() {
    contentShown_ = false;
    loadingSeconds_ = 0;
    if (eng::GameObject* loading = _contentLoadingContainer.Get()) loading->SetActive(true);
    if (eng::CanvasGroup* group = _contentCanvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetInteractable(false);
    }
}

void ShopWindow::ShowContent() {
    contentShown_ = true;
    if (eng::GameObject* loading = _contentLoadingContainer.Get()) loading->SetActive(false);
    if (eng::CanvasGroup* group = _contentCanvasGroup.Get()) {
        group->SetAlpha(1);
        group->SetInteractable(true);
    }
}

void ShopWindow::Relayout() {
    relayoutPending_ = false;
    // Rebuilt before the content is revealed, so slots do not appear unplaced.
    if (eng::GameObject* content = _content.Get())
        if (auto* rt = content->transformAs<eng::RectTransform>()) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
    // Scrolls to the top only on the first showing; a later relayout keeps the player's place.
    if (eng::ScrollRect* scroll = _scroll.Get(); scroll && !contentShown_) scroll->SetVerticalNormalizedPosition(1);
    ShowContent();
}

void ShopWindow::Update() {
    if (relayoutPending_) {
        // With a wait of 1, the first Update only counts down to 0 and the second lays out.
        if (relayoutWaitFrames_-- <= 0) Relayout();
        return;
    }
    if (contentShown_) return;
    // Unscaled time lets the limit run even while the game's time is stopped.
    loadingSeconds_ += eng::Time::unscaledDeltaTime();
    if (loadingSeconds_ < MaxLoadingSeconds) return;
    std::string missing;
    for (const std::string& name : waitingFor_) missing += (missing.empty() ? "" : ", ") + name;
    eng::Log::Error("[ShopWindow] sections that never reported (" + missing + "); the shop shows what it has");
    // This also sets contentShown_, which ends the timer; a late report still causes another
    // relayout.
    Relayout();
}
