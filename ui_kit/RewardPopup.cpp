/*
 * Plays a reward chest in three stages: the show flies the chest from the place of the caller's
 * picture to its rest place, a click on it reveals the items, and a click on collect flies coins
 * and hammers into the counters and hides the popup. SetData belongs before the show, as it places
 * the chest where the flight begins and sets the counters' starting amounts. The input switches of
 * the unopened and opened groups decide which click counts, and _collected limits collecting to
 * once per showing.
 */
#include "ui_kit/RewardPopup.h"

#include <algorithm>
#include <limits>

#include "core/GameItemExtension.h"
#include "core/TransformExtension.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "services/GameItemViewExtension.h"
#include "ui_kit/CurrencyTweener.h"

using namespace eng;

namespace {

// Clamped to the 32-bit range, so a very large holding stays at the maximum instead of turning
// negative.
int32_t SaturatedSum(int32_t a, int32_t b) {
    int64_t s = int64_t{a} + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(s, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void SetGroup(CanvasGroup* g, float alpha, bool input) {
    if (!g) return;
    g->SetAlpha(alpha);
    g->SetInteractable(input);
    g->SetBlocksRaycasts(input);
}

// Leaves the alpha alone, for the places where a fade drives it or it must not change.
void SetGroupInput(CanvasGroup* g, bool input) {
    if (!g) return;
    g->SetInteractable(input);
    g->SetBlocksRaycasts(input);
}

// Tokens of a fly that was finished early never reached their own end.
void ClearTokens(SpawnExplodeSpawner* spawner) {
    if (!spawner) return;
    Transform* parent = spawner->_parentTransform.Get() ? spawner->_parentTransform.Get() : &spawner->transform();
    for (ExplodeSpawnEffect* token : parent->gameObject().GetComponentsInChildren<ExplodeSpawnEffect>(true))
        token->DestroyEffect();
}

} // namespace

void RewardPopup::Start() {
    Popup::Start();
    if (Button* b = _chestButton.Get()) b->onClick += Delegate<void()>::Method(this, &RewardPopup::OnChestButtonClicked);
    if (Button* b = _collectButton.Get())
        b->onClick += Delegate<void()>::Method(this, &RewardPopup::OnCollectButtonClicked);
    // Both groups stay active from here on; alpha, scale and input tell the stages apart.
    if (CanvasGroup* g = _unopenedCanvasGroup.Get()) g->gameObject().SetActive(true);
    if (CanvasGroup* g = _openedCanvasGroup.Get()) g->gameObject().SetActive(true);
}

void RewardPopup::SetData(const Image& refChestImage, GameItemList inventories, GameItemList rewards) {
    if (Button* chest = _chestButton.Get())
        if (auto* image = chest->GetComponent<Image>()) image->SetSprite(refChestImage.sprite());
    if (RectTransform* chest = _chestRectTransform.Get()) {
        TransformExtension::CopyRectProperties(*chest, refChestImage.rectTransform(), true);
        // Set in world space after the copy, so the chest lies over the caller's picture even if
        // the two have different parents.
        chest->SetPosition(refChestImage.transform().position());
    }
    _inventories = std::move(inventories);
    if (CurrencyView* v = CoinView.Get()) v->ImmediateValue(GameItemExtension::GetQuantity(_inventories, GameItemType::Coin));
    if (CurrencyView* v = HammerView.Get())
        v->ImmediateValue(GameItemExtension::GetQuantity(_inventories, GameItemType::Hammer));
    _rewards = std::move(rewards);
    // The views are a fixed set here and none are added: five rewards for three views give this
    // warning.
    if (_rewards.size() > _itemViews.size())
        Log::Warning("[RewardPopup] " + gameObject().name() + ": " + std::to_string(_rewards.size()) +
                     " rewards for " + std::to_string(_itemViews.size()) + " item views; the rest are not shown");
    GameItemViewExtension::UpdateViewsByData(_itemViews, _rewards);
}

void RewardPopup::SetCountersActive(bool coins, bool hammers) {
    if (CurrencyView* v = CoinView.Get()) v->gameObject().SetActive(coins);
    if (CurrencyView* v = HammerView.Get()) v->gameObject().SetActive(hammers);
}

void RewardPopup::OnPopupPreshow() {
    // Cleared on each show, or a popup collected once could not be collected again.
    _collected = false;
    ClearTokens(_coinExploder.Get());
    ClearTokens(_hammerExploder.Get());
}

Sequence RewardPopup::AnimateShow(Action onHide) {
    SetGroup(_unopenedCanvasGroup.Get(), 0, true);
    if (GameObject* particles = _openChestParticleGO.Get()) particles->SetActive(false);
    // Collect takes no clicks until the opening sequence switches this group on.
    SetGroupInput(_openedCanvasGroup.Get(), false);
    if (RectTransform* views = _itemViewsParent.Get()) views->SetLocalScale({0, 0, 0});
    if (Button* collect = _collectButton.Get()) collect->transform().SetLocalScale({0, 0, 0});
    // Which counters are needed is settled on collect, from the reward amounts.
    SetCountersActive(false, false);

    Sequence s = Popup::AnimateShow(std::move(onHide));
    // The chest stays fully visible while the popup fades in around it.
    s.PrependCallback(this, [this] {
        if (Button* chest = _chestButton.Get()) {
            auto* group = chest->gameObject().GetOrAddComponent<CanvasGroup>();
            SetGroup(group, 1, true);
            // While the popup fades in, the alpha of the groups above is near 0; with this set,
            // only the chest's own alpha of 1 counts.
            group->SetIgnoreParentGroups(true);
        }
        if (Animator* animator = _chestAnimator.Get()) {
            animator->SetBool(AnimParamIsOpen, false);
            animator->Play(AnimNameIdle);
            // Off during the flight, so that the animator does not work on the chest while the
            // flight moves it; the show's last step turns it on again.
            animator->SetEnabled(false);
        }
    });
    s.Append(tween::Fade(_unopenedCanvasGroup.Get(), 1, 0.15f).SetEase(Ease::Linear));
    // The rest is read as the flight plays: while the show builds, the content
    // is still at scale 0 and every point in it sits at its centre.
    struct Flight {
        Vec3 position, scale;
        Vec2 size;
    };
    // Shared by the two callbacks below, which run after this function has returned: the start
    // step writes it and each update reads it.
    auto from = std::make_shared<Flight>();
    Tween flight = tween::To<float>(
        this, [] { return 0.f; },
        [this, from](float t) {
            RectTransform* chest = _chestRectTransform.Get();
            RectTransform* rest = _chestRefTransform.Get();
            if (!chest || !rest) return;
            // The rest place is read anew on each update, so the chest still lands on it if the
            // layout moves it during the flight. At t = 0.5 the chest is halfway in position, size
            // and scale.
            chest->SetPosition(Vec3::Lerp(from->position, rest->position(), t));
            chest->SetSizeDelta(Vec2::Lerp(from->size, rest->sizeDelta(), t));
            chest->SetLocalScale(Vec3::Lerp(from->scale, rest->localScale(), t));
        },
        1.f, 0.35f);
    // The starting values are taken when the flight begins, not when the sequence is built.
    flight.OnStart(this, [this, from] {
        if (RectTransform* chest = _chestRectTransform.Get())
            *from = {chest->position(), chest->localScale(), chest->sizeDelta()};
    });
    s.Append(flight);
    s.AppendCallback(this, [this] {
        if (Animator* animator = _chestAnimator.Get()) animator->SetEnabled(true);
        // With its temporary group gone the chest follows its parents' alpha again, so it fades
        // out with the unopened group after it is opened.
        if (Button* chest = _chestButton.Get())
            if (auto* group = chest->GetComponent<CanvasGroup>()) DestroyImmediate(group);
    });
    return s;
}

void RewardPopup::ImmediateShow(Action onHide) {
    Popup::ImmediateShow(std::move(onHide));
    SetCountersActive(false, false);
}

void RewardPopup::OnChestButtonClicked() {
    // Switched off first, so a second click cannot start the opening again.
    SetGroupInput(_unopenedCanvasGroup.Get(), false);
    if (Animator* animator = _chestAnimator.Get()) animator->SetBool(AnimParamIsOpen, true);
    // Counted from the click: particles and sound at 0.9 s, items at full size at 1.5 s, the
    // collect button growing from 2.0 to 2.6 s.
    Sequence s = Sequence::Create(this);
    s.AppendInterval(0.9f);
    s.AppendCallback(this, [this] {
        if (GameObject* particles = _openChestParticleGO.Get()) particles->SetActive(true);
        AudioManagerExtension::PlayWithGlobalFallback(_audioManager.Get(), AudioClipType::ChestOpen);
    });
    s.Append(tween::Fade(_unopenedCanvasGroup.Get(), 0, 0.2f).SetEase(Ease::Linear));
    s.Join(tween::Scale(_itemViewsParent.Get(), 1.f, 0.6f).SetEase(Ease::OutBack, 4));
    // Input comes on half a second before the button starts to grow from scale 0.
    s.AppendCallback(this, [this] { SetGroupInput(_openedCanvasGroup.Get(), true); });
    s.AppendInterval(0.5f);
    Button* collect = _collectButton.Get();
    s.Append(tween::Scale(collect ? &collect->transform() : nullptr, 1.f, 0.6f).SetEase(Ease::OutBack));
}

// Null when no active view has this type; the flight then starts from the views' parent.
GameItemView* RewardPopup::ViewOf(GameItemType type) const {
    for (const auto& ref : _itemViews)
        if (GameItemView* v = ref.Get(); v && v->gameObject().activeSelf() && v->ItemType() == type) return v;
    return nullptr;
}

void RewardPopup::OnCollectButtonClicked() {
    // Tests and sets the flag in one step, so a second click returns before it can pay out or hide
    // again.
    if (std::exchange(_collected, true)) return;
    SetGroupInput(_openedCanvasGroup.Get(), false);
    Button* collect = _collectButton.Get();
    Sequence s = Sequence::Create(this);
    s.Append(tween::Scale(collect ? &collect->transform() : nullptr, 0.f, 0.3f));

    int32_t c = GameItemExtension::GetQuantity(_rewards, GameItemType::Coin);
    int32_t h = GameItemExtension::GetQuantity(_rewards, GameItemType::Hammer);
    // Unlike the item views, a counter needs an amount above zero to appear.
    SetCountersActive(c > 0, h > 0);
    std::vector<Sequence> flies;
    auto fly = [&](int32_t amount, GameItemType type, CurrencyView* view, SpawnExplodeSpawner* exploder, int tokens,
                   AudioClipType spawn, AudioClipType land) {
        if (amount <= 0 || !view || !exploder) return;
        GameItemView* from = ViewOf(type);
        Transform* spawnRef = from ? &from->transform() : _itemViewsParent.Get();
        if (!spawnRef) spawnRef = &transform();
        // 30 coins on top of 200 held make the counter end at 230.
        int32_t total = SaturatedSum(amount, GameItemExtension::GetQuantity(_inventories, type));
        flies.push_back(CurrencyTweener::AnimateCurrency(*exploder, tokens, *spawnRef, *view, total,
                                                         _audioManager.Get(), spawn, land));
    };
    fly(c, GameItemType::Coin, CoinView.Get(), _coinExploder.Get(), RewardTokenCount::Coins(c),
        AudioClipType::CoinSpawn, AudioClipType::CoinCollect);
    fly(h, GameItemType::Hammer, HammerView.Get(), _hammerExploder.Get(), RewardTokenCount::Hammers(h),
        AudioClipType::HammerSpawn, AudioClipType::HammerCollect);
    // Insert takes times from the start of the sequence: the first flight begins at 0.3 s, when
    // the button has shrunk away, and the second at 0.9 s. Hammers without coins are the first
    // flight and begin at 0.3 s.
    for (size_t i = 0; i < flies.size(); ++i) s.Insert(static_cast<float>(i) * 0.6f + 0.3f, flies[i]);
    s.AppendInterval(0.3f);
    // The call itself runs now: IsShow turns false and OnPopupPrehide is called at the click. Only
    // the returned sequence, with the on-hide action and the fade, waits for its turn at the end.
    s.Append(AnimateHide());
    // The next request finishes the whole collect, not only its hide.
    _showHideTween = s;
    // Raised at the click, before the flights and the fade have played.
    CollectClickedCallback.Invoke();
}
