/*
 * Runs a routine that starts tweens and waits out their durations, moving between the origin
 * recorded in Awake and the target.
 */
#include "ui_kit/InflationAnimation.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

using namespace eng;

void InflationAnimation::Awake() {
    RectTransform* rt = m_RectTransform.Get() ? m_RectTransform.Get() : &rectTransform();
    m_RectTransform = rt;
    m_OriginPosition = {rt->anchoredPosition().x, rt->anchoredPosition().y, 0};
    m_OriginScale = rt->localScale();
    // Turns a relative target into an absolute one, overwriting the field, so this must run once:
    // origin x 10 with target 5 becomes 15. Scales multiply instead: 2 with 1.5 becomes 3.
    if (m_RelativePosition) m_TargetPosition = m_OriginPosition + m_TargetPosition;
    if (m_RelativeScale) m_TargetScale = Vec3::Scale(m_OriginScale, m_TargetScale);
}

void InflationAnimation::OnEnable() {
    m_IsPlaying = true;
    // Ends an earlier loop, so enabling again never leaves two loops competing.
    StopAllRoutines();
    StartRoutine(Loop());
}

void InflationAnimation::TweenTo(Vec3 position, Vec3 scale, float duration) {
    if (m_AnimateScale) tween::Scale(&transform(), scale, duration);
    if (m_AnimatePosition) tween::AnchorPos(m_RectTransform.Get(), {position.x, position.y}, duration);
}

Routine InflationAnimation::Loop() {
    while (m_IsPlaying) {
        TweenTo(m_TargetPosition, m_TargetScale, m_Duration);
        co_await WaitForSeconds(m_Duration);
        // Tweening to the values already reached makes the hold.
        TweenTo(m_TargetPosition, m_TargetScale, m_StillDuration);
        co_await WaitForSeconds(m_StillDuration);
        TweenTo(m_OriginPosition, m_OriginScale, m_Duration);
        co_await WaitForSeconds(m_Duration);
        TweenTo(m_OriginPosition, m_OriginScale, m_StillDuration);
        co_await WaitForSeconds(m_StillDuration);
    }
}

void InflationAnimation::Stop() {
    StopAllRoutines();
    m_IsPlaying = false;
    TweenTo(m_OriginPosition, m_OriginScale, m_Duration);
}
