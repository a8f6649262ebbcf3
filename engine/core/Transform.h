#pragma once
// Position, rotation and scale relative to the parent object. Always the first
// component of a GameObject, made with it and kept for its life; the
// hierarchy itself lives on the GameObject.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// Affine3 3D transform: a 3x3 linear part (columns) and a translation.
struct Affine3 {
    Vec3 cx{1, 0, 0}, cy{0, 1, 0}, cz{0, 0, 1}, t{};
    Vec3 Point(Vec3 p) const { return cx * p.x + cy * p.y + cz * p.z + t; }
    Vec3 Vector(Vec3 v) const { return cx * v.x + cy * v.y + cz * v.z; }
    Affine3 operator*(const Affine3& o) const { return {Vector(o.cx), Vector(o.cy), Vector(o.cz), Point(o.t)}; }
    Affine3 Inverse() const;
    static Affine3 TRS(Vec3 pos, Quat rot, Vec3 scale);
};

class Transform : public Component {
public:
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    // Euler angles in degrees; the last value set is returned as it was (so a
    // wheel turned to 720 reads 720), else the angles derived from the rotation.
    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(Vec3 deg);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }
    Vec3 lossyScale() const;

    Affine3 LocalToWorld() const;
    Affine3 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 p) const { return LocalToWorld().Point(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return WorldToLocal().Point(p); }

    Transform* parent() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // A child by name or by a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Raised when anything of this transform changes (UI layout listens).
    virtual void OnTransformChanged() {}
    // Raised on this transform and all below it when the parent changes.
    virtual void OnParentChanged() {}

protected:
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    Vec3 eulerHint_{};
    bool hasEulerHint_ = false;
};

} // namespace eng
