#pragma once
// The ground one building stands on. The lot is shown while its building is
// not built; its colliders take the taps; it holds the points the balloon
// and the build icon use, and the notification dot's on/off state (the dot
// object's activity). Enabled, its surface shows the active material and its
// build icon; disabled, the inactive material and a lock in the icon's place.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/tween/Sequence.h"

namespace eng {
class Collider;
class GameObject;
class RectTransform;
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
    std::vector<eng::MeshRenderer*> LotRenderers() const;
    void SetLotRenderers(const std::vector<eng::MeshRenderer*>& renderers);
    void SetMaterials(eng::Material active, eng::Material inactive) {
        _activeMaterial = std::move(active);
        _inactiveMaterial = std::move(inactive);
    }
    const eng::Material& ActiveMaterial() const { return _activeMaterial; }
    const eng::Material& InactiveMaterial() const { return _inactiveMaterial; }
    // The objects shown while enabled and while disabled, and the icons whose
    // places they share.
    void SetLooks(eng::GameObject* enabledLook, eng::GameObject* disabledLook, eng::RectTransform* buildIconRect,
                  eng::RectTransform* lockIcon);
    eng::GameObject* EnabledLook() const { return _enabledLookGO.Get(); }
    eng::GameObject* DisabledLook() const { return _disabledLookGO.Get(); }
    eng::RectTransform* LockIcon() const { return _lockIcon.Get(); }

    // Shows or hides the whole lot.
    void SetLotActive(bool value);
    // Every collider enabled (true without colliders).
    bool IsLotEnabled() const;
    // Stops a running enable animation; materials, colliders (a disabled lot
    // takes no taps) and looks follow; the lock takes the build icon's place.
    void SetLotEnabled(bool value);
    // SetLotEnabled, and a lot that opens (disabled before) stretches up
    // and settles: to (1.05, 1.5, 1.05) in 0.25 s, back to 1 in 0.2 s.
    eng::Sequence AnimateLotEnabled(bool value);
    static constexpr eng::Vec3 EnableUpScale{1.05f, 1.5f, 1.05f};
    static constexpr float EnableUpDuration = 0.25f;
    static constexpr float EnableBackDuration = 0.2f;
    void SetNotifIconEnabled(bool value);
    bool IsNotifIconEnabled() const;

    // The lot on the collider's object or up to 10 levels above it.
    static TownLot* GetFromCollider(const eng::Collider& collider);

protected:
    void OnDestroy() override { _enableTween.Kill(); }

private:
    eng::Ref<Building> _building;
    eng::Ref<eng::Transform> _descRefTransform;
    eng::Ref<eng::Transform> _buildIcon;
    eng::Ref<eng::GameObject> _notifIcon;
    std::vector<eng::Ref<eng::Collider>> _lotColliders;
    std::vector<eng::Ref<eng::MeshRenderer>> _lotRenderers;
    eng::Material _activeMaterial;
    eng::Material _inactiveMaterial;
    eng::Ref<eng::GameObject> _enabledLookGO;
    eng::Ref<eng::GameObject> _disabledLookGO;
    eng::Ref<eng::RectTransform> _buildIconRect;
    eng::Ref<eng::RectTransform> _lockIcon;
    eng::Sequence _enableTween;
};
