#pragma once
// An on/off control flipped by a click; its graphic (the check mark) shows
// while on. Toggles of a group are exclusive: switching one on switches the
// others off, and the last one on stays on unless the group allows none.
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/ui/Selectable.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool v) { Set(v, true); }
    void SetIsOnWithoutNotify(bool v) { Set(v, false); }
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* g);

    Multicast<bool> onValueChanged;
    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnDestroy() override { onValueChanged.Clear(); }

private:
    friend class ToggleGroup;
    void Set(bool v, bool notify);
    void ShowGraphic();
    bool isOn_ = true;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public UiBehaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyToggleOn(Toggle* t, bool notify);
    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
    bool switchingOff_ = false;  // a group change, allowed to leave none on for a moment
};

} // namespace eng
