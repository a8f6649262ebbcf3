/*
 * Packs and unpacks gzip data held in memory. Compress works in one pass into a buffer sized
 * beforehand and returns an empty text on failure; Decompress goes block by block, so that its
 * output limit takes effect early.
 */
#include "platform_sdk/Gzip.h"

#include <zlib.h>

#include <limits>

namespace Brelith::Gzip {
namespace {
constexpr int kGzipWindow = 15 + 16;  // the largest window, gzip wrapper
constexpr size_t kBlock = 4096;
} // namespace

std::string Compress(std::string_view bytes) {
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    std::string out;
    // deflateBound gives the worst-case size, so a single Z_FINISH call can complete the stream.
    out.resize(deflateBound(&z, static_cast<uLong>(bytes.size())));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return rc == Z_STREAM_END ? out : std::string();
}

Inflated Decompress(std::string_view gzip, size_t maxBytes) {
    Inflated result;
    // zlib counts input in a uInt; a longer size would be cut short by the cast below.
    if (gzip.size() > std::numeric_limits<uInt>::max()) {
        result.error = "gzip reply too large";
        return result;
    }
    z_stream z{};
    if (inflateInit2(&z, kGzipWindow) != Z_OK) {
        result.error = "gzip: cannot start inflating";
        return result;
    }
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    z.avail_in = static_cast<uInt>(gzip.size());
    unsigned char block[kBlock];
    while (true) {
        z.next_out = block;
        z.avail_out = kBlock;
        int rc = inflate(&z, Z_NO_FLUSH);
        size_t got = kBlock - z.avail_out;
        // Checked before appending, so the result never exceeds maxBytes; exactly maxBytes is
        // accepted.
        if (result.bytes.size() + got > maxBytes) {
            result.error = "gzip reply inflates past " + std::to_string(maxBytes) + " bytes";
            break;
        }
        result.bytes.append(reinterpret_cast<const char*>(block), got);
        if (rc == Z_STREAM_END) {
            if (z.avail_in == 0) break;
            // Another member follows.
            if (inflateReset(&z) != Z_OK) {
                result.error = "gzip: broken member";
                break;
            }
            // The reset leaves next_in and avail_in alone, so inflating goes on at the next
            // member's header.
            continue;
        }
        // No input left and no progress possible: the data was truncated, or empty from the start.
        if (rc == Z_BUF_ERROR && z.avail_in == 0) {
            result.error = "gzip: the stream ends early";
            break;
        }
        if (rc != Z_OK) {
            result.error = std::string("gzip: ") + (z.msg ? z.msg : "broken stream");
            break;
        }
    }
    inflateEnd(&z);
    // Callers get complete output or an error, never a partial text.
    if (result.error) result.bytes.clear();
    return result;
}

} // namespace Brelith::Gzip
