/*
 * Reads automation scripts and runs them against a host. Parsing checks the whole text first: it
 * splits each line into words, then checks the command name, argument count and number ranges, so
 * a bad line is reported before anything has touched the game. Running then trusts those checks,
 * indexes arguments directly and converts numbers without testing again. It stops at the first
 * failed command or as soon as the game quits, and the result carries an exit code with a message.
 */
#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace app {
namespace {

// Both bounds are inclusive and do not count the command name.
struct Arity {
    size_t min, max;
};

// A name added here also needs a branch in RunScript: its chain has no final else, so a command
// without one would pass as a success that did nothing.
const std::map<std::string, Arity>& Commands() {
    static const std::map<std::string, Arity> c = {
        {"wait", {1, 1}},       {"frames", {1, 1}},     {"tap", {1, 1}},        {"tap-at", {2, 2}},
        {"hold", {2, 2}},       {"drag", {2, 3}},       {"drag-at", {5, 5}},    {"pinch", {1, 1}},
        {"key", {1, 1}},        {"screenshot", {1, 1}}, {"dump", {1, 1}},       {"expect", {3, 3}},
        {"prefs", {1, 1}},      {"quit", {0, 0}},       {"wait-scene", {1, 2}}, {"wait-state", {2, 3}},
    };
    return c;
}

// The finite test is needed because from_chars also accepts "inf" and "nan". Trailing characters
// make the word invalid.
bool Number(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

std::string Show(double v) {
    // Ten significant digits keep the largest frame count readable: 5184000 instead of the
    // 5.184e+06 that plain %g would print.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// Empty when `word` is a number from lo to hi (a whole one when asked), else why not.
std::string CheckNumber(const std::string& word, const std::string& what, double lo, double hi, bool whole) {
    double v = 0;
    // Wholeness is judged by value, not spelling: "1e3" passes as 1000, while "2.5" does not.
    if (Number(word, v) && v >= lo && v <= hi && (!whole || v == std::floor(v))) return "";
    return what + " must be a " + (whole ? "whole number" : "number") + " from " + Show(lo) + " to " + Show(hi) +
           ", not \"" + word + "\"";
}

// Splits at blanks, honouring double quotes.
bool Split(const std::string& line, std::vector<std::string>& words, std::string& error) {
    // Quotes may open in the middle of a word: b"c d" becomes the single word bc d. There is no
    // escape, so an argument cannot contain a double quote.
    words.clear();
    std::string cur;
    // `have` records that a quote was opened, so that "" yields an empty argument instead of
    // vanishing.
    bool inQuote = false, have = false;
    for (char ch : line) {
        if (inQuote) {
            if (ch == '"')
                inQuote = false;
            else
                cur += ch;
        } else if (ch == '"') {
            inQuote = true;
            have = true;
        } else if (ch == ' ' || ch == '\t') {
            if (have || !cur.empty()) words.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += ch;
        }
    }
    if (inQuote) {
        error = "unclosed quote";
        return false;
    }
    if (have || !cur.empty()) words.push_back(cur);
    return true;
}

// Stripping the carriage return is what makes CRLF files work, since getline removes just the
// newline.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

} // namespace

// A quarter of the shorter side: 270 pixels on 1080x1920. The parser and the host's Pinch both use
// it, so the limits they enforce agree.
float PinchStartDistance(ScriptScreen screen) { return std::min(screen.width, screen.height) * 0.25f; }

ParsedScript ParseScript(const std::string& text, ScriptScreen screen) {
    ParsedScript out;
    // Editors on some systems start UTF-8 files with a byte-order mark.
    std::istringstream in(text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = Trim(raw);
        // A # starts a comment only at the beginning of a line; later in the line it is part of an
        // argument. Skipped lines are still counted, so error numbers match the file.
        if (line.empty() || line[0] == '#') continue;
        // Drops the commands gathered so far, so a bad script never leaves a runnable first half.
        auto fail = [&](const std::string& why) {
            out.error = "line " + std::to_string(lineNo) + ": " + why;
            out.commands.clear();
            return out;
        };
        ScriptCommand cmd;
        cmd.line = lineNo;
        std::string splitError;
        std::vector<std::string> words;
        if (!Split(line, words, splitError)) return fail(splitError);
        // There is at least one word here: the trimmed line is not empty, and its first character
        // either opens a quote or starts a word.
        cmd.name = words[0];
        auto it = Commands().find(cmd.name);
        if (it == Commands().end()) return fail("unknown command \"" + cmd.name + "\"");
        // For "expect Title text Hello big world" the last three words are joined into "Hello big
        // world", leaving the three arguments the table asks for. Unquoted runs of blanks shrink
        // to one.
        if (cmd.name == "expect" && words.size() > 4) {
            // The value is the rest of the line; quote it to keep runs of blanks.
            std::string rest = words[3];
            for (size_t i = 4; i < words.size(); ++i) rest += " " + words[i];
            words.resize(3);
            words.push_back(rest);
        }
        cmd.args.assign(words.begin() + 1, words.end());
        // This must come before the property check below, which reads the second argument by
        // index.
        if (cmd.args.size() < it->second.min || cmd.args.size() > it->second.max)
            return fail(cmd.name + ": wrong number of arguments");
        if (cmd.name == "expect") {
            const std::string& prop = cmd.args[1];
            if (prop != "text" && prop != "active" && prop != "visible" && prop != "interactable")
                return fail("expect: property must be text, active, visible or interactable");
        }
        struct Range {
            size_t arg;
            const char* what;
            double lo, hi;
            bool whole = false;
        };
        const double w = screen.width, h = screen.height, pinch = PinchStartDistance(screen);
        std::vector<Range> ranges;
        const std::string& n = cmd.name;
        if (n == "wait") ranges = {{0, "SECONDS", 0, kMaxWaitSeconds}};
        if (n == "frames") ranges = {{0, "N", 0, kMaxFrames, true}};
        if (n == "tap-at") ranges = {{0, "X", 0, w}, {1, "Y", 0, h}};
        if (n == "hold") ranges = {{1, "SECONDS", 0, kMaxGestureSeconds}};
        if (n == "drag") ranges = {{2, "SECONDS", 0, kMaxGestureSeconds}};
        if (n == "drag-at")
            ranges = {{0, "X1", 0, w}, {1, "Y1", 0, h}, {2, "X2", 0, w}, {3, "Y2", 0, h},
                      {4, "SECONDS", 0, kMaxGestureSeconds}};
        if (n == "wait-scene") ranges = {{1, "SECONDS", 0, kMaxWaitSeconds}};
        if (n == "wait-state") ranges = {{2, "SECONDS", 0, kMaxWaitSeconds}};
        // With the default screen this allows -260 to 810: the fingers end between 10 and 1080
        // pixels apart.
        if (n == "pinch") ranges = {{0, "DELTA", kPinchMinDistance - pinch, w - pinch}};
        for (const Range& r : ranges) {
            if (r.arg >= cmd.args.size()) continue;  // drag's SECONDS may be left out
            if (std::string why = CheckNumber(cmd.args[r.arg], r.what, r.lo, r.hi, r.whole); !why.empty())
                return fail(n + ": " + why);
        }
        out.commands.push_back(std::move(cmd));
    }
    return out;
}

// Exit code 2 comes back before any command has run, 1 at the first failure, and 0 for a finished
// script or a quit.
ScriptResult RunScript(const ParsedScript& script, ScriptHost& host) {
    if (!script.ok()) return {2, script.error};
    // Numbers were range-checked when the script was parsed.
    auto num = [](const std::string& s) {
        double d = 0;
        Number(s, d);
        return static_cast<float>(d);
    };
    for (const ScriptCommand& c : script.commands) {
        if (host.QuitRequested()) return {0, "the game quit"};
        const auto& a = c.args;
        std::string failure;
        const std::string& n = c.name;
        if (n == "wait") {
            double seconds = 0;
            Number(a[0], seconds);
            // Waits are counted as 60 frames a second and rounded up: 0.51 s gives 30.6, so 31
            // frames. The small subtraction keeps rounding error just above a whole number from
            // adding a frame. The longest wait, 5184000 frames, fits an int.
            host.Frames(static_cast<int>(std::ceil(seconds * 60.0 - 1e-4)));
        } else if (n == "frames") {
            double frames = 0;
            // Parsed as a double, as in the check, so that a spelling like "1e3" means the same in
            // both places.
            Number(a[0], frames);
            host.Frames(static_cast<int>(frames));
        } else if (n == "tap") {
            failure = host.Tap(a[0]);
        } else if (n == "tap-at") {
            failure = host.TapAt(num(a[0]), num(a[1]));
        } else if (n == "hold") {
            failure = host.Hold(a[0], num(a[1]));
        } else if (n == "drag") {
            failure = host.Drag(a[0], a[1], a.size() == 3 ? num(a[2]) : 0.3f);
        } else if (n == "drag-at") {
            failure = host.DragAt(num(a[0]), num(a[1]), num(a[2]), num(a[3]), num(a[4]));
        } else if (n == "pinch") {
            failure = host.Pinch(num(a[0]));
        } else if (n == "key") {
            failure = host.Key(a[0]);
        } else if (n == "screenshot") {
            failure = host.Screenshot(a[0]);
        } else if (n == "dump") {
            failure = host.Dump(a[0]);
        } else if (n == "wait-scene") {
            failure = host.WaitScene(a[0], a.size() == 2 ? num(a[1]) : static_cast<float>(kDefaultWaitForSeconds));
        } else if (n == "wait-state") {
            failure = host.WaitState(a[0], a[1], a.size() == 3 ? num(a[2]) : static_cast<float>(kDefaultWaitForSeconds));
        } else if (n == "prefs") {
            failure = host.DumpPrefs(a[0]);
        } else if (n == "expect") {
            std::string seen;
            // The comparison is exact and between texts, so flags must be written as true or
            // false. An empty optional means nothing could be read, and `seen` holds the reason.
            auto value = host.Read(a[0], a[1], seen);
            if (!value)
                failure = "expect " + a[0] + " " + a[1] + ": " + seen;
            else if (*value != a[2])
                failure = "expect " + a[0] + " " + a[1] + ": wanted \"" + a[2] + "\", saw \"" + *value + "\"";
        } else if (n == "quit") {
            host.Quit();
            // A quit the script asked for returns an empty message, before the test below could
            // report it as the game's own.
            return {0, ""};
        }
        // The game quit while the command ran (a stop signal, or the game's own
        // quit): the run ends as a quit, whatever the command was still waiting for.
        if (host.QuitRequested()) return {0, "the game quit"};
        if (!failure.empty()) {
            bool named = n == "expect";
            std::string what = named ? failure : n + (a.empty() ? "" : " " + a[0]) + ": " + failure;
            return {1, "line " + std::to_string(c.line) + ": " + what};
        }
    }
    return {0, ""};
}

ParsedScript LoadScript(const std::filesystem::path& file, ScriptScreen screen) {
    ParsedScript bad;
    // With an error code the folder test does not throw; a path that does not exist gives false
    // and then fails at the open.
    std::error_code ec;
    // A folder opens like a file on Linux and reads as empty.
    if (std::filesystem::is_directory(file, ec)) {
        bad.error = "is a folder, not a script";
        return bad;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // Tests the input stream, not `text`: copying an empty file sets the fail bit on the output
    // side, and an empty file is a valid script without commands.
    if (!in || in.bad()) {
        bad.error = "cannot read the script";
        return bad;
    }
    return ParseScript(text.str(), screen);
}

} // namespace app
