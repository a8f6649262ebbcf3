#pragma once
// The ground one building stands on. The lot is shown while its building is
// not built; its colliders take the taps; it holds the points the balloon
// and the build icon use, and the notification dot's on/off state (the dot
// object's activity). Its materials and looks are the views'.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Collider;
class GameObject;
class Transform;
}
class Building;

class TownLot : public eng::Component {
public:
    Building* GetBuilding() const { return _building.Get(); }
    void SetBuilding(Building* building) { _building = building; }
    // Where the lot balloon is shown.
    eng::Transform* DescRefTransform() const { return _descRefTransform.Get(); }
    void SetDescRefTransform(eng::Transform* t) { _descRefTransform = t; }
    // The build icon's world position (the lot's own without an icon).
    eng::Vec3 BuildIconPos() const;
    void SetBuildIcon(eng::Transform* t) { _buildIcon = t; }
    void SetNotifIcon(eng::GameObject* dot) { _notifIcon = dot; }
    std::vector<eng::Collider*> LotColliders() const;
    void SetLotColliders(const std::vector<eng::Collider*>& colliders);

    // Shows or hides the whole lot.
    void SetLotActive(bool value);
    // Every collider enabled (true without colliders).
    bool IsLotEnabled() const;
    // Colliders on or off, so a disabled lot takes no taps.
    void SetLotEnabled(bool value);
    void SetNotifIconEnabled(bool value);
    bool IsNotifIconEnabled() const;

    // The lot on the collider's object or up to 10 levels above it.
    static TownLot* GetFromCollider(const eng::Collider& collider);

private:
    eng::Ref<Building> _building;
    eng::Ref<eng::Transform> _descRefTransform;
    eng::Ref<eng::Transform> _buildIcon;
    eng::Ref<eng::GameObject> _notifIcon;
    std::vector<eng::Ref<eng::Collider>> _lotColliders;
};
