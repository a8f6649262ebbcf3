/*
 * Refills the coin revives and redraws their label and button from the count, so the button can be
 * pressed only while at least one is left.
 */
#include "gameplay/RevivePopupCountDown.h"

#include <cmath>
#include <cstdio>

namespace {

// As the player reads a number of seconds: 30, or 30.5 when not whole.
std::string Seconds(float s) {
    char buf[32];
    // The size check keeps the cast in range: infinity or 1e12 goes to %g instead.
    if (std::floor(s) == s && std::fabs(s) < 1e9f)
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(s));
    else
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(s));
    return buf;
}

} // namespace

void RevivePopupCountDown::InitUI() {
    coinCurCount = coinMaxCount;
    RefreshCoinUI();
}

std::string RevivePopupCountDown::CoinText() const {
    return "+" + Seconds(coinRecoverTime) + "秒 (" + std::to_string(coinCurCount) + "/" +
           std::to_string(coinMaxCount) + ")";
}

void RevivePopupCountDown::RefreshCoinUI() {
    if (eng::Text* t = coinText.Get()) t->SetText(CoinText());
    if (eng::Button* b = coinButton.Get()) b->SetInteractable(coinCurCount > 0);
}
