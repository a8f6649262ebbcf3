/*
 * Turns the command line into an Options value or a single error message. Words are read left to
 * right, each flag checking its own value as it is met. Rules that involve several flags are
 * tested after the loop, because flags may come in any order. The first problem ends parsing, and
 * defaults that depend on the environment are filled in last.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace app {
namespace {

constexpr int kMinSide = 64, kMaxSide = 8192;  // --size, in pixels

// The whole string must be consumed, so "12x" and " 12" fail, as does a number too large for T.
// With an unsigned T, as for the seed, a minus sign is refused too.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Splits at `sep` and parses each part: "1080x1920" gives 1080 and 1920. An empty part, as in
// "1080x", fails as a number, and the count is compared at the end, so a true result guarantees
// exactly `count` entries to index.
bool ParseList(const std::string& s, char sep, size_t count, std::vector<int>& out) {
    out.clear();
    size_t start = 0;
    while (true) {
        size_t end = s.find(sep, start);
        std::string part = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int v = 0;
        if (!ParseNumber(part, v)) return false;
        out.push_back(v);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out.size() == count;
}

} // namespace

// The size limits and advert modes are spelled out as plain text, so a change to kMinSide,
// kMaxSide or AdvertModes has to be repeated here.
std::string Usage() {
    return "usage: casetown [options]\n"
           "  --headless           no window; virtual time, 1/60 s a frame (needs --frames or --script)\n"
           "  --frames N           stop after N frames\n"
           "  --data-dir DIR       where stored preferences live\n"
           "  --seed N             random seed\n"
           "  --size WxH           simulated screen in pixels, 64 to 8192 a side, no wider than\n"
           "                       tall (default 1080x1920)\n"
           "  --script FILE        run an automation script (see docs/automation.md); not with --frames\n"
           "  --screenshot FILE    save a PNG of the last frame when the run ends\n"
           "  --safe-area L,T,R,B  safe-area insets in pixels\n"
           "  --adverts MODE       the simulated advert network: panel (a window's default), complete\n"
           "                       (headless default), close-early, fail, silent, none (no video to\n"
           "                       show), editor (every advert answers at once, none is shown)\n"
           "  --help               this text\n";
}

const std::vector<std::string>& AdvertModes() {
    static const std::vector<std::string> modes = {"panel", "complete", "close-early", "fail",
                                                   "silent", "none", "editor"};
    return modes;
}

// A variable that is set but empty counts as unset. With neither variable usable, the folder goes
// under the current directory.
std::filesystem::path DefaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "casetown";
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local/share/casetown";
    return std::filesystem::current_path() / "casetown-data";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    Options o;
    auto fail = [](std::string msg) { return ParseResult{std::nullopt, std::move(msg)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word as the flag's value and moves `i` past it, so the loop does not read
        // it as a flag. The word is taken as it is, even when it starts with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        std::vector<int> nums;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            o.dataDir = v;
        } else if (a == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) return fail("--seed needs a whole number");
            // Lets callers tell an explicit seed of 0 from no seed at all.
            o.seedSet = true;
        } else if (a == "--frames") {
            // Zero frames is a valid request; negatives are refused because -1 stands for "not
            // given" in the checks below.
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0) return fail("--frames needs a whole number");
        } else if (a == "--script") {
            if (!value(v) || v.empty()) return fail("--script needs a file");
            o.script = v;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file");
            o.screenshot = v;
        } else if (a == "--size") {
            // The order matters: `nums` may be indexed only after ParseList has confirmed that it
            // holds two entries.
            if (!value(v) || !ParseList(v, 'x', 2, nums) || nums[0] < kMinSide || nums[1] < kMinSide ||
                nums[0] > kMaxSide || nums[1] > kMaxSide)
                return fail("--size needs WxH in pixels, each from " + std::to_string(kMinSide) + " to " +
                            std::to_string(kMaxSide) + ", e.g. 1080x1920");
            // The game is laid out for a phone held upright: on a landscape
            // screen the heads-up display would cover the cards.
            if (nums[0] > nums[1])
                return fail("--size " + v + " is wider than tall; the game is laid out for a phone held upright, "
                            "e.g. 1080x1920");
            o.width = nums[0];
            o.height = nums[1];
        } else if (a == "--safe-area") {
            if (!value(v) || !ParseList(v, ',', 4, nums) || nums[0] < 0 || nums[1] < 0 || nums[2] < 0 || nums[3] < 0)
                return fail("--safe-area needs L,T,R,B in pixels, e.g. 0,132,0,102");
            o.safeLeft = nums[0];
            o.safeTop = nums[1];
            o.safeRight = nums[2];
            o.safeBottom = nums[3];
        } else if (a == "--adverts") {
            const auto& modes = AdvertModes();
            if (!value(v) || std::find(modes.begin(), modes.end(), v) == modes.end())
                return fail("--adverts needs one of panel, complete, close-early, fail, silent, none, editor");
            o.adverts = v;
        } else {
            return fail("unknown option: " + a);
        }
    }
    // Help skips the checks between flags, so "--headless --help" works even though --headless
    // alone would be refused. A bad flag before or after --help still fails, since the loop reads
    // every word first.
    if (o.help) return {o, {}};
    // Each inset may be as large as an int: add them in 64 bits.
    if (int64_t{o.safeLeft} + o.safeRight >= o.width || int64_t{o.safeTop} + o.safeBottom >= o.height)
        return fail("--safe-area leaves no screen");
    if (!o.script.empty() && o.frames >= 0)
        return fail("--frames and --script do not go together: a script runs to its end or to quit");
    // Virtual time runs as fast as the machine can: unbounded, it would spin for ever.
    if (o.headless && o.script.empty() && o.frames < 0) return fail("--headless needs --frames N or --script FILE");
    // The environment is consulted only when no folder was given.
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return {o, {}};
}

} // namespace app
