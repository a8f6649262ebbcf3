#include "platform_sdk/DebugCanvas.h"

#include <string>

#include "engine/core/GameObject.h"
#include "platform_sdk/UtilExtensions.h"

namespace Brelith {

void DebugCanvas::Awake() {
    if (!instance_) {
        instance_ = eng::Ref<DebugCanvas>(this);
        eng::DontDestroyOnLoad(&gameObject());
        DevLog::Log(std::string(Tag) + " initialized.");
    } else {
        DevLog::Log(std::string(Tag) + " doing nothing because another instance already exist.");
    }
}

void DebugCanvas::ShowShare(eng::Delegate<void()> onSuccess, eng::Delegate<void()> /*onFail*/) {
    if (onSuccess) onSuccess.Run();
}

} // namespace Brelith
