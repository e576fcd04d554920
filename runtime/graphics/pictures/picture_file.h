#pragma once

#include <string>
#include <string_view>

#include "runtime/graphics/frame/bitmap.h"

/// Between bitmaps and the bytes of picture files.
namespace Runtime::PictureFile {

/// In pixels. A small file can claim any size, so more is refused before memory is taken for it.
inline constexpr int kLongestSide = 4096;

/// Reads a PNG or a JPEG. Throws FormatError for anything else, damaged or too large. Texts and
/// colour profiles are passed over unread, so what a file claims beside its size takes no memory.
Bitmap Decode(std::string_view bytes);

/// Throws ArgumentError for a bitmap that is empty or whose pixels don't match its size.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace Runtime::PictureFile
