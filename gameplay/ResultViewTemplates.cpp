#include "gameplay/ResultViewTemplates.h"

#include "core/GameItemView.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "gameplay/FailResultView.h"
#include "gameplay/WinResultView.h"
#include "ui_kit/KitArt.h"
#include "ui_kit/KitTemplates.h"
#include "ui_kit/Rotator.h"
#include "ui_kit/SafeArea.h"
#include "ui_kit/ScaleTweener.h"
#include "ui_kit/Twitcher.h"

using namespace eng;
namespace KT = KitTemplates;

namespace {

CanvasGroup* Group(GameObject* go) { return go->GetOrAddComponent<CanvasGroup>(); }

void Dim(GameObject* root) { KT::Stretched("Dim", root)->AddComponent<Image>()->SetColor(KitArt::kDim); }

GameObject* PaperPanel(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject* shadow = KT::Element(name + "Shadow", parent, {pos.x, pos.y - 14}, {size.x + 70, size.y + 70});
    KT::Sliced(shadow, KitArt::SoftShadow(), Color::White())->SetRaycastTarget(false);
    GameObject* panel = KT::Element(name, parent, pos, size);
    KT::Sliced(panel, KitArt::Rounded(), KitArt::kPaper);
    return panel;
}

Sprite ItemSprite(GameItemType type) {
    const char* file = type == GameItemType::Hammer ? "hammer" : type == GameItemType::PiggyBankCoin ? "piggy_coin"
                                                                                                     : "coin";
    return {std::string("sprites/items/") + file + ".png", {128, 128}, {}, 100};
}

// The reward view of one item type on a slot of the paper's darker tone: our
// own icon over the amount. The whole slot is the view, so a type the reward
// lacks leaves no empty slot behind.
GameItemView* RewardItem(GameObject* row, GameItemType type, const std::string& name) {
    GameObject* root = KT::Element(name, row, {0, 0}, {200, 230});
    KT::Sliced(KT::Stretched("Slot", root), KitArt::Rounded(), KitArt::kPaperSlot)->SetRaycastTarget(false);
    Image* icon = KT::Picture(KT::Element("Icon", root, {0, 28}, {130, 130}), ItemSprite(type));
    Text* amount = KT::Label(KT::Element("Amount", root, {0, -72}, {200, 64}), "", KitArt::kBodySize + 4, KitArt::kInk);
    amount->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    auto* view = root->AddComponent<GameItemView>();
    view->SetParts(icon, amount);
    view->SetItemType(type);
    view->_isUpdateIcon = false;
    return view;
}

// A small video mark: a white play triangle on a dark disc.
void VideoMark(GameObject* parent, Vec2 pos) {
    GameObject* disc = KT::Element("VideoIcon", parent, pos, {74, 74});
    KT::Picture(disc, KitArt::Circle(), Color::Hex(0x2B2B2B));
    KT::Label(KT::Stretched("Play", disc), "▶", 38, Color::White());
}

// Confetti: turning rays behind the panel and sparkles that twinkle.
GameObject* Confetti(GameObject* parent) {
    GameObject* confetti = KT::Element("Confetti", parent, {0, 420}, {10, 10});
    GameObject* rays = KT::Element("Rays", confetti, {0, 0}, {10, 10});
    rays->AddComponent<Rotator>()->SetRotateVec({0, 0, 12});
    for (int q = 0; q < 4; ++q) {
        auto* quarter = GameObject::Create<RectTransform>("Quarter" + std::to_string(q + 1), rays);
        quarter->transformAs<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {620, 620});
        quarter->transform().SetLocalEulerAngles({0, 0, 90.f * q});
        KT::Picture(quarter, KitArt::GlowRaysQuarter(), {1, 0.84f, 0.42f, 0.9f});
    }
    const Vec2 places[] = {{-400, 140}, {410, 90}, {-250, 330}, {280, 300}, {-60, 420}, {120, -40}};
    const Color tints[] = {Color::Hex(0xFFE28A), Color::Hex(0x9FE6FF), Color::Hex(0xFFB3C7),
                           Color::Hex(0xB8F5A0), Color::Hex(0xFFFFFF), Color::Hex(0xFFD36B)};
    for (int i = 0; i < 6; ++i) {
        GameObject* s = KT::Element("Sparkle" + std::to_string(i + 1), confetti, places[i], {70.f + 10 * (i % 3), 70.f + 10 * (i % 3)});
        KT::Picture(s, KitArt::Sparkle(), tints[i]);
        auto* twinkle = s->AddComponent<Twitcher>();
        twinkle->_twitchScale = {1.4f, 1.4f, 1};
        twinkle->_twitchCount = 1;
        twinkle->_twitchDelay = 0.4f + 0.25f * i;
    }
    return confetti;
}

} // namespace

namespace ResultViewTemplates {

WinResultView* BuildWinResultView(GameObject* canvas, const std::string& name) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = KT::Stretched(name, canvas);
    auto* view = root->AddComponent<WinResultView>();
    view->_canvasGroup = Group(root);
    Dim(root);

    GameObject* content = KT::Stretched("Content", root);
    content->AddComponent<SafeArea>();
    view->_confettiGOs.emplace_back(Confetti(content));
    GameObject* title = KT::Element("Title", content, {0, 560}, {900, 140});
    Text* titleText = KT::Label(title, "恭喜过关", 96, KitArt::kGold);
    titleText->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    auto* shadow = title->AddComponent<Shadow>();
    shadow->SetEffectDistance({0, -6});
    shadow->SetEffectColor({0, 0, 0, 0.45f});

    GameObject* box = KT::Element("RewardBox", content, {0, 120}, {880, 560});
    view->_rewardBoxRectTransform = box->transformAs<RectTransform>();
    GameObject* panel = PaperPanel(box, "Panel", {0, 0}, {860, 520});
    KT::Label(KT::Element("Header", panel, {0, 190}, {760, 90}), "本关奖励", KitArt::kTitleSize - 6, KitArt::kInk);
    GameObject* divider = KT::Element("Divider", panel, {0, 130}, {700, 6});
    KT::Sliced(divider, KitArt::Rounded(), KitArt::kPaperSlot)->SetRaycastTarget(false);
    GameObject* items = KT::Element("Items", panel, {0, -50}, {800, 240});
    auto* row = items->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(50);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    for (auto [type, itemName] : {std::pair{GameItemType::Coin, "Coin"}, std::pair{GameItemType::Hammer, "Hammer"},
                                  std::pair{GameItemType::PiggyBankCoin, "PiggyBankCoin"}})
        view->_itemViews.emplace_back(RewardItem(items, type, itemName));

    GameObject* buttons = KT::Element("Buttons", content, {0, -400}, {900, 400});
    Button* dbl = KT::RaisedButton(buttons, "DoubleButton", "双倍领取", {0, 90}, {560, 150}, KitArt::kEnergy,
                                   KitArt::kEnergyDark, Color::White());
    GameObject* dblLabel = dbl->gameObject().FindChild("Body/Face/Label");
    dblLabel->transformAs<RectTransform>()->SetAnchoredPosition({36, 0});
    VideoMark(dbl->gameObject().FindChild("Body/Face"), {-190, 0});
    view->_doubleButton = dbl;
    view->_continueButton = KT::RaisedButton(buttons, "ContinueButton", "继续", {0, -100}, {460, 140}, KitArt::kGold,
                                             KitArt::kGoldDark, KitArt::kInk);

    GameObject* counters = KT::Stretched("Counters", root);
    counters->AddComponent<SafeArea>();
    view->_coinView = KT::BuildCurrencyView(counters, "CoinCounter", GameItemType::Coin, {40, 36});
    view->_hammerView = KT::BuildCurrencyView(counters, "HammerCounter", GameItemType::Hammer, {370, 36});
    GameObject* side = KT::Stretched("Side", root);
    side->AddComponent<SafeArea>();
    PiggyBankButton* piggy = PiggyBankButton::Build(side, "PiggyBankButton");
    view->PiggyBankButton = piggy;
    view->_piggyBankSpawnReceiver = PiggyBankSpawnReceiver::AddTo(*piggy);

    GameObject* flies = KT::Stretched("Flies", root);
    view->_resultCoinExploder = KT::BuildExploder(flies, "CoinExploder", GameItemType::Coin);
    view->_resultHammerExploder = KT::BuildExploder(flies, "HammerExploder", GameItemType::Hammer);
    view->ImmediateHide();
    return view;
}

FailResultView* BuildFailResultView(GameObject* canvas, const std::string& name) {
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = KT::Stretched(name, canvas);
    auto* view = root->AddComponent<FailResultView>();
    view->_canvasGroup = Group(root);
    Dim(root);
    GameObject* panel = PaperPanel(root, "Panel", {0, 0}, {860, 640});
    KT::Label(KT::Element("Title", panel, {0, 220}, {760, 100}), "挑战失败", KitArt::kTitleSize, KitArt::kInk);
    view->_retryButton = KT::RaisedButton(panel, "RetryButton", "重试", {0, -20}, {440, 136}, KitArt::kGold,
                                          KitArt::kGoldDark, KitArt::kInk);
    view->_homeButton = KT::RaisedButton(panel, "HomeButton", "主页", {0, -200}, {440, 136}, KitArt::kSteelDark,
                                         Color::Hex(0x34506F), Color::White());
    view->ImmediateHide();
    return view;
}

} // namespace ResultViewTemplates
