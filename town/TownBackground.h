#pragma once
// The picture behind the focused town with its light-ray overlay. Two of
// them cross-fade when the camera moves to another town: the spare one
// takes the old pictures and fades out while the real one fades in.
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class TownBackground : public eng::UiBehaviour {
public:
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    eng::Ref<eng::RawImage> _backgroundImage;
    eng::Ref<eng::RawImage> _rayImage;
    float _fadeDuration = 0.3f;

    void SetAlpha(float alpha);
    float Alpha() const;
    void SetBackgroundTexture(const std::string& texture);
    void SetRayTexture(const std::string& texture);
    std::string BackgroundTexture() const;
    std::string RayTexture() const;
    void CopyBackgroundTextures(const TownBackground& other);
    // Stops the running fade first.
    eng::Tween AnimateFade(float alpha, std::optional<float> duration = std::nullopt);

protected:
    void OnDestroy() override { _fade.Kill(); }

private:
    eng::Tween _fade;
};
