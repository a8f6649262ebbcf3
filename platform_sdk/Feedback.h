#pragma once
// The porting layer's feedback form: the player picks a kind of feedback,
// types a description and an optional contact, and sends it to the porting
// firm's feedback service. The popup is the template "BrelithFeedBack"
// (BrelithFeedBack() below), with its own canvas; its content comes one frame
// after the popup, as a loaded asset would.
//
// Sending reports what the service says: "反馈成功" and the popup closes only
// when the service answers errCode 0; otherwise the form stays open with the
// typed text and says that sending failed. The contact and the open id never
// reach the log in clear.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

namespace Brelith {

// One choice of the type page.
struct FeedbackType {
    std::string Name;               // sent as the type
    eng::Ref<eng::Image> NameImage;  // shows the choice
    const std::string& GetName() const { return Name; }
    std::optional<eng::Sprite> GetNameSprite() const;
};

class FeedbackContent : public eng::UiBehaviour {
public:
    static constexpr const char* EmptyContentToast = "请您输入反馈内容";
    static constexpr const char* SuccessToast = "反馈成功";
    static constexpr const char* FailureToast = "反馈发送失败，请稍后再试";
    static constexpr int InputDetail = 1;
    static constexpr int InputContact = 2;

    // Template values.
    eng::Ref<eng::InputField> DetailInputField;
    eng::Ref<eng::GameObject> DetailInputPlaceHolder;
    eng::Ref<eng::InputField> NumberInputField;
    eng::Ref<eng::GameObject> NumberInputPlaceHolder;
    eng::Ref<eng::Image> FeedbackTypeImage;
    eng::Ref<eng::Text> FeedbackTypeText;
    eng::Ref<eng::Button> SubmitButton;
    // Says that sending failed (the host's toast may show nothing).
    eng::Ref<eng::Text> StatusText;

    // The feedback service's address.
    static std::string FeedbackUri();
    // The request body: "appId" ("Brelith" when empty), "content", "platform",
    // "type", then "contact" and "openId" when not empty, in this order.
    static std::string BuildBody(const std::string& type, const std::string& content, const std::string& contact);
    // The platform's name as the service knows it.
    static const char* PlatformName();

    void SetFeedbackType(const std::string& type, std::optional<eng::Sprite> sprite);
    const std::string& FeedbackTypeName() const { return _feedbackType; }
    void SetSubmitCallback(eng::Delegate<void()> callback) { _submitCallback = std::move(callback); }
    void SelectInput(int inputType);
    void UnSelectInput();
    void ValueChanged();
    // Back to the type page.
    void SelectFeedbackType();
    // Sends the form; a press while one is on its way does nothing.
    void SubmitFeedback();
    bool IsSending() const { return sending_; }

    eng::Delegate<void()> onSelectFeedbackType;

protected:
    void OnEnable() override;
    void Update() override;

private:
    eng::Routine Send();
    eng::InputField* CurrentField() const;
    eng::GameObject* CurrentPlaceHolder() const;
    void OnKeyboardComplete(const std::string& text);

    int _inputType = InputDetail;
    eng::Delegate<void()> _submitCallback;
    std::string _feedbackType;
    bool sending_ = false;
    bool detailFocused_ = false, numberFocused_ = false;
};

class Feedback : public eng::UiBehaviour {
public:
    // Template values.
    eng::Ref<eng::RectTransform> FeedbackContainer;
    std::vector<FeedbackType> FeedbackTypes;
    eng::Ref<eng::GameObject> FeedbackPage;
    eng::Ref<eng::GameObject> FeedbackTypePage;
    eng::Ref<eng::GameObject> Loading;
    eng::Prefab FeedbackContentTemplate;

    // Loads and places the content; the type page stays in front until a type is chosen.
    eng::Routine Init();
    void SelectFeedbackType(int index);
    void Close();

    FeedbackContent* Content() const { return _content.Get(); }
    bool TypeSelected() const { return _typeSelected; }

private:
    void ApplyType(int index);
    void BackToTypes();

    eng::Ref<FeedbackContent> _content;
    bool _typeSelected = false;
    bool _contentLoaded = false;
    std::optional<int> pendingType_;
};

// The layer's feedback button: opens the form.
class FeedbackButton : public eng::UiBehaviour {
public:
    // Instantiates "BrelithFeedBack" and starts it; the popup, or null.
    static Feedback* Click();
};

// The popup template "BrelithFeedBack": its own canvas over everything, the
// type page with three kinds of feedback and the content, fitted below the
// host's top bar. Parts are named "BrelithFeedBack/Safe/Panel/...".
eng::Prefab BrelithFeedBack();
// The content template (description, contact, type, submit).
eng::Prefab BrelithFeedBackContent();

} // namespace Brelith
