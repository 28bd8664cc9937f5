#include "platform/desktop/PictureLimits.h"

#include "platform/desktop/Owned.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <bitset>
#include <set>

namespace quill {
namespace {

constexpr std::size_t longestSide = 1024;

/// Enough for a PNG writer that flushes after every row, or has very little memory.
constexpr int mostDeflateBlocks = 8192;

/// Bytes beyond the end count as absent.
std::size_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::size_t number = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), size))
        number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

/// The decoder would unpack all of the stream, even what lies beyond the last row.
bool unpacksWithin(std::string_view packed, std::size_t mostBytes) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    int status = inflateInit(&stream);
    const Owned<z_stream, inflateEnd> ending(&stream);

    constexpr int atEndOfBlock = 128;
    std::array<Bytef, 65536> discarded;
    for (int blocks = 0; status == Z_OK && blocks <= mostDeflateBlocks && stream.total_out <= mostBytes;) {
        stream.next_out = discarded.data();
        stream.avail_out = discarded.size();
        status = inflate(&stream, Z_BLOCK);
        blocks += (stream.data_type & atEndOfBlock) != 0;
    }
    return status == Z_STREAM_END;
}

/// Where the next JPEG segment starts, past any coded data, padding and restart markers.
std::size_t nextSegment(std::string_view bytes, std::size_t at) {
    for (; (at = bytes.find('\xFF', at)) != std::string_view::npos; ++at) {
        const std::size_t marker = bigEndian(bytes, at + 1, 1);
        if (marker != 0x00 && marker != 0xFF && (marker < 0xD0 || marker > 0xD7))
            break;
    }
    return at;
}

/// Adds up the work of a JPEG's scans. Each visits every block of its channels, however few bytes it has.
class ScanBudget {
public:
    bool admits(std::string_view header, bool progressive) {
        const std::size_t channels = bigEndian(header, 0, 1);
        const std::size_t first = progressive ? bigEndian(header, 1 + 2 * channels, 1) : 0;
        const std::size_t last = progressive ? bigEndian(header, 2 + 2 * channels, 1) : coefficients - 1;
        const bool refines = progressive && bigEndian(header, 3 + 2 * channels, 1) >> 4 != 0;
        if (channels == 0 || first > last || last >= coefficients)
            return false;
        const Band band = Band().set() >> (coefficients - 1 - last + first) << first;

        // Reading a coefficient costs far more than refining it, and an honest file does so once.
        const auto readBefore = read;
        for (std::size_t n = 0; n < channels && !refines; ++n) {
            const std::size_t channel = bigEndian(header, 1 + 2 * n, 1);
            if ((readBefore[channel] & band).any())
                return false;
            read[channel] |= band;
        }
        cost += channels * (visitCost + band.count());
        return cost <= mostCost;
    }

private:
    static constexpr std::size_t coefficients = 64;
    /// A visit to a block costs as much as the coefficients that it covers, and this many more.
    static constexpr std::size_t visitCost = 4;
    /// Enough for the usual progression in four channels, which passes over each three times.
    static constexpr std::size_t mostCost = 864;
    using Band = std::bitset<coefficients>;

    std::array<Band, 256> read{}; ///< By channel id.
    std::size_t cost = 0;
};

} // namespace

std::optional<std::string> modestPng(std::string_view bytes) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1A\n";
    constexpr std::size_t framing = 12; // A chunk's length, type and checksum.
    const std::size_t width = bigEndian(bytes, 16, 4);
    const std::size_t height = bigEndian(bytes, 20, 4);
    if (bytes.size() < 24 || !bytes.starts_with(signature) || bytes.substr(12, 4) != "IHDR" ||
        width > longestSide || height > longestSide)
        return std::nullopt;

    // Notes and colour profiles are never shown or applied, but would be unpacked.
    std::set<std::string_view> wantedOnce{"IHDR", "PLTE", "tRNS", "IEND"};
    std::string kept(signature);
    std::string packed;
    for (bytes.remove_prefix(signature.size()); bytes.size() >= framing;) {
        const std::size_t length = bigEndian(bytes, 0, 4);
        if (length > bytes.size() - framing)
            break;
        const std::string_view type = bytes.substr(4, 4);
        if (type == "IDAT")
            packed += bytes.substr(8, length);
        if (type == "IDAT" || wantedOnce.erase(type))
            kept += bytes.substr(0, framing + length);
        bytes.remove_prefix(framing + length);
    }
    // At most eight bytes a pixel, and a filter byte for each of the four passes that can cross a row.
    if (!unpacksWithin(packed, height * (8 * width + 4)))
        return std::nullopt;
    return kept;
}

bool isModestJpeg(std::string_view bytes) {
    constexpr std::size_t progressiveFrame = 0xC2;
    constexpr std::size_t endOfImage = 0xD9;
    constexpr std::size_t scan = 0xDA;
    if (!bytes.starts_with("\xFF\xD8"))
        return false;

    std::size_t frame = 0;
    ScanBudget budget;
    for (std::size_t at = 2; (at = nextSegment(bytes, at)) != std::string_view::npos;
         at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::size_t marker = bigEndian(bytes, at + 1, 1);
        const std::string_view body = bytes.substr(std::min(at + 4, bytes.size()));
        const bool isTableOrNote = marker == 0xC4 || marker == 0xDB || marker == 0xDD || marker >= 0xE0;
        if (marker == endOfImage)
            break;
        const bool isModestScan = marker == scan && budget.admits(body, frame == progressiveFrame);
        if (!frame && marker >= 0xC0 && marker <= progressiveFrame && bigEndian(body, 1, 2) <= longestSide &&
            bigEndian(body, 3, 2) <= longestSide)
            frame = marker;
        else if (!isTableOrNote && !isModestScan)
            return false;
    }
    return frame != 0;
}

} // namespace quill
