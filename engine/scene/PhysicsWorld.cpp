/*
 * Keeps the enabled colliders and turns 2D overlaps into trigger calls on components. The lists
 * and the remembered pairs hold Ref handles, tested for null before use because a handler can
 * destroy a collider at any point. StepTriggers compares the overlaps it finds with pairs_, left
 * by the step before, and sends the changes through Notify. Handlers may call back into Remove
 * during a step, so the loops that notify walk local copies, not pairs_ itself.
 */
#include "engine/scene/PhysicsWorld.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
constexpr const char* kSystemName = "PhysicsWorld.Triggers";
// After the tweens of the Update stage.
constexpr int kTriggerOrder = 1000;
} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    // The lambda holds a bare `this`, so the destructor has to take the system out again under the
    // same name.
    engine_.AddSystem(SystemStage::Update, kTriggerOrder, kSystemName, [this] { StepTriggers(); });
}

PhysicsWorld::~PhysicsWorld() { engine_.RemoveSystem(kSystemName); }

void PhysicsWorld::Add(Collider* c) {
    if (std::find(colliders_.begin(), colliders_.end(), Ref<Collider>(c)) == colliders_.end())
        colliders_.push_back(c);
}

void PhysicsWorld::Remove(Collider* c) {
    // Entries whose collider no longer exists are swept out along with `c`.
    std::erase_if(colliders_, [c](const Ref<Collider>& r) { return r.Get() == c || r == nullptr; });
}

void PhysicsWorld::Add(Collider2D* c) {
    if (std::find(colliders2D_.begin(), colliders2D_.end(), Ref<Collider2D>(c)) == colliders2D_.end())
        colliders2D_.push_back(c);
}

void PhysicsWorld::Remove(Collider2D* c) {
    std::erase_if(colliders2D_, [c](const Ref<Collider2D>& r) { return r.Get() == c || r == nullptr; });
    // The pairs leave pairs_ before a handler runs: a handler may call Remove again, and a nested
    // call for the same collider then finds nothing left to report twice.
    std::vector<Pair> gone;
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.a.Get() != c && p.b.Get() != c) return false;
        gone.push_back(p);
        return true;
    });
    for (auto& p : gone) {
        if (p.a && p.b) Notify(*p.a, *p.b, &TriggerHandler2D::OnTriggerExit2D);
        // Tested again, because the handlers just called may have destroyed either collider.
        if (p.a && p.b) Notify(*p.b, *p.a, &TriggerHandler2D::OnTriggerExit2D);
    }
}

std::vector<Collider*> PhysicsWorld::Colliders() const {
    std::vector<Collider*> out;
    for (auto& r : colliders_)
        if (Collider* c = r.Get()) out.push_back(c);
    return out;
}

std::vector<Collider2D*> PhysicsWorld::Colliders2D() const {
    std::vector<Collider2D*> out;
    for (auto& r : colliders2D_)
        if (Collider2D* c = r.Get()) out.push_back(c);
    return out;
}

void PhysicsWorld::Notify(Collider2D& self, Collider2D& other, void (TriggerHandler2D::*fn)(Collider2D&)) {
    // Handlers of a switched-off component stay quiet.
    std::vector<Ref<Component>> handlers;
    // Collected before the first call, since a handler may add or destroy components and upset the
    // list being walked. The Refs then show which ones are still there.
    for (auto& comp : self.gameObject().components())
        if (dynamic_cast<TriggerHandler2D*>(comp) && comp->isActiveAndEnabled()) handlers.emplace_back(comp);
    Ref<Collider2D> otherRef(&other);
    for (auto& h : handlers) {
        Component* c = h.Get();
        if (!c || !otherRef) continue;
        // One failing handler must not silence the others.
        try {
            (dynamic_cast<TriggerHandler2D*>(c)->*fn)(other);
        } catch (...) {
            Log::Error("[PhysicsWorld] trigger handler on " + c->gameObject().name() + ": " + DescribeCurrentException());
        }
    }
}

void PhysicsWorld::StepTriggers() {
    std::vector<Collider2D*> all = Colliders2D();
    std::vector<Pair> now;
    // j starts after i, so two colliders meet once and none meets itself: 4 colliders give 6
    // tests.
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            Collider2D* a = all[i];
            Collider2D* b = all[j];
            if ((!a->isTrigger && !b->isTrigger) || &a->gameObject() == &b->gameObject()) continue;
            if (a->Overlaps(*b)) now.push_back({a, b});
        }
    auto same = [](const Pair& x, const Pair& y) {
        return (x.a == y.a && x.b == y.b) || (x.a == y.b && x.b == y.a);
    };
    std::vector<Pair> before = std::move(pairs_);
    // Stored before the handlers run, so a Remove made by one of them can strike pairs of this
    // very step; the second loop looks for that.
    pairs_ = now;
    // Exits first, so a pointer moving from one slot to the next leaves before it enters.
    for (auto& p : before) {
        if (std::any_of(now.begin(), now.end(), [&](const Pair& q) { return same(p, q); })) continue;
        if (p.a && p.b) Notify(*p.a, *p.b, &TriggerHandler2D::OnTriggerExit2D);
        if (p.a && p.b) Notify(*p.b, *p.a, &TriggerHandler2D::OnTriggerExit2D);
    }
    for (auto& p : now) {
        // A handler may have switched one of the two off meanwhile.
        if (!std::any_of(pairs_.begin(), pairs_.end(), [&](const Pair& q) { return same(p, q); })) continue;
        bool stay = std::any_of(before.begin(), before.end(), [&](const Pair& q) { return same(p, q); });
        auto fn = stay ? &TriggerHandler2D::OnTriggerStay2D : &TriggerHandler2D::OnTriggerEnter2D;
        if (p.a && p.b) Notify(*p.a, *p.b, fn);
        if (p.a && p.b) Notify(*p.b, *p.a, fn);
    }
}

} // namespace eng
