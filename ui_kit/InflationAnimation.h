#pragma once
// A looping pulse of an element's position and scale towards a target and
// back, with a short hold at each end; it plays while its object is enabled.
#include "engine/core/Json.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiBehaviour.h"

class InflationAnimation : public eng::UiBehaviour {
public:
    eng::Ref<eng::RectTransform> m_RectTransform;
    bool m_AnimatePosition = false;
    bool m_RelativePosition = false;
    eng::Vec3 m_TargetPosition{};
    bool m_AnimateScale = false;
    bool m_RelativeScale = false;
    eng::Vec3 m_TargetScale{1, 1, 1};
    float m_Duration = 1;
    float m_StillDuration = 0.1f;
    void Read(eng::JsonReader& r) {
        r.Read("m_AnimatePosition", m_AnimatePosition);
        r.Read("m_RelativePosition", m_RelativePosition);
        r.Read("m_AnimateScale", m_AnimateScale);
        r.Read("m_RelativeScale", m_RelativeScale);
        r.Read("m_Duration", m_Duration);
        r.Read("m_StillDuration", m_StillDuration);
    }

    bool IsPlaying() const { return m_IsPlaying; }
    // Ends the loop and eases back to the origin.
    void Stop();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    eng::Routine Loop();
    void TweenTo(eng::Vec3 position, eng::Vec3 scale, float duration);

    eng::Vec3 m_OriginPosition{};
    eng::Vec3 m_OriginScale{1, 1, 1};
    bool m_IsPlaying = false;
};
