/*
 * Presents the items of a purchase and flies its coins and hammers into two counters before the OK
 * button grows. SetData belongs before AnimateShow: it fills the item views and sets the counters
 * to the amounts in `inventories`, to which the show adds the rewards, so these must be the
 * amounts without them. The show extends the sequence that the base class started and stored, so a
 * later request finishes the flights and the button along with the fade.
 */
#include "ui_kit/PurchaseSuccessPopup.h"

#include <algorithm>
#include <limits>

#include "core/GameItemExtension.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui_kit/CurrencyTweener.h"

using namespace eng;

namespace {

// Adds in 64 bits and clamps, so 2147483647 + 10 stays at 2147483647 instead of overflowing.
int32_t SaturatedSum(int32_t a, int32_t b) {
    int64_t s = int64_t{a} + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(s, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Removes tokens left from an earlier showing, looking under the spawner's parent transform or, if
// none is set, under the spawner itself.
void ClearTokens(SpawnExplodeSpawner* spawner) {
    if (!spawner) return;
    Transform* parent = spawner->_parentTransform.Get() ? spawner->_parentTransform.Get() : &spawner->transform();
    for (ExplodeSpawnEffect* token : parent->gameObject().GetComponentsInChildren<ExplodeSpawnEffect>(true))
        token->DestroyEffect();
}

} // namespace

void PurchaseSuccessPopup::Start() {
    Popup::Start();
    if (Button* ok = _okButton.Get()) ok->onClick += Delegate<void()>::Method(this, &PurchaseSuccessPopup::OnButtonClicked);
}

void PurchaseSuccessPopup::OnButtonClicked() {
    // The hide is requested first, so IsShow is already false when the click listeners run.
    AnimateHide();
    ButtonClickedCallback.Invoke();
}

// Null when the template's root has no GameItemView; the useless instance is destroyed so that it
// does not stay among the items.
GameItemView* PurchaseSuccessPopup::MakeItemView() {
    GameObject* parent = _itemParentTransform.Get() ? &_itemParentTransform->gameObject() : &gameObject();
    if (!_itemViewPrefab.build) return GameItemView::Build(parent, "ItemView");
    GameObject* go = Instantiate(_itemViewPrefab, parent);
    auto* view = go->GetComponent<GameItemView>();
    if (!view) {
        Log::Error("[PurchaseSuccessPopup] " + gameObject().name() + ": the item view template \"" +
                   _itemViewPrefab.name + "\" has no GameItemView");
        Destroy(go);
    }
    return view;
}

void PurchaseSuccessPopup::SetData(GameItemList inventories, GameItemList rewards) {
    _initInventories = std::move(inventories);
    if (CurrencyView* v = CoinView.Get())
        v->ImmediateValue(GameItemExtension::GetQuantity(_initInventories, GameItemType::Coin));
    if (CurrencyView* v = HammerView.Get())
        v->ImmediateValue(GameItemExtension::GetQuantity(_initInventories, GameItemType::Hammer));
    _rewards = std::move(rewards);
    // Destroyed views go first, because the loop further down uses each view without a null check.
    std::erase_if(_itemViews, [](const Ref<GameItemView>& v) { return !v; });
    while (_itemViews.size() < _rewards.size()) {
        GameItemView* view = MakeItemView();
        // A template that failed once would fail again, and the list would never reach the wanted
        // size. The rewards beyond it stay without a view.
        if (!view) break;
        _itemViews.emplace_back(view);
    }
    for (size_t i = 0; i < _itemViews.size(); ++i) {
        GameItemView* view = _itemViews[i].Get();
        // With two rewards and five views the last three are switched off and kept; a null reward
        // hides its view too.
        bool shown = i < _rewards.size() && _rewards[i];
        view->gameObject().SetActive(shown);
        if (shown) view->UpdateView(*_rewards[i]);
    }
    if (RectTransform* parent = _itemParentTransform.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
}

// Hidden views are passed over: they are not updated and may still hold the type of an earlier
// reward.
GameItemView* PurchaseSuccessPopup::ViewOf(GameItemType type) const {
    for (const auto& ref : _itemViews)
        if (GameItemView* v = ref.Get(); v && v->gameObject().activeSelf() && v->ItemType() == type) return v;
    return nullptr;
}

// A counter appears when the rewards hold an item of its type, whatever the amount, while a flight
// needs an amount above zero.
void PurchaseSuccessPopup::ShowCounters() {
    if (CurrencyView* v = CoinView.Get())
        v->gameObject().SetActive(GameItemExtension::GetGameItem(_rewards, GameItemType::Coin) != nullptr);
    if (CurrencyView* v = HammerView.Get())
        v->gameObject().SetActive(GameItemExtension::GetGameItem(_rewards, GameItemType::Hammer) != nullptr);
}

void PurchaseSuccessPopup::OnPopupPreshow() {
    ClearTokens(_coinExploder.Get());
    ClearTokens(_hammerExploder.Get());
}

Sequence PurchaseSuccessPopup::AnimateShow(Action onHide) {
    Sequence s = Popup::AnimateShow(std::move(onHide));
    // Put in front of the base class's steps, so the sound starts with the fade and not after it.
    s.PrependCallback(this, [this] {
        AudioManagerExtension::PlayWithGlobalFallback(_audioManager.Get(), AudioClipType::ViewShow);
    });
    Button* ok = _okButton.Get();
    if (ok) ok->transform().SetLocalScale({0, 0, 0});
    ShowCounters();

    std::vector<Sequence> flies;
    // Builds one flight, or none if the amount, the counter or the spawner is missing. Tokens
    // start at the item view of that type, else at the items' parent, else at the popup itself.
    auto fly = [&](GameItemType type, CurrencyView* view, SpawnExplodeSpawner* exploder, AudioClipType spawn,
                   AudioClipType land) {
        int32_t amount = GameItemExtension::GetQuantity(_rewards, type);
        if (amount <= 0 || !view || !exploder) return;
        GameItemView* from = ViewOf(type);
        Transform* spawnRef = from ? &from->transform() : _itemParentTransform.Get();
        if (!spawnRef) spawnRef = &transform();
        int tokens = type == GameItemType::Coin ? RewardTokenCount::Coins(amount) : RewardTokenCount::Hammers(amount);
        // The end value for the counter: 50 coins on top of 100 held give 150.
        int32_t total = SaturatedSum(amount, GameItemExtension::GetQuantity(_initInventories, type));
        flies.push_back(
            CurrencyTweener::AnimateCurrency(*exploder, tokens, *spawnRef, *view, total, _audioManager.Get(), spawn, land));
    };
    fly(GameItemType::Coin, CoinView.Get(), _coinExploder.Get(), AudioClipType::CoinSpawn, AudioClipType::CoinCollect);
    fly(GameItemType::Hammer, HammerView.Get(), _hammerExploder.Get(), AudioClipType::HammerSpawn,
        AudioClipType::HammerCollect);
    if (!flies.empty()) {
        s.AppendInterval(0.3f);
        // Taken before the first flight is appended, so it is that flight's start. If it is 0.8,
        // the second flight starts at 1.4 and may overlap the first.
        float first = s.Duration();
        s.Append(flies[0]);
        if (flies.size() > 1) s.Insert(first + 0.6f, flies[1]);
    }
    s.AppendInterval(0.5f);
    s.Append(tween::Scale(ok ? &ok->transform() : nullptr, 1.f, 0.4f).SetEase(Ease::OutBack, 1.5f));
    return s;
}

void PurchaseSuccessPopup::ImmediateShow(Action onHide) {
    // No flights here, so the counters are only switched on or off.
    Popup::ImmediateShow(std::move(onHide));
    ShowCounters();
}
