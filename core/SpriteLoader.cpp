/*
 * Runs one sprite load per component: Awake calls PreLoad, whose handle reports to OnCompleted,
 * and OnDestroy detaches and releases that handle.
 */
#include "core/SpriteLoader.h"

#include "core/AssetFormats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void SpriteLoader::PreLoad() {
    // A second pass would save the already transparent colour as the original, and the image would
    // then stay invisible after loading.
    if (_isBeginPreload) return;
    _isBeginPreload = true;
    if (m_Image) {
        m_OriginColor = m_Image->color();
        m_Image->SetColor(m_OriginColor.WithAlpha(0));
    }
    m_OperationHandle = eng::AssetLoads::Current().Load<eng::Sprite>(m_SpriteRef, AssetFormats::SpriteParser(m_SpriteRef.path));
    // Bound to this loader: a sprite that arrives after it is gone is ignored.
    // A load that fails as it starts completes at once, through the same handler.
    m_OperationHandle.OnCompleted(this, [this](const eng::AssetLoadHandle<eng::Sprite>& h) { OnCompleted(h); });
}

void SpriteLoader::OnCompleted(const eng::AssetLoadHandle<eng::Sprite>& handle) {
    try {
        const eng::Sprite* sprite = handle.Result();
        // Failure returns before the colour is restored, so the image stays transparent and
        // OnLoaded does not fire.
        if (!sprite) {
            eng::Log::Error("[SpriteLoader] " + gameObject().name() + " Load Sprite Failed: " + handle.Error());
            MarkFailed();
            return;
        }
        if (m_Image) {
            m_Image->SetSprite(*sprite);
            m_Image->SetColor(m_OriginColor);
        }
        SetIsLoaded(true);
        if (m_LoadingAnimator) m_LoadingAnimator->SetEnabled(false);
        OnLoaded.Invoke();
    } catch (...) {
        eng::Log::Error("[SpriteLoader] " + gameObject().name() + " " + eng::DescribeCurrentException());
    }
}

void SpriteLoader::OnDestroy() {
    // Handlers are removed before the release, so no completion can reach a component being
    // destroyed.
    m_OperationHandle.RemoveCompletedHandlers();
    m_OperationHandle.Release();
    if (m_Image) m_Image->SetSprite(std::nullopt);
}
