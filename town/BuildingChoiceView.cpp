/*
 * Lays out the items for the selected lot and builds the sheet's opening animation. SetupView must
 * come first: it decides which items are active, and AnimateShow picks the items to animate by
 * that activity. Both go through Items(), so an index here is a position among the items that
 * still exist, not in _items.
 */
#include "town/BuildingChoiceView.h"

#include <algorithm>

#include "core/GameConstants.h"
#include "engine/core/GameObject.h"
#include "features/story/StoryProgressBar.h"
#include "town/Building.h"
#include "town/TownLot.h"
#include "ui_kit/BannerOfferActivator.h"

using namespace eng;

void BuildingChoiceView::SetStoryProgressBar(StoryProgressBar* bar) { _storyProgressBar = bar; }
void BuildingChoiceView::SetBannerOfferActivator(BannerOfferActivator* activator) { _bannerOfferActivator = activator; }

std::vector<BuildingChoiceItem*> BuildingChoiceView::Items() const {
    std::vector<BuildingChoiceItem*> out;
    for (const auto& i : _items)
        if (BuildingChoiceItem* item = i.Get()) out.push_back(item);
    return out;
}

void BuildingChoiceView::SetupView(TownLot* lot) {
    _selectedLot = lot;
    // Without a lot or a building the rating is 0 and the candidate list empty, so the loop below
    // hides every item.
    Building* building = lot ? lot->GetBuilding() : nullptr;
    const int rating = building ? building->GetRating() : 0;
    const std::vector<BuildingModel*> candidates = building ? building->GetBuildableModels() : std::vector<BuildingModel*>{};
    std::vector<BuildingChoiceItem*> items = Items();
    // Limits the view to what both lists can supply; candidates beyond the number of items are not
    // shown.
    const size_t shownCount = std::min(items.size(), candidates.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const bool shown = i < shownCount;
        items[i]->gameObject().SetActive(shown);
        if (!shown) continue;
        items[i]->SetupModel(candidates[i], rating);
        // Centres the row on x = 0. With a spacing of 334, three shown items stand at -334, 0 and
        // 334, and two at -167 and 167. The subtraction cannot wrap below zero, because this point
        // is reached only when at least one item is shown.
        const float x = (static_cast<float>(i) - static_cast<float>(shownCount - 1) / 2) * _itemSpacing;
        RectTransform& rt = items[i]->rectTransform();
        rt.SetAnchoredPosition({x, rt.anchoredPosition().y});
        if (i + 1 == shownCount)
            if (GameObject* sparkle = _blinkParticleGO.Get())
                if (auto* srt = sparkle->transformAs<RectTransform>()) srt->SetAnchoredPosition({x, srt->anchoredPosition().y});
    }
    if (BannerOfferActivator* banners = _bannerOfferActivator.Get()) {
        // One ordinary candidate is enough for the building banner, and candidates left without an
        // item count too.
        const bool anyOrdinary =
            std::any_of(candidates.begin(), candidates.end(), [](BuildingModel* m) { return !m->IsExclusive(); });
        banners->ActivateBanner(std::string(anyOrdinary ? GameConstants::BannerOfferSelectBuilding
                                                        : GameConstants::BannerOfferUpgradeBuilding));
    }
}

Sequence BuildingChoiceView::AnimateShow(bool canClose) {
    std::vector<BuildingChoiceItem*> items;
    for (BuildingChoiceItem* item : Items())
        if (item->gameObject().activeSelf()) items.push_back(item);
    std::vector<Transform*> transforms;
    for (BuildingChoiceItem* item : items) transforms.push_back(&item->transform());
    Sequence s = BeginShow(transforms);
    if (!items.empty()) {
        // Read before any item is appended, so it is the moment the last item starts. The loop
        // below needs this fixed time, since each addition may move the sequence's end. If it is
        // 0.5 and the interval 0.1, all the inserted tweens start at 0.6.
        const float itemsStart = s.Duration(false);
        BuildingChoiceItem* last = items.back();
        s.Append(ItemIn(&last->transform()).OnStart(this, [this] { SetSparkle(true); }));
        // Every item, the last again, starts growing one interval after the last began.
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            s.Insert(itemsStart + _itemScaleInterval, ItemIn(&(*it)->transform()));
    }
    // Appended after the items, so the close button enters once they have finished.
    if (canClose)
        if (DockEdgeButton* close = _closeButton.Get()) s.Append(close->AnimateEntrance());
    _showSequence = s;
    return s;
}
