#pragma once
// The person card of card levels: a slot's view with a layered portrait, a
// name plate, a grid label, a clue box with its cleared stamp, an emoji on
// opened cards, a jail overlay for criminals and one border tint on the
// frame, name plate, clue box, stamp and label plate. It holds no game
// logic: state changes become looks at once or tween sequences handed back
// to the caller. The card level gives it its record, names, opened border
// tint and emoji. Its parts are set by its template (CardTemplates).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/Portrait.h"
#include "level/SlotCardData.h"
#include "level/SlotMono.h"

class SlotCardDataExtension;

class SlotMonoCard : public SlotMono {
    friend class CardTemplates;

public:
    Portrait* PersonPortrait() const { return _personPortrait.Get(); }
    eng::Text* PersonNameText() const { return _personNameText.Get(); }
    eng::Text* ClueTextComponent() const { return _clueText.Get(); }
    eng::Text* GridLabelText() const { return _gridLabelText.Get(); }
    eng::Image* EmojiLabelImage() const { return _emojiLabelImage.Get(); }
    eng::Image* ClueClearBoxImage() const { return _clueClearBoxImage.Get(); }
    eng::Image* CardImage() const { return _cardImage.Get(); }
    eng::RectTransform* CardRectTransform() const { return _cardRectTransform.Get(); }
    eng::RectTransform* JailRectTransform() const { return _jailRectTransform.Get(); }
    const std::vector<eng::Ref<eng::Image>>& JailBarImages() const { return _jailBarImages; }
    const std::string& FixedClosedName() const { return _fixedClosedName; }
    const std::string& FixedOpenedName() const { return _fixedOpenedName; }
    eng::Color OpenedBorderColor() const { return _openedBorderColor; }
    const std::shared_ptr<PortraitModel>& OpenedPortraitModel() const { return _openedPortraitModel; }

    void SetPersonName(const std::string& name);
    std::string GetPersonName() const;
    void SetJailActive(bool active);
    void SetJailBarImagesEnabled(bool enabled);
    void SetEmojiSprite(std::optional<eng::Sprite> sprite) { _emojiSprite = std::move(sprite); }
    void SetOpenedBorderColor(eng::Color color) { _openedBorderColor = color; }
    // Id and record text to the slot, the authored names kept, the closed
    // portrait shown at once, the opened one kept for the Opened look.
    void SetSlotCardDataVars(const SlotCardData& data);
    SlotCardData ToData() const;
    // An authoring record: validated first, its text written from its fields.
    void SetSlotCardDataVars(SlotCardDataExtension& record);
    // An enabled authoring record of the card's current values.
    SlotCardDataExtension ToExtensionsData() const;

    // ---- slot hooks ----
    eng::Transform* GetTopSpawnRef() override;
    eng::Transform* GetClueSpawnRef() override;
    eng::Vec2 GetSlotSize() const override;
    void SetGridLabel(const std::string& label) override;
    std::string GetGridLabel() const override;
    void SetClueText(const std::string& text) override;
    void InternalSetStateTo(::SlotState state) override;
    eng::Sequence InternalAnimateChangeState(::SlotState from, ::SlotState to) override;
    eng::Tween AnimatePressActive(bool isOpenMode = true) override;
    eng::Tween AnimatePressAbort() override;
    eng::Tween AnimateHighlightAnswer() override;
    eng::Tween AnimateHighlightCriminal() override;

    // The flip: `flipAction` runs at its middle, when the card faces away.
    eng::Sequence AnimateOpen(std::function<void()> flipAction);
    eng::Sequence AnimateCleared();
    void SetStateClosed();
    void SetStateEmpty();
    void SetStateOpened();
    void SetStateCleared();
    void SetBorderColor(eng::Color color);

    // Template values with defaults.
    eng::Color _defTextColor = eng::Color::White();
    eng::Color _clearedTextColor{0.72f, 0.72f, 0.72f, 1};
    eng::Color _emptyInnerCardColor{1, 1, 1, 0.15f};
    float _clearBoxScaleDuration = 0.4f;
    float _openScale = 1.3f;
    float _openXDistance = 1.1f;
    float _openRotate1Duration = 0.15f;
    float _openRotate2Duration = 0.18f;
    eng::Color _closedCardColor{0.15f, 0.15f, 0.15f, 1};

private:
    void Layout(eng::RectTransform* target, const eng::Ref<eng::RectTransform>& reference);

    eng::Ref<eng::RectTransform> _cardRectTransform;
    eng::Ref<eng::Image> _cardImage;
    eng::Ref<eng::Image> _innerCardImage;
    std::vector<eng::Ref<eng::Image>> _highlightAnswerImages;
    eng::Ref<Portrait> _personPortrait;
    eng::Ref<eng::RectTransform> _personPortraitRT;
    eng::Ref<eng::RectTransform> _jailRectTransform;
    std::vector<eng::Ref<eng::Image>> _jailBarImages;
    eng::Ref<eng::Image> _clueBoxImage;
    eng::Ref<eng::GameObject> _clueContentGO;
    eng::Ref<eng::Text> _clueText;
    eng::Ref<eng::Image> _clueClearBoxImage;
    eng::Ref<eng::RectTransform> _personNameRT;
    eng::Ref<eng::Image> _personNameBoxImage;
    eng::Ref<eng::Text> _personNameText;
    eng::Ref<eng::Image> _gridLabelImage;
    eng::Ref<eng::Text> _gridLabelText;
    eng::Ref<eng::Image> _emojiLabelImage;
    eng::Ref<eng::Image> _emptyIcon;
    eng::Ref<eng::RectTransform> _innerCardDefRef, _personPortraitDefRef, _personNameDefRef;
    eng::Ref<eng::RectTransform> _innerCardOpenRef, _personPortraitOpenRef, _personNameOpenRef;
    eng::Ref<eng::RectTransform> _topSpawnRef;
    eng::Ref<eng::RectTransform> _clueSpawnRef;
    std::string _fixedClosedName;
    std::string _fixedOpenedName;
    eng::Color _openedBorderColor{0.15f, 0.15f, 0.15f, 1};
    std::optional<eng::Sprite> _emojiSprite;
    std::shared_ptr<PortraitModel> _openedPortraitModel;
};
