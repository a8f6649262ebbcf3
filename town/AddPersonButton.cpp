/*
 * Forwards clicks of the inner button to ClickedCallback and switches paired objects for the
 * enabled and the video look; a reference that is not set is skipped.
 */
#include "town/AddPersonButton.h"

#include "core/IntExtension.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

void AddPersonButton::Awake() {
    if (eng::Button* b = _button.Get()) b->onClick.Add(this, [this] { ClickedCallback.Invoke(); });
}

void AddPersonButton::SetButtonActive(bool value) {
    if (eng::GameObject* go = _activeGO.Get()) go->SetActive(value);
    if (eng::GameObject* go = _inactiveGO.Get()) go->SetActive(!value);
}

void AddPersonButton::SetCostText(int cost, bool isRv) {
    if (eng::GameObject* go = _adIcon.Get()) go->SetActive(isRv);
    if (eng::GameObject* go = _costGO.Get()) go->SetActive(!isRv);
    if (eng::Text* t = _costText.Get()) t->SetText(IntExtension::FormatNumber(cost));
    // Runs last, because the switched objects and the new text can change the sizes being laid
    // out.
    for (const auto& r : _costRebuildRectTransforms)
        if (eng::RectTransform* rt = r.Get()) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
}
