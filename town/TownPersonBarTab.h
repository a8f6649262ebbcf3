#pragma once
// One filter tab over the people bar: all people, by gender, or people with
// an occupation. The active tab is taller and takes its active colour.
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"
#include "level/Gender.h"
#include "level/Occupation.h"

class TownPerson;

class TownPersonBarTab : public eng::UiBehaviour {
public:
    eng::Ref<eng::Button> _button;
    eng::Ref<eng::Image> _backgroundImage;
    eng::Color _backgroundActiveColor = eng::Color::White();
    eng::Color _backgroundInactiveColor = eng::Color::White();
    float _heightActive = 76;
    float _heightInactive = 64;
    Gender _genderCriteria = Gender::None;
    // Any value but None admits only people who have some occupation.
    Occupation _occupationCriteria = Occupation::None;
    eng::Ref<eng::GameObject> _contentActiveGO;
    eng::Ref<eng::GameObject> _contentInactiveGO;

    eng::Multicast<TownPersonBarTab*, bool> TabActiveChangedCallback;
    eng::Multicast<TownPersonBarTab*> ClickedCallback;

    bool IsTabActive() const { return _isTabActive; }
    void SetTabActive(bool value);
    bool IsPersonValid(const TownPerson& person) const;

protected:
    void Awake() override;

private:
    bool _isTabActive = false;
};
