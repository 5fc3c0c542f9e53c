/*
 * Writes small files into a temporary content folder and checks the size read from each one. A
 * PNG's signature and header chunk are enough to give a size; the image data is never completed.
 * Answers are kept by path, so a size outlives its file and a failure is logged once however often
 * it is asked for.
 */
#include "engine/image_size.hpp"

#include <gtest/gtest.h>
#include <string>

#include "engine/log.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

using testing::TempDir;

// The signature and IHDR chunk of a 200 x 20 RGBA image, followed by the start of a data chunk.
std::string png_header(std::string crc = "\xc8\xa4\x72\xca") {
    // The pieces with NUL bytes carry explicit lengths, since a string built from a bare literal
    // would end at the first NUL. The checksum is a parameter so that a case can pass one that
    // does not match.
    return std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0d", 4) + "IHDR" +
           std::string("\0\0\0\xc8\0\0\0\x14\x08\x06\0\0\0", 13) + crc + std::string("\0\0\0\0IDAT", 8);
}

class ImageSizesTest : public ::testing::Test {
protected:
    LogCapture log;
    TempDir temp;
    // Must stay below `temp`, whose path it is built from.
    ImageSizes images{temp.path()};
};

TEST_F(ImageSizesTest, ReadsWidthAndHeightFromTheHeader) {
    temp.write("images/bar.png", png_header());
    EXPECT_EQ(images.size_of("images/bar.png"), (ImageSize{200, 20}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ImageSizesTest, KeepsTheAnswerOnceRead) {
    temp.write("images/bar.png", png_header());
    ASSERT_TRUE(images.size_of("images/bar.png"));
    // With the file gone, the second answer can only come from what was kept.
    std::filesystem::remove(temp / "images/bar.png");
    EXPECT_EQ(images.size_of("images/bar.png"), (ImageSize{200, 20}));
}

TEST_F(ImageSizesTest, MissingOrDamagedFilesHaveNoSizeAndAreLoggedOncePerPath) {
    const std::string header = png_header();
    struct Case {
        const char* path;
        std::string bytes;  // empty: no file
        const char* line;
    };
    // The short file ends after 20 bytes: 8 of signature, 4 of length, 4 of chunk name and 4 of
    // width, so the height is missing. Offset 12 in the chunk case is where the name IHDR starts.
    const Case cases[] = {
        {"images/none.png", "", "ImageSizes: cannot open images/none.png"},
        {"images/text.png", "not an image at all, but long enough to hold a header",
         "ImageSizes: images/text.png is not a valid PNG image"},
        {"images/short.png", header.substr(0, 20), "ImageSizes: images/short.png is not a valid PNG image"},
        {"images/crc.png", png_header("\xc8\xa4\x72\xcb"), "ImageSizes: images/crc.png is not a valid PNG image"},
        {"images/chunk.png", std::string(header).replace(12, 4, "IDAT"),
         "ImageSizes: images/chunk.png is not a valid PNG image"},
        {"../outside.png", "", "ImageSizes: ../outside.png is not a path inside the content folder"},
        {"/etc/passwd", "", "ImageSizes: /etc/passwd is not a path inside the content folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        if (!c.bytes.empty()) temp.write(c.path, c.bytes);
        // The capture is shared by all cases. Once cleared, it must hold exactly one line after
        // the two calls below.
        log.clear();
        EXPECT_FALSE(images.size_of(c.path));
        EXPECT_FALSE(images.size_of(c.path));
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
    }
}

}  // namespace
}  // namespace orvik
