/*
 * Drives the three route popups from one state, the current feature type. A button click, an entry
 * event or a close changes it, and Refresh then starts a routine that shows the matching popup,
 * asks the host about the desktop and sets the buttons, texts and red dots. Which routes were
 * entered is remembered here for the run; whether a reward is due, and granting it, is left to
 * PlatformFeaturesSystem. Awake hands the reward settings to that system before it subscribes to
 * the host's entry events, since an event can open a popup that reads them.
 */
#include "features/platform_rewards/PlatformFeaturesScreen.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "features/platform_rewards/PlatformFeaturesButton.h"
#include "features/platform_rewards/PlatformFeaturesRewardItem.h"
#include "features/platform_rewards/PlatformFeaturesSystem.h"
#include "platform_sdk/Analytics.h"
#include "platform_sdk/BR.h"
#include "platform_sdk/Feedback.h"
#include "services/GameInventoryManager.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitLinks.h"
#include "ui_kit/KitTemplates.h"

using namespace eng;
using Brelith::BR;

namespace {

constexpr int kSortingOrder = 600;

void LogAction(const std::string& label) {
    Brelith::Analytics::LogEvent(PlatformFeaturesSystem::EventName, label, 0);
}

Sprite ArtPicture(const char* file, Vec2 size) {
    return {std::string("sprites/platform_rewards/") + file, size, {}, 100};
}

// The item store's icon of a reward item; read from the store's template
// when no store runs (a scene without the game manager).
std::optional<Sprite> RewardIcon(const std::string& vaviId) {
    if (GameInventoryManager* inventory = KitLinks::InventoryManager())
        if (const InventoryItemDef* def = inventory->GetItemDefinition(vaviId)) return def->Icon;
    // Loaded once, on the first lookup that gets this far, and kept for the rest of the process.
    // An id the running store does not know ends up here too.
    static const GameInventoryManager::Values values =
        LoadTemplate<GameInventoryManager::Values>(GameInventoryManager::TemplateName);
    for (const InventoryItemDef& def : values._definitions)
        if (def.VaviId == vaviId) return def.Icon;
    // Neither place knows the id; ShowRewards then draws the coin icon instead.
    return std::nullopt;
}

Button* RoundCloseButton(GameObject* panel) {
    using namespace KitTemplates;
    GameObject* root = Element("CloseButton", panel, {0, 0}, {100, 100});
    // Anchored to the panel's top right corner. The centre lies 64 units in from both edges, so a
    // button of 100 leaves a gap of 14.
    root->transformAs<RectTransform>()->Set({1, 1}, {1, 1}, {0.5f, 0.5f}, {-64, -64}, {100, 100});
    auto* face = root->AddComponent<Image>();
    face->SetSprite(KitArt::Circle());
    face->SetColor(KitArt::kPanelLight);
    auto* button = root->AddComponent<Button>();
    button->SetTransition(Selectable::Transition::GroupTint);
    // Two bars turned by 45 and -45 degrees cross to form the X. They take no raycasts, which
    // leaves the circle behind them as the click target.
    for (float angle : {45.f, -45.f}) {
        GameObject* bar = Element("Bar", root, {0, 0}, {54, 11});
        Sliced(bar, KitArt::Pill(), KitArt::kLight)->SetRaycastTarget(false);
        bar->transform().SetLocalEulerAngles({0, 0, angle});
    }
    return button;
}

// What differs between the popups. Desktop and sidebar give both buttons the same height on the
// panel, -400, because a refresh leaves just one of them active. Favourites shows both, at -330
// and -490: 160 apart for buttons 136 high, so 24 units stay between them.
struct PopupLook {
    const char* name;
    const char* title;
    const char* picture;
    const char* body;
    const char* actionName;
    const char* actionLabel;
    float actionY;
    float claimY;
};

// Builds one popup and returns references to the parts a refresh changes later; the title, picture
// and body text are set here for good.
PlatformFeaturesPopup BuildPopup(GameObject* screenRoot, const PopupLook& look) {
    using namespace KitTemplates;
    PlatformFeaturesPopup p;
    GameObject* root = Stretched(look.name, screenRoot);
    // The shadow is 70 units larger than the panel in both directions and lowered by 14, so it
    // reaches out 35 at the sides, 21 at the top and 49 at the bottom.
    GameObject* shadow = Element("PanelShadow", root, {0, -14}, {970, 1310});
    Sliced(shadow, KitArt::SoftShadow(), Color::White())->SetRaycastTarget(false);
    GameObject* panel = Element("Panel", root, {0, 0}, {900, 1240});
    Sliced(panel, KitArt::Rounded(), KitArt::kPaper);
    Label(Element("Title", panel, {0, 540}, {700, 100}), look.title, KitArt::kTitleSize, KitArt::kInk);
    GameObject* tile = Element("PictureTile", panel, {0, 330}, {300, 300});
    Sliced(tile, KitArt::Rounded(), KitArt::kPaperSlot)->SetRaycastTarget(false);
    Picture(Element("Picture", tile, {0, 0}, {250, 250}), ArtPicture(look.picture, {256, 256}));
    Label(Element("Body", panel, {0, 110}, {780, 130}), look.body, KitArt::kBodySize, KitArt::kInkSoft, false);
    Text* caption = Label(Element("RewardCaption", panel, {0, -5}, {600, 56}), "首次奖励", KitArt::kLabelSize + 4,
                          KitArt::kInkSoft);
    GameObject* row = Element("Rewards", panel, {0, -140}, {800, 200});
    Button* action = RaisedButton(panel, look.actionName, look.actionLabel, {0, look.actionY}, {580, 136},
                                  KitArt::kSteel, KitArt::kSteelDark, KitArt::kLight);
    Button* claim = RaisedButton(panel, "ClaimButton", PlatformFeaturesScreen::ClaimText, {0, look.claimY},
                                 {580, 136}, KitArt::kGold, KitArt::kGoldDark, KitArt::kInk);
    ShowsDisabled(*claim);
    // Relies on RaisedButton naming its children Body, Face and Label; these paths have to change
    // together with it.
    GameObject* face = &claim->transform().Find("Body/Face")->gameObject();
    GameObject* labelGo = &face->transform().Find("Label")->gameObject();
    // The label fills the face less 110 units of width and moves 44 to the right, away from the
    // claim picture placed at -200.
    labelGo->transformAs<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {44, 0}, {-110, 0});
    Image* claimLabel = Picture(Element("ClaimLabel", face, {-200, 2}, {96, 96}), ArtPicture("claim.png", {160, 160}));
    p.root = Ref<GameObject>(root);
    p.actionButton = Ref<Button>(action);
    p.claimButton = Ref<Button>(claim);
    p.claimLabel = Ref<Image>(claimLabel);
    p.claimText = Ref<Text>(labelGo->GetComponent<Text>());
    p.closeButton = Ref<Button>(RoundCloseButton(panel));
    p.rewardCaption = Ref<Text>(caption);
    p.rewardRow = Ref<GameObject>(row);
    return p;
}

void SetActive(const Ref<Button>& button, bool on) {
    if (Button* b = button.Get()) b->gameObject().SetActive(on);
}

} // namespace

// ---- life ----

void PlatformFeaturesScreen::Awake() {
    SimpleSingletonMB<PlatformFeaturesScreen>::Awake();
    // A second instance stops here, so it neither replaces the reward settings nor subscribes to
    // the host a second time.
    if (IsDuplicate()) return;
    PlatformFeaturesSystem::Instance().SetRewardConfigs(_rewardConfigs);
    // Popups and overlay start hidden, which matches the current type None before any refresh has
    // run.
    for (const PlatformFeaturesPopup* p : {&_desktop, &_sideBar, &_favorite})
        if (GameObject* root = p->root.Get()) root->SetActive(false);
    if (Image* overlay = _overlay.Get()) overlay->gameObject().SetActive(false);
    for (PlatformFeaturesType type :
         {PlatformFeaturesType::SideBar, PlatformFeaturesType::DeskTop, PlatformFeaturesType::Favorite})
        _enterScenes[type] = false;
    // Subscribing waits for the facade's initialize callback, so the entry handlers are not added
    // before it.
    BR::OnInitialize(BR::Callback::Method(this, &PlatformFeaturesScreen::Subscribe));
}

void PlatformFeaturesScreen::Subscribe() {
    BR::OnEnterFromDesktop(BR::Callback::Method(this, &PlatformFeaturesScreen::OnEnterFromDesktop));
    BR::OnEnterFromSidebar(BR::Callback::Method(this, &PlatformFeaturesScreen::OnEnterFromSidebar));
    BR::OnEnterFromFavorite(BR::Callback::Method(this, &PlatformFeaturesScreen::OnEnterFromFavorite));
}

// A type without an entry counts as not entered. The flag is set by an entry event, or by a
// successful add to the desktop or to favourites, and stays set for as long as the screen lives.
bool PlatformFeaturesScreen::Entered(PlatformFeaturesType type) const {
    auto it = _enterScenes.find(type);
    return it != _enterScenes.end() && it->second;
}

// True once the type has gone through OnFeaturesButtonClick, whether by a click or by an entry
// event with a reward due.
bool PlatformFeaturesScreen::Seen(PlatformFeaturesType type) const {
    auto it = _featuresNotification.find(type);
    return it != _featuresNotification.end() && it->second;
}

// ---- home buttons ----

void PlatformFeaturesScreen::RegisterFeaturesButtons(PlatformFeaturesButton* button) {
    if (!button) return;
    // One button per type: a later registration takes the place of the earlier one. The update
    // that follows gives the new button its dot without waiting for the next refresh.
    _featuresButtons[button->FeaturesType()] = Ref<PlatformFeaturesButton>(button);
    UpdateFeaturesButtons();
}

// A due reward lights the dot until the player has looked at it, and again once the route was
// entered. Example: a due sidebar reward shows the dot at the start, a click on the button puts it
// out, and entering from the sidebar brings it back until the reward is claimed.
void PlatformFeaturesScreen::UpdateFeaturesButtons() {
    PlatformFeaturesSystem& system = PlatformFeaturesSystem::Instance();
    for (auto& [type, ref] : _featuresButtons)
        if (PlatformFeaturesButton* button = ref.Get())
            button->SetNotification(NeedShowNotification(type) || (!Seen(type) && system.HasReward(type)));
}

// This part of the dot does not depend on Seen, so opening the popup does not clear it; claiming
// does, because HasReward then turns false.
bool PlatformFeaturesScreen::NeedShowNotification(PlatformFeaturesType type) const {
    if (type != PlatformFeaturesType::DeskTop && type != PlatformFeaturesType::SideBar &&
        type != PlatformFeaturesType::Favorite)
        return false;
    return PlatformFeaturesSystem::Instance().HasReward(type) && Entered(type);
}

// Puts the dot out at once. It is no lasting state: the next UpdateFeaturesButtons works it out
// afresh and can light it again.
void PlatformFeaturesScreen::HideButtonNotification(PlatformFeaturesType type) {
    auto it = _featuresButtons.find(type);
    if (it != _featuresButtons.end())
        if (PlatformFeaturesButton* button = it->second.Get()) button->SetNotification(false);
}

// Reads the current type and not an argument, so OnFeaturesButtonClick has to set that type before
// it builds the log label.
std::string PlatformFeaturesScreen::GetLabelByFeaturesType() const {
    switch (_curFeaturesType) {
    case PlatformFeaturesType::DeskTop: return "添加桌面";
    case PlatformFeaturesType::SideBar: return "侧边栏";
    case PlatformFeaturesType::Share: return "分享游戏";
    case PlatformFeaturesType::Favorite: return "收藏游戏";
    default: return "";
    }
}

void PlatformFeaturesScreen::OnFeaturesButtonClick(PlatformFeaturesType type, Delegate<void(bool)> /*onCompleted*/) {
    _curFeaturesType = type;
    // Marked before the branches, so feedback and share count as seen as well.
    _featuresNotification[type] = true;
    if (type == PlatformFeaturesType::FeedBack) {
        Brelith::FeedbackButton::Click();
        return;
    }
    // Feedback and share have no popup, so both return before the refresh; a successful share is
    // only logged.
    if (type == PlatformFeaturesType::Share) {
        LogAction("点击分享");
        BR::Share("", "", "", "", BR::Callback(this, [] { LogAction("分享成功"); }), {});
        return;
    }
    LogAction("主界面按钮点击_" + GetLabelByFeaturesType());
    Refresh();
}

// ---- entry events ----

void PlatformFeaturesScreen::OnEnter(PlatformFeaturesType type, const char* label) {
    LogAction(label);
    // The entry is recorded even when no reward is due. It comes before OnFeaturesButtonClick
    // because the refresh started there needs the flag to enable the claim button.
    _enterScenes[type] = true;
    _curFeaturesType = type;
    if (PlatformFeaturesSystem::Instance().HasReward(type)) OnFeaturesButtonClick(type);
}

void PlatformFeaturesScreen::OnEnterFromDesktop() { OnEnter(PlatformFeaturesType::DeskTop, "从桌面进入游戏"); }
void PlatformFeaturesScreen::OnEnterFromSidebar() { OnEnter(PlatformFeaturesType::SideBar, "从侧边栏进入游戏"); }
void PlatformFeaturesScreen::OnEnterFromFavorite() { OnEnter(PlatformFeaturesType::Favorite, "从收藏进入游戏"); }

// ---- popup buttons ----

void PlatformFeaturesScreen::OnAddToDesktopClick() {
    LogAction("点击添加桌面");
    // Only the host's answer counts, on every system.
    BR::AddToDesktop(BR::Callback(this,
                                  [this] {
                                      // A successful add counts like an entry, so the reward can
                                      // be claimed without leaving the game and coming back
                                      // through the icon. The flag is set before Refresh, whose
                                      // routine reads it once the host has answered.
                                      _enterScenes[PlatformFeaturesType::DeskTop] = true;
                                      Refresh();
                                      LogAction("添加桌面成功");
                                  }),
                     BR::Callback(this, [] { LogAction("添加桌面失败"); }));
}

void PlatformFeaturesScreen::OnAddToFavoriteClick() {
    LogAction("点击收藏游戏");
    BR::AddToFavorite(BR::Callback(this,
                                   [this] {
                                       // Same rule as for the desktop: success stands in for an
                                       // entry from favourites and enables the claim button when a
                                       // reward is due. A failure is logged and changes nothing
                                       // else.
                                       _enterScenes[PlatformFeaturesType::Favorite] = true;
                                       Refresh();
                                       LogAction("添加收藏成功");
                                   }),
                      BR::Callback(this, [] { LogAction("添加收藏失败"); }));
}

void PlatformFeaturesScreen::OnGoToSidebarClick() {
    LogAction("点击进入侧边栏");
    // Going to the sidebar is not yet an entry. The claim button replaces this one only after the
    // host's sidebar event has set the flag.
    BR::NavigateToSideBar();
    Refresh();
}

void PlatformFeaturesScreen::Claim(PlatformFeaturesType type) {
    // The result is not needed, because Refresh reads the state anew: after a grant the button
    // says to come back tomorrow, and when the reward could not be granted it stays claimable.
    PlatformFeaturesSystem::Instance().GiveRewards(type);
    HideButtonNotification(type);
    Refresh();
}

// Button clicks carry no argument, so each route has its own small handler that names the type for
// Claim.
void PlatformFeaturesScreen::OnDesktopRewardClaimButtonClick() { Claim(PlatformFeaturesType::DeskTop); }
void PlatformFeaturesScreen::OnSidebarRewardClaimButtonClick() { Claim(PlatformFeaturesType::SideBar); }
void PlatformFeaturesScreen::OnFavoriteRewardClaimButtonClick() { Claim(PlatformFeaturesType::Favorite); }

void PlatformFeaturesScreen::HidePopup() {
    // None matches no popup, so the refresh hides all of them and the overlay.
    _curFeaturesType = PlatformFeaturesType::None;
    Refresh();
}

// ---- refresh ----

void PlatformFeaturesScreen::Refresh() { StartRoutine(RefreshRoutine()); }

// Rebuilds the row with the reward the route pays next: the first one until it is claimed, the
// daily one from then on. Right after the first claim the row therefore already shows the daily
// reward.
void PlatformFeaturesScreen::ShowRewards(const PlatformFeaturesPopup& popup, PlatformFeaturesType type) {
    GameObject* row = popup.rewardRow.Get();
    if (!row) return;
    const bool first = !PlatformFeaturesSystem::Instance().FeaturesData().IsClaimedFirstReward(type);
    if (Text* caption = popup.rewardCaption.Get()) caption->SetText(first ? "首次奖励" : "每日奖励");
    // The old cells go before new ones are built in the same row; otherwise each refresh would add
    // another set.
    for (GameObject* child : row->children()) DestroyImmediate(child);
    const RewardInfo* reward = PlatformFeaturesSystem::Instance().RewardConfigs().For(type, first);
    if (!reward) return;
    // Empty entries are dropped beforehand, so the count used for centring equals the number of
    // cells built.
    std::vector<const VaviInventoryItem*> shown;
    for (const auto& item : reward->Items)
        if (item) shown.push_back(item.get());
    Engine::BuildScope scope(Engine::Current());
    for (size_t i = 0; i < shown.size(); ++i) {
        PlatformFeaturesRewardItem* view = PlatformFeaturesRewardItem::Build(row, "Reward" + std::to_string(i));
        // Centres the row on 0 with 210 units from cell to cell: two rewards stand at -105 and
        // 105, three at -210, 0 and 210. Cells are 180 wide, which leaves 30 between them.
        const float x = (static_cast<float>(i) - static_cast<float>(shown.size() - 1) / 2) * 210;
        view->rectTransform().SetAnchoredPosition({x, 0});
        std::optional<Sprite> icon = RewardIcon(shown[i]->VaviId());
        view->Init(icon.value_or(KitArt::ItemIcon(GameItemType::Coin)), static_cast<float>(shown[i]->Amount()));
    }
}

// Separates what the button does from how it looks. Claimable enables it with the claim text;
// looking claimable without being so shows the claim picture with the waiting text; neither gives
// the tomorrow picture and text. The callers never pass claimable without looksClaimable, or the
// claim text would stand beside the tomorrow picture.
void PlatformFeaturesScreen::ApplyPopup(const PlatformFeaturesPopup& popup, PlatformFeaturesType type,
                                        bool claimable, bool looksClaimable, const char* waitingText) {
    if (Button* claim = popup.claimButton.Get()) claim->SetInteractable(claimable);
    if (Image* label = popup.claimLabel.Get()) label->SetSprite(looksClaimable ? _claim : _tomorrowComeback);
    if (Text* text = popup.claimText.Get())
        text->SetText(claimable ? ClaimText : looksClaimable ? waitingText : TomorrowText);
    // Only an open popup rebuilds its row. A hidden one gets it from the refresh that opens it,
    // since the roots are switched before this runs.
    if (GameObject* root = popup.root.Get(); root && root->activeSelf()) ShowRewards(popup, type);
}

Routine PlatformFeaturesScreen::RefreshRoutine() {
    // Raised here and lowered at the end, so RefreshesRunning stays above zero while the host's
    // answer is awaited. Several refreshes can be under way at once.
    ++refreshes_;
    const bool anyShown = _curFeaturesType == PlatformFeaturesType::DeskTop ||
                          _curFeaturesType == PlatformFeaturesType::SideBar ||
                          _curFeaturesType == PlatformFeaturesType::Favorite;
    if (GameObject* r = _desktop.root.Get()) r->SetActive(_curFeaturesType == PlatformFeaturesType::DeskTop);
    if (GameObject* r = _sideBar.root.Get()) r->SetActive(_curFeaturesType == PlatformFeaturesType::SideBar);
    if (GameObject* r = _favorite.root.Get()) r->SetActive(_curFeaturesType == PlatformFeaturesType::Favorite);
    if (Image* overlay = _overlay.Get()) overlay->gameObject().SetActive(anyShown);

    // Popups are shown or hidden before this question and the buttons set after the answer, so
    // opening does not wait for the host. Rewards and entries are read after the wait and include
    // what changed during it.
    Task<bool> asked = BR::HasAddedToDesktop();
    co_await asked;
    // The result is read only if the question was not cancelled; a cancelled one counts as not
    // added.
    bool added = !asked.IsCanceled() && asked.Result();
    // iOS cannot tell: the desktop counts as added once the player added or entered through it in this run.
    if (BR::OS() == BR::RuntimeOS::Ios) added = Entered(PlatformFeaturesType::DeskTop);

    PlatformFeaturesSystem& system = PlatformFeaturesSystem::Instance();
    // The desktop goes through stages: not added shows the add button; added but not entered in
    // this run shows the claim button disabled with a hint; added and entered enables it. Without
    // a due reward the claim button points to tomorrow.
    const bool a = system.HasReward(PlatformFeaturesType::DeskTop);
    SetActive(_desktop.actionButton, !added);
    SetActive(_desktop.claimButton, added);
    ApplyPopup(_desktop, PlatformFeaturesType::DeskTop, a && added && Entered(PlatformFeaturesType::DeskTop),
               a && added, "从桌面进入后领取");

    // The claim button is visible only after an entry, so a due reward alone makes it claimable.
    // Both flags are equal, and the waiting text is never reached.
    const bool c = system.HasReward(PlatformFeaturesType::SideBar);
    SetActive(_sideBar.actionButton, !Entered(PlatformFeaturesType::SideBar));
    SetActive(_sideBar.claimButton, Entered(PlatformFeaturesType::SideBar));
    ApplyPopup(_sideBar, PlatformFeaturesType::SideBar, c, c, ClaimText);

    // The host is not asked whether the game is a favourite, so both buttons stay visible and the
    // claim button waits, disabled, for an entry or a successful add.
    const bool d = system.HasReward(PlatformFeaturesType::Favorite);
    ApplyPopup(_favorite, PlatformFeaturesType::Favorite, d && Entered(PlatformFeaturesType::Favorite), d,
               "从收藏进入后领取");

    // Recomputed at the end of each refresh, which is how a click that marks a type as seen puts
    // its dot out.
    UpdateFeaturesButtons();
    --refreshes_;
}

// ---- template ----

Prefab PlatformFeaturesScreen::Prefab() {
    return {TemplateName,
            [](GameObject& root) {
                using namespace KitTemplates;
                root.AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
                root.AddComponent<CanvasScaler>();
                root.AddComponent<GraphicRaycaster>();
                auto* screen = root.AddComponent<PlatformFeaturesScreen>();
                // Awake passes these settings on and hides the popups made below, so it counts on
                // this build having filled them in.
                screen->_rewardConfigs = LoadTemplate<Values>(TemplateName)._rewardConfigs;
                // Made before the popups, so it comes first among the siblings and lies beneath
                // them.
                GameObject* overlay = Stretched("Overlay", &root);
                auto* dim = overlay->AddComponent<Image>();
                dim->SetColor(KitArt::kDim);
                screen->_overlay = Ref<Image>(dim);
                screen->_claim = ArtPicture("claim.png", {160, 160});
                screen->_tomorrowComeback = ArtPicture("tomorrow.png", {160, 160});

                screen->_desktop = BuildPopup(&root, {"DesktopPopup", "添加到桌面", "desktop.png",
                                                      "把游戏添加到手机桌面，从桌面进入游戏就能领取奖励。",
                                                      "AddButton", "添加到桌面", -400, -400});
                screen->_sideBar = BuildPopup(&root, {"SideBarPopup", "侧边栏进入", "sidebar.png",
                                                      "从首页侧边栏进入游戏，每天都能领取一份奖励。",
                                                      "GoToSideBarButton", "去侧边栏", -400, -400});
                screen->_favorite = BuildPopup(&root, {"FavoritePopup", "收藏游戏", "favorite.png",
                                                       "收藏游戏后从收藏进入，首次和每天都有奖励。",
                                                       "AddButton", "收藏游戏", -330, -490});
                auto wire = [screen](const Ref<Button>& b, void (PlatformFeaturesScreen::*fn)()) {
                    if (Button* button = b.Get()) button->onClick += Delegate<void()>::Method(screen, fn);
                };
                wire(screen->_desktop.actionButton, &PlatformFeaturesScreen::OnAddToDesktopClick);
                wire(screen->_desktop.claimButton, &PlatformFeaturesScreen::OnDesktopRewardClaimButtonClick);
                wire(screen->_sideBar.actionButton, &PlatformFeaturesScreen::OnGoToSidebarClick);
                wire(screen->_sideBar.claimButton, &PlatformFeaturesScreen::OnSidebarRewardClaimButtonClick);
                wire(screen->_favorite.actionButton, &PlatformFeaturesScreen::OnAddToFavoriteClick);
                wire(screen->_favorite.claimButton, &PlatformFeaturesScreen::OnFavoriteRewardClaimButtonClick);
                // One handler serves all close buttons: it resets the current type and need not
                // know which popup was open.
                for (const PlatformFeaturesPopup* p : {&screen->_desktop, &screen->_sideBar, &screen->_favorite})
                    wire(p->closeButton, &PlatformFeaturesScreen::HidePopup);
            },
            &GameObject::Create<RectTransform>};
}
