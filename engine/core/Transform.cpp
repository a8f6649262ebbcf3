/*
 * Stores position, rotation and scale relative to the parent and works out world values on demand
 * by walking up the parents. World setters convert to local values and go through the local
 * setters, so OnTransformChanged() is raised for them too. Hierarchy calls are passed to the
 * GameObject, which holds the tree.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

Affine3 Affine3::TRS(Vec3 pos, Quat rot, Vec3 scale) {
    // Each column is an axis scaled and then rotated, so scale applies first, rotation second and
    // translation last.
    return {rot * Vec3{scale.x, 0, 0}, rot * Vec3{0, scale.y, 0}, rot * Vec3{0, 0, scale.z}, pos};
}

Affine3 Affine3::Inverse() const {
    // Inverse of the 3x3 part by cofactors; singular parts (zero scale) map to zero.
    Vec3 r0 = Vec3::Cross(cy, cz), r1 = Vec3::Cross(cz, cx), r2 = Vec3::Cross(cx, cy);
    float det = Vec3::Dot(cx, r0);
    // The translation is zeroed as well, so every point maps to the origin.
    if (std::fabs(det) < 1e-12f) return {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    float inv = 1.f / det;
    r0 *= inv;
    r1 *= inv;
    r2 *= inv;
    // Rows r0..r2 form the inverse; store it by columns.
    Affine3 out{{r0.x, r1.x, r2.x}, {r0.y, r1.y, r2.y}, {r0.z, r1.z, r2.z}, {}};
    // Undoes the translation in the inverse's own space. With scale 2 and t.x 10, the inverse has
    // scale 0.5 and t.x -5, so x 14 maps back to 2.
    out.t = -out.Vector(t);
    return out;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    OnTransformChanged();
}

void Transform::SetLocalRotation(Quat q) {
    localRotation_ = q;
    // The stored angles no longer describe this rotation, so later reads must derive them from the
    // quaternion.
    hasEulerHint_ = false;
    OnTransformChanged();
}

Vec3 Transform::localEulerAngles() const { return hasEulerHint_ ? eulerHint_ : localRotation_.EulerAngles(); }

void Transform::SetLocalEulerAngles(Vec3 deg) {
    localRotation_ = Quat::Euler(deg);
    eulerHint_ = deg;
    hasEulerHint_ = true;
    OnTransformChanged();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    OnTransformChanged();
}

Affine3 Transform::LocalToWorld() const {
    Affine3 local = Affine3::TRS(localPosition_, localRotation_, localScale_);
    Transform* p = parent();
    // Nothing is cached, so the cost grows with depth. The parent's matrix stands on the left
    // because the local one applies first.
    return p ? p->LocalToWorld() * local : local;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    // Under a parent with zero scale the inverse is all zero, so the local position becomes zero
    // whatever the target.
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat world) {
    Transform* p = parent();
    // The parent's inverse goes on the left to cancel the parent's rotation that rotation() puts
    // there.
    SetLocalRotation(p ? p->rotation().Inverse() * world : world);
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    // Multiplies scales per axis and ignores rotation, so under a rotated, unevenly scaled parent
    // it can differ from LocalToWorld().
    return p ? Vec3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Transform* Transform::parent() const {
    GameObject* pg = gameObject().parent();
    return pg ? &pg->transform() : nullptr;
}

int Transform::childCount() const { return gameObject().childCount(); }

Transform* Transform::GetChild(int index) const {
    GameObject* c = gameObject().GetChild(index);
    return c ? &c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* c = gameObject().FindChild(path);
    return c ? &c->transform() : nullptr;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    gameObject().SetParent(p ? &p->gameObject() : nullptr, worldPositionStays);
}

int Transform::GetSiblingIndex() const { return gameObject().GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject().SetSiblingIndex(index); }
// A number far above any real child count stands for the end.
void Transform::SetAsLastSibling() { gameObject().SetSiblingIndex(1 << 30); }

} // namespace eng
