#pragma once
// The people bar along the bottom of the town page: a horizontal scroll
// list of the people born and not yet placed, with filter tabs above it.
// The first tab shows everyone. It shows and reports; the town page decides
// which cards pass a filter (TownPersonBarTab::IsPersonValid).
#include <functional>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBehaviour.h"
#include "town/TownPersonBarTab.h"

class TownPerson;

class TownPersonBar : public eng::UiBehaviour {
public:
    eng::Ref<eng::RectTransform> _personParentTransform;
    eng::Ref<eng::ScrollRect> _scrollRect;
    std::vector<eng::Ref<TownPersonBarTab>> _tabs;

    eng::Multicast<TownPersonBarTab*> TabClickedCallback;
    eng::Multicast<TownPersonBarTab*, bool> TabActiveChangedCallback;

    // The town tutorial's say on filtering; without one, filtering is free.
    void SetCanFilterPerson(eng::Owner owner, std::function<bool()> canFilter);

    std::vector<TownPersonBarTab*> Tabs() const;
    void OnPersonBarTabClicked(TownPersonBarTab* tab);
    void OnPersonBarTabActiveChanged(TownPersonBarTab* tab, bool value);
    void ActivateTabExclusive(TownPersonBarTab* tab);
    void DisableFilter();
    // Into the scroll content, keeping its local layout.
    void AddPerson(TownPerson* person);
    // To the right end (horizontal position 1).
    eng::Tween AnimateScrollToEnd(float duration);
    void SetScrollRectEnabled(bool value);
    void SetBarActive(bool value);
    void SetPersonViewActive(bool value);

protected:
    void Awake() override;

private:
    eng::Owner canFilterOwner_{eng::Unbound};
    std::function<bool()> canFilter_;
};
