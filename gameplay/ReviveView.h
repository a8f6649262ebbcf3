#pragma once
// The ordinary revive offer after a lost level: the row of chance marks flies
// from its place on the heads-up display into the popup, the buttons offer
// chances back for coins or a rewarded video, and Cancel (which comes a
// second later) declines.
#include "core/CoinRVPayOption.h"
#include "core/GameItemType.h"
#include "core/L10NString.h"
#include "engine/core/Multicast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AudioManager.h"
#include "ui_kit/BannerOfferActivator.h"
#include "ui_kit/Popup.h"
#include "ui_kit/ScaleTweener.h"

class HorizontalImagesView;

class ReviveView : public Popup {
public:
    eng::Ref<eng::RectTransform> _gameLifeRef;
    eng::Ref<eng::RectTransform> _popupLifeRef;
    eng::Ref<HorizontalImagesView> _chancesView;
    eng::Ref<eng::CanvasGroup> _lifeCanvasGroup;
    eng::Ref<ScaleTweener> _lifeScaleTweener;
    eng::Ref<eng::Text> _buttonAdLifeText;
    eng::Ref<eng::Text> _buttonCoinLifeText;
    L10NString _buttonChanceL10NString{"UI/revive.button_chances", "+{0} Chances"};
    eng::Ref<eng::Text> _buttonCoinCostText;
    eng::Ref<eng::Button> _actionAdButton;
    eng::Ref<eng::Button> _actionCoinButton;
    eng::Ref<eng::Button> _cancelButton;
    eng::Ref<AudioManager> _audioManager;  // may be none: the game manager's plays

    eng::Multicast<GameItemType> ActionCallback;
    eng::Multicast<> CancelCallback;

    ::BannerOfferActivator* BannerOfferActivator() const { return _bannerOfferActivator.Get(); }
    void SetBannerOfferActivator(::BannerOfferActivator* activator) { _bannerOfferActivator = activator; }

    void UpdatePayButtons(const CoinRVPayOption& payOption);
    eng::Sequence AnimateShow(Action onHide = {}) override;
    void ImmediateShow(Action onHide = {}) override;
    eng::Sequence AnimateHide() override;
    void ImmediateHide() override;
    eng::Sequence AnimateHighlightLife(int life);
    eng::Sequence AnimateReturnLife();
    void SetButtonInteractable(bool value);
    void SetButtonCoinLifeText(int value);
    void SetButtonCoinLifeText(const std::string& text);
    void SetButtonAdLifeText(int value);
    void SetButtonAdLifeText(const std::string& text);
    void SetButtonCoinCostText(int value);

    void OnCoinButtonClicked() { ActionCallback.Invoke(GameItemType::Coin); }
    void OnAdButtonClicked() { ActionCallback.Invoke(GameItemType::Ads); }
    void OnCancelButtonClicked();

protected:
    void Start() override;
    void OnPopupPreshow() override;
    void OnPopupPrehide() override;

private:
    std::string ChancesText(int value) const;
    void PlaceLifeRow(const eng::RectTransform* at);
    eng::Sequence MoveLifeRow(const eng::RectTransform* to, float duration);
    eng::Ref<::BannerOfferActivator> _bannerOfferActivator;
};
