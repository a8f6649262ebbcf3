#include "features/piggy_bank/PiggyBankIdleMotion.h"

#include <cmath>

float PiggyBankIdleMotion::OffsetX(float t) {
    // The integral of 0.1 sin(5t) per 1/60 s is -1.2 cos(5t) plus a constant;
    // the constant that centres it on the rest is 0.
    return -Amplitude * std::cos(Speed * t);
}

eng::Vec3 PiggyBankIdleMotion::Scale(float t) {
    const float s = std::sin(Speed * t);
    return {1 - Squash * s, 1 + Squash * s, 1};
}

void PiggyBankIdleMotion::Apply(eng::RectTransform& icon, float t, bool withScale) {
    if (!known_) {
        rest_ = icon.localPosition();
        known_ = true;
    }
    icon.SetLocalPosition({rest_.x + OffsetX(t), rest_.y, rest_.z});
    if (withScale) icon.SetLocalScale(Scale(t));
}
