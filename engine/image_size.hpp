#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/string_hash.hpp"

namespace orvik {

struct ImageSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const ImageSize&) const = default;
};

// The pixel sizes of the content's PNG images, read from their headers, so that layout works
// without a window (headless runs and tests). Each path is read once; the answer, a failure
// included, is kept for the rest of the run.
class ImageSizes {
public:
    explicit ImageSizes(std::filesystem::path content_dir);

    // The size of the image at `path` inside the content folder; nullopt, with one log line
    // for the path, when the file is missing, outside the content folder or not a sound PNG.
    std::optional<ImageSize> size_of(std::string_view path);

private:
    std::optional<ImageSize> _read(std::string_view path) const;

    std::filesystem::path content_dir_;
    std::unordered_map<std::string, std::optional<ImageSize>, StringHash, std::equal_to<>> cache_;
};

}  // namespace orvik
