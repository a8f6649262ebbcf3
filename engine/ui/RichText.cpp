/*
 * Splits marked-up text into styled runs. Scan cuts the source into literal text and tag bodies,
 * ParseTag validates each body, and ParseRichText keeps a list of open tags from which the style
 * of the next text is worked out. A tag that is malformed, or that closes nothing, goes back
 * through the text path, so its characters survive in the output.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace eng {

namespace {
enum class TagKind { Color, Size, Bold, Underline, Strike };

struct Tag {
    TagKind kind;
    bool closing = false;
    Color color;
    float scale = 1;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters because tolower is undefined for negative values, which
    // bytes of non-ASCII text can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Accepts a value bare or in one matching pair of quotes, then as # with hex digits or as a colour
// name in upper or lower case.
std::optional<Color> ParseColor(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        std::string_view hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        unsigned value = 0;
        auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
        // from_chars stops at the first character that is no digit, so the end check is what
        // rejects a value such as #12g456.
        if (ec != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
        return Color::Hex(value, hex.size() == 8);
    }
    static const std::pair<const char*, unsigned> kNames[] = {
        {"aqua", 0x00ffff}, {"black", 0x000000}, {"blue", 0x0000ff}, {"brown", 0xa52a2a}, {"cyan", 0x00ffff},
        {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000}, {"grey", 0x808080}, {"gray", 0x808080},
        {"lightblue", 0xadd8e6}, {"lime", 0x00ff00}, {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
        {"olive", 0x808000}, {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000}, {"silver", 0xc0c0c0},
        {"teal", 0x008080}, {"white", 0xffffff}, {"yellow", 0xffff00}};
    std::string name = Lower(v);
    for (auto& [n, hex] : kNames)
        if (name == n) return Color::Hex(hex);
    return std::nullopt;
}

std::optional<float> ParsePercent(std::string_view v) {
    if (v.size() < 2 || v.back() != '%') return std::nullopt;
    v.remove_suffix(1);
    float pct = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), pct);
    // Written as !(pct >= 0) so that NaN fails too. 150% gives 1.5, and the largest accepted
    // value, 10000%, gives 100.
    if (ec != std::errc{} || end != v.data() + v.size() || !(pct >= 0) || pct > 1e4f) return std::nullopt;
    return pct / 100.f;
}

// `body` is what lies between '<' and '>'.
std::optional<Tag> ParseTag(std::string_view body) {
    Tag tag{};
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    size_t eq = body.find('=');
    // Without '=' eq is npos, and substr then takes the whole body as the name.
    std::string name = Lower(body.substr(0, eq));
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    if (tag.closing && eq != std::string_view::npos) return std::nullopt;
    if (name == "b") tag.kind = TagKind::Bold;
    else if (name == "u") tag.kind = TagKind::Underline;
    else if (name == "s") tag.kind = TagKind::Strike;
    else if (name == "color") tag.kind = TagKind::Color;
    else if (name == "size") tag.kind = TagKind::Size;
    else return std::nullopt;
    bool takesValue = tag.kind == TagKind::Color || tag.kind == TagKind::Size;
    if (tag.closing) return tag;
    // A value must be present exactly when the kind needs one: <color> and <b=1> are both refused
    // and stay literal.
    if (takesValue != (eq != std::string_view::npos)) return std::nullopt;
    if (tag.kind == TagKind::Color) {
        auto c = ParseColor(value);
        if (!c) return std::nullopt;
        tag.color = *c;
    } else if (tag.kind == TagKind::Size) {
        auto s = ParsePercent(value);
        if (!s) return std::nullopt;
        tag.scale = *s;
    }
    return tag;
}

// Passes text and tags to the callbacks in source order. onTag returns false to refuse a
// well-formed tag, which is then handed to onText, brackets included.
template <class OnText, class OnTag>
void Scan(std::string_view src, OnText onText, OnTag onTag) {
    size_t i = 0;
    while (i < src.size()) {
        size_t lt = src.find('<', i);
        if (lt == std::string_view::npos) {
            onText(src.substr(i));
            return;
        }
        if (lt > i) onText(src.substr(i, lt - i));
        size_t gt = src.find('>', lt + 1);
        size_t nextLt = src.find('<', lt + 1);
        // Another '<' before the next '>' means this one opens no tag. In "1 < 2 <b>x" the first
        // '<' is emitted alone as text and scanning resumes right after it, so <b> is still
        // recognised.
        if (gt == std::string_view::npos || (nextLt != std::string_view::npos && nextLt < gt)) {
            onText(src.substr(lt, 1));
            i = lt + 1;
            continue;
        }
        auto tag = ParseTag(src.substr(lt + 1, gt - lt - 1));
        if (!tag || !onTag(*tag)) onText(src.substr(lt, gt - lt + 1));
        i = gt + 1;
    }
}
} // namespace

std::vector<TextRun> ParseRichText(std::string_view source, Color baseColor) {
    std::vector<TextRun> runs;
    std::vector<Tag> open;
    // Rebuilds the style from the base by applying the open tags from outermost to innermost. The
    // innermost colour wins, while sizes multiply: 50% inside 150% gives 0.75.
    auto style = [&] {
        TextRun r;
        r.color = baseColor;
        for (const Tag& t : open) {
            switch (t.kind) {
                case TagKind::Color: r.color = t.color; break;
                case TagKind::Size: r.sizeScale *= t.scale; break;
                case TagKind::Bold: r.bold = true; break;
                case TagKind::Underline: r.underline = true; break;
                case TagKind::Strike: r.strikethrough = true; break;
            }
        }
        return r;
    };
    Scan(
        source,
        [&](std::string_view text) {
            TextRun r = style();
            // Tags that leave the style unchanged do not split the text: "a<b></b>c" becomes the
            // single run "ac".
            if (!runs.empty() && runs.back().SameStyle(r)) {
                runs.back().text += text;
                return;
            }
            r.text = std::string(text);
            runs.push_back(std::move(r));
        },
        [&](const Tag& tag) {
            if (!tag.closing) {
                open.push_back(tag);
                return true;
            }
            // Closes the latest open tag of the same kind, even when other kinds were opened after
            // it. After "<b><u></b>" bold is off and underline stays on.
            for (auto it = open.rbegin(); it != open.rend(); ++it)
                if (it->kind == tag.kind) {
                    // A reverse iterator's base() points one element past the one it refers to, so
                    // stepping on first yields the forward iterator to the matched tag.
                    open.erase(std::next(it).base());
                    return true;
                }
            return false;
        });
    std::erase_if(runs, [](const TextRun& r) { return r.text.empty(); });
    return runs;
}

// Goes through the full parser so that it drops exactly the tags ParseRichText consumes and keeps
// the literal ones. The base colour has no effect on the result.
std::string StripRichText(std::string_view source) {
    std::string out;
    for (auto& r : ParseRichText(source, Color::White())) out += r.text;
    return out;
}

} // namespace eng
