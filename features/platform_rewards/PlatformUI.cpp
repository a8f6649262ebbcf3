/*
 * Decides from a list of platform and system pairs whether an object is visible. Start hands Check
 * to the porting layer's initialize callback; Check reads the current host and system, runs them
 * through Matches and sets the object's active state. From then on checked_ lets OnEnable repeat
 * the decision.
 */
#include "features/platform_rewards/PlatformUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform_sdk/BR.h"

using Brelith::BR;

const char* ToString(MiniGamePlatform platform) {
    switch (platform) {
    case MiniGamePlatform::None: return "None";
    case MiniGamePlatform::All: return "All";
    case MiniGamePlatform::Wechat: return "Wechat";
    case MiniGamePlatform::Stark: return "Stark";
    case MiniGamePlatform::Kwai: return "Kwai";
    case MiniGamePlatform::IOS: return "IOS";
    }
    return "None";
}

const char* ToString(SystemOS os) {
    switch (os) {
    case SystemOS::All: return "All";
    case SystemOS::IOS: return "IOS";
    case SystemOS::Android: return "Android";
    }
    return "All";
}

MiniGamePlatform PlatformUI::CurrentPlatform() {
    switch (BR::Host()) {
    case BR::RuntimeHost::Wx: return MiniGamePlatform::Wechat;
    case BR::RuntimeHost::Stark: return MiniGamePlatform::Stark;
    case BR::RuntimeHost::Kwai: return MiniGamePlatform::Kwai;
    case BR::RuntimeHost::Debugging: break;
    }
    return MiniGamePlatform::None;
}

SystemOS PlatformUI::CurrentOS() {
    // Two-way split: a system that is neither Ios nor Mac counts as Android.
    return BR::OS() == BR::RuntimeOS::Ios || BR::OS() == BR::RuntimeOS::Mac ? SystemOS::IOS : SystemOS::Android;
}

bool PlatformUI::Matches(const std::vector<PlatformSettings>& settings, MiniGamePlatform platform, SystemOS os) {
    for (const PlatformSettings& s : settings) {
        // One entry must fit both platform and system. {Wechat, Android} fails on Wechat under
        // iOS, while {IOS, All} passes there because the IOS platform value looks at the system,
        // not the host. An empty list hides the object.
        const bool platformOk = s.m_ActivePlatform == MiniGamePlatform::All || s.m_ActivePlatform == platform ||
                                (s.m_ActivePlatform == MiniGamePlatform::IOS && os == SystemOS::IOS);
        const bool osOk = s.m_ActiveOS == SystemOS::All || s.m_ActiveOS == os;
        if (platformOk && osOk) return true;
    }
    return false;
}

void PlatformUI::Start() { BR::OnInitialize(BR::Callback::Method(this, &PlatformUI::Check)); }

void PlatformUI::OnEnable() {
    // An enable before the first Check does nothing, since the host is read only after
    // initialization.
    if (checked_) Check();
}

void PlatformUI::Check() {
    checked_ = true;
    const MiniGamePlatform platform = CurrentPlatform();
    const SystemOS os = CurrentOS();
    if (m_Debug)
        eng::Log::Info(std::string("[NewPlatformUI] CurrentPlatform=") + ToString(platform) + ", CurOS=" + ToString(os));
    gameObject().SetActive(Matches(m_PlatformSettings, platform, os));
}
