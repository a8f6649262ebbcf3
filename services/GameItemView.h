#pragma once
// Views of one GameItem: its type's icon and its label, or its amount with
// thousands separators. Interface components: their objects are made with a
// RectTransform.
#include <functional>
#include <optional>
#include <string>

#include "core/GameItem.h"
#include "core/GameItemType.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

class GameInventoryManager;

class GameItemGameobject : public eng::UiBehaviour {
public:
    GameItemType ItemType() const { return _itemType; }
    void SetItemType(GameItemType type) { _itemType = type; }

protected:
    GameItemType _itemType = GameItemType::None;
};

class GameItemView : public GameItemGameobject {
public:
    // Where views find the item store for icons (the game manager's); none
    // until it is set, and then views show no icon.
    static void SetInventoryLookup(std::function<GameInventoryManager*()> lookup);

    // The standard look: a 100 px icon over the amount, 160 x 180 on the reference
    // canvas, dark text for the paper panels it sits on.
    static GameItemView* Build(eng::GameObject* parent, std::string name = "GameItemView");

    void UpdateView(const GameItem& item);
    // Copies another view's type, icon and text; nothing when it is gone.
    void UpdateView(const GameItemView* other);
    void SetIconSprite(std::optional<eng::Sprite> sprite);
    void SetText(std::string text);

    eng::Image* IconImage() const { return _iconImage.Get(); }
    eng::Text* TextElement() const { return _text.Get(); }
    void SetParts(eng::Image* icon, eng::Text* text) {
        _iconImage = icon;
        _text = text;
    }

    bool _isUpdateIcon = true;
    bool _isUpdateText = true;

private:
    eng::Ref<eng::Image> _iconImage;
    eng::Ref<eng::Text> _text;
};
