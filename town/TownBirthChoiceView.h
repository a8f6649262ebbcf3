#pragma once
// The bottom sheet of a birth: three generated candidates, the exclusive one
// first, each with its pick buttons, and a reshuffle button. Each showing
// may bring an interstitial, through the game's one gate for them: never
// during no-ads time, the ad-free missions' time or the cooldown, and never
// while the town tutorial runs (the caller says so).
#include <string_view>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "town/TownBirthChoiceItem.h"
#include "town/TownChoiceSheet.h"
#include "town/TownPersonData.h"

class TownBirthChoiceView : public TownChoiceSheet {
public:
    static constexpr int ItemCount = 3;
    static constexpr std::string_view InterstitialPlacement = "town_birth_choice";

    std::vector<eng::Ref<TownBirthChoiceItem>> _items;
    eng::Ref<eng::Button> _reshuffleButton;
    eng::Ref<eng::Text> _reshuffleCostText;

    eng::Multicast<> ReshuffleCallback;

    std::vector<TownBirthChoiceItem*> Items() const;
    // Items 0, 1 and 2 take records 0, 1 and 2; an item without a record is
    // hidden (with an error line), never shown stale.
    void SetupView(const std::vector<TownPersonData>& persons);
    // Asks for the interstitial when `canShowInterstitial`; then the sheet
    // fades in, its bar stretches up, item 2 pops in with the sparkle and
    // items 1 and 0 after it, then the reshuffle and close buttons when
    // allowed.
    eng::Sequence AnimateShow(bool canClose, bool canReshuffle, bool canShowInterstitial = true);
    void SetReshuffleCostText(int cost);
    void SetReshuffleCostText(const std::string& text);

protected:
    void Awake() override;
};
