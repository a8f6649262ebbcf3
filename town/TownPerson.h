#pragma once
// A town person on screen: a portrait on its background colour with the
// name, and an optional clear button (a person placed in a lot balloon).
// The same card shows a person in the people bar, in a balloon slot, in a
// birth choice and as the copy that flies during an animation. The card
// keeps everything the person's record needs, the portrait configuration's
// name included, so a record made back from a card (ToData) is the person
// it was made from.
#include <string>

#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"
#include "level/Gender.h"
#include "level/Occupation.h"
#include "level/PortraitConfig.h"
#include "town/TownPersonData.h"

class BuildingPersonReq;

class TownPerson : public eng::UiBehaviour {
public:
    std::string _id;
    std::string _portraitName;
    std::string _personName;
    eng::Ref<eng::RectTransform> _rectTransform;
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    eng::Ref<eng::Image> _backgroundImage;
    eng::Ref<eng::Image> _portraitImage;
    eng::Ref<eng::Text> _nameText;
    eng::Ref<eng::Button> _clearButton;
    ::Gender _gender = ::Gender::None;
    ::Occupation _occupation = ::Occupation::None;

    eng::Multicast<> ClearButtonClickedCallback;

    const std::string& ID() const { return _id; }
    ::Gender Gender() const { return _gender; }
    ::Occupation Occupation() const { return _occupation; }
    const std::string& PortraitName() const { return _portraitName; }
    // The picture shown now; empty for none.
    std::string PortraitSpriteName() const;

    void SetFromData(const TownPersonData& data);
    TownPersonData ToData() const;
    bool IsReqValid(const BuildingPersonReq& req) const;
    // The card on the hit object or up to 10 levels above it; null otherwise.
    static TownPerson* GetFromRaycastResult(const eng::RaycastResult& hit);

    void SetCanvasGroupAlpha(float alpha);
    // Interaction and hit blocking together.
    void SetCanvasGroupClickable(bool value);
    void SetCanvasGroupInteractable(bool value);
    void SetCanvasGroupBlockRaycast(bool value);
    void SetClearButtonActive(bool value);
    void SetAnchorPos(float x, float y);
    void SetBackgroundSprite(const eng::Sprite& sprite);
    void SetBackgroundColor(eng::Color color);
    void SetPortraitSprite(const WrappedSprite& sprite);
    void SetName(const std::string& name);
    void DestroyPerson();

protected:
    void Awake() override;

private:
    WrappedSprite _portraitSprite;
};
