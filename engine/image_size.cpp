/*
 * Finds the pixel size of a PNG image from the first 33 bytes of its file, checking them before
 * the size is taken. A lookup goes to the cache first; on a miss the path is checked, the file is
 * opened under the content folder and its header parsed, and the result is stored, be it a size or
 * nullopt. Nothing after the header is looked at, so a file cut short later on still yields a
 * size.
 */
#include "engine/image_size.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

#include "engine/log.hpp"

namespace orvik {

namespace {

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, then the IHDR chunk: length, type, 13 bytes of data, CRC.
constexpr size_t kHeaderSize = 8 + 4 + 4 + 13 + 4;
constexpr uint32_t kIhdrLength = 13;
// The largest value an int of 32 bits holds, so the casts at the end of parse_header keep the
// number.
constexpr uint32_t kMaxDimension = 0x7FFFFFFF;

uint32_t big_endian(const unsigned char* bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | uint32_t{bytes[3]};
}

uint32_t crc32(const unsigned char* bytes, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        // The mask 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, which
        // applies the XOR without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

bool valid_depth_for_colour(unsigned depth, unsigned colour) {
    switch (colour) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
    }
}

std::optional<ImageSize> parse_header(const std::array<unsigned char, kHeaderSize>& h) {
    if (!std::equal(kSignature.begin(), kSignature.end(), h.begin())) return std::nullopt;
    const unsigned char* chunk = h.data() + 8;
    if (big_endian(chunk) != kIhdrLength) return std::nullopt;
    const unsigned char* type = chunk + 4;
    if (type[0] != 'I' || type[1] != 'H' || type[2] != 'D' || type[3] != 'R') return std::nullopt;
    const unsigned char* data = type + 4;
    // The checksum covers type and data, 4 + 13 = 17 bytes, but not the length before them; the
    // stored value follows the data.
    if (crc32(type, 4 + kIhdrLength) != big_endian(data + kIhdrLength)) return std::nullopt;
    const uint32_t width = big_endian(data);
    const uint32_t height = big_endian(data + 4);
    if (width == 0 || height == 0 || width > kMaxDimension || height > kMaxDimension) return std::nullopt;
    if (!valid_depth_for_colour(data[8], data[9])) return std::nullopt;
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

// Content paths are relative and stay inside the content folder.
bool inside_content(const std::filesystem::path& path) {
    // has_root_name also refuses a Windows path such as "C:a.png", which is not absolute yet would
    // replace the content folder when joined to it.
    if (path.empty() || path.is_absolute() || path.has_root_name()) return false;
    // Whole components are compared: "a..b.png" passes, while "a/../b.png" is refused.
    for (const std::filesystem::path& part : path) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

ImageSizes::ImageSizes(std::filesystem::path content_dir) : content_dir_(std::move(content_dir)) {}

std::optional<ImageSize> ImageSizes::size_of(std::string_view path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    return cache_.emplace(std::string(path), _read(path)).first->second;
}

std::optional<ImageSize> ImageSizes::_read(std::string_view path) const {
    const std::filesystem::path relative(path);
    if (!inside_content(relative)) {
        log::line("ImageSizes: " + std::string(path) + " is not a path inside the content folder");
        return std::nullopt;
    }
    std::ifstream file(content_dir_ / relative, std::ios::binary);
    if (!file) {
        log::line("ImageSizes: cannot open " + std::string(path));
        return std::nullopt;
    }
    std::array<unsigned char, kHeaderSize> header{};
    file.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
    // A file shorter than the header leaves the stream failed and gives nullopt too.
    std::optional<ImageSize> size = file ? parse_header(header) : std::nullopt;
    if (!size) log::line("ImageSizes: " + std::string(path) + " is not a valid PNG image");
    return size;
}

}  // namespace orvik
