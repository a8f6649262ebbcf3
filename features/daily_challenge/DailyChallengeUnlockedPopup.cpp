/*
 * Connects the popup's two buttons: close starts the hide and then tells its listeners, while play
 * logs an analytics event before it invokes its own callback.
 */
#include "features/daily_challenge/DailyChallengeUnlockedPopup.h"

#include "platform_sdk/Analytics.h"

void DailyChallengeUnlockedPopup::Start() {
    Popup::Start();
    if (eng::Button* b = _closeButton.Get()) b->onClick.Add(this, [this] { OnCloseButtonClicekd(); });
    if (eng::Button* b = _button.Get()) b->onClick.Add(this, [this] { OnButtonClicked(); });
}

void DailyChallengeUnlockedPopup::OnCloseButtonClicekd() {
    AnimateHide();
    CloseClickedCallback.Invoke();
}

void DailyChallengeUnlockedPopup::OnButtonClicked() {
    Brelith::Analytics::LogEvent("每日挑战引导窗口", "点击", 0);
    ButtonClickedCallback.Invoke();
}
