/*
 * Switches a lot between its open and closed state and hands out its parts. SetLotEnabled does the
 * whole switch at once; AnimateLotEnabled calls it and adds a stretch just for a lot that was
 * closed. The colliders themselves hold the state, since IsLotEnabled reads them back and no
 * separate flag exists.
 */
#include "town/TownLot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "town/Building.h"

eng::Vec3 TownLot::BuildIconPos() const {
    if (eng::Transform* icon = _buildIcon.Get()) return icon->position();
    return transform().position();
}

std::vector<eng::Collider*> TownLot::LotColliders() const {
    std::vector<eng::Collider*> out;
    // References that no longer give an object are left out, so the result can be shorter than the
    // list that was set.
    for (const auto& c : _lotColliders)
        if (eng::Collider* collider = c.Get()) out.push_back(collider);
    return out;
}

void TownLot::SetLotColliders(const std::vector<eng::Collider*>& colliders) {
    _lotColliders.assign(colliders.begin(), colliders.end());
}

void TownLot::SetLotActive(bool value) { gameObject().SetActive(value); }

bool TownLot::IsLotEnabled() const {
    std::vector<eng::Collider*> colliders = LotColliders();
    // all_of is true for an empty list, so a lot without colliders counts as already open and
    // AnimateLotEnabled does not stretch it.
    return std::all_of(colliders.begin(), colliders.end(), [](eng::Collider* c) { return c->enabled(); });
}

std::vector<eng::MeshRenderer*> TownLot::LotRenderers() const {
    std::vector<eng::MeshRenderer*> out;
    for (const auto& r : _lotRenderers)
        if (eng::MeshRenderer* renderer = r.Get()) out.push_back(renderer);
    return out;
}

void TownLot::SetLotRenderers(const std::vector<eng::MeshRenderer*>& renderers) {
    _lotRenderers.assign(renderers.begin(), renderers.end());
}

void TownLot::SetLooks(eng::GameObject* enabledLook, eng::GameObject* disabledLook, eng::RectTransform* buildIconRect,
                       eng::RectTransform* lockIcon) {
    _enabledLookGO = enabledLook;
    _disabledLookGO = disabledLook;
    _buildIconRect = buildIconRect;
    _lockIcon = lockIcon;
}

void TownLot::SetLotEnabled(bool value) {
    // A stretch still running would leave the lot tall.
    if (_enableTween.IsActive()) {
        _enableTween.Kill();
        transform().SetLocalScale(eng::Vec3::One());
    }
    for (eng::MeshRenderer* r : LotRenderers()) r->SetSharedMaterials({value ? _activeMaterial : _inactiveMaterial});
    for (eng::Collider* c : LotColliders()) c->SetEnabled(value);
    if (eng::GameObject* look = _disabledLookGO.Get()) look->SetActive(!value);
    if (eng::GameObject* look = _enabledLookGO.Get()) look->SetActive(value);
    eng::RectTransform* lock = _lockIcon.Get();
    eng::RectTransform* icon = _buildIconRect.Get();
    // Copied on every switch, so the lock follows an icon that was moved or resized since the last
    // one.
    if (lock && icon) {
        lock->SetAnchoredPosition(icon->anchoredPosition());
        lock->SetSizeDelta(icon->sizeDelta());
        lock->SetLocalScale(icon->localScale());
    }
}

eng::Sequence TownLot::AnimateLotEnabled(bool value) {
    // Must be read before SetLotEnabled, which changes the colliders that this answer comes from.
    const bool wasEnabled = IsLotEnabled();
    SetLotEnabled(value);
    // A lot that was open already gets an empty sequence, so repeated page refreshes do not replay
    // the stretch.
    if (wasEnabled || !value) return {};
    eng::Sequence s = eng::Sequence::Create(this);
    s.Append(eng::tween::Scale(&transform(), EnableUpScale, EnableUpDuration).SetEase(eng::Ease::OutSine));
    s.Append(eng::tween::Scale(&transform(), eng::Vec3::One(), EnableBackDuration).SetEase(eng::Ease::InSine));
    // Kept so that SetLotEnabled can stop the stretch halfway and put the scale back to 1.
    _enableTween = s;
    return s;
}

void TownLot::SetNotifIconEnabled(bool value) {
    if (eng::GameObject* dot = _notifIcon.Get()) dot->SetActive(value);
}

bool TownLot::IsNotifIconEnabled() const {
    eng::GameObject* dot = _notifIcon.Get();
    return dot && dot->activeSelf();
}

TownLot* TownLot::GetFromCollider(const eng::Collider& collider) {
    return collider.gameObject().GetComponentInParent<TownLot>(true, 10);
}
