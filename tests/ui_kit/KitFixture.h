/*
 * Builds small UI trees for tests and wires components by assigning their fields directly. Element
 * is the base step: the popup, counter and spawner builders place their objects with it and then
 * add components. The builders work on the current engine, so they belong after KitTest::SetUp,
 * which also makes the canvas the trees hang under. KitLinks holds state that outlives a single
 * test, so the fixture clears it at both ends.
 */
#pragma once
// A fresh engine with an unscaled overlay canvas, and builders for the kit's
// pieces in tests. One frame is 1/60 s of virtual time.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/GameInventoryManager.h"
#include "support/EngineFixture.h"
#include "ui_kit/CurrencyView.h"
#include "ui_kit/KitLinks.h"
#include "ui_kit/Popup.h"
#include "ui_kit/SpawnExplodeSpawner.h"

namespace kittest {

inline eng::GameObject* Element(const std::string& name, eng::GameObject* parent, eng::Vec2 pos = {},
                             eng::Vec2 size = {100, 100}) {
    auto* go = eng::GameObject::Create<eng::RectTransform>(name, parent);
    // All three anchor and pivot vectors are the centre, so pos is an offset from the parent's
    // middle: {-100, 0} puts a counter's icon 100 units left of centre.
    go->transformAs<eng::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return go;
}

// A popup on a panel with its canvas group and content, hidden as owners do.
template <class T = Popup>
T* MakePopup(eng::GameObject* parent, const std::string& name = "Popup", AnimType anim = AnimType::ScaleUp) {
    eng::GameObject* root = Element(name, parent, {}, {1080, 1920});
    eng::GameObject* content = Element("Content", root, {}, {800, 600});
    T* popup;
    {
        // The group, content and show type are set within the scope that adds the popup. The hide
        // comes after the scope has closed, when the fields it works on are in place.
        eng::Engine::BuildScope scope(eng::Engine::Current());
        popup = root->AddComponent<T>();
        popup->_canvasGroup = root->AddComponent<eng::CanvasGroup>();
        popup->_contentRectTransform = content->transformAs<eng::RectTransform>();
        popup->_showAnimType = anim;
    }
    popup->ImmediateHide();
    return popup;
}

inline CurrencyView* MakeCounter(eng::GameObject* parent, const std::string& name, eng::Vec2 pos = {}) {
    eng::GameObject* root = Element(name, parent, pos, {300, 100});
    eng::GameObject* icon = Element("Icon", root, {-100, 0}, {90, 90});
    icon->AddComponent<eng::Image>();
    eng::GameObject* text = Element("Amount", root, {40, 0}, {180, 90});
    CurrencyView* view;
    {
        eng::Engine::BuildScope scope(eng::Engine::Current());
        view = root->AddComponent<CurrencyView>();
        view->_canvasGroup = root->AddComponent<eng::CanvasGroup>();
        view->_iconRectTransform = icon->transformAs<eng::RectTransform>();
        view->_currencyText = text->AddComponent<eng::Text>();
    }
    return view;
}

// A coin token template and a spawner that makes tokens under `parent`.
inline eng::Prefab TokenPrefab() {
    return {"CoinToken",
            [](eng::GameObject& root) {
                // The cast relies on the create function given last in the prefab, which makes the
                // root with a RectTransform.
                root.transformAs<eng::RectTransform>()->SetSizeDelta({96, 96});
                root.AddComponent<eng::Image>();
                root.AddComponent<ExplodeSpawnEffect>();
            },
            &eng::GameObject::Create<eng::RectTransform>};
}

inline SpawnExplodeSpawner* MakeSpawner(eng::GameObject* parent, const std::string& name = "CoinExploder") {
    eng::GameObject* go = Element(name, parent, {}, {10, 10});
    auto* spawner = go->AddComponent<SpawnExplodeSpawner>();
    spawner->_spawnEffectPrefab = TokenPrefab();
    // Tokens are parented to the spawner's own element, which in turn sits under the given parent.
    spawner->_parentTransform = &go->transform();
    return spawner;
}

// The game manager's item store with coins, hammers and hints defined.
inline GameInventoryManager* MakeStore(int32_t coins = 0, int32_t hammers = 0) {
    auto def = [](GameItemType type, int32_t start, const char* icon) {
        InventoryItemDef d;
        d.ItemType = type;
        d.StartAmount = start;
        // The short name becomes a path, so "coin" gives sprites/items/coin.png.
        d.Icon = eng::Sprite{std::string("sprites/items/") + icon + ".png", {128, 128}, {}, 100};
        return d;
    };
    auto* store = eng::GameObject::Create("GameManager")->AddComponent<GameInventoryManager>();
    // The definitions must be in place before Initialize. Hints start at 0 whatever the arguments
    // are.
    store->ApplyValues({{def(GameItemType::Coin, coins, "coin"), def(GameItemType::Hammer, hammers, "hammer"),
                         def(GameItemType::Hint, 0, "hint")}});
    store->Initialize();
    return store;
}

class KitTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        KitLinks::SetInventoryManager(nullptr);
        canvas = eng::GameObject::Create<eng::RectTransform>("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::GraphicRaycaster>();
    }
    void TearDown() override {
        // Cleared before the base tears the engine down, so the link doesn't point at a store from
        // a finished test.
        KitLinks::SetInventoryManager(nullptr);
        EngineTest::TearDown();
    }
    eng::GameObject* canvas = nullptr;
};

} // namespace kittest
