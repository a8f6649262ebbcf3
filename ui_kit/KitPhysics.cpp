/*
 * Steps the bodies and reports contacts from one system in the Update stage. A body joins the
 * service's list when enabled and leaves it when disabled; forces added to it pile up until its
 * next step turns them into velocity and movement. After the bodies have moved, the colliders of
 * the engine's physics world are tested pair by pair as world-space boxes and spheres. Comparing
 * the overlapping pairs with those of the previous step gives the enter, stay and exit calls to
 * handlers on both objects. Overlaps are only reported; nothing here pushes bodies apart.
 */
#include "ui_kit/KitPhysics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/PhysicsWorld.h"

using namespace eng;

namespace {

constexpr const char* kSystemName = "KitPhysics";
// After the tweens and the engine's 2D triggers of the Update stage.
constexpr int kOrder = 1100;

struct Box {
    Vec3 center;
    std::array<Vec3, 3> axis;  // unit
    Vec3 half;
};
struct Sphere {
    Vec3 center;
    float radius;
};

Box BoxOf(const BoxCollider& c) {
    Affine3 m = c.transform().LocalToWorld();
    // Each matrix column is a local axis in world space and its length is the scale along it: size
    // 2 at scale 3 gives a half extent of 3.
    std::array<Vec3, 3> cols{m.cx, m.cy, m.cz};
    Box b{m.Point(c.center), {}, {}};
    float half[3] = {c.size.x / 2, c.size.y / 2, c.size.z / 2};
    float out[3];
    for (int i = 0; i < 3; ++i) {
        float len = cols[i].Length();
        // An axis scaled to almost nothing has no usable direction, so a unit axis stands in and
        // avoids a division by zero.
        b.axis[i] = len > 1e-6f ? cols[i] * (1 / len) : Vec3{i == 0 ? 1.f : 0.f, i == 1 ? 1.f : 0.f, i == 2 ? 1.f : 0.f};
        out[i] = std::fabs(half[i]) * len;
    }
    b.half = {out[0], out[1], out[2]};
    return b;
}

Sphere SphereOf(const SphereCollider& c) {
    Affine3 m = c.transform().LocalToWorld();
    // A sphere stays a sphere under uneven scale by taking the largest one: radius 0.5 at scales
    // 1, 2, 3 becomes 1.5.
    float scale = std::max({m.cx.Length(), m.cy.Length(), m.cz.Length()});
    return {m.Point(c.center), std::fabs(c.radius) * scale};
}

float HalfOf(const Box& b, int i) { return i == 0 ? b.half.x : i == 1 ? b.half.y : b.half.z; }

bool Overlaps(const Sphere& a, const Sphere& b) {
    float r = a.radius + b.radius;
    Vec3 d = a.center - b.center;
    return Vec3::Dot(d, d) <= r * r;
}

bool Overlaps(const Box& b, const Sphere& s) {
    Vec3 d = s.center - b.center;
    Vec3 closest = b.center;
    for (int i = 0; i < 3; ++i) {
        float h = HalfOf(b, i);
        // Clamping the offset along each box axis yields the box point nearest the sphere's
        // centre; a centre inside the box gives a gap of 0.
        closest = closest + b.axis[i] * std::clamp(Vec3::Dot(d, b.axis[i]), -h, h);
    }
    Vec3 gap = s.center - closest;
    return Vec3::Dot(gap, gap) <= s.radius * s.radius;
}

// Separating axes: the six face normals and the nine edge crossings.
bool Overlaps(const Box& a, const Box& b) {
    Vec3 d = b.center - a.center;
    auto separated = [&](Vec3 axis) {
        float len = axis.Length();
        // Parallel edges have a cross product near zero, which is no axis to test, so it separates
        // nothing.
        if (len < 1e-6f) return false;
        axis = axis * (1 / len);
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += HalfOf(a, i) * std::fabs(Vec3::Dot(a.axis[i], axis));
            rb += HalfOf(b, i) * std::fabs(Vec3::Dot(b.axis[i], axis));
        }
        return std::fabs(Vec3::Dot(d, axis)) > ra + rb;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(a.axis[i]) || separated(b.axis[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Vec3::Cross(a.axis[i], b.axis[j]))) return false;
    return true;
}

Rigidbody* BodyOf(const Collider& c) { return c.gameObject().GetComponentInParent<Rigidbody>(); }

} // namespace

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    float m = mass > 0 ? mass : 1;
    // Accelerations are later multiplied by the time step, velocity changes are not. With mass 2,
    // force 10 and a step of 0.02 s, Force adds 0.1 to the velocity and Impulse adds 5.
    switch (mode) {
    case ForceMode::Force: acceleration_ = acceleration_ + force * (1 / m); break;
    case ForceMode::Acceleration: acceleration_ = acceleration_ + force; break;
    case ForceMode::Impulse: velocityChange_ = velocityChange_ + force * (1 / m); break;
    case ForceMode::VelocityChange: velocityChange_ = velocityChange_ + force; break;
    }
}

void Rigidbody::Step(float dt, Vec3 gravity) {
    if (isKinematic) {
        // Discarded, so forces gathered while kinematic do not burst out once the body is
        // released.
        acceleration_ = velocityChange_ = {};
        return;
    }
    // Listeners run before the sums are read, so a force they add counts in this same step.
    physicsStep.Invoke();
    Vec3 a = acceleration_ + (useGravity ? gravity : Vec3{});
    velocity = velocity + velocityChange_ + a * dt;
    acceleration_ = velocityChange_ = {};
    transform().SetPosition(transform().position() + velocity * dt);
}

void Rigidbody::OnEnable() { KitPhysics::Current().Add(this); }

void Rigidbody::OnDisable() {
    if (auto* p = Engine::Current().FindService<KitPhysics>()) p->Remove(this);
}

KitPhysics::KitPhysics(Engine& engine) : engine_(engine) {
    engine_.AddSystem(SystemStage::Update, kOrder, kSystemName, [this] { Step(Time::deltaTime()); });
}

KitPhysics::~KitPhysics() { engine_.RemoveSystem(kSystemName); }

KitPhysics& KitPhysics::Current() { return Engine::Current().GetService<KitPhysics>(); }

void KitPhysics::Add(Rigidbody* body) {
    if (std::find(bodies_.begin(), bodies_.end(), Ref<Rigidbody>(body)) == bodies_.end()) bodies_.push_back(body);
}

void KitPhysics::Remove(Rigidbody* body) {
    // Also sweeps out references whose body is gone.
    std::erase_if(bodies_, [body](const Ref<Rigidbody>& r) { return r.Get() == body || r == nullptr; });
}

bool KitPhysics::Overlap(const Collider& a, const Collider& b) {
    auto* boxA = dynamic_cast<const BoxCollider*>(&a);
    auto* boxB = dynamic_cast<const BoxCollider*>(&b);
    auto* sphA = dynamic_cast<const SphereCollider*>(&a);
    auto* sphB = dynamic_cast<const SphereCollider*>(&b);
    if (boxA && boxB) return Overlaps(BoxOf(*boxA), BoxOf(*boxB));
    if (boxA && sphB) return Overlaps(BoxOf(*boxA), SphereOf(*sphB));
    if (sphA && boxB) return Overlaps(BoxOf(*boxB), SphereOf(*sphA));
    if (sphA && sphB) return Overlaps(SphereOf(*sphA), SphereOf(*sphB));
    return false;
}

void KitPhysics::Report(const Pair& p, int phase) {
    for (int side = 0; side < 2; ++side) {
        Collider* self = (side == 0 ? p.a : p.b).Get();
        Collider* other = (side == 0 ? p.b : p.a).Get();
        if (!self || !other) return;
        // Handlers are collected before any is called, since a call may change the object's
        // components; each is looked up again before its turn.
        std::vector<Ref<Component>> handlers;
        for (Component* c : self->gameObject().components())
            if (dynamic_cast<ContactHandler3D*>(c) && c->isActiveAndEnabled()) handlers.emplace_back(c);
        Rigidbody* mine = BodyOf(*self);
        Rigidbody* theirs = BodyOf(*other);
        // The other body's velocity as seen from this one: 3 against 1 along an axis gives 2. A
        // side without a body counts as still.
        Collision collision{other, theirs,
                            (theirs ? theirs->velocity : Vec3{}) - (mine ? mine->velocity : Vec3{})};
        Ref<Collider> otherRef(other);
        for (auto& h : handlers) {
            auto* handler = dynamic_cast<ContactHandler3D*>(h.Get());
            if (!handler || !otherRef) continue;
            try {
                if (p.trigger) {
                    if (phase == 0) handler->OnTriggerEnter(*other);
                    if (phase == 1) handler->OnTriggerStay(*other);
                    if (phase == 2) handler->OnTriggerExit(*other);
                } else {
                    if (phase == 0) handler->OnCollisionEnter(collision);
                    if (phase == 1) handler->OnCollisionStay(collision);
                    if (phase == 2) handler->OnCollisionExit(collision);
                }
            } catch (...) {
                Log::Error("[KitPhysics] contact handler on " + h->gameObject().name() + ": " +
                           DescribeCurrentException());
            }
        }
    }
}

void KitPhysics::Step(float dt) {
    // Iterates over a copy, because a step listener may enable or disable bodies and so change the
    // list.
    for (const Ref<Rigidbody>& b : std::vector(bodies_))
        if (Rigidbody* body = b.Get(); body && body->isActiveAndEnabled()) body->Step(dt, gravity);

    std::vector<Collider*> all;
    if (auto* world = engine_.FindService<PhysicsWorld>()) all = world->Colliders();
    std::vector<Pair> now;
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            Collider* a = all[i];
            Collider* b = all[j];
            if (&a->gameObject() == &b->gameObject()) continue;
            bool trigger = a->isTrigger || b->isTrigger;
            // Solid contacts need a body on at least one side; triggers do not.
            if (!trigger && !BodyOf(*a) && !BodyOf(*b)) continue;
            if (Overlap(*a, *b)) now.push_back({a, b, trigger});
        }
    auto same = [](const Pair& x, const Pair& y) {
        // The order of the two colliders is ignored, but the trigger flag counts: a pair that
        // changes kind exits as the old kind and enters as the new.
        return x.trigger == y.trigger && ((x.a == y.a && x.b == y.b) || (x.a == y.b && x.b == y.a));
    };
    std::vector<Pair> before = std::move(pairs_);
    pairs_ = now;
    // Exits go out before this step's enters and stays.
    for (auto& p : before)
        if (std::none_of(now.begin(), now.end(), [&](const Pair& q) { return same(p, q); })) Report(p, 2);
    for (auto& p : now) {
        bool stay = std::any_of(before.begin(), before.end(), [&](const Pair& q) { return same(p, q); });
        Report(p, stay ? 1 : 0);
    }
}
