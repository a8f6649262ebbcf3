#pragma once
// One item of the menu's tab bar: the page it opens, its button, the
// background behind the active tab, an icon that moves between two
// reference rectangles, a label shown only while active and an optional
// notification dot. A change of state is reported at once, as its animation
// starts.
#include <optional>

#include "engine/core/Multicast.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"
#include "ui_kit/IMainMenuContent.h"

class MainMenuTabItem : public eng::UiBehaviour {
public:
    // Scene values.
    MainMenuContentType _contentType = MainMenuContentType::None;
    eng::Ref<eng::Button> _button;
    eng::Ref<eng::CanvasGroup> _activeBackgroundCanvasGroup;
    eng::Ref<eng::RectTransform> _iconRectTransform;
    eng::Ref<eng::RectTransform> _iconInactiveRef;
    eng::Ref<eng::RectTransform> _iconActiveRef;
    eng::Ref<eng::Text> _nameText;
    float _animDuration = 0.15f;
    eng::Ref<eng::GameObject> _notifGO;

    eng::Multicast<MainMenuTabItem*> ItemActiveChangedCallback;
    eng::Multicast<MainMenuTabItem*> ButtonClickedCallback;

    MainMenuContentType ContentType() const { return _contentType; }
    bool ItemActiveState() const { return _itemActiveState; }

    void SetItemActive(bool value);
    eng::Sequence AnimateItemActive(bool value, std::optional<float> duration = std::nullopt);
    void SetNotifActive(bool value);

protected:
    void Awake() override;
    void OnDestroy() override { _tween.Kill(); }

private:
    void OnButtonClicked();
    eng::RectTransform* StateRef(bool active) const { return (active ? _iconActiveRef : _iconInactiveRef).Get(); }

    bool _itemActiveState = false;
    eng::Sequence _tween;
};
