/*
 * Fills the popup from the bank and passes its button presses on to whoever listens. Start wires
 * the close and break buttons to the callbacks, and Update sways the icon from the clock. Neither
 * refreshes the numbers, so the owner calls UpdateViewByCurrentData when the bank may have
 * changed.
 */
#include "features/piggy_bank/PiggyBankPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "features/FeatureLinks.h"
#include "features/FeatureViewKit.h"
#include "features/piggy_bank/GamePiggyBankManager.h"

using namespace eng;

void PiggyBankPopup::Read(JsonReader& r) {
    Popup::Read(r);
    r.Read("_barValueFormat", _barValueFormat);
}

void PiggyBankPopup::Start() {
    Popup::Start();
    if (Button* b = _closeButton.Get())
        b->onClick.Add(this, [this] {
            // The hide is asked for first, so listeners run after it has been started.
            AnimateHide();
            CloseClickedCallback.Invoke();
        });
    if (Button* b = _breakButton.Get()) b->onClick.Add(this, [this] { BreakClickedCallback.Invoke(); });
}

void PiggyBankPopup::Update() {
    if (RectTransform* icon = _animatedIcon.Get()) idle_.Apply(*icon, static_cast<float>(Time::time()));
}

void PiggyBankPopup::UpdateViewByCurrentData() {
    FeatureLinks::GameManager* game = FeatureLinks::GetGameManager();
    GamePiggyBankManager* piggy = game ? game->PiggyBankManager() : nullptr;
    if (!piggy) return;
    const PiggyBankData& data = piggy->GetPiggyBankData();
    float pct = data.GetProgressPct();
    // std::clamp would let a NaN through, so a progress that is not finite, infinity included,
    // shows an empty bar.
    if (!std::isfinite(pct)) pct = 0;
    if (Slider* s = _barSlider.Get()) s->SetNormalizedValue(std::clamp(pct, 0.f, 1.f));
    if (Text* t = _barText.Get())
        t->SetText(FeatureViewKit::Fill(_barValueFormat, std::to_string(data.ClampedValue()),
                                        std::to_string(data.TargetValue())));
    // Compares the raw count, not the clamped one in the text: with a target of 700, 699 gives the
    // progress view, 700 or 720 the full one.
    SetFullViewActive(data.CurrentValue() >= data.TargetValue());
    // No store price while the purchase manager is not initialised.
    const std::string price = game->IsPurchaseManagerInitialized() ? "100" : "";
    for (const auto& p : _priceTexts)
        if (Text* t = p.Get()) t->SetText(price);
}

void PiggyBankPopup::SetFullViewActive(bool full) {
    if (GameObject* g = _fullDescText.Get()) g->SetActive(full);
    if (Button* b = _breakButton.Get()) b->gameObject().SetActive(full);
    if (GameObject* g = _progressDescText.Get()) g->SetActive(!full);
    if (Button* b = _disabledBreakButton.Get()) b->gameObject().SetActive(!full);
}
