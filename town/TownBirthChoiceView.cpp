/*
 * Puts birth records into the sheet's candidate cards and builds the sequence that shows them, on
 * top of the fade and bar stretch that TownChoiceSheet::BeginShow supplies. SetupView chooses
 * which cards are active, while AnimateShow only scales them, so the records should be set before
 * the show starts. Presses on the reshuffle button are passed on through ReshuffleCallback.
 */
#include "town/TownBirthChoiceView.h"

#include "core/IntExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "services/IntAdManager.h"
#include "services/ManagerLinks.h"

using namespace eng;

void TownBirthChoiceView::Awake() {
    TownChoiceSheet::Awake();
    if (Button* b = _reshuffleButton.Get()) b->onClick.Add(this, [this] { ReshuffleCallback.Invoke(); });
}

std::vector<TownBirthChoiceItem*> TownBirthChoiceView::Items() const {
    std::vector<TownBirthChoiceItem*> out;
    // Unset references are skipped, so the result can be shorter than _items and an index counts
    // only the items that exist.
    for (const auto& i : _items)
        if (TownBirthChoiceItem* item = i.Get()) out.push_back(item);
    return out;
}

void TownBirthChoiceView::SetupView(const std::vector<TownPersonData>& persons) {
    if (persons.size() < ItemCount)
        Log::Error("[TownBirthChoiceView] " + std::to_string(persons.size()) + " candidates for " +
                   std::to_string(ItemCount) + " places");
    std::vector<TownBirthChoiceItem*> items = Items();
    for (size_t i = 0; i < items.size(); ++i) {
        // With two records, items 0 and 1 are shown and item 2 is hidden; items past ItemCount are
        // hidden whatever the number of records.
        const bool shown = i < ItemCount && i < persons.size();
        items[i]->gameObject().SetActive(shown);
        if (shown) items[i]->SetupView(persons[i], false);
    }
}

Sequence TownBirthChoiceView::AnimateShow(bool canClose, bool canReshuffle, bool canShowInterstitial) {
    if (canShowInterstitial) {
        ManagerLinks::GameManager* game = ManagerLinks::GetGameManager();
        IntAdManager::TryShowInterstitial(game ? game->GetIntAdManager() : nullptr, std::string(InterstitialPlacement),
                                          true, {});
    }
    std::vector<TownBirthChoiceItem*> items = Items();
    if (items.size() > ItemCount) items.resize(ItemCount);
    std::vector<Transform*> transforms;
    for (TownBirthChoiceItem* item : items) transforms.push_back(&item->transform());
    Button* reshuffle = _reshuffleButton.Get();
    // The reshuffle button goes in with the items so that BeginShow sets it to scale 0 too, ready
    // for its own pop at the end.
    if (reshuffle) transforms.push_back(&reshuffle->transform());
    Sequence s = BeginShow(transforms);
    if (!items.empty()) {
        // Taken before any item is added, so the inserts below count from the end of the sheet's
        // opening and not from the growing sequence.
        const float itemsStart = s.Duration(false);
        s.Append(ItemIn(&items.back()->transform()).OnStart(this, [this] { SetSparkle(true); }));
        // The last item is already in, so with three items this covers 1 and 0; both start one
        // interval (0.1 s by default) after item 2.
        for (int i = static_cast<int>(items.size()) - 2; i >= 0; --i)
            s.Insert(itemsStart + _itemScaleInterval, ItemIn(&items[static_cast<size_t>(i)]->transform()));
    }
    if (reshuffle) reshuffle->gameObject().SetActive(canReshuffle);
    if (canReshuffle && reshuffle)
        s.Append(tween::Scale(&reshuffle->transform(), 1.f, 0.4f).SetEase(Ease::OutBack, 1.5f));
    if (canClose)
        if (DockEdgeButton* close = _closeButton.Get()) s.Append(close->AnimateEntrance());
    // Kept so that the base class can kill a running show when the sheet is shown again, hidden at
    // once or destroyed.
    _showSequence = s;
    return s;
}

void TownBirthChoiceView::SetReshuffleCostText(int cost) { SetReshuffleCostText(IntExtension::FormatNumber(cost)); }

void TownBirthChoiceView::SetReshuffleCostText(const std::string& text) {
    if (Text* t = _reshuffleCostText.Get()) t->SetText(text);
}
