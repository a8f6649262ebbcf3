#pragma once
// The layer's debug panel for testers (debug builds only): a small "SDK"
// toggle at the bottom left of the safe area, just above the debug console's
// corner button, opens it; it debugs advert tracking
// with a typed channel id (from the next start), sends a test order to the
// purchase tracker, wipes every stored preference at the next start, and
// switches the fake adverts on and off. One panel per run, kept across scenes.
// Parts: "DebuggingUI/Safe/ToggleButton", "DebuggingUI/Safe/Container/...".
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

namespace Brelith {

class DebuggingUI : public eng::UiBehaviour {
public:
    static constexpr const char* Tag = "[DebuggingUI]";
    static constexpr const char* TemplateName = "DebuggingUI";

    // The panel, once created.
    static DebuggingUI* instance() { return instance_.Get(); }

    eng::Ref<eng::GameObject> container;
    eng::Ref<eng::InputField> telnId;
    eng::Ref<eng::Text> fakeAdState;

    // Creates the panel when there is none and activates it.
    static void Enable();
    static void Disable();
    // The panel exists and is active.
    static bool IsEnabled();
    // Forgets the panel, as a new process would.
    static void Reset();

    void ToggleShowHide();
    void DebugIaaTracking();
    void TestTrackingOrder();
    void ClearData();
    void FakeAd();
    void OnInputSelect();
    void OnInputDeselect();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowFakeAdState();
    void OnKeyboardComplete(const std::string& text);

    static inline eng::Ref<DebuggingUI> instance_;
    bool inputFocused_ = false;
};

} // namespace Brelith
