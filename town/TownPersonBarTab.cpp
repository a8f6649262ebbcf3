/*
 * Switches one tab's look and reports the change, and tests a person against the tab's criteria.
 */
#include "town/TownPersonBarTab.h"

#include "engine/core/GameObject.h"
#include "town/TownPerson.h"

void TownPersonBarTab::Awake() {
    if (eng::Button* b = _button.Get()) b->onClick.Add(this, [this] { ClickedCallback.Invoke(this); });
}

void TownPersonBarTab::SetTabActive(bool value) {
    _isTabActive = value;
    if (eng::Image* bg = _backgroundImage.Get()) bg->SetColor(value ? _backgroundActiveColor : _backgroundInactiveColor);
    eng::Vec2 size = rectTransform().sizeDelta();
    rectTransform().SetSizeDelta({size.x, value ? _heightActive : _heightInactive});
    if (eng::GameObject* go = _contentActiveGO.Get()) go->SetActive(value);
    if (eng::GameObject* go = _contentInactiveGO.Get()) go->SetActive(!value);
    // Reported last, so listeners already see the new look and IsTabActive(), and reported even
    // when the value did not change.
    TabActiveChangedCallback.Invoke(this, value);
}

bool TownPersonBarTab::IsPersonValid(const TownPerson& person) const {
    // Both criteria must hold. None switches a criterion off, so a tab with neither admits
    // everybody.
    if (_genderCriteria != Gender::None && _genderCriteria != person.Gender()) return false;
    if (_occupationCriteria != Occupation::None && person.Occupation() == Occupation::None) return false;
    return true;
}
