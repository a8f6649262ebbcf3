#pragma once
// The engine's colliders, and the per-frame 2D trigger step. Colliders add
// and remove themselves as they are enabled and disabled.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Collider2D.h"

namespace eng {

class PhysicsWorld final : public EngineService {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Collider2D* c);
    // Overlapping pairs with `c` hear their exit now, while both still exist.
    void Remove(Collider2D* c);

    std::vector<Collider*> Colliders() const;
    std::vector<Collider2D*> Colliders2D() const;

    // Finds the overlapping pairs and raises enter, stay and exit. The engine
    // runs it once a frame after the tweens, so a turned wheel reports at once.
    void StepTriggers();

private:
    struct Pair {
        Ref<Collider2D> a, b;
    };
    void Notify(Collider2D& self, Collider2D& other, void (TriggerHandler2D::*fn)(Collider2D&));

    Engine& engine_;
    std::vector<Ref<Collider>> colliders_;
    std::vector<Ref<Collider2D>> colliders2D_;
    std::vector<Pair> pairs_;
};

} // namespace eng
