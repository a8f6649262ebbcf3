#pragma once
// Runs scripts against the live engine: input goes in through the same
// InputSource a finger uses; nothing calls handlers directly.
#include <functional>
#include <string>

#include "app/Script.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"

namespace app {

class AutomationHost : public ScriptHost {
public:
    // `step` runs one frame (drawing it too when there is a window);
    // `screenshot` draws the current picture into a PNG file.
    AutomationHost(eng::Engine& engine, std::function<void()> step,
                   std::function<bool(const std::string&)> screenshot);

    void Frames(int count) override;
    std::string Tap(const std::string& path) override;
    std::string TapAt(float x, float y) override;
    std::string Hold(const std::string& path, float seconds) override;
    std::string Drag(const std::string& from, const std::string& to, float seconds) override;
    std::string DragAt(float x1, float y1, float x2, float y2, float seconds) override;
    std::string Pinch(float delta) override;
    std::string Key(const std::string& name) override;
    std::string Screenshot(const std::string& file) override;
    std::string Dump(const std::string& file) override;
    std::optional<std::string> Read(const std::string& path, const std::string& property, std::string& seen) override;
    std::string DumpPrefs(const std::string& file) override;
    std::string WaitScene(const std::string& name, float seconds) override;
    std::string WaitState(const std::string& key, const std::string& value, float seconds) override;
    void Quit() override;
    bool QuitRequested() const override;

private:
    std::string Locate(const std::string& path, eng::Vec2& center);
    // Runs until the input queue is idle, allowing the gesture `seconds` and a
    // second more; past that its fingers are lifted and the text says so.
    std::string RunUntilIdle(double seconds);
    // Runs frames until `done` holds, for at most `seconds` of wall-clock time; false when it never did.
    bool RunUntil(const std::function<bool()>& done, double seconds);

    eng::Engine& engine_;
    std::function<void()> step_;
    std::function<bool(const std::string&)> screenshot_;
};

// The loaded scenes as JSON: each active object with its path, active flag,
// whether it is visible (active, and drawn with some alpha), rectangle on
// screen (pixels from the top-left), text, image and whether it takes taps;
// inactive objects appear without their children. "state" holds what game
// code published on the state board.
eng::Json DumpTree();
eng::Json DumpPrefsJson(const eng::PrefsStore& prefs);

} // namespace app
