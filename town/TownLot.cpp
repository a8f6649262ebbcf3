#include "town/TownLot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/Collider.h"
#include "town/Building.h"

eng::Vec3 TownLot::BuildIconPos() const {
    if (eng::Transform* icon = _buildIcon.Get()) return icon->position();
    return transform().position();
}

std::vector<eng::Collider*> TownLot::LotColliders() const {
    std::vector<eng::Collider*> out;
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
    return std::all_of(colliders.begin(), colliders.end(), [](eng::Collider* c) { return c->enabled(); });
}

void TownLot::SetLotEnabled(bool value) {
    for (eng::Collider* c : LotColliders()) c->SetEnabled(value);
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
