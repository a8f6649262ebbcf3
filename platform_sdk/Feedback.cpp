/*
 * Builds the feedback popup and runs it from choosing a type to sending the text.
 * FeedbackButton::Click makes the popup and starts Init, which adds the form one frame later; a
 * type chosen before then is held and applied when the form exists. Popup and form talk through
 * two callbacks: one brings the type page back, the other closes the popup after a successful
 * send. The form tracks which field is being edited in _inputType, and the placeholder and
 * keyboard handling depend on it.
 */
#include "platform_sdk/Feedback.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/EndpointSettings.h"
#include "platform_sdk/GameNoticeCanvas.h"
#include "platform_sdk/Guid.h"
#include "platform_sdk/Http.h"
#include "platform_sdk/IAP.h"
#include "platform_sdk/LayerWidgets.h"
#include "platform_sdk/MiniGameSafeArea.h"
#include "platform_sdk/UtilExtensions.h"

using namespace eng;

namespace Brelith {

namespace {

constexpr const char* kContentName = "Content";

// An empty string counts as blank too, as the search finds nothing in it.
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

struct TypeChoice {
    const char* name;
    Color color;
};
// The kinds of feedback the type page offers; the name is what is sent.
constexpr TypeChoice kTypes[] = {
    {"游戏问题", LayerWidgets::kRed},
    {"功能建议", LayerWidgets::kEnergy},
    {"其他", LayerWidgets::kSteel},
};

} // namespace

// Gives nullopt when the image is gone, and SetFeedbackType passes that on to the form's own
// picture.
std::optional<Sprite> FeedbackType::GetNameSprite() const {
    Image* img = NameImage.Get();
    return img ? img->sprite() : std::nullopt;
}

// ---- content ----

std::string FeedbackContent::FeedbackUri() {
    return EndpointSettings::Current().gameServiceBase + "/game/misc/api/feedback";
}

const char* FeedbackContent::PlatformName() {
    switch (BR::Host()) {
    case BR::RuntimeHost::Wx: return "微信";
    case BR::RuntimeHost::Stark: return "抖音";
    case BR::RuntimeHost::Kwai: return "快手";
    // Leaves the switch for the shared fallback below, which also serves any value not listed.
    case BR::RuntimeHost::Debugging: break;
    }
    return "其他";
}

std::string FeedbackContent::BuildBody(const std::string& type, const std::string& content, const std::string& contact) {
    const std::string appId = BR::AppId();
    eng::Json body = eng::Json::object();
    // The app id is always sent, with a fixed name in place of an empty one, while contact and
    // openId are left out altogether when empty.
    body["appId"] = appId.empty() ? "Brelith" : appId;
    body["content"] = content;
    body["platform"] = PlatformName();
    body["type"] = type;
    if (!contact.empty()) body["contact"] = contact;
    if (const std::string openId = BR::OpenId(); !openId.empty()) body["openId"] = openId;
    return JsonExtension::Serialize(body);
}

void FeedbackContent::SetFeedbackType(const std::string& type, std::optional<Sprite> sprite) {
    // Kept apart from the label, because Send posts this string even if the widgets are gone.
    _feedbackType = type;
    if (Image* img = FeedbackTypeImage.Get()) img->SetSprite(std::move(sprite));
    if (Text* t = FeedbackTypeText.Get()) t->SetText(type);
}

void FeedbackContent::OnEnable() { BR::OnKeyboardComplete(BR::TextCallback::Method(this, &FeedbackContent::OnKeyboardComplete)); }

void FeedbackContent::OnKeyboardComplete(const std::string& text) {
    // The text goes to the field selected last, whether or not it still has focus. If deactivating
    // it drops the focus, Update notices and runs UnSelectInput.
    InputField* field = CurrentField();
    if (!field) return;
    field->SetText(text);
    field->DeactivateInputField();
}

InputField* FeedbackContent::CurrentField() const {
    // Any value other than InputDetail means the contact field; CurrentPlaceHolder follows the
    // same rule, so field and hint stay paired.
    return _inputType == InputDetail ? DetailInputField.Get() : NumberInputField.Get();
}

GameObject* FeedbackContent::CurrentPlaceHolder() const {
    return _inputType == InputDetail ? DetailInputPlaceHolder.Get() : NumberInputPlaceHolder.Get();
}

// The engine's fields say nothing when they gain or lose focus; this follows them.
void FeedbackContent::Update() {
    const bool detail = DetailInputField && DetailInputField->isFocused();
    const bool number = NumberInputField && NumberInputField->isFocused();
    if (detail != detailFocused_ || number != numberFocused_) {
        // The loss is handled before the gain. When focus moves from detail to contact in one
        // frame, _inputType still names detail, so UnSelectInput restores the right hint and hides
        // the keyboard; SelectInput then switches to contact and shows it again. The other order
        // would treat the new field as the one left and end with the keyboard hidden.
        if ((detailFocused_ && !detail) || (numberFocused_ && !number)) UnSelectInput();
        if (detail && !detailFocused_) SelectInput(InputDetail);
        if (number && !numberFocused_) SelectInput(InputContact);
        detailFocused_ = detail;
        numberFocused_ = number;
    }
}

void FeedbackContent::SelectInput(int inputType) {
    _inputType = inputType;
    // The hint goes as soon as the field is selected, even while it is still empty.
    if (GameObject* p = CurrentPlaceHolder()) p->SetActive(false);
    BR::ShowKeyboard({}, {});
}

void FeedbackContent::UnSelectInput() {
    InputField* field = CurrentField();
    // The hint returns only over an empty field, so it never covers typed text.
    if (GameObject* p = CurrentPlaceHolder()) p->SetActive(!field || field->text().empty());
    BR::HideKeyboard({}, {});
}

void FeedbackContent::ValueChanged() {
    InputField* field = CurrentField();
    if (GameObject* p = CurrentPlaceHolder()) p->SetActive(!field || field->text().empty());
    // Editing also clears the message left by a blank or failed attempt.
    if (Text* status = StatusText.Get()) status->SetText("");
}

void FeedbackContent::SelectFeedbackType() {
    // The form is only deactivated, not destroyed, so the typed text is still there when ApplyType
    // shows it again with another type.
    gameObject().SetActive(false);
    if (onSelectFeedbackType) onSelectFeedbackType.Run();
}

void FeedbackContent::SubmitFeedback() {
    // Drops a second tap while a request is under way; Send sets the flag and clears it when the
    // answer is in.
    if (sending_) return;
    StartRoutine(Send());
}

Routine FeedbackContent::Send() {
    // Both texts are copied before the wait, so edits made while the request runs do not change
    // what is sent.
    const std::string detail = DetailInputField ? DetailInputField->text() : std::string();
    const std::string contact = NumberInputField ? NumberInputField->text() : std::string();
    // This exit comes before sending_ is set and the button disabled, so there is nothing to undo.
    // The contact is optional and is not checked.
    if (IsBlank(detail)) {
        BR::ShowToast(EmptyContentToast);
        if (Text* status = StatusText.Get()) status->SetText(EmptyContentToast);
        co_return;
    }
    sending_ = true;
    if (Button* b = SubmitButton.Get()) b->SetInteractable(false);
    if (Text* status = StatusText.Get()) status->SetText("");
    const std::string body = BuildBody(_feedbackType, detail, contact);
    // Named, not a temporary: GCC 12 mishandles temporaries alive across a suspension.
    Task<HttpResponse<IAP::ApiResponse>> post =
        Http::PostAsync<IAP::ApiResponse>(FeedbackUri(), Http::HeadersJson, body, true);
    co_await post;
    // A cancelled request gets an empty response instead of a call to Result(), so the code below
    // can read `r` in either case.
    HttpResponse<IAP::ApiResponse> r = post.IsCanceled() ? HttpResponse<IAP::ApiResponse>{} : post.Result();
    DevLog::Log("Feedback payload : " + WithMasked(WithMasked(body, contact), BR::OpenId()));
    // Success needs all of it: not cancelled, no error, a parsed body that reports success, and a
    // status from 200 to 299. A 200 whose body reports a failure therefore counts as not sent, and
    // so does a 204 without data.
    bool sent = false;
    if (post.IsCanceled())
        DevLog::Warn("Failed to feedback info: the request was dropped");
    else if (r.error)
        DevLog::Warn("Failed to feedback info: " + *r.error);
    else if (!r.hasData || !r.data.IsSuccess() || r.statusCode < 200 || r.statusCode > 299)
        DevLog::Warn("Failed to feedback info: " + JsonExtension::Serialize(r.data));
    else
        sent = true;
    if (sent) DevLog::Log("feedback sent successfully: " + JsonExtension::Serialize(r.data));
    // Restored before the outcome is split, so a failed attempt leaves the button ready for
    // another.
    sending_ = false;
    if (Button* b = SubmitButton.Get()) b->SetInteractable(true);
    if (!sent) {
        // The typed text stays, so the player can send it again.
        BR::ShowToast(FailureToast);
        if (Text* status = StatusText.Get()) status->SetText(FailureToast);
        co_return;
    }
    BR::ShowToast(SuccessToast);
    // Stays last: Init binds this to Feedback::Close, which destroys the popup that holds this
    // form.
    if (_submitCallback) _submitCallback.Run();
}

// ---- popup ----

Routine Feedback::Init() {
    // Cleared before the wait, because a type tapped during that frame sets it, and clearing it
    // afterwards would lose the choice.
    _typeSelected = false;
    // The content arrives a frame later, as a loaded asset would.
    co_await NextFrame{};
    RectTransform* container = FeedbackContainer.Get();
    GameObject* go = container && FeedbackContentTemplate.build
                         ? Instantiate(FeedbackContentTemplate, &container->gameObject(), kContentName)
                         : nullptr;
    // A missing container, a template without a builder and a template without the component all
    // end in the one error exit below, with the loading sign left as it is.
    FeedbackContent* content = go ? go->GetComponent<FeedbackContent>() : nullptr;
    if (!content) {
        DevLog::Error("[Feedback] the feedback content could not be made");
        co_return;
    }
    _content = Ref<FeedbackContent>(content);
    // The form knows nothing of the popup; these two callbacks are its only way back to it.
    content->SetSubmitCallback(Delegate<void()>::Method(this, &Feedback::Close));
    content->onSelectFeedbackType = Delegate<void()>::Method(this, &Feedback::BackToTypes);
    _contentLoaded = true;
    if (GameObject* loading = Loading.Get()) loading->SetActive(false);
    // Taking the value out empties pendingType_, so an early choice is applied once. Without one,
    // the form is hidden and the type page stays in front.
    if (pendingType_) {
        ApplyType(*std::exchange(pendingType_, std::nullopt));
    } else if (!_typeSelected) {
        go->SetActive(false);
    }
}

void Feedback::SelectFeedbackType(int index) {
    // The one range check: ApplyType indexes without looking, and pendingType_ only ever receives
    // an index that passed here.
    if (index < 0 || index >= static_cast<int>(FeedbackTypes.size())) {
        DevLog::Warn("[Feedback] no feedback type " + std::to_string(index));
        return;
    }
    // _content is empty until Init has made the form. A tap on index 1 before that shows the
    // loading sign and stores 1, and Init later applies the second type; another early tap simply
    // replaces the stored index.
    if (_content) {
        ApplyType(index);
    } else {
        if (GameObject* loading = Loading.Get()) loading->SetActive(true);
        pendingType_ = index;
    }
    _typeSelected = true;
}

void Feedback::ApplyType(int index) {
    FeedbackContent* content = _content.Get();
    if (!content) return;
    const FeedbackType& type = FeedbackTypes[static_cast<size_t>(index)];
    // The type is filled in before the form is activated, and the type page is hidden last.
    content->SetFeedbackType(type.GetName(), type.GetNameSprite());
    content->gameObject().SetActive(true);
    if (GameObject* page = FeedbackTypePage.Get()) page->SetActive(false);
}

void Feedback::BackToTypes() {
    // Only the page needs showing, since the form has already deactivated itself in
    // FeedbackContent::SelectFeedbackType.
    if (GameObject* page = FeedbackTypePage.Get()) page->SetActive(true);
}

void Feedback::Close() {
    // Reached both from the close button and from the form after a successful send.
    if (GameObject* page = FeedbackPage.Get()) page->SetActive(false);
    Destroy(&gameObject());
}

Feedback* FeedbackButton::Click() {
    GameObject* go = Instantiate(BrelithFeedBack());
    Feedback* popup = go ? go->GetComponent<Feedback>() : nullptr;
    // Init runs as a routine of the popup, not of the button. The builder has filled in the
    // popup's references by then, as Instantiate has returned.
    if (popup) popup->StartRoutine(popup->Init());
    return popup;
}

// ---- templates ----

Prefab BrelithFeedBackContent() {
    return {"BrelithFeedBackContent",
            [](GameObject& root) {
                using namespace LayerWidgets;
                root.transformAs<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                Fill(&root, kPaper);
                // Added before the widgets, because the button handlers below bind to it.
                auto* content = root.AddComponent<FeedbackContent>();

                GameObject* row = TopCentre("TypeRow", &root, 10, {820, 110});
                Panel(row, kPaperSlot);
                GameObject* icon = Element("TypeImage", row, {-360, 0}, {56, 56});
                auto* iconImage = icon->AddComponent<Image>();
                iconImage->SetSprite(Circle());
                iconImage->SetRaycastTarget(false);
                Text* typeText = Label(Element("TypeText", row, {-90, 0}, {440, 90}), "", kBodySize, kInk, true,
                                       TextAnchor::MiddleLeft);
                Button* change = FlatButton(row, "ChangeTypeButton", "更换类型", {290, 0}, {220, 80}, kPanelLight,
                                            kPanel, kLight);
                change->gameObject().GetComponentInChildren<Text>()->SetFontSize(kSmallSize);
                change->onClick += Delegate<void()>::Method(content, &FeedbackContent::SelectFeedbackType);

                Label(TopCentre("DetailLabel", &root, 150, {820, 60}), "问题描述", kBodySize, kInk, true,
                      TextAnchor::MiddleLeft);
                InputField* detail = TextField(&root, "DetailInputField", "请详细描述您遇到的问题或建议", {0, 0},
                                               {820, 440}, true);
                // Replaces the centred placement given to TextField with one measured from the top
                // edge. The field starts at 220 and is 440 high, so it ends at 660, 30 above the
                // contact label at 690. Changing its height means moving everything below it.
                detail->rectTransform().Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -220}, {820, 440});
                detail->SetCharacterLimit(500);
                Label(TopCentre("ContactLabel", &root, 690, {820, 60}), "联系方式（选填）", kBodySize, kInk, true,
                      TextAnchor::MiddleLeft);
                InputField* contact =
                    TextField(&root, "NumberInputField", "手机号或微信号，方便我们联系您", {0, 0}, {820, 120}, false);
                // Runs from 760 to 880, just above the status line at 890.
                contact->rectTransform().Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -760}, {820, 120});
                contact->SetCharacterLimit(40);
                Text* status = Label(TopCentre("Status", &root, 890, {820, 56}), "", kSmallSize, kRed);
                Button* submit = FlatButton(&root, "SubmitButton", "提交反馈", {0, 0}, {560, 136}, kGold, kGoldDark, kInk);
                // Runs from 970 to 1106, inside the 1220 that the popup's body offers.
                submit->rectTransform().Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -970}, {560, 136});
                submit->onClick += Delegate<void()>::Method(content, &FeedbackContent::SubmitFeedback);

                // The form shows and hides the placeholders itself, so the fields must not.
                for (InputField* field : {detail, contact}) {
                    // The hint must be fetched before the field lets go of it. It is then switched
                    // on by hand, as both fields start empty.
                    Graphic* hint = field->placeholder();
                    field->SetPlaceholder(nullptr);
                    if (hint) hint->gameObject().SetActive(true);
                    field->onValueChanged += Delegate<void(const std::string&)>(
                        content, [content](const std::string&) { content->ValueChanged(); });
                }
                // From here the form receives the widgets its methods use. The hints are looked up
                // by child name and dereferenced at once, so TextField has to keep calling that
                // child "Placeholder".
                content->DetailInputField = Ref<InputField>(detail);
                content->DetailInputPlaceHolder =
                    Ref<GameObject>(&detail->gameObject().transform().Find("Placeholder")->gameObject());
                content->NumberInputField = Ref<InputField>(contact);
                content->NumberInputPlaceHolder =
                    Ref<GameObject>(&contact->gameObject().transform().Find("Placeholder")->gameObject());
                content->FeedbackTypeImage = Ref<Image>(iconImage);
                content->FeedbackTypeText = Ref<Text>(typeText);
                content->SubmitButton = Ref<Button>(submit);
                content->StatusText = Ref<Text>(status);
            },
            &GameObject::Create<RectTransform>};
}

Prefab BrelithFeedBack() {
    return {"BrelithFeedBack",
            [](GameObject& root) {
                using namespace LayerWidgets;
                root.AddComponent<Canvas>()->SetSortingOrder(950);
                root.AddComponent<CanvasScaler>();
                root.AddComponent<GraphicRaycaster>();
                auto* popup = root.AddComponent<Feedback>();
                Dim(&root);
                GameObject* safe = Stretched("Safe", &root);
                safe->AddComponent<MiniGameSafeArea>();
                GameObject* panel = ShadowedPanel("Panel", safe, {0, 0}, {940, 1420}, kPaper);
                Label(TopCentre("Title", panel, 40, {700, 90}), "意见反馈", kTitleSize, kInk, true);
                Button* close = CloseButton(panel, "CloseButton", {0, 0});
                // Places the centre 70 left of and 80 below the panel's top-right corner; at 96
                // wide, the button ends 22 from the right edge and 32 from the top.
                close->rectTransform().Set({1, 1}, {1, 1}, {0.5f, 0.5f}, {-70, -80}, {96, 96});
                close->onClick += Delegate<void()>::Method(popup, &Feedback::Close);

                GameObject* body = GameObject::Create<RectTransform>("Body", panel);
                // Stretched over the panel with margins: 940 - 60 gives 880 across, and 1420 - 200
                // gives 1220 down. It starts 170 below the top, leaving room for the title, and
                // ends 30 above the bottom.
                body->transformAs<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 1}, {0, -170}, {-60, -200});

                GameObject* types = Stretched("TypePage", body);
                Label(TopCentre("Prompt", types, 30, {820, 70}), "请选择您要反馈的问题类型", kBodySize, kInkSoft);
                int index = 0;
                for (const TypeChoice& choice : kTypes) {
                    const std::string name = "Type" + std::to_string(index);
                    // The slots start at 150, 340 and 530; at 160 high they leave gaps of 30, and
                    // the last ends at 690.
                    GameObject* slot = TopCentre(name, types, 150 + 190.f * index, {820, 160});
                    Panel(slot, kPaperSlot);
                    auto* button = slot->AddComponent<Button>();
                    button->SetTransition(Selectable::Transition::GroupTint);
                    GameObject* dot = Element("NameImage", slot, {-330, 0}, {64, 64});
                    auto* dotImage = dot->AddComponent<Image>();
                    dotImage->SetSprite(Circle());
                    dotImage->SetColor(choice.color);
                    dotImage->SetRaycastTarget(false);
                    Label(Element("Name", slot, {40, 0}, {620, 120}), choice.name, kButtonSize, kInk, true,
                          TextAnchor::MiddleLeft);
                    // Each handler gets its own copy of the slot's number. The entry is appended
                    // to FeedbackTypes in the same pass, so handler `i` always selects the type
                    // shown on its slot.
                    const int i = index++;
                    button->onClick += Delegate<void()>(popup, [popup, i] { popup->SelectFeedbackType(i); });
                    popup->FeedbackTypes.push_back({choice.name, Ref<Image>(dotImage)});
                }
                // Stays empty until Init puts the form in it.
                GameObject* container = Stretched("Container", body);

                // Not switched off here: Init hides it once the form exists.
                GameObject* loading = Element("Loading", panel, {0, 0}, {400, 200});
                loading->transformAs<RectTransform>()->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {400, 140});
                GameObject* spin = Element("Spinner", loading, {-110, 0}, {88, 88});
                auto* ring = spin->AddComponent<Image>();
                ring->SetSprite(Picture("spinner.png", {128, 128}));
                ring->SetColor(kSteel);
                spin->AddComponent<Spinner>();
                Label(Element("Text", loading, {40, 0}, {220, 80}), "加载中…", kSmallSize, kInkSoft);

                popup->FeedbackContainer = Ref<RectTransform>(container->transformAs<RectTransform>());
                popup->FeedbackPage = Ref<GameObject>(panel);
                popup->FeedbackTypePage = Ref<GameObject>(types);
                popup->Loading = Ref<GameObject>(loading);
                // Only the template is stored; the form itself is built later, by Init.
                popup->FeedbackContentTemplate = BrelithFeedBackContent();
            },
            &GameObject::Create<RectTransform>};
}

} // namespace Brelith
