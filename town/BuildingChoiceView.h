#pragma once
// The bottom sheet that opens when a fully staffed building can be built
// with more than one model: one item per model that can be built, and the
// stars-to-next-story bar. A lot offering only exclusive models (an upgrade)
// shows the upgrade offer banner, any other the building one.
#include <vector>

#include "engine/core/Object.h"
#include "town/BuildingChoiceItem.h"
#include "town/TownChoiceSheet.h"

class BannerOfferActivator;
class StoryProgressBar;
class TownLot;

class BuildingChoiceView : public TownChoiceSheet {
public:
    std::vector<eng::Ref<BuildingChoiceItem>> _items;
    // The distance between neighbouring items; the shown ones are centred.
    float _itemSpacing = 334;

    StoryProgressBar* GetStoryProgressBar() const { return _storyProgressBar.Get(); }
    void SetStoryProgressBar(StoryProgressBar* bar);
    BannerOfferActivator* GetBannerOfferActivator() const { return _bannerOfferActivator.Get(); }
    void SetBannerOfferActivator(BannerOfferActivator* activator);
    TownLot* SelectedLot() const { return _selectedLot.Get(); }
    std::vector<BuildingChoiceItem*> Items() const;

    // One item per buildable model of the lot's building, in model order,
    // centred; items beyond them hidden. The sparkle goes with the last shown.
    void SetupView(TownLot* lot);
    // The sheet fades in, its bar stretches up, the items pop in one after
    // another (the last first, with the sparkle), then the close button
    // when it may be closed.
    eng::Sequence AnimateShow(bool canClose);

private:
    eng::Ref<StoryProgressBar> _storyProgressBar;
    eng::Ref<BannerOfferActivator> _bannerOfferActivator;
    eng::Ref<TownLot> _selectedLot;
};
