#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

class ChunkFile {
public:
    explicit ChunkFile(FILE* f) : f_(f) {}
    bool Chunk(const char type[4], const uint8_t* data, size_t size) {
        std::vector<uint8_t> head;
        Put32(head, static_cast<uint32_t>(size));
        head.insert(head.end(), type, type + 4);
        uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
        if (size) crc = crc32(crc, data, static_cast<uInt>(size));
        std::vector<uint8_t> tail;
        Put32(tail, static_cast<uint32_t>(crc));
        return std::fwrite(head.data(), 1, head.size(), f_) == head.size() &&
               (size == 0 || std::fwrite(data, 1, size, f_) == size) && std::fwrite(tail.data(), 1, 4, f_) == 4;
    }

private:
    FILE* f_;
};

} // namespace

bool PngWriter::Write(const std::filesystem::path& path, int width, int height, const RowSource& row) {
    auto fail = [&](const std::string& why) {
        Log::Warning("[PngWriter] cannot write " + path.string() + ": " + why);
        return false;
    };
    if (width <= 0 || height <= 0) return fail("no pixels");
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.string().c_str(), "wb"));
    if (!file) return fail(std::strerror(errno));
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::fwrite(kSignature, 1, 8, file.get()) != 8) return fail("write failed");
    ChunkFile out(file.get());
    std::vector<uint8_t> ihdr;
    Put32(ihdr, static_cast<uint32_t>(width));
    Put32(ihdr, static_cast<uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    if (!out.Chunk("IHDR", ihdr.data(), ihdr.size())) return fail("write failed");

    // Level 1 with the "Sub" filter: interface pictures are runs of flat
    // colour, which compress nearly as well this way at a fraction of the cost.
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return fail("zlib refused");
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> raw(stride), filtered(stride + 1), buffer(1 << 17);
    bool ok = true;
    auto drain = [&](int flush) {
        do {
            z.next_out = buffer.data();
            z.avail_out = static_cast<uInt>(buffer.size());
            int rc = deflate(&z, flush);
            if (rc == Z_STREAM_ERROR) return false;
            size_t have = buffer.size() - z.avail_out;
            if (have && !out.Chunk("IDAT", buffer.data(), have)) return false;
        } while (z.avail_out == 0);
        return true;
    };
    std::vector<uint8_t> above(stride, 0);
    for (int y = 0; y < height && ok; ++y) {
        row(y, raw.data());
        filtered[0] = 2;  // Up
        for (size_t i = 0; i < stride; ++i) filtered[i + 1] = static_cast<uint8_t>(raw[i] - above[i]);
        raw.swap(above);
        z.next_in = filtered.data();
        z.avail_in = static_cast<uInt>(filtered.size());
        ok = drain(Z_NO_FLUSH);
    }
    ok = ok && drain(Z_FINISH);
    deflateEnd(&z);
    if (!ok || !out.Chunk("IEND", nullptr, 0)) return fail("write failed");
    if (std::fflush(file.get()) != 0) return fail(std::strerror(errno));
    return true;
}

} // namespace eng
