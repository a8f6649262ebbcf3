#pragma once
// Shows its object only on the chosen host platforms and systems, checked once
// the porting layer has started and again each time it is enabled after that.
// An entry for all platforms (or all systems) matches every one.
#include <cstdint>
#include <vector>

#include "engine/core/Json.h"
#include "engine/ui/UiBehaviour.h"

enum class MiniGamePlatform : int32_t { None = 0, All = 1, Wechat = 2, Stark = 3, Kwai = 4, IOS = 5 };
constexpr bool JsonEnumValid(MiniGamePlatform v) {
    return static_cast<int32_t>(v) >= 0 && static_cast<int32_t>(v) <= 5;
}
enum class SystemOS : int32_t { All = 0, IOS = 1, Android = 2 };
constexpr bool JsonEnumValid(SystemOS v) { return static_cast<int32_t>(v) >= 0 && static_cast<int32_t>(v) <= 2; }

const char* ToString(MiniGamePlatform platform);
const char* ToString(SystemOS os);

struct PlatformSettings {
    MiniGamePlatform m_ActivePlatform = MiniGamePlatform::None;
    SystemOS m_ActiveOS = SystemOS::All;
    void Read(eng::JsonReader& r) {
        r.Read("m_ActivePlatform", m_ActivePlatform);
        r.Read("m_ActiveOS", m_ActiveOS);
    }
};

class PlatformUI : public eng::UiBehaviour {
public:
    std::vector<PlatformSettings> m_PlatformSettings;
    bool m_Debug = false;

    // The host platform and system the game runs on (None under the debugging host).
    static MiniGamePlatform CurrentPlatform();
    static SystemOS CurrentOS();
    // Whether `settings` shows an object on this platform and system.
    static bool Matches(const std::vector<PlatformSettings>& settings, MiniGamePlatform platform, SystemOS os);
    void Check();

protected:
    void Start() override;
    void OnEnable() override;

private:
    bool checked_ = false;
};
