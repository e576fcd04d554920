/*
 * Checks the way of a picture from file bytes to a Bitmap and back, the painting of textures from
 * JSON layers, and the packing of bitmaps into shared atlas pages. All three meet in Bitmap, whose
 * pixels are four bytes each with row 0 at the bottom. The painting tests count from the middle of
 * the texture, which Painted turns into pixel indices.
 */
#include <turbojpeg.h>

#include "runtime/base/errors.h"
#include "runtime/graphics/pictures/picture_file.h"
#include "runtime/graphics/pictures/sprite.h"
#include "runtime/graphics/types.h"
#include "runtime/world/assets.h"
#include "tests/support/application_test.h"

namespace Runtime {
namespace {

using namespace std::string_literals;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using Pixel = glm::ivec4;

Pixel PixelAt(const Bitmap& bitmap, Vector2Int at) {
  // A row past the end throws, but an x beyond the width lands unnoticed in the next row.
  const std::uint8_t* bytes = &bitmap.pixels.at(4 * (at.y * bitmap.width + at.x));
  return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

Bitmap Grey(int width, int height, std::uint8_t value) {
  return {width, height, std::vector<std::uint8_t>(4 * width * height, value)};
}

/// Its upper half is white, its lower half black.
std::string Jpeg(int width, int height) {
  std::vector<unsigned char> rows(width * height, 0);
  std::fill_n(rows.begin(), rows.size() / 2, 255);
  // TJFLAG_NOREALLOC forbids the encoder to replace the buffer, so it has to hold the worst case
  // from the start. The length goes in as the room available and comes back as the bytes used.
  std::string bytes(tjBufSize(width, height, TJSAMP_GRAY), '\0');
  auto* start = reinterpret_cast<unsigned char*>(bytes.data());
  unsigned long length = bytes.size();
  tjhandle encoder = tjInitCompress();
  tjCompress2(encoder, rows.data(), width, 0, height, TJPF_GRAY, &start, &length, TJSAMP_GRAY, 100,
              TJFLAG_NOREALLOC);
  tjDestroy(encoder);
  return bytes.substr(0, length);
}

TEST(PicturesTest, APngKeepsEveryByteAndAJpegItsWayUp) {
  const Bitmap original{1, 2, {255, 0, 10, 255, 1, 2, 3, 128}};
  const Bitmap png = PictureFile::Decode(PictureFile::EncodePng(original));
  EXPECT_EQ(png.height, 2);
  EXPECT_EQ(png.pixels, original.pixels);

  // At 8 by 16 each half is exactly one 8 by 8 block of a single grey, so the compression leaves
  // exact values to compare. The white half is on top, which puts black in row 0.
  const Bitmap jpeg = PictureFile::Decode(Jpeg(8, 16));
  EXPECT_EQ(PixelAt(jpeg, {0, 0}), Pixel(0, 0, 0, 255));
  EXPECT_EQ(PixelAt(jpeg, {7, 15}), Pixel(255));
}

TEST(PicturesTest, RefusesWhatIsNoPictureCutShortOrTooLarge) {
  // Cut at 12 bytes, the PNG ends within its first chunk; 24 bytes short, it lacks the 12 bytes of
  // its end chunk and 12 more before them.
  const std::string png = PictureFile::EncodePng(Grey(16, 16, 9));
  for (const std::string& bytes :
       {std::string(), std::string("<html>"), png.substr(0, 12), png.substr(0, png.size() - 24),
        Jpeg(8, 16).substr(0, 100), Jpeg(PictureFile::kLongestSide + 1, 2),
        PictureFile::EncodePng(Grey(1, PictureFile::kLongestSide + 1, 0))}) {
    EXPECT_THROW(PictureFile::Decode(bytes), FormatError) << bytes.size();
  }
  EXPECT_THROW(PictureFile::EncodePng({2, 2, {0, 0, 0, 0}}), ArgumentError);
}

/// The PNG chunk of that type around `data`, with its length and checksum.
std::string Chunk(std::string_view type, std::string_view data) {
  // PNG's CRC-32 covers the type and the data but not the length; it starts from all ones and is
  // inverted at the end.
  std::uint32_t crc = ~0u;
  for (const unsigned char byte : std::string(type) + std::string(data)) {
    crc ^= byte;
    // Subtracting the lowest bit from zero gives all ones or all zeros, so the polynomial is
    // applied just when that bit is set.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  const auto bigEndian = [](std::uint32_t value) {
    return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                       static_cast<char>(value >> 8), static_cast<char>(value)};
  };
  return bigEndian(data.size()) + std::string(type) + std::string(data) + bigEndian(~crc);
}

TEST(PicturesTest, WhatAFileClaimsBesideItsPixelsIsPassedOverUnread) {
  const std::string png = PictureFile::EncodePng(Grey(1, 1, 9));
  // 8 bytes of signature and the header chunk: 4 for its length, 4 for its type, 13 of data and 4
  // of checksum.
  const std::size_t afterHeader = 33;
  // Nonsense in them refuses nothing, since nothing reads them.
  const std::string withTexts = png.substr(0, afterHeader) + Chunk("tEXt", "Title") +
                                Chunk("zTXt", "Title\0\0not deflated"s) +
                                Chunk("iCCP", "sRGB\0\0nor this"s) + png.substr(afterHeader);
  EXPECT_EQ(PictureFile::Decode(withTexts).pixels, Grey(1, 1, 9).pixels);

  // A chunk that claims 2 GB and brings none of it, as the last 8 of 41 bytes.
  for (const char* type : {"tEXt", "zTXt", "iTXt"}) {
    const std::string bytes = png.substr(0, afterHeader) + "\x7F\xFF\xFF\xFF" + type;
    EXPECT_THAT([&] { PictureFile::Decode(bytes); },
                ThrowsMessage<FormatError>(HasSubstr("Bad PNG: the file ends early")))
        << type;
  }
  // A comment and a colour profile that claim 64 kB and bring none of it.
  for (const char* bytes : {"\xFF\xD8\xFF\xFE\xFF\xFF", "\xFF\xD8\xFF\xE2\xFF\xFFICC_PROFILE"}) {
    // Both begin with the start marker FF D8, then a segment's marker and its length FF FF, 65535.
    // Neither has a zero byte, at which the conversion to a string would stop.
    EXPECT_THAT([&] { PictureFile::Decode(bytes); },
                ThrowsMessage<FormatError>(HasSubstr("Bad JPEG: the file ends")));
  }
}

class PaintingTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override { RegisterGraphicsTypes(types); }

  /// 41 pixels square, so that the middle of each is at whole coordinates.
  Ref<Texture> Load(const std::string& layers, const std::string& density = "1") {
    const std::string path = fmt::format("texture{}", ++count);
    WriteContent(path, R"({"type": "Texture", "size": [41, 41], "density": )" + density +
                           R"(, "layers": [)" + layers + "]}");
    return Assets::Load<Texture>(path);
  }

  Pixel Painted(const std::string& layers, Vector2Int at) {
    return PixelAt(*Load(layers)->GetBitmap(), at + 20);
  }

  int count = 0;
};

TEST_F(PaintingTest, EachFigureCoversWhatItShould) {
  // Each layer is followed by a point inside and one outside. A circle's stroke of 4 lies between
  // 16.5 and 20.5, hence 18 and 15. Repeat turns copies about the middle, so four of them take (0,
  // 10) to (-10, 0) and leave the diagonal bare. A nested figure is placed from its parent: (5, 0)
  // and (0, 9) make (5, 9).
  const std::tuple<const char*, Vector2Int, Vector2Int> cases[] = {
      {R"({"radius": 10})", {20, 0}, {19, 19}},
      {R"({"size": [30, 4], "rotation": 45})", {8, 8}, {8, -8}},
      {R"({"shape": "Circle", "size": [40, 10]})", {18, 0}, {15, 5}},
      {R"({"shape": "Circle", "stroke": 4})", {0, 18}, {0, 15}},
      {R"({"shape": "Arc", "stroke": 4, "angles": [90, 270]})", {-18, 0}, {18, 0}},
      {R"({"shape": "Line", "stroke": 4, "points": [[0, 0], [9, 0], [9, 9]]})", {9, 10}, {4, 4}},
      {R"({"shape": "Polygon", "points": [[-9, 0], [9, 0], [0, 15]]})", {0, 9}, {8, 9}},
      {R"({"shape": "Star"})", {0, 17}, {0, -13}},
      {R"({"at": [10, 5], "size": [4, 4], "mirror": true})", {-10, 5}, {-10, -5}},
      {R"({"at": [0, 10], "size": [4, 4], "repeat": 4})", {-10, 0}, {7, 7}},
      {R"({"at": [5, 0], "size": [4, 4], "with": [{"at": [0, 9]}]})", {5, 9}, {0, 9}},
      {R"({"without": [{"size": [4, 4]}]})", {5, 0}, {0, 0}},
      {R"({"size": [4, 4]}, {"mode": "Inside"})", {0, 0}, {5, 0}},
  };
  for (const auto& [layers, inside, outside] : cases) {
    EXPECT_EQ(Painted(layers, inside).a, 255) << layers;
    EXPECT_EQ(Painted(layers, outside).a, 0) << layers;
  }
}

TEST_F(PaintingTest, ColorsLieWhereTheyShouldAndNoEdgeDarkens) {
  const char* framed = R"({"size": [9, 9], "outline": 2, "outlineColor": "#FF0000",
                           "shadow": [0, -5], "shadowColor": "#0000FF"})";
  // The outline reaches from 4.5 to 6.5 and the shadow falls 5 lower. The fade runs downwards, so
  // y = 10 is a quarter of the way: 255 * 0.75 = 191. At x = 5 the edge of a square of 10 halves
  // the pixel, giving alpha 128, and at 6 nothing is covered; the colour stays yellow in both, so
  // blending neighbours brings in no black.
  const std::tuple<const char*, Vector2Int, Pixel> cases[] = {
      {framed, {0, 0}, {255, 255, 255, 255}},
      {framed, {0, -6}, {255, 0, 0, 255}},
      {framed, {0, -9}, {0, 0, 255, 255}},
      {R"({"size": [40, 40], "fadeTo": "#000000"})", {0, 10}, {191, 191, 191, 255}},
      {R"({"size": [40, 40], "fadeTo": "#00000000", "radial": true})",
       {5, 0},
       {255, 255, 255, 191}},
      {R"({"size": [10, 10], "color": "#FFFF00"})", {5, 0}, {255, 255, 0, 128}},
      {R"({"size": [10, 10], "color": "#FFFF00"})", {6, 0}, {255, 255, 0, 0}},
  };
  for (const auto& [layers, at, color] : cases) EXPECT_EQ(Painted(layers, at), color) << layers;
}

TEST_F(PaintingTest, AFaultyTextureIsRefusedWhenItIsLoaded) {
  for (const char* layers : {R"({"shape": "Polygon"})", R"({"shape": "Arc"})", R"({"repeat": 0})",
                             R"({"with": [{"size": [0, 1]}]})"}) {
    EXPECT_THROW(Load(layers), JsonError) << layers;
  }
  EXPECT_THROW(Load("", /*density=*/"1000"), JsonError);
}

TEST_F(PaintingTest, TheAtlasKeepsEveryPictureWholeAcrossPages) {
  std::vector<BitmapRegion> regions;
  for (int value = 0; value < 24; ++value) {
    regions.push_back(Atlas::Add(std::make_shared<Bitmap>(Grey(600 - 20 * value, 300, value))));
  }
  EXPECT_NE(regions.front().bitmap, regions.back().bitmap);
  // Read back after all have been added, so a picture that overwrites an earlier one is noticed.
  // Each is filled with its own number, which must still show at the far corners, where a
  // neighbour could bleed in.
  for (int value = 0; value < 24; ++value) {
    const Bitmap& page = *regions[value].bitmap;
    for (const Vector2& corner : {Vector2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
      const Vector2 at = regions[value].Uv(corner) * Vector2(page.width, page.height);
      EXPECT_EQ(PixelAt(page, at), Pixel(value));
    }
  }
}

}  // namespace
}  // namespace Runtime
