/*
 * Builds a panel that sizes itself around a row of item views, and opens or shuts it through its
 * scale. The four show and hide methods share one tween handle: each sets the flag, finishes the
 * running tween and then starts a new one or sets the scale directly. The flag therefore tells the
 * state being moved to, not whether the motion has ended.
 */
#include "services/GameItemsBalloonView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

GameItemsBalloonView* GameItemsBalloonView::Build(eng::GameObject* parent, int viewCount, std::string name) {
    eng::Engine::BuildScope scope(eng::Engine::Current());
    auto* root = eng::GameObject::Create<eng::RectTransform>(std::move(name), parent);
    root->transformAs<eng::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {200, 220});
    auto* panel = root->AddComponent<eng::Image>();
    panel->SetSprite(eng::Sprite{"builtin/panel", {64, 64}, {28, 28, 28, 28}});
    panel->SetType(eng::Image::Type::Sliced);
    panel->SetColor(eng::Color::Hex(0xFFF6E5));
    auto* row = root->AddComponent<eng::HorizontalLayoutGroup>();
    row->SetPadding({24, 24, 20, 36});  // room below for a two-line label
    row->SetSpacing(12);
    row->SetChildAlignment(eng::TextAnchor::MiddleCenter);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    // The fitter replaces the starting size with what the row needs: two views give 24 + 160 + 12
    // + 160 + 24 = 356 wide and 20 + 180 + 36 = 236 high.
    auto* fitter = root->AddComponent<eng::ContentSizeFitter>();
    fitter->SetHorizontalFit(eng::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(eng::ContentSizeFitter::FitMode::PreferredSize);

    GameItemViewList views;
    for (int i = 0; i < viewCount; ++i) {
        GameItemView* view = GameItemView::Build(root, "Item" + std::to_string(i));
        // States the view's size to the row, which has no child expansion and relies on these
        // preferred values.
        auto* element = view->gameObject().AddComponent<eng::LayoutElement>();
        element->SetPreferredWidth(160);
        element->SetPreferredHeight(180);
        views.emplace_back(view);
    }
    auto* balloon = root->AddComponent<GameItemsBalloonView>();
    balloon->SetItemViews(std::move(views));
    balloon->ImmediateHide();
    return balloon;
}

eng::Tween GameItemsBalloonView::AnimateShow() {
    _isShow = true;
    // A hide cut short is first brought to scale 0, so the balloon pops open from nothing rather
    // than from half size.
    Stop();
    _showHideTween = eng::tween::Scale(&transform(), 1.f, _defShowDuration).SetEase(eng::Ease::OutBack, 2.f);
    return _showHideTween;
}

void GameItemsBalloonView::ImmediateShow() {
    _isShow = true;
    Stop();
    transform().SetLocalScale({1, 1, 1});
}

eng::Tween GameItemsBalloonView::AnimateHide() {
    _isShow = false;
    Stop();
    _showHideTween = eng::tween::Scale(&transform(), 0.f, _defHideDuration);
    return _showHideTween;
}

void GameItemsBalloonView::ImmediateHide() {
    _isShow = false;
    // The old tween has to finish before the scale is set; otherwise its end value could overwrite
    // the zero.
    Stop();
    transform().SetLocalScale({0, 0, 0});
}
