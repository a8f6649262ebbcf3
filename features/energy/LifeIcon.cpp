/*
 * Shows one energy by tinting a single picture, either at once or through a sequence that the
 * popup can delay and join with others.
 */
#include "features/energy/LifeIcon.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

using namespace eng;

void LifeIcon::UpdateView(bool isActive, bool /*isCooldown*/) {
    if (Image* image = _lifeImage.Get()) image->SetColor(isActive ? Color::White() : Color{0, 0, 0, 1});
    if (GameObject* cooldown = _cooldownGO.Get()) cooldown->transform().SetLocalScale({0, 0, 0});
}

Sequence LifeIcon::AnimateLifeActive(float duration) {
    Sequence s = Sequence::Create(this);
    Image* image = _lifeImage.Get();
    if (!image) return s;
    Ref<Image> lit(image);
    // The jump is a step of the sequence, so a delayed icon keeps its size until its turn. It runs
    // later, hence the Ref that is checked again.
    s.AppendCallback(this, [lit] {
        if (Image* i = lit.Get()) i->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    });
    s.Append(tween::Scale(&image->transform(), 1.f, duration).SetEase(Ease::OutBack));
    s.Join(tween::ColorTo(image, Color::White(), duration));
    if (GameObject* cooldown = _cooldownGO.Get()) s.Join(tween::Scale(&cooldown->transform(), 0.f, duration));
    return s;
}
