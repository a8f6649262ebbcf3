#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace app {
namespace {

struct Arity {
    size_t min, max;
};

const std::map<std::string, Arity>& Commands() {
    static const std::map<std::string, Arity> c = {
        {"wait", {1, 1}},       {"frames", {1, 1}},     {"tap", {1, 1}},        {"tap-at", {2, 2}},
        {"hold", {2, 2}},       {"drag", {2, 3}},       {"drag-at", {5, 5}},    {"pinch", {1, 1}},
        {"key", {1, 1}},        {"screenshot", {1, 1}}, {"dump", {1, 1}},       {"expect", {3, 3}},
        {"prefs", {1, 1}},      {"quit", {0, 0}},
    };
    return c;
}

bool Number(const std::string& s, float& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

// Splits at blanks, honouring double quotes.
bool Split(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::string cur;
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

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

} // namespace

ParsedScript ParseScript(const std::string& text) {
    ParsedScript out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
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
        cmd.name = words[0];
        auto it = Commands().find(cmd.name);
        if (it == Commands().end()) return fail("unknown command \"" + cmd.name + "\"");
        if (cmd.name == "expect" && words.size() > 4) {
            // The value is the rest of the line; quote it to keep runs of blanks.
            std::string rest = words[3];
            for (size_t i = 4; i < words.size(); ++i) rest += " " + words[i];
            words.resize(3);
            words.push_back(rest);
        }
        cmd.args.assign(words.begin() + 1, words.end());
        if (cmd.args.size() < it->second.min || cmd.args.size() > it->second.max)
            return fail(cmd.name + ": wrong number of arguments");
        if (cmd.name == "expect") {
            const std::string& prop = cmd.args[1];
            if (prop != "text" && prop != "active" && prop != "interactable")
                return fail("expect: property must be text, active or interactable");
        }
        float f = 0;
        auto numbersFrom = [&](size_t first, size_t last) {
            for (size_t i = first; i <= last && i < cmd.args.size(); ++i)
                if (!Number(cmd.args[i], f)) return false;
            return true;
        };
        if ((cmd.name == "wait" || cmd.name == "pinch") && !numbersFrom(0, 0)) return fail(cmd.name + ": needs a number");
        if (cmd.name == "wait" && f < 0) return fail("wait: needs a number of seconds");
        if (cmd.name == "frames") {
            if (!Number(cmd.args[0], f) || f < 0 || f != std::floor(f)) return fail("frames: needs a whole number");
        }
        if (cmd.name == "tap-at" && !numbersFrom(0, 1)) return fail("tap-at: needs X Y");
        if (cmd.name == "hold" && !numbersFrom(1, 1)) return fail("hold: needs PATH SECONDS");
        if (cmd.name == "drag" && cmd.args.size() == 3 && !numbersFrom(2, 2)) return fail("drag: SECONDS must be a number");
        if (cmd.name == "drag-at" && !numbersFrom(0, 4)) return fail("drag-at: needs X1 Y1 X2 Y2 SECONDS");
        out.commands.push_back(std::move(cmd));
    }
    return out;
}

ScriptResult RunScript(const ParsedScript& script, ScriptHost& host) {
    if (!script.ok()) return {2, script.error};
    auto num = [](const std::string& s) {
        float f = 0;
        Number(s, f);
        return f;
    };
    for (const ScriptCommand& c : script.commands) {
        if (host.QuitRequested()) return {0, "the game quit"};
        const auto& a = c.args;
        std::string failure;
        const std::string& n = c.name;
        if (n == "wait") {
            host.Frames(static_cast<int>(std::ceil(num(a[0]) * 60.0f - 1e-4f)));
        } else if (n == "frames") {
            host.Frames(static_cast<int>(num(a[0])));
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
        } else if (n == "prefs") {
            failure = host.DumpPrefs(a[0]);
        } else if (n == "expect") {
            std::string seen;
            auto value = host.Read(a[0], a[1], seen);
            if (!value)
                failure = "expect " + a[0] + " " + a[1] + ": " + seen;
            else if (*value != a[2])
                failure = "expect " + a[0] + " " + a[1] + ": wanted \"" + a[2] + "\", saw \"" + *value + "\"";
        } else if (n == "quit") {
            host.Quit();
            return {0, ""};
        }
        if (!failure.empty()) {
            bool named = n == "expect";
            std::string what = named ? failure : n + (a.empty() ? "" : " " + a[0]) + ": " + failure;
            return {1, "line " + std::to_string(c.line) + ": " + what};
        }
    }
    return {0, ""};
}

} // namespace app
