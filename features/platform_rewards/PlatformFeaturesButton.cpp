/*
 * Connects a home button to the platform features screen and builds its look. At start the button
 * attaches its click and registers itself with the screen; a press then goes back to the screen
 * with the button's feature type. The notification dot, the reward state and the completion result
 * come in through public methods, which change nothing but the visibility of the dot or of the
 * whole button.
 */
#include "features/platform_rewards/PlatformFeaturesButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "features/platform_rewards/PlatformFeaturesScreen.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"

using namespace eng;

// The screen has to exist by now: without it neither the click nor the registration is made, and
// there is no later retry here.
void PlatformFeaturesButton::Start() {
    PlatformFeaturesScreen* screen = PlatformFeaturesScreen::Instance();
    if (!screen) {
        Log::Warning("[PlatformFeaturesButton] " + gameObject().name() + ": no platform features screen; the button does nothing");
        return;
    }
    if (Button* b = _button.Get()) b->onClick += Delegate<void()>::Method(this, &PlatformFeaturesButton::OnClick);
    screen->RegisterFeaturesButtons(this);
}

void PlatformFeaturesButton::OnClick() {
    // The screen is looked up anew at each press instead of being kept, so a press after it has
    // gone does nothing.
    if (PlatformFeaturesScreen* screen = PlatformFeaturesScreen::Instance()) screen->OnFeaturesButtonClick(_featuresType);
}

void PlatformFeaturesButton::SetNotification(bool on) {
    if (GameObject* n = _notification.Get()) n->SetActive(on);
}

bool PlatformFeaturesButton::NotificationShown() const {
    GameObject* n = _notification.Get();
    return n && n->activeSelf();
}

// Works one way: false hides the button, but true does not bring a hidden one back.
void PlatformFeaturesButton::UpdateState(bool hasReward) {
    if (!hasReward) gameObject().SetActive(false);
}

// Success with another feature, or a failed add to favourites, leaves the button as it is.
void PlatformFeaturesButton::OnCompleted(bool success) {
    if (success && _featuresType == PlatformFeaturesType::Favorite) gameObject().SetActive(false);
}

Sprite PlatformFeaturesButton::Picture(PlatformFeaturesType type) {
    // The starting value serves DeskTop and also any type without a case below, None included.
    const char* file = "desktop.png";
    switch (type) {
    case PlatformFeaturesType::SideBar: file = "sidebar.png"; break;
    case PlatformFeaturesType::Share: file = "share.png"; break;
    case PlatformFeaturesType::Favorite: file = "favorite.png"; break;
    case PlatformFeaturesType::FeedBack: file = "feedback.png"; break;
    default: break;
    }
    return {std::string("sprites/platform_rewards/") + file, {256, 256}, {}, 100};
}

const char* PlatformFeaturesButton::Caption(PlatformFeaturesType type) {
    switch (type) {
    case PlatformFeaturesType::DeskTop: return "添加桌面";
    case PlatformFeaturesType::SideBar: return "侧边栏";
    case PlatformFeaturesType::Share: return "分享";
    case PlatformFeaturesType::Favorite: return "收藏";
    case PlatformFeaturesType::FeedBack: return "反馈";
    case PlatformFeaturesType::None: break;
    }
    // Reached for None and for a value outside the enum, so the caption is empty but not null.
    return "";
}

PlatformFeaturesButton* PlatformFeaturesButton::Build(GameObject* parent, const std::string& name,
                                                      PlatformFeaturesType type, Vec2 pos) {
    using namespace KitTemplates;
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = TopLeft(name, parent, pos, {170, 214});
    auto* self = root->AddComponent<PlatformFeaturesButton>();
    GameObject* face = Element("Face", root, {0, 22}, {150, 150});
    auto* faceImage = face->AddComponent<Image>();
    faceImage->SetSprite(KitArt::Circle());
    faceImage->SetColor(KitArt::kPanelLight);
    // The button component is on the round face, so the caption, a child of the root, is outside
    // the pressable part.
    auto* button = face->AddComponent<Button>();
    ShowsDisabled(*button);
    // The namespace is spelled out because inside this class a bare Picture means the static
    // method, which takes a feature type.
    KitTemplates::Picture(Element("Icon", face, {0, 0}, {112, 112}), PlatformFeaturesButton::Picture(type));
    GameObject* caption = Element("Caption", root, {0, -84}, {190, 46});
    Text* text = Label(caption, Caption(type), KitArt::kLabelSize, KitArt::kLight, true);
    root->AddComponent<Shadow>();
    text->gameObject().AddComponent<Shadow>()->SetEffectDistance({0, -2});
    GameObject* dot = Element("Notification", root, {58, 82}, {40, 40});
    auto* dotImage = dot->AddComponent<Image>();
    dotImage->SetSprite(KitArt::Circle());
    dotImage->SetColor(KitArt::kRed);
    // The dot overlaps the face and is not its child; as a raycast target it would catch presses
    // meant for the button.
    dotImage->SetRaycastTarget(false);
    dot->SetActive(false);
    // Start reads the button reference to attach the click, and a press sends the type, so both
    // must be set before the button goes live.
    self->_featuresType = type;
    self->_button = Ref<Button>(button);
    self->_notification = Ref<GameObject>(dot);
    return self;
}
