/*
 * Passes two pictures and one alpha to UI parts that may be unset: setters then do nothing and
 * getters return a default. Copying goes through the same setters, so the ray image's enabled
 * state follows its texture.
 */
#include "town/TownBackground.h"

#include "engine/tween/UiTweens.h"

void TownBackground::SetAlpha(float alpha) {
    if (eng::CanvasGroup* g = _canvasGroup.Get()) g->SetAlpha(alpha);
}

float TownBackground::Alpha() const {
    eng::CanvasGroup* g = _canvasGroup.Get();
    return g ? g->alpha() : 1;
}

void TownBackground::SetBackgroundTexture(const std::string& texture) {
    if (eng::RawImage* img = _backgroundImage.Get()) img->SetTexture(texture);
}

// An image without a texture would still draw, as a plain rectangle, so an empty name disables it.
void TownBackground::SetRayTexture(const std::string& texture) {
    if (eng::RawImage* img = _rayImage.Get()) {
        img->SetTexture(texture);
        img->SetEnabled(!texture.empty());
    }
}

std::string TownBackground::BackgroundTexture() const {
    eng::RawImage* img = _backgroundImage.Get();
    return img ? img->texture() : std::string();
}

std::string TownBackground::RayTexture() const {
    eng::RawImage* img = _rayImage.Get();
    return img ? img->texture() : std::string();
}

void TownBackground::CopyBackgroundTextures(const TownBackground& other) {
    SetBackgroundTexture(other.BackgroundTexture());
    SetRayTexture(other.RayTexture());
}

// The old fade goes first, or two tweens would write the same alpha. Without a duration,
// _fadeDuration applies.
eng::Tween TownBackground::AnimateFade(float alpha, std::optional<float> duration) {
    _fade.Kill();
    _fade = eng::tween::Fade(_canvasGroup.Get(), alpha, duration.value_or(_fadeDuration)).SetEase(eng::Ease::Linear);
    return _fade;
}
