#include "runtime/graphics/pictures/picture_file.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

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

/// libpng reports a fault through this. Its frames carry unwind tables and hold nothing that
/// png_destroy_read_struct does not free, so throwing through them is safe.
[[noreturn]] void RefusePng(png_structp /*png*/, png_const_charp message) {
  throw FormatError(fmt::format("Bad PNG: {}", message));
}

void IgnorePng(png_structp /*png*/, png_const_charp /*warning*/) {}

void ReadPng(png_structp png, png_bytep data, std::size_t length) {
  std::string_view& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
  if (length > rest.size()) png_error(png, "the file ends early");
  std::memcpy(data, rest.data(), length);
  rest.remove_prefix(length);
}

/// The step-by-step reader, since the one-call reader reads every chunk before it can be told which
/// to skip.
struct PngReader {
  ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &RefusePng, &IgnorePng);
  png_infop info = png_create_info_struct(png);
};

Bitmap DecodePng(std::string_view bytes) {
  PngReader reader;
  png_structp png = reader.png;
  png_infop info = reader.info;
  if (!info) throw std::bad_alloc();
  png_set_read_fn(png, &bytes, &ReadPng);
  // Only the chunks that shape the pixels are read. The rest, texts and colour profiles among
  // them, are passed over unread, so none takes memory, whatever length it claims.
  static constexpr png_byte kPixelChunks[] = "gAMA\0sBIT\0sRGB";
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, kPixelChunks, 3);
  png_read_info(png, info);

  Bitmap bitmap = Allocate(png_get_image_width(png, info), png_get_image_height(png, info));
  png_set_expand(png);
  png_set_gray_to_rgb(png);
  png_set_scale_16(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  // A file that states no gamma holds sRGB, or linear light in 16-bit samples, as libpng takes it;
  // what comes out is sRGB. The first call sets only what is assumed of a file that states none.
  png_set_alpha_mode_fixed(
      png, PNG_ALPHA_PNG, png_get_bit_depth(png, info) == 16 ? PNG_GAMMA_LINEAR : PNG_DEFAULT_sRGB);
  png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);

  // The file starts with the top row.
  std::vector<png_bytep> rows(bitmap.height);
  for (int row = 0; row < bitmap.height; ++row) {
    rows[row] = &bitmap.pixels[std::size_t{4} * bitmap.width * (bitmap.height - 1 - row)];
  }
  png_read_image(png, rows.data());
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
  // A file that ends before its frame header gives no size, and no error either.
  if (width == 0) throw FormatError("Bad JPEG: the file ends before the size of the picture");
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
