/*
 * Throws out a set of small cubes, each a child object with its own random direction, speed and
 * tilt, moved by one linear tween that destroys it at the end. Play can be called again while
 * earlier pieces still fly; the new ones are simply added.
 */
#include "town/TownBurst.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/tween/Tweens.h"

using namespace eng;

void TownBurst::Start() {
    if (PlayOnStart) Play();
}

void TownBurst::Play() {
    // Seeded on the first Play and not at construction, so a Seed set before then counts; later
    // bursts continue the same sequence and differ from the first.
    if (!seeded_) {
        random_.InitState(Seed);
        seeded_ = true;
    }
    for (int i = 0; i < Count; ++i) {
        const float yaw = random_.Range(0.f, 6.2831853f);
        // Radians above the horizon: 0.15 to 1.2 is about 9 to 69 degrees.
        const float pitch = Upward ? random_.Range(0.15f, 1.2f) : random_.Range(-1.4f, 1.4f);
        const Vec3 dir{std::cos(pitch) * std::cos(yaw), std::sin(pitch), std::cos(pitch) * std::sin(yaw)};
        const float speed = Speed * random_.Range(0.6f, 1.f);
        const Color color = Colors.empty() ? Color::White() : Colors[static_cast<size_t>(i) % Colors.size()];

        GameObject* piece = GameObject::Create("Piece", &gameObject());
        piece->SetLayer(Layer);
        auto* mesh = piece->AddComponent<MeshRenderer>();
        mesh->SetShape(MeshRenderer::Shape::Box, {PieceSize, PieceSize, PieceSize});
        mesh->color = color;
        mesh->lit = false;
        piece->transform().SetLocalEulerAngles({random_.Range(0.f, 90.f), random_.Range(0.f, 90.f), 0});
        Transform* t = &piece->transform();
        const float gravity = Gravity;
        const float duration = Duration;
        // Slows as it goes (the speed falls to a third), falls, and shrinks away.
        tween::To<float>(
            piece, [] { return 0.f; },
            [t, dir, speed, gravity, duration](float k) {
                const float s = k * duration;
                // With speed 6 and duration 0.6, a piece ends 6 * (0.6 - 0.2) = 2.4 units along
                // its direction.
                const float travelled = speed * (s - s * k / 3);
                t->SetLocalPosition(dir * travelled + Vec3{0, -0.5f * gravity * s * s, 0});
                const float scale = 1 - k * k;
                t->SetLocalScale({scale, scale, scale});
            },
            1.f, Duration)
            .SetEase(Ease::Linear)
            .OnComplete(piece, [piece] { Destroy(piece); });
    }
}

int TownBurst::LivePieces() const {
    int n = 0;
    // A finished piece may still be listed as a child while its destruction is queued, so it is
    // not counted.
    for (GameObject* child : gameObject().children())
        if (child->name() == "Piece" && !child->IsDestroyQueued()) ++n;
    return n;
}
