#pragma once
// Two small widgets of the porting layer. The sidebar guide is a panel about
// the host's sidebar: the game's icon and name and either a button that opens
// the sidebar or one that only closes the panel; it shows only on the Stark
// host (or in an authoring build) and hides itself elsewhere. The subscribe
// button stands for the WeChat host's subscribe-message button and has no
// behaviour of its own in this edition.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Multicast.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

namespace Brelith {

class SidebarGuide : public eng::UiBehaviour {
public:
    static constexpr const char* Tag = "[SidebarGuide]";
    // Whether this build is an authoring one (shows the guide on any host); off in the game.
    static bool IsEditor() { return isEditor_; }
    static void SetIsEditor(bool value) { isEditor_ = value; }

    // Template values.
    std::optional<eng::Sprite> gameIcon;
    bool showButton = true;
    bool gotoSidebar = false;
    eng::Multicast<> onClose;
    eng::Ref<eng::Image> gameIconImage;
    eng::Ref<eng::Text> gameNameText;
    eng::Ref<eng::GameObject> gotoSidebarButton;
    eng::Ref<eng::GameObject> gotItButton;

    void UpdateUI();
    void Show();
    void Close();
    void NavigateToSidebar();

    // A guide covering `parent` (dimmed, a panel in the middle), shown; its
    // close hides it. Parts: "<name>/Panel/GameIcon", ".../GameName",
    // ".../GotoSidebarButton", ".../GotItButton".
    static SidebarGuide* Build(eng::GameObject* parent, const std::string& name, std::optional<eng::Sprite> icon,
                               bool gotoSidebar);

protected:
    void Start() override;

private:
    static inline bool isEditor_ = false;
};

class WxSubscribeButton : public eng::UiBehaviour {
public:
    static constexpr const char* Tag = "[WxSubscribeButton]";
    std::vector<std::string> templateIds;
    bool hideOnOtherPlatforms = false;
    eng::Delegate<void(bool)> onSuccess;

    void SetSubscribeAction(eng::Delegate<void(bool)> callback) { onSuccess = std::move(callback); }

protected:
    void Start() override;
};

} // namespace Brelith
