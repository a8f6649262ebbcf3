#pragma once
// A second skin of a slot: a card back with a question mark, a flag for a
// marked card, a note face for an innocent and a bomb face for a criminal.
// The only view with a look for ClosedMarked. Its parts are set by its
// template (CardTemplates).
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/SlotMono.h"

class SlotMonoCardBomb : public SlotMono {
    friend class CardTemplates;

public:
    eng::Transform* GetTopSpawnRef() override;
    eng::Transform* GetClueSpawnRef() override;
    eng::Vec2 GetSlotSize() const override;
    void SetGridLabel(const std::string& label) override;
    void SetClueText(const std::string& text) override;
    void InternalSetStateTo(::SlotState state) override;
    eng::Sequence InternalAnimateChangeState(::SlotState from, ::SlotState to) override;
    eng::Tween AnimatePressActive(bool isOpenMode = true) override;
    eng::Tween AnimatePressAbort() override;

    eng::Sequence AnimateClosedMarked();
    eng::Sequence AnimateOpen();
    eng::Sequence AnimateCleared();

    eng::RectTransform* CardRectTransform() const { return _cardRectTransform.Get(); }
    eng::Text* ClueTextComponent() const { return _clueText.Get(); }

    eng::Color _clearedTextColor{0.6f, 0.6f, 0.6f, 1};
    float _clearBoxScaleDuration = 0.4f;
    float _openScale = 1.3f;
    float _openXDistance = 1.1f;
    float _openRotate1Duration = 0.15f;
    float _openRotate2Duration = 0.18f;

private:
    void SetStateClosedMarked();
    void SetStateOpened();
    void SetStateCleared();

    eng::Ref<eng::RectTransform> _cardRectTransform;
    eng::Ref<eng::Image> _cardImage;
    eng::Ref<eng::RectTransform> _frontNoteRectTransform;
    eng::Ref<eng::RectTransform> _frontBombRectTransform;
    eng::Ref<eng::RectTransform> _backRectTransform;
    eng::Ref<eng::RectTransform> _questionRectTransform;
    eng::Ref<eng::RectTransform> _flagRectTransform;
    eng::Ref<eng::Text> _clueText;
    eng::Ref<eng::Image> _clueClearBoxImage;
    eng::Ref<eng::Text> _gridLabelText;
    eng::Ref<eng::RectTransform> _topSpawnRef;
    eng::Ref<eng::RectTransform> _clueSpawnRef;
    eng::Tween _pressTween;
};
