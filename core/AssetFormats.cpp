/*
 * Builds the parser closures that turn an asset's bytes into an engine value held in a std::any.
 * Mesh and material text goes through eng::ReadJsonText into small structs whose Read methods
 * share the float helpers below, while a sprite only has its PNG header read. On failure a parser
 * fills `error` with a text naming the path and returns an empty std::any.
 */
#include "core/AssetFormats.h"

#include <vector>

#include "engine/core/Json.h"
#include "engine/render/Mesh.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/ui/Sprite.h"

namespace AssetFormats {

namespace {

// `out` changes only on success, because the numbers go into a local first. A missing member fails
// silently and a short one is logged; numbers beyond `min` are kept.
bool ReadFloats(eng::JsonReader& r, std::string_view key, size_t min, std::vector<float>& out) {
    if (!r.Has(key)) return false;
    std::vector<float> v;
    if (!r.Read(key, v)) return false;
    if (v.size() < min) {
        eng::Log::Warning("[AssetFormats] " + r.Context() + ": member \"" + std::string(key) + "\" is too short, default kept");
        return false;
    }
    out = std::move(v);
    return true;
}

eng::Color ReadColor(eng::JsonReader& r, eng::Color fallback) {
    std::vector<float> c;
    if (!ReadFloats(r, "Color", 3, c)) return fallback;
    // Alpha is optional: [1, 0, 0] gives alpha 1.
    return {c[0], c[1], c[2], c.size() > 3 ? c[3] : 1.f};
}

eng::Vec3 ReadVec3(eng::JsonReader& r, std::string_view key, eng::Vec3 fallback) {
    std::vector<float> v;
    if (!ReadFloats(r, key, 3, v)) return fallback;
    return {v[0], v[1], v[2]};
}

// The initialisers are the defaults, so a shape that names nothing is a white 1 x 1 x 1 box.
struct MeshShape {
    std::string Mesh = "Box";
    eng::Vec3 Center{};
    eng::Vec3 Size{1, 1, 1};
    eng::Color Color = eng::Color::White();
    void Read(eng::JsonReader& r) {
        if (r.Has("Mesh")) r.Read("Mesh", Mesh);
        Center = ReadVec3(r, "Center", Center);
        Size = ReadVec3(r, "Size", Size);
        Color = ReadColor(r, Color);
    }
};

struct MeshFile {
    std::vector<MeshShape> Shapes;
    void Read(eng::JsonReader& r) { r.Read("Shapes", Shapes); }
};

struct MaterialFile {
    eng::Material m;
    void Read(eng::JsonReader& r) {
        m.color = ReadColor(r, m.color);
        if (r.Has("Texture")) r.Read("Texture", m.texture);
    }
};

// The casts to unsigned char stop a byte of 0x80 or more from sign-extending where char is signed.
// Bytes 00 00 01 02 give 258. The caller must make sure that b reaches at + 3.
uint32_t BigEndian32(const std::string& b, size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

} // namespace

eng::AssetParser MeshParser(std::string path) {
    return [path](const std::string& bytes, std::string& error) -> std::any {
        MeshFile file;
        if (!eng::ReadJsonText(bytes, file, path)) {
            error = "not a mesh file: " + path;
            return {};
        }
        eng::Mesh mesh;
        // An unknown shape costs only itself; the file still yields a mesh.
        for (const auto& s : file.Shapes) {
            if (s.Mesh == "Prism")
                mesh.Append(eng::Mesh::Prism(s.Center, s.Size, s.Color));
            else if (s.Mesh == "Box")
                mesh.Append(eng::Mesh::Box(s.Center, s.Size, s.Color));
            else
                eng::Log::Warning("[AssetFormats] " + path + ": unknown shape \"" + s.Mesh + "\", skipped");
        }
        return mesh;
    };
}

eng::AssetParser MaterialParser(std::string path) {
    return [path](const std::string& bytes, std::string& error) -> std::any {
        MaterialFile file;
        if (!eng::ReadJsonText(bytes, file, path)) {
            error = "not a material file: " + path;
            return {};
        }
        file.m.name = path;
        return file.m;
    };
}

eng::AssetParser SpriteParser(std::string path) {
    return [path](const std::string& bytes, std::string& error) -> std::any {
        // The literal holds no zero byte, so the string keeps all 8 bytes for the compare.
        static const std::string kSignature = "\x89PNG\r\n\x1a\n";
        // Signature, chunk length, "IHDR", width, height.
        if (bytes.size() < 24 || bytes.compare(0, 8, kSignature) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
            error = "not a PNG picture: " + path;
            return {};
        }
        // The 24-byte minimum above covers both reads, bytes 16 to 19 and 20 to 23.
        const uint32_t w = BigEndian32(bytes, 16), h = BigEndian32(bytes, 20);
        // Each side must be 1 to 4096, which a float holds exactly.
        if (w == 0 || h == 0 || w > 4096 || h > 4096) {
            error = "picture size out of range: " + path;
            return {};
        }
        return eng::Sprite{path, {static_cast<float>(w), static_cast<float>(h)}, {}, 100};
    };
}

} // namespace AssetFormats
