#pragma once
// The automation driver's scripts: one command a line, run against a host
// that moves the game on frame by frame and injects input as a finger would.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: ..." when the script is bad, or why it could not be read
    bool ok() const { return error.empty(); }
};

// The screen a script runs on, in pixels; its points must fall on it.
struct ScriptScreen {
    int width = 1080, height = 1920;
};

// The ranges every number in a script is checked against.
constexpr double kMaxWaitSeconds = 86400;  // a day of game time
constexpr double kMaxFrames = kMaxWaitSeconds * 60;
constexpr double kMaxGestureSeconds = 60;  // hold, drag, drag-at
constexpr double kDefaultWaitForSeconds = 30;  // wait-scene, wait-state without SECONDS
// pinch's two fingers start this far apart and stay at least kPinchMinDistance
// apart and on the screen.
float PinchStartDistance(ScriptScreen screen);
constexpr float kPinchMinDistance = 10;

// Arguments are split at blanks; "double quotes" keep blanks in one argument.
// For expect, everything after the property is the value. A leading UTF-8
// byte-order mark and CRLF line ends are accepted.
ParsedScript ParseScript(const std::string& text, ScriptScreen screen = {});
// A file that cannot be read, or is a folder, is a bad script.
ParsedScript LoadScript(const std::filesystem::path& file, ScriptScreen screen);

// What a script can do to the game. Failures come back as a text saying what
// was seen; an empty text means it worked.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual void Frames(int count) = 0;
    virtual std::string Tap(const std::string& path) = 0;
    // Screen pixels from the top-left corner, as in screenshots.
    virtual std::string TapAt(float x, float y) = 0;
    virtual std::string Hold(const std::string& path, float seconds) = 0;
    virtual std::string Drag(const std::string& from, const std::string& to, float seconds) = 0;
    virtual std::string DragAt(float x1, float y1, float x2, float y2, float seconds) = 0;
    virtual std::string Pinch(float delta) = 0;
    virtual std::string Key(const std::string& name) = 0;
    virtual std::string Screenshot(const std::string& file) = 0;
    virtual std::string Dump(const std::string& file) = 0;
    // Reads an object's property ("text", "active", "visible", "interactable"); nullopt when
    // the object is not found (`seen` then says why).
    virtual std::optional<std::string> Read(const std::string& path, const std::string& property,
                                            std::string& seen) = 0;
    virtual std::string DumpPrefs(const std::string& file) = 0;
    // Runs frames until a scene of that name is loaded, for at most `seconds`
    // of wall-clock time.
    virtual std::string WaitScene(const std::string& name, float seconds) = 0;
    // Runs frames until the state board's entry (a dotted path: "Boot.name")
    // reads `value` (a text as itself, anything else as compact JSON), for at
    // most `seconds` of wall-clock time.
    virtual std::string WaitState(const std::string& key, const std::string& value, float seconds) = 0;
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
};

struct ScriptResult {
    int exitCode = 0;  // 0 ran to its end, 1 a check or tap failed, 2 a bad script
    std::string message;
};

ScriptResult RunScript(const ParsedScript& script, ScriptHost& host);

} // namespace app
