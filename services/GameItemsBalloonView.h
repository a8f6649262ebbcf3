#pragma once
// A speech-balloon panel of item views that pops open and shut by scaling
// its own transform.
#include <string>

#include "core/GameItem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiBehaviour.h"
#include "services/GameItemViewExtension.h"

class GameItemsBalloonView : public eng::UiBehaviour {
public:
    // The standard look: a paper panel holding `viewCount` item views in a
    // row, pivoted at its bottom centre (where it points from), shut.
    static GameItemsBalloonView* Build(eng::GameObject* parent, int viewCount, std::string name = "ItemsBalloon");

    bool IsShow() const { return _isShow; }
    void SetIsShow(bool show) { _isShow = show; }

    // Scales to 1 with an out-back ease (overshoot 2); the running show or
    // hide jumps to its end first.
    virtual eng::Tween AnimateShow();
    virtual void ImmediateShow();
    // Scales to 0.
    virtual eng::Tween AnimateHide();
    virtual void ImmediateHide();

    void UpdateItemViews(const GameItemList& items) { GameItemViewExtension::UpdateViewsByData(_itemViews, items); }
    const GameItemViewList& ItemViews() const { return _itemViews; }
    void SetItemViews(GameItemViewList views) { _itemViews = std::move(views); }

    float _defShowDuration = 0.3f;
    float _defHideDuration = 0.25f;

protected:
    void OnDestroy() override { _showHideTween.Kill(); }

private:
    void Stop() { _showHideTween.Kill(true); }

    GameItemViewList _itemViews;
    bool _isShow = false;
    eng::Tween _showHideTween;
};
