/*
 * Builds the object trees of the ad-free popup, its mission rows and the button tied to it, then
 * hands the parts to the components that drive them. The popup does not create its rows here: it
 * receives a row prefab and the column to put them in. Texts that change later start empty, while
 * notices and the popup itself start inactive. A button is given its popup as a pointer, so the
 * popup is built first.
 */
#include "features/ad_free/AdFreeViewTemplates.h"

#include "core/L10NString.h"
#include "engine/core/Engine.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "features/FeatureViewKit.h"
#include "features/ad_free/RemoveIntAdButton.h"
#include "features/ad_free/RemoveIntAdMissionItem.h"
#include "features/ad_free/RemoveIntAdPopup.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"

using namespace eng;
namespace KT = KitTemplates;
namespace FV = FeatureViewKit;

namespace {

// The lookup happens when the tree is built and leaves a plain string, which does not follow a
// later change of language.
std::string L(const char* key, const char* zh) { return L10NString(key, zh).LocalizedValue(); }

// Borders of 34 on a 96-wide picture leave a middle of 28 to stretch, so the corners keep their
// shape at any row or label size.
Sprite Rounded(const char* file) { return FV::Art(file, {96, 96}, 34); }

void BuildRow(GameObject& root) {
    root.transformAs<RectTransform>()->SetSizeDelta({860, 160});
    // Repeats the rect's size as the preferred size, so a layout group that sizes its children by
    // preference arrives at the same 860 x 160. Change both together.
    auto* layout = root.AddComponent<LayoutElement>();
    layout->SetPreferredWidth(860);
    layout->SetPreferredHeight(160);
    Image* bg = KT::Sliced(KT::Stretched("Background", &root), Rounded("row_open.png"), Color::White());
    bg->SetRaycastTarget(false);
    // What it asks: a picture of its words, or the words themselves.
    GameObject* picture = KT::Element("MissionPicture", &root, {-200, 0}, {400, 110});
    Image* missionImage = KT::Picture(picture, Rounded("row_open.png"));
    // Picture and words share the same space, -400..0 and -310..0 across, so the picture starts
    // hidden.
    picture->SetActive(false);
    // Spans -402..-318 across, just left of where the words begin at -310.
    GameObject* videoIcon = KT::Element("Video", &root, {-360, 0}, {84, 84});
    KT::Picture(videoIcon, FV::Art("video_ink.png", {128, 128}));
    Text* mission = KT::Label(KT::Element("Mission", &root, {-155, 0}, {310, 100}), "", KitArt::kBodySize - 4,
                              KitArt::kInk, true, TextAnchor::MiddleLeft);
    // What it grants: ad-free time.
    KT::Picture(KT::Element("Clock", &root, {36, 0}, {64, 64}), FV::Art("clock.png", {96, 96}));
    Text* reward = KT::Label(KT::Element("Reward", &root, {134, 0}, {130, 100}), "", KitArt::kBodySize + 2,
                             KitArt::kInk, true, TextAnchor::MiddleLeft);
    // A long reward text stays on one line and runs past its 130 width instead of wrapping.
    reward->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    // Its state, which is also its button.
    GameObject* label = KT::Element("Label", &root, {310, 0}, {210, 100});
    Image* labelImage = KT::Sliced(label, Rounded("label_progress.png"), Color::White());
    auto* button = label->AddComponent<Button>();
    // The label's look stands for the mission's state, so the button must not tint it on press or
    // when disabled.
    button->SetTransition(Selectable::Transition::None);
    Text* word = KT::Label(KT::Stretched("Text", label), "", KitArt::kLabelSize + 4, KitArt::kLight);
    // Sits on the label's upper right corner and reaches about 13 beyond it.
    GameObject* notice = KT::Element("Notice", label, {96, 42}, {44, 44});
    KT::Picture(notice, Sprite{"sprites/piggy_bank/notice.png", {96, 96}, {}, 100});
    notice->SetActive(false);

    // Added once the parts exist, since it takes direct pointers to them. The row has two
    // backgrounds and the label three pictures, each label picture with its own word. The pictures
    // already shown above are the unclaimed and progressing ones, so a new row is consistent
    // before its first update.
    auto* item = root.AddComponent<RemoveIntAdMissionItem>();
    item->_missionTextImage = missionImage;
    item->_missionText = mission;
    item->_rewardText = reward;
    item->_claimButton = button;
    item->_notification = notice;
    item->_backgroundImage = bg;
    item->_labelImage = labelImage;
    item->_labelText = word;
    item->_unClaimedSprite = Rounded("row_open.png");
    item->_claimedSprite = Rounded("row_done.png");
    item->_progressingTextSprite = Rounded("label_progress.png");
    item->_completedTextSprite = Rounded("label_ready.png");
    item->_claimedTextSprite = Rounded("label_done.png");
    // Stored as a format with its "{0}" still open, unlike the three finished words below.
    item->_missionFormat = L("UI/ad_free.mission", "观看 {0} 次视频");
    item->_progressingWord = L("UI/ad_free.progressing", "进行中");
    item->_completedWord = L("UI/ad_free.claim", "领取");
    item->_claimedWord = L("UI/ad_free.claimed", "已领取");
}

} // namespace

namespace AdFreeViewTemplates {

// The root is created with a RectTransform because BuildRow uses one straight away.
Prefab MissionRow() { return {"Mission", [](GameObject& root) { BuildRow(root); }, &GameObject::Create<RectTransform>}; }

RemoveIntAdPopup* BuildRemoveIntAdPopup(GameObject* canvas, const std::string& name) {
    // Held by a local until the return, so the whole tree is built inside the scope.
    Engine::BuildScope scope(Engine::Current());
    GameObject* go = KT::Stretched(name, canvas);
    // Made before the content so that it lies behind it.
    FV::Dim(go);
    // This object, not the full-screen one, becomes the popup's `root`, which keeps the dim
    // outside it.
    GameObject* content = KT::Element("Content", go, {0, 0}, {960, 1360});
    GameObject* panel = FV::PaperPanel(content, {0, 0}, {940, 1340});
    KT::Label(KT::Element("Title", panel, {0, 580}, {760, 100}), L("UI/ad_free.title", "免广告时间"),
              KitArt::kTitleSize, KitArt::kInk);
    KT::Label(KT::Element("Subtitle", panel, {0, 490}, {820, 70}),
              L("UI/ad_free.subtitle", "今天每看几次视频，就能领取一段免广告时间"), KitArt::kLabelSize + 2,
              KitArt::kInkSoft, false);
    // The button is 104 wide, so centred here it reaches 7 beyond the corner of the 940 x 1340
    // panel.
    Button* close = FV::CloseButton(panel, {425, 625});

    // Today's videos out of ten.
    GameObject* bar = KT::Element("Bar", panel, {40, 370}, {700, 64});
    KT::Sliced(bar, KitArt::Pill(), KitArt::kPanel)->SetRaycastTarget(false);
    // The fill is cut to the bar's rounded shape.
    GameObject* area = KT::Element("FillArea", bar, {0, 0}, {688, 52});
    KT::Sliced(area, KitArt::Pill(), Color::White())->SetRaycastTarget(false);
    // The pill still cuts the fill to shape, but its own white is not drawn.
    area->AddComponent<Mask>()->SetShowMaskGraphic(false);
    GameObject* fillGo = KT::Stretched("Fill", area);
    Image* fill = KT::Picture(fillGo, KitArt::Rounded(), KitArt::kEnergy);
    // Lets the picture stretch to the long bar instead of keeping its own proportions.
    fill->SetPreserveAspect(false);
    // Progress is shown by how much of the picture is drawn, from 0 (empty) to 1, not by resizing
    // its rect.
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    // A child of the bar, not of the masked area, so the mask does not clip it; made after the
    // fill, so it is drawn on top.
    Text* count = FV::Shadowed(KT::Label(KT::Stretched("Count", bar), "", KitArt::kLabelSize + 4, KitArt::kLight), 2);
    KT::Picture(KT::Element("Video", panel, {-380, 370}, {96, 96}), FV::Art("video_ink.png", {128, 128}));

    // Room for four rows: 4 x 160 plus 3 gaps of 24 is 712 of 720. A fifth would need 896 and run
    // into the timer.
    GameObject* missions = KT::Element("Missions", panel, {0, -40}, {860, 720});
    auto* column = missions->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(24);
    // Together with expansion turned off, this keeps a shorter list packed at the top instead of
    // spread over the column.
    column->SetChildAlignment(TextAnchor::UpperCenter);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);

    GameObject* timerGo = KT::Element("Timer", panel, {0, -520}, {860, 80});
    Text* timer = KT::Label(timerGo, "", KitArt::kBodySize, KitArt::kInk, false);

    auto* popup = go->AddComponent<RemoveIntAdPopup>();
    popup->root = content->transformAs<RectTransform>();
    popup->missionItemsRoot = missions->transformAs<RectTransform>();
    popup->itemPrefab = MissionRow();
    popup->progressBar = fill;
    popup->timer = timer;
    popup->adCount = count;
    popup->closeButton = close;
    // Hidden last, when everything is wired; whoever opens the popup has to activate it.
    go->SetActive(false);
    return popup;
}

RemoveIntAdButton* BuildRemoveIntAdButton(GameObject* parent, RemoveIntAdPopup* popup, const std::string& name) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = KT::Element(name, parent, {0, 0}, {140, 140});
    KT::Sliced(root, KitArt::Rounded(), KitArt::kPanelLight);
    root->AddComponent<Button>();
    KT::Picture(KT::Element("Icon", root, {0, 0}, {110, 110}), Sprite{"sprites/items/noads.png", {128, 128}, {}, 100});
    // Centred 56 from the middle of a 140-wide button, the 44-wide notice sticks out 8 beyond the
    // corner.
    GameObject* notice = KT::Element("Notice", root, {56, 56}, {44, 44});
    KT::Picture(notice, Sprite{"sprites/piggy_bank/notice.png", {96, 96}, {}, 100});
    notice->SetActive(false);
    // Added after the Button and the notice exist; it is handed only the popup and the notice, not
    // the Button on its own object.
    auto* button = root->AddComponent<RemoveIntAdButton>();
    button->_popup = popup;
    button->_notification = notice;
    return button;
}

} // namespace AdFreeViewTemplates
