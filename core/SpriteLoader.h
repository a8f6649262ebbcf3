#pragma once
// Fills an image with a sprite loaded by reference; the image stays fully
// transparent until the sprite arrives, then shows its template colour.
#include "core/AssetLoader.h"
#include "engine/core/AssetLoads.h"
#include "engine/core/Multicast.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Image.h"

class SpriteLoader : public AssetLoader {
public:
    void PreLoad() override;

    eng::Ref<eng::Image> m_Image;
    eng::AssetReference m_SpriteRef;
    eng::Ref<eng::Animator> m_LoadingAnimator;
    eng::Multicast<> OnLoaded;

    eng::Color m_OriginColor = eng::Color::White();
    eng::AssetLoadHandle<eng::Sprite> m_OperationHandle;

protected:
    void Awake() override { PreLoad(); }
    void OnDestroy() override;

private:
    void OnCompleted(const eng::AssetLoadHandle<eng::Sprite>& handle);
};
