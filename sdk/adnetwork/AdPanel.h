#pragma once
// The simulated network's full-screen panel, drawn over the game on its own
// canvas: a dark overlay that takes every touch, a title, a video area, an
// optional countdown ring with its seconds and a close button. The objects
// are named so that a script can read and tap them:
//   <root>/Countdown/Seconds, <root>/Hint, <root>/CloseButton.
// The countdown runs on unscaled time.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace eng {
class Image;
class Text;
} // namespace eng

namespace sdk::adnetwork {

class AdPanel : public eng::Component {
public:
    struct Style {
        std::string title;
        std::string screenText;
        // 0: no countdown, the advert may be closed at once for nothing.
        double countdownSeconds = 0;
        std::string hintWhileCounting;
        std::string hintWhenDone;
        std::string screenTextWhenDone;
    };

    // Above every canvas of the game.
    static constexpr int kSortingOrder = 30000;

    // A new panel at the top level that survives scene loads.
    static AdPanel* Create(const std::string& objectName, const Style& style);

    // The countdown reached 0 (once).
    eng::Delegate<void()> onCountdownEnd;
    // The close button was used; true when the countdown had ended.
    eng::Delegate<void(bool)> onClose;

    double SecondsLeft() const { return secondsLeft_; }
    bool CountdownEnded() const { return ended_; }
    // What the close button does.
    void Close();

protected:
    void Update() override;

private:
    void ShowSeconds();

    Style style_;
    double secondsLeft_ = 0;
    bool ended_ = false;
    bool closed_ = false;
    eng::Ref<eng::Text> seconds_;
    eng::Ref<eng::Text> hint_;
    eng::Ref<eng::Image> ring_;
    eng::Ref<eng::Text> caption_;
};

} // namespace sdk::adnetwork
