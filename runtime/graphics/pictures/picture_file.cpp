#include "runtime/graphics/pictures/picture_file.h"

#include <cstdint>
#include <memory>

#include <fmt/core.h>
#include <png.h>
#include <turbojpeg.h>

#include "runtime/base/errors.h"

namespace Runtime::PictureFile {
namespace {

Bitmap Allocate(std::int64_t width, std::int64_t height) {
  if (width < 1 || height < 1 || width > kLongestSide || height > kLongestSide) {
    throw FormatError(fmt::format("The picture is {} x {} pixels, but a side must be from 1 to {}",
                                  width, height, kLongestSide));
  }
  return {static_cast<int>(width), static_cast<int>(height),
          std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))};
}

struct Png : png_image {
  Png() : png_image{.version = PNG_IMAGE_VERSION} {}
  ~Png() { png_image_free(this); }

  void Check(int succeeded) const {
    if (!succeeded) throw FormatError(fmt::format("Bad PNG: {}", message));
  }

  /// Negative, since the file starts with the top row.
  int Stride() const { return -4 * static_cast<int>(width); }
};

Bitmap DecodePng(std::string_view bytes) {
  Png png;
  png.Check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()));
  Bitmap bitmap = Allocate(png.width, png.height);
  png.format = PNG_FORMAT_RGBA;
  png.Check(png_image_finish_read(&png, nullptr, bitmap.pixels.data(), png.Stride(), nullptr));
  return bitmap;
}

Bitmap DecodeJpeg(std::string_view bytes) {
  const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
  const auto check = [&](int status) {
    if (status != 0) throw FormatError(fmt::format("Bad JPEG: {}", tjGetErrorStr2(decoder.get())));
  };
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());

  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colorSpace = 0;
  check(tjDecompressHeader3(decoder.get(), data, bytes.size(), &width, &height, &subsampling,
                            &colorSpace));
  Bitmap bitmap = Allocate(width, height);
  check(tjDecompress2(decoder.get(), data, bytes.size(), bitmap.pixels.data(), width, 0, height,
                      TJPF_RGBA, TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS));
  return bitmap;
}

}  // namespace

Bitmap Decode(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return DecodePng(bytes);
  if (bytes.starts_with("\xFF\xD8")) return DecodeJpeg(bytes);
  throw FormatError("The picture is neither a PNG nor a JPEG");
}

std::string EncodePng(const Bitmap& bitmap) {
  if (bitmap.width < 1 || bitmap.height < 1 ||
      bitmap.pixels.size() != std::size_t{4} * bitmap.width * bitmap.height) {
    throw ArgumentError("bitmap", "Four bytes are needed for each pixel, and at least one pixel");
  }
  Png png;
  png.width = bitmap.width;
  png.height = bitmap.height;
  png.format = PNG_FORMAT_RGBA;

  png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(length, '\0');
  png.Check(png_image_write_to_memory(&png, bytes.data(), &length, /*convert_to_8_bit=*/0,
                                      bitmap.pixels.data(), png.Stride(), nullptr));
  bytes.resize(length);
  return bytes;
}

}  // namespace Runtime::PictureFile
