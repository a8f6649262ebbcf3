/*
 * Encodes rows of RGBA pixels as a PNG file: signature, IHDR, a run of IDAT chunks, then IEND.
 * Write splits the rows into bands, each filtered and deflated into its own memory buffer, with
 * one band on the calling thread and the others on worker threads where these can be started.
 * After the workers are joined, the calling thread alone writes the buffers in band order through
 * ChunkFile, wrapped in a single zlib header and checksum. Any failure is logged and returned as
 * false.
 */
#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Most significant byte first, as PNG and zlib store numbers: 0x01020304 becomes 01 02 03 04.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// Closes the file on every early return from Write. The successful path releases the pointer and
// closes it by hand, to see the result.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

// Borrows the FILE and never closes it, so it must not outlive the owner.
class ChunkFile {
public:
    explicit ChunkFile(FILE* f) : f_(f) {}
    // The stored length counts the data alone, while the CRC covers type and data. Empty data
    // skips the second crc32 call, because zlib answers a null buffer with the starting value and
    // the type's CRC would be lost.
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

    // Level 1, run-length matching, the "Up" filter: interface pictures are
    // runs of flat colour, which compress nearly as well this way at a
    // fraction of the cost. Bands of rows are deflated on their own threads
    // into one zlib stream: each band a raw deflate stream that ends on a
    // byte boundary (not the last), the checksums combined.
    const size_t stride = static_cast<size_t>(width) * 4;
    // hardware_concurrency may return 0, which the clamp raises to 1. A band gets at least 128
    // rows unless there is just one: 1080 rows on 16 cores give 8, then cut to kMaxThreads, 4.
    const int bands = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(1, height / 128));
    const int bandCount = std::min(bands, kMaxThreads);
    // Rows y0 <= y < y1. `length` counts bytes before compression, filter bytes included, which
    // adler32_combine needs; 1 is the Adler-32 of no data. `ok` stays false if compression gives
    // up early.
    struct Band {
        int y0 = 0, y1 = 0;
        std::vector<uint8_t> out;
        uLong adler = 1;
        size_t length = 0;
        bool ok = false;
    };
    // Sized once before any thread starts, so the references the workers hold stay valid and each
    // writes only its own element.
    std::vector<Band> parts(static_cast<size_t>(bandCount));
    for (int i = 0; i < bandCount; ++i) {
        // Neighbouring bands share a bound, so no row is lost or repeated: 1000 rows in 3 bands
        // split at 333 and 666. The 64-bit product keeps tall images from overflowing.
        parts[static_cast<size_t>(i)].y0 = static_cast<int>(static_cast<int64_t>(height) * i / bandCount);
        parts[static_cast<size_t>(i)].y1 = static_cast<int>(static_cast<int64_t>(height) * (i + 1) / bandCount);
    }
    auto compress = [&](Band& b, bool last) {
        z_stream z{};
        // Negative window bits ask for raw deflate, without header or checksum; those are written
        // once for the whole stream.
        if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK) return;
        std::vector<uint8_t> raw(stride), above(stride, 0), filtered(stride + 1), buffer(1 << 16);
        // The band's first row is filtered against the row above it, which belongs to the previous
        // band, so it is fetched again. The image's top row uses zeros.
        if (b.y0 > 0) row(b.y0 - 1, above.data());
        bool ok = true;
        // A completely filled buffer may mean more output is waiting, so deflate is called again
        // until it leaves room.
        auto drain = [&](int flush) {
            do {
                z.next_out = buffer.data();
                z.avail_out = static_cast<uInt>(buffer.size());
                if (deflate(&z, flush) == Z_STREAM_ERROR) return false;
                b.out.insert(b.out.end(), buffer.data(), buffer.data() + (buffer.size() - z.avail_out));
            } while (z.avail_out == 0);
            return true;
        };
        for (int y = b.y0; y < b.y1 && ok; ++y) {
            row(y, raw.data());
            filtered[0] = 2;  // Up
            // Differences wrap modulo 256, and the decoder's addition wraps back: 10 under 250 is
            // stored as 16.
            for (size_t i = 0; i < stride; ++i) filtered[i + 1] = static_cast<uint8_t>(raw[i] - above[i]);
            // The row just read becomes the one above; the old buffer is overwritten by the next
            // call to `row`.
            raw.swap(above);
            // The checksum covers what the decoder gets by inflating, that is, the filtered bytes
            // and not the pixels.
            b.adler = adler32(b.adler, filtered.data(), static_cast<uInt>(filtered.size()));
            b.length += filtered.size();
            z.next_in = filtered.data();
            z.avail_in = static_cast<uInt>(filtered.size());
            ok = drain(Z_NO_FLUSH);
        }
        // Only the last band may set the final-block mark, or a decoder would stop at the end of
        // an earlier one.
        ok = ok && drain(last ? Z_FINISH : Z_SYNC_FLUSH);
        deflateEnd(&z);
        b.ok = ok;
    };
    {
        std::vector<std::thread> threads;
        // Band 0 is kept for this thread. `started` ends as the first band without a thread: if
        // the second of three launches fails it is 2, and bands 2 and 3 are compressed below.
        int started = 1;
        try {
            for (; started < bandCount; ++started)
                threads.emplace_back(compress, std::ref(parts[static_cast<size_t>(started)]), started == bandCount - 1);
        } catch (const std::system_error&) {
            // No thread to be had: the rest are compressed here.
        }
        compress(parts[0], bandCount == 1);
        for (int i = started; i < bandCount; ++i) compress(parts[static_cast<size_t>(i)], i == bandCount - 1);
        // Band results may be read only after this, and a thread destroyed while still joinable
        // would end the program.
        for (std::thread& t : threads) t.join();
    }
    uLong adler = 1;
    bool ok = true;
    for (const Band& b : parts) {
        ok = ok && b.ok;
        // Combining depends on order, so the bands are folded in from top to bottom.
        adler = adler32_combine(adler, b.adler, static_cast<z_off_t>(b.length));
    }
    static constexpr uint8_t kZlibHeader[2] = {0x78, 0x01};  // deflate, 32 KB window, fastest
    std::vector<uint8_t> tail;
    Put32(tail, static_cast<uint32_t>(adler));
    // PNG joins the contents of consecutive IDAT chunks, so header, bands and checksum can each
    // have their own. Once `ok` is false nothing more is written.
    ok = ok && out.Chunk("IDAT", kZlibHeader, 2);
    for (const Band& b : parts) ok = ok && (b.out.empty() || out.Chunk("IDAT", b.out.data(), b.out.size()));
    ok = ok && out.Chunk("IDAT", tail.data(), tail.size());
    if (!ok || !out.Chunk("IEND", nullptr, 0)) return fail("write failed");
    if (std::fflush(file.get()) != 0) return fail(std::strerror(errno));
    // The close may still fail (a full disk, a network folder): only then is the picture there.
    if (std::fclose(file.release()) != 0) return fail(std::strerror(errno));
    return true;
}

} // namespace eng
