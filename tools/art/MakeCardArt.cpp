// Draws the person cards' art into assets/: layered portraits (one
// background shape, full bodies for both genders and every occupation the
// portrait recipes use) under sprites/portraits/, and the card icons
// (emojis, hole, video, flag, note, bomb) under sprites/cards/. Flat
// filled shapes with one dark outline weight, anti-aliased from signed
// distances, in the palette of the art direction.
//
//   make_card_art <repository root>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/PixelImage.h"

namespace fs = std::filesystem;
using eng::Color;

namespace {

using Sdf = std::function<float(float, float)>;

// Every shape is a function from a point to a distance in pixels: negative inside, 0 on the edge,
// positive outside. For Circle(48, 50, 40) the point (48, 95) gives 45 - 40 = 5, five pixels
// outside. y grows downwards.
Sdf Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
// hw and hh are half sizes and already include the rounding, so a larger rad rounds the corners
// without widening the box.
Sdf Box(float cx, float cy, float hw, float hh, float rad = 0) {
    return [=](float x, float y) {
        // The box is shrunk by rad here and grown back by the last subtraction, which is what
        // rounds the corners. For half sizes 14 and 46 with rad 10, a point 24 to the side has qx
        // 20 and qy -36, giving 20 - 10 = 10; the centre gives -4 - 10 = -14.
        float qx = std::fabs(x - cx) - hw + rad, qy = std::fabs(y - cy) - hh + rad;
        return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - rad;
    };
}
// An approximate distance, exact along the shorter axis and smaller than the true one along the
// longer, so an outline grows wider towards the long ends. Both radii must be above 0, since they
// divide.
Sdf Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * std::min(rx, ry); };
}
// Joined shapes share one outline round the whole; drawn one by one, each would show its own line
// where they overlap.
Sdf Union(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
// Negating b turns it inside out, so the order matters: a loses what b covers. With circles of 36
// and 28, radius 32 gives max(-4, -4) = -4, inside the ring, and radius 20 gives max(-16, 8) = 8,
// in the hole.
Sdf Cut(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
// Used mostly to clip: a box trims an ellipse to a flat hairline, and the body keeps clothing
// within the shoulders.
Sdf Intersect(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
// A triangle from three points.
Sdf Tri(float ax, float ay, float bx, float by, float cx, float cy) {
    return [=](float x, float y) {
        auto edge = [&](float px, float py, float qx, float qy) {
            float ex = qx - px, ey = qy - py, len = std::hypot(ex, ey);
            return ((x - px) * ey - (y - py) * ex) / len;
        };
        float s = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax) > 0 ? -1.f : 1.f;
        return std::max({s * edge(ax, ay, bx, by), s * edge(bx, by, cx, cy), s * edge(cx, cy, ax, ay)});
    };
}

constexpr Color kOutline = Color::Hex(0x2B2B36);
// Outline width in pixels, added outside the shape's edge, so the fill keeps its full size and
// neighbours need that much room.
constexpr float kLine = 4;

struct Layer {
    // Must hold a function by the time it is drawn; calling an empty one throws.
    Sdf shape;
    Color fill;
    // Off for small details and for translucent fills, through which the outline colour would
    // show.
    bool outline = true;
};

// Layers are painted in call order, each over what is already there, so the order of Draw calls
// decides what hides what.
class Canvas {
public:
    Canvas(int w, int h) : img_(w, h) {}
    void Draw(const Layer& l) {
        for (int y = 0; y < img_.height(); ++y)
            for (int x = 0; x < img_.width(); ++x) {
                // The half moves the sample to the pixel's centre.
                float d = l.shape(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // The outline is the same shape grown by kLine, painted solid under the fill. At d
                // = 2 it covers fully and the fill not at all; at d = 4 it covers half, which
                // smooths its outer rim; at d = 0 the fill covers half of it.
                if (l.outline) Blend(x, y, kOutline, std::clamp(0.5f - (d - kLine), 0.f, 1.f));
                Blend(x, y, l.fill, std::clamp(0.5f - d, 0.f, 1.f));
            }
    }
    void Draw(Sdf shape, Color fill, bool outline = true) { Draw(Layer{std::move(shape), fill, outline}); }
    // False when the image could not be written; DrawPerson reports that on stderr.
    bool Save(const fs::path& p) const { return img_.SavePng(p); }

private:
    // Lays colour c over the pixel with coverage a. Stored colours are not multiplied by their
    // alpha, so the mix has to weigh both sides by alpha itself.
    void Blend(int x, int y, Color c, float a) {
        a *= c.a;
        // Pixels outside the shape end here and keep their exact value.
        if (a <= 0) return;
        eng::Rgba8 d = img_.At(x, y);
        // Half coverage over a half-opaque pixel gives 0.5 + 0.5 * 0.5 = 0.75.
        float da = d.a / 255.f, oa = a + da * (1 - a);
        auto mix = [&](float s, uint8_t t) {
            // Dividing by the new alpha takes the weighting out again. White at 0.5 over an empty
            // pixel stays 255 with alpha 128; without the division it would turn grey and leave
            // dark fringes on transparent edges.
            return static_cast<uint8_t>(std::lround(oa > 0 ? (s * a + t / 255.f * da * (1 - a)) / oa * 255 : 0));
        };
        img_.Set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(std::lround(oa * 255))});
    }
    eng::PixelImage img_;
};

// ---- people ----

enum class Hat { None, Chef, NurseCap, PoliceCap, Helmet, PilotCap, SailorCap, Beret };

// One portrait's recipe. DrawPerson reads the flags independently, so they combine freely; `file`
// is the name without its extension.
struct Person {
    std::string file;
    bool female = false;
    // trim is shared by the apron, collar, tie, straps and beret, so a person wearing two of these
    // gets them in the same colour.
    Color skin, hair, top, trim;
    int hairStyle = 0;  // men: 0 short, 1 side part, 2 bald-ish; women: 0 bob, 1 long, 2 bun
    Hat hat = Hat::None;
    bool coat = false;       // a white coat over the top (doctor, scientist, chef)
    bool tie = false;
    bool glasses = false;
    bool beard = false;
    bool collar = false;     // sailor collar
    bool stethoscope = false;
    bool badge = false;
    bool apron = false;
    bool straps = false;     // backpack straps
};

// DrawPerson centres on kW but uses fixed heights, so a change of kH means placing every part
// again.
constexpr int kW = 256, kH = 320;

// Paints from back to front: long hair, neck, body and clothes, ears and head, hair, beard, face
// and, last, the hat. Moving a step changes what covers what.
void DrawPerson(const Person& p, const fs::path& out) {
    Canvas c(kW, kH);
    const float cx = kW / 2.f;
    // The hair colour a quarter of the way to black, so brows and beard stand out from the hair
    // itself.
    const Color dark = Color::Lerp(p.hair, Color::Black(), 0.25f);
    // Long hair falls behind the shoulders.
    if (p.female && p.hairStyle == 1) c.Draw(Box(cx, 170, 74, 86, 40), p.hair);
    // Body: shoulders and chest, cut at the bottom edge.
    Sdf body = Intersect(Box(cx, 300, 104, 88, 60), Box(cx, 280, 128, 80));
    // Drawn before the body, whose top edge at y 212 hides the neck's lower end at 238. The darker
    // skin sets it off from the face.
    c.Draw(Box(cx, 212, 22, 26, 8), Color::Lerp(p.skin, Color::Black(), 0.12f));  // neck
    c.Draw(body, p.coat ? Color::Hex(0xF7F7F2) : p.top);
    if (p.coat) {
        // The coat opens on the shirt beneath.
        c.Draw(Intersect(Tri(cx - 30, 236, cx + 30, 236, cx, 320), body), p.top, false);
        c.Draw(Box(cx - 50, 286, 14, 10, 3), Color::Hex(0xDDE3EA));
    }
    // The clip keeps the apron, which reaches y 370, inside the body. Shapes are passed by value,
    // so `body` can be reused for each garment.
    if (p.apron) c.Draw(Intersect(Box(cx, 300, 54, 70, 14), body), p.trim);
    if (p.collar) {
        c.Draw(Intersect(Union(Tri(cx - 70, 232, cx, 232, cx, 296), Tri(cx + 70, 232, cx, 232, cx, 296)), body), p.trim);
        c.Draw(Tri(cx - 14, 258, cx + 14, 258, cx, 282), Color::Hex(0xE5484D));
    }
    if (p.tie) c.Draw(Union(Tri(cx - 9, 238, cx + 9, 238, cx, 250), Tri(cx - 11, 250, cx + 11, 250, cx, 300)), p.trim);
    if (p.straps) {
        c.Draw(Intersect(Box(cx - 52, 280, 9, 60, 4), body), p.trim);
        c.Draw(Intersect(Box(cx + 52, 280, 9, 60, 4), body), p.trim);
    }
    if (p.badge) c.Draw(Tri(cx + 44, 262, cx + 64, 262, cx + 54, 282), Color::Hex(0xF5B82E));
    if (p.stethoscope) {
        // A ring 6 pixels thick; the box on the next line keeps only what lies below y 260,
        // leaving a hanging curve.
        Sdf loop = Cut(Circle(cx, 262, 30), Circle(cx, 262, 24));
        c.Draw(Intersect(loop, Box(cx, 280, 40, 20)), Color::Hex(0x4A6A90), false);
        c.Draw(Circle(cx + 22, 292, 8), Color::Hex(0x9AA6B2));
    }
    // Head and ears.
    c.Draw(Circle(cx - 58, 150, 13), p.skin);
    c.Draw(Circle(cx + 58, 150, 13), p.skin);
    // Comes after the ears, so the head covers their inner halves and only the outer curves show.
    c.Draw(Ellipse(cx, 140, 58, 66), p.skin);
    // Hair.
    Sdf top;
    // `top` is empty until one of these branches sets it. Any style other than 0 or 1 takes the
    // last choice, so it is never drawn empty.
    if (!p.female) {
        // The ellipse is a little wider than the head and the box cuts it to a flat hairline. Here
        // it ends at y 116; style 2 stops at 92, leaving more forehead bare.
        if (p.hairStyle == 0) top = Intersect(Ellipse(cx, 128, 62, 68), Box(cx, 90, 70, 26));
        else if (p.hairStyle == 1) top = Union(Intersect(Ellipse(cx, 126, 62, 68), Box(cx, 92, 70, 30)), Ellipse(cx + 20, 96, 40, 20));
        else top = Intersect(Ellipse(cx, 130, 62, 68), Box(cx, 78, 70, 14));
    } else {
        // Common to all the women's styles, which add side locks ending at y 196 or 218, or a bun
        // above the head.
        Sdf crown = Intersect(Ellipse(cx, 130, 64, 72), Box(cx, 92, 72, 32));
        if (p.hairStyle == 0) top = Union(crown, Union(Box(cx - 56, 150, 14, 46, 10), Box(cx + 56, 150, 14, 46, 10)));
        else if (p.hairStyle == 1) top = Union(crown, Union(Box(cx - 58, 160, 14, 58, 10), Box(cx + 58, 160, 14, 58, 10)));
        else top = Union(crown, Circle(cx, 62, 26));
    }
    // The nurse's cap and the beret sit on visible hair. Under the other hats the full shape is
    // left out, as a bun, for one, reaches y 36 and would stick out over the police cap, whose top
    // is at 38.
    if (p.hat == Hat::None || p.hat == Hat::Beret || p.hat == Hat::NurseCap) {
        c.Draw(top, p.hair);
    } else if (p.female) {
        // Under a hat a woman's hair still frames the face down to the chin.
        c.Draw(Union(Box(cx - 54, 142, 14, 50, 10), Box(cx + 54, 142, 14, 50, 10)), p.hair);
    } else {
        // Short sideburns, from y 98 to 130, are what shows of a man's hair under these hats.
        c.Draw(Union(Box(cx - 54, 114, 8, 16, 4), Box(cx + 54, 114, 8, 16, 4)), p.hair);
    }
    // A beard round the chin, the mouth left free.
    if (p.beard) c.Draw(Cut(Intersect(Ellipse(cx, 176, 50, 34), Box(cx, 196, 60, 22)), Ellipse(cx, 168, 22, 12)), dark);
    // Face: eyes, brows, cheeks, smile.
    for (float s : {-1.f, 1.f}) {
        c.Draw(Ellipse(cx + s * 22, 146, 6, 8), kOutline, false);
        // The glint sits 2 pixels nearer the nose than the eye's centre, on both sides.
        c.Draw(Circle(cx + s * 20, 143, 2), Color::White(), false);
        c.Draw(Box(cx + s * 22, 126, 11, 3, 2), dark, false);
        // The low alpha lets the skin colour through, so one blush suits every skin tone.
        c.Draw(Circle(cx + s * 34, 168, 8), Color{0.95f, 0.5f, 0.5f, 0.35f}, false);
    }
    if (p.glasses)
        for (float s : {-1.f, 1.f}) c.Draw(Cut(Circle(cx + s * 22, 146, 15), Circle(cx + s * 22, 146, 11)), kOutline, false);
    // Taking a smaller, higher circle from a larger one leaves a crescent, 7 pixels thick at the
    // bottom (180 against 173). The box drops everything above y 168, so only the smile remains.
    Sdf smile = Intersect(Cut(Circle(cx, 164, 16), Circle(cx, 160, 13)), Box(cx, 176, 18, 8));
    c.Draw(smile, Color::Hex(0x8A3B3B), false);
    // Hats.
    switch (p.hat) {
    case Hat::Chef:
        // One union, so the band and the three puffs read as a single hat with no lines between
        // them.
        c.Draw(Union(Box(cx, 72, 50, 20, 6), Union(Circle(cx - 30, 46, 26), Union(Circle(cx + 30, 46, 26), Circle(cx, 36, 30)))),
               Color::White());
        break;
    case Hat::NurseCap:
        c.Draw(Box(cx, 80, 40, 16, 6), Color::White());
        c.Draw(Union(Box(cx, 80, 10, 3), Box(cx, 80, 3, 10)), Color::Hex(0xE5484D), false);
        break;
    case Hat::PoliceCap:
        c.Draw(Box(cx, 80, 66, 10, 5), Color::Hex(0x1F2A44));
        c.Draw(Box(cx, 60, 58, 22, 14), Color::Hex(0x2E3E66));
        c.Draw(Circle(cx, 60, 9), Color::Hex(0xF5B82E));
        break;
    case Hat::Helmet:
        // The dome is cut off at y 110 and joined to the brim, which spans 92 to 108, under one
        // outline.
        c.Draw(Union(Intersect(Ellipse(cx, 96, 70, 56), Box(cx, 70, 80, 40)), Box(cx, 100, 82, 8, 4)), Color::Hex(0xE5484D));
        c.Draw(Box(cx, 62, 14, 16, 4), Color::Hex(0xF5B82E));
        break;
    case Hat::PilotCap:
        c.Draw(Box(cx, 82, 64, 8, 4), Color::Hex(0x20232B));
        // The crown takes the uniform's own colour, so the cap follows whatever top the recipe
        // gives.
        c.Draw(Box(cx, 62, 58, 20, 12), p.top);
        c.Draw(Box(cx, 64, 16, 6, 3), Color::Hex(0xF5B82E));
        break;
    case Hat::SailorCap:
        c.Draw(Union(Box(cx, 78, 52, 12, 10), Ellipse(cx, 70, 40, 12)), Color::White());
        c.Draw(Box(cx, 84, 52, 4), Color::Hex(0x2E3E66), false);
        break;
    case Hat::Beret:
        c.Draw(Ellipse(cx + 10, 78, 62, 22), p.trim);
        break;
    // Listed instead of a default, so that a compiler can warn when a new Hat has no case.
    case Hat::None: break;
    }
    // A failed save is printed and the run goes on to the next portrait.
    if (!c.Save(out)) std::fprintf(stderr, "cannot write %s\n", out.string().c_str());
}

// ---- icons ----

void Emoji(const fs::path& out, bool criminal) {
    Canvas c(96, 96);
    c.Draw(Circle(48, 50, 40), criminal ? Color::Hex(0xB0579E) : Color::Hex(0xF5B82E));
    if (criminal) {
        c.Draw(Union(Tri(14, 22, 30, 34, 22, 6), Tri(82, 22, 66, 34, 74, 6)), Color::Hex(0xB0579E));
        for (float s : {-1.f, 1.f}) c.Draw(Tri(48 + s * 8, 38, 48 + s * 26, 32, 48 + s * 18, 48), kOutline, false);
        c.Draw(Intersect(Cut(Circle(48, 56, 20), Circle(48, 52, 16)), Box(48, 70, 22, 8)), kOutline, false);
    } else {
        for (float s : {-1.f, 1.f}) c.Draw(Ellipse(48 + s * 14, 42, 5, 8), kOutline, false);
        // The same crescent as the portrait's smile, 8 pixels thick at the bottom (76 against 68).
        c.Draw(Intersect(Cut(Circle(48, 54, 22), Circle(48, 50, 18)), Box(48, 70, 24, 10)), kOutline, false);
    }
    c.Save(out);
}

// `dir` must exist already; main creates it. Each icon has its own block and so its own fresh
// canvas.
void Icons(const fs::path& dir) {
    Emoji(dir / "emoji_innocent.png", false);
    Emoji(dir / "emoji_criminal.png", true);
    {
        Canvas c(96, 96);  // a hole: a dashed-looking ring
        // A band from radius 28 to 36, with both its middle and its surroundings left unpainted.
        c.Draw(Cut(Circle(48, 48, 36), Circle(48, 48, 28)), Color::White(), false);
        c.Save(dir / "empty.png");
    }
    {
        Canvas c(96, 96);  // a video: a rounded screen with a play mark
        c.Draw(Box(48, 48, 38, 28, 10), Color::White());
        c.Draw(Tri(40, 34, 40, 62, 62, 48), Color::Hex(0x55C27A), false);
        c.Save(dir / "video.png");
    }
    {
        Canvas c(96, 96);
        c.Draw(Box(28, 52, 4, 38, 2), Color::Hex(0x6B5E4E));
        c.Draw(Tri(32, 14, 32, 50, 78, 32), Color::Hex(0xE5484D));
        c.Save(dir / "flag.png");
    }
    {
        Canvas c(96, 96);
        c.Draw(Box(48, 48, 30, 38, 6), Color::Hex(0xFFF6E5));
        // Four lines of writing at y 26, 40, 54 and 68, inside the sheet's span of 10 to 86.
        for (int i = 0; i < 4; ++i) c.Draw(Box(48, 26.f + 14.f * static_cast<float>(i), 18, 2.5f), Color::Hex(0x6F8FB5), false);
        c.Save(dir / "note.png");
    }
    {
        Canvas c(96, 96);
        // Painted before the ball, which then hides its lower end: this part reaches down to y 36
        // and the ball begins at 24.
        c.Draw(Box(62, 24, 8, 12, 3), Color::Hex(0x6B5E4E));
        c.Draw(Circle(46, 56, 32), Color::Hex(0x3B4663));
        c.Draw(Circle(36, 46, 7), Color{1, 1, 1, 0.6f}, false);
        c.Save(dir / "bomb.png");
    }
}

} // namespace

int main(int argc, char** argv) {
    const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::current_path();
    const fs::path portraits = root / "assets/sprites/portraits", cards = root / "assets/sprites/cards";
    // Both folders are made before anything is saved. Existing ones are left as they are, so the
    // tool can be run again over its own output.
    fs::create_directories(portraits);
    fs::create_directories(cards);
    {
        Canvas bg(kW, kH);  // tinted per recipe
        // Fills the canvas to its edges, so an outline would have no room; only the rounded
        // corners stay transparent.
        bg.Draw(Box(kW / 2.f, kH / 2.f, kW / 2.f, kH / 2.f, 28), Color::White(), false);
        bg.Draw(Circle(kW / 2.f, 150, 96), Color{1, 1, 1, 0.5f}, false);
        bg.Save(portraits / "bg_plain.png");
    }
    const Color skins[] = {Color::Hex(0xF6D7C3), Color::Hex(0xEBC09F), Color::Hex(0xD9A07A),
                           Color::Hex(0xB97D57), Color::Hex(0x8D5A3B), Color::Hex(0xFADFCF)};
    const Color hairs[] = {Color::Hex(0x2B2424), Color::Hex(0x5A3A22), Color::Hex(0x8A5A32), Color::Hex(0xC98A12),
                           Color::Hex(0xE3C27A), Color::Hex(0xA0412D), Color::Hex(0x9AA0A8), Color::Hex(0x3B3F5C)};
    // Fills in what every person needs and leaves the hat and flags at their defaults, to be set
    // by the caller.
    auto P = [&](std::string file, bool female, int skin, int hair, Color top, Color trim, int style) {
        Person p;
        p.file = std::move(file);
        p.female = female;
        // Skin and hair are plain indexes into the tables above, 0 to 5 and 0 to 7, and are not
        // checked.
        p.skin = skins[skin];
        p.hair = hairs[hair];
        p.top = top;
        p.trim = trim;
        p.hairStyle = style;
        return p;
    };
    std::vector<Person> people;
    // Everyday people, two looks for some.
    people.push_back(P("man_a_1", false, 0, 0, Color::Hex(0x6F8FB5), Color::Hex(0x3B4663), 0));
    people.push_back(P("man_a_2", false, 2, 1, Color::Hex(0x55C27A), Color::Hex(0x2F3850), 1));
    people.push_back(P("man_b_1", false, 3, 0, Color::Hex(0xE5484D), Color::Hex(0x2F3850), 1));
    // back() is the person added just above, so such a line must stay directly after its
    // push_back.
    people.back().beard = true;
    people.push_back(P("man_c_1", false, 1, 4, Color::Hex(0x8B6CEF), Color::Hex(0xF5B82E), 0));
    people.back().glasses = true;
    people.push_back(P("man_d_1", false, 4, 0, Color::Hex(0xF5B82E), Color::Hex(0x2F3850), 2));
    people.push_back(P("man_d_2", false, 5, 5, Color::Hex(0x4FB3BF), Color::Hex(0x2F3850), 0));
    people.push_back(P("woman_a_1", true, 0, 1, Color::Hex(0xE77AA4), Color::Hex(0xFFF6E5), 0));
    people.push_back(P("woman_a_2", true, 2, 0, Color::Hex(0x55C27A), Color::Hex(0xFFF6E5), 1));
    people.push_back(P("woman_b_1", true, 3, 3, Color::Hex(0x6F8FB5), Color::Hex(0xFFF6E5), 2));
    people.push_back(P("woman_c_1", true, 1, 5, Color::Hex(0xF5B82E), Color::Hex(0xFFF6E5), 1));
    people.back().glasses = true;
    people.push_back(P("woman_d_1", true, 4, 0, Color::Hex(0x8B6CEF), Color::Hex(0xFFF6E5), 0));
    people.push_back(P("woman_d_2", true, 5, 4, Color::Hex(0xE5484D), Color::Hex(0xFFF6E5), 2));
    // Occupations: the silhouette tells them apart (hat, coat, collar).
    auto add = [&](Person p, Hat hat, auto&& more) {
        // The hat and the extras are set before the push, because the list stores a copy. `more`
        // runs last and can override anything P set.
        p.hat = hat;
        more(p);
        people.push_back(p);
    };
    auto none = [](Person&) {};
    // The extras replace the red trim passed to P, so the apron comes out off-white.
    add(P("chef_m_1", false, 1, 0, Color::Hex(0xF7F7F2), Color::Hex(0xE5484D), 0), Hat::Chef, [](Person& p) { p.apron = true; p.trim = Color::Hex(0xF0EDE4); p.tie = false; });
    add(P("chef_f_1", true, 3, 1, Color::Hex(0xF7F7F2), Color::Hex(0xF0EDE4), 2), Hat::Chef, [](Person& p) { p.apron = true; });
    add(P("doctor_m_1", false, 0, 6, Color::Hex(0x6F8FB5), Color::Hex(0x2F3850), 1), Hat::None, [](Person& p) { p.coat = true; p.stethoscope = true; p.glasses = true; });
    add(P("doctor_f_1", true, 2, 0, Color::Hex(0x4FB3BF), Color::Hex(0x2F3850), 2), Hat::None, [](Person& p) { p.coat = true; p.stethoscope = true; });
    add(P("nurse_f_1", true, 1, 2, Color::Hex(0x8ED1C6), Color::Hex(0xFFFFFF), 0), Hat::NurseCap, none);
    add(P("police_m_1", false, 3, 0, Color::Hex(0x2E3E66), Color::Hex(0x1F2A44), 0), Hat::PoliceCap, [](Person& p) { p.badge = true; p.tie = true; });
    add(P("police_f_1", true, 0, 1, Color::Hex(0x2E3E66), Color::Hex(0x1F2A44), 2), Hat::PoliceCap, [](Person& p) { p.badge = true; p.tie = true; });
    add(P("firefighter_m_1", false, 2, 1, Color::Hex(0xC9572D), Color::Hex(0xF5B82E), 0), Hat::Helmet, [](Person& p) { p.straps = true; p.beard = true; });
    add(P("waiter_m_1", false, 1, 0, Color::Hex(0x2B2B36), Color::Hex(0xE5484D), 1), Hat::None, [](Person& p) { p.tie = true; p.collar = false; });
    add(P("waitress_f_1", true, 0, 3, Color::Hex(0x2B2B36), Color::Hex(0xFFFFFF), 2), Hat::None, [](Person& p) { p.apron = true; });
    add(P("student_m_1", false, 5, 1, Color::Hex(0x55C27A), Color::Hex(0x3B4663), 0), Hat::None, [](Person& p) { p.straps = true; });
    add(P("student_f_1", true, 1, 0, Color::Hex(0xE77AA4), Color::Hex(0x3B4663), 0), Hat::None, [](Person& p) { p.straps = true; });
    add(P("scientist_f_1", true, 3, 6, Color::Hex(0x8B6CEF), Color::Hex(0x2F3850), 2), Hat::None, [](Person& p) { p.coat = true; p.glasses = true; });
    add(P("sailor_m_1", false, 2, 3, Color::Hex(0xF7F7F2), Color::Hex(0x2E3E66), 0), Hat::SailorCap, [](Person& p) { p.collar = true; });
    add(P("pilot_f_1", true, 0, 1, Color::Hex(0x2B3350), Color::Hex(0xF5B82E), 0), Hat::PilotCap, [](Person& p) { p.tie = true; });
    add(P("pilot_m_1", false, 4, 0, Color::Hex(0x2B3350), Color::Hex(0xF5B82E), 0), Hat::PilotCap, [](Person& p) { p.tie = true; });
    add(P("old_man_witness_1", false, 1, 6, Color::Hex(0x9C7A5B), Color::Hex(0x6B5E4E), 2), Hat::Beret, [](Person& p) { p.beard = true; p.glasses = true; });
    // The file name is the only key: two recipes with the same one would write the same picture,
    // and the later would win.
    for (const Person& p : people) DrawPerson(p, portraits / (p.file + ".png"));
    Icons(cards);
    // Counts the recipes, whether or not each file could be saved.
    std::printf("%zu portraits\n", people.size());
    return 0;
}
