#pragma once
// The button beside the people bar that gives birth to a person: it shows
// the hammer cost of the next birth, or a video sign when a video pays.
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

class AddPersonButton : public eng::UiBehaviour {
public:
    eng::Ref<eng::Button> _button;
    eng::Ref<eng::GameObject> _adIcon;
    eng::Ref<eng::GameObject> _costGO;
    eng::Ref<eng::GameObject> _activeGO;
    eng::Ref<eng::GameObject> _inactiveGO;
    eng::Ref<eng::Text> _costText;
    std::vector<eng::Ref<eng::RectTransform>> _costRebuildRectTransforms;

    eng::Multicast<> ClickedCallback;

    // The enabled look, or the disabled one.
    void SetButtonActive(bool value);
    void SetCostText(int cost, bool isRv);

protected:
    void Awake() override;
};
