/*
 * Packs pictures into shared pages with a skyline, the filled height of each column of cells. Add
 * reserves an area with a margin, copies the picture and its repeated rim there, and returns the
 * area as shares of the page. When Reserve finds no room it starts a new page, and the old one
 * lives on through the regions that hold it.
 */
#include "runtime/graphics/pictures/atlas.h"

#include <algorithm>
#include <span>

#include "runtime/base/run.h"

namespace Runtime {
namespace {

/// Room for a screenful of pictures and glyphs. Each page takes its memory twice, here and on the
/// GPU.
constexpr Vector2Int kPageSize{1024, 1280};
// With its margins such a picture takes 97 cells a side, which an empty page of 128 by 160 cells
// can hold.
constexpr int kLongestSide = 768;
constexpr int kCell = 8;
/// A picture's rim is repeated this far around it, so that filtering never reaches a neighbour.
constexpr int kMargin = 2;

std::size_t ByteAt(const Bitmap& bitmap, Vector2Int pixel) {
  return 4 * (static_cast<std::size_t>(pixel.y) * bitmap.width + pixel.x);
}

}  // namespace

BitmapRegion Atlas::Add(std::shared_ptr<const Bitmap> picture) {
  const Vector2Int size(picture->width, picture->height);
  if (std::max(size.x, size.y) > kLongestSide) return {std::move(picture)};

  Atlas& atlas = Run::Get<Atlas>();
  // Reserve may replace the page, so it must run before the page's pixels are addressed.
  const Vector2Int corner = atlas.Reserve(size + 2 * kMargin) + kMargin;
  for (int y = -kMargin; y < size.y + kMargin; ++y) {
    for (int x = -kMargin; x < size.x + kMargin; ++x) {
      const Vector2Int source = glm::clamp(Vector2Int(x, y), Vector2Int(0), size - 1);
      std::copy_n(&picture->pixels[ByteAt(*picture, source)], 4,
                  &atlas.page->pixels[ByteAt(*atlas.page, corner + Vector2Int(x, y))]);
    }
  }
  ++atlas.page->revision;

  const Vector4 area = Vector4(corner, size) / Vector4(kPageSize, kPageSize);
  return {atlas.page, {area.x, area.y, area.z, area.w}};
}

const BitmapRegion& Atlas::White() {
  BitmapRegion& white = Run::Get<Atlas>().white;
  if (!white.bitmap) white = Add(std::make_shared<Bitmap>(Bitmap{1, 1, {255, 255, 255, 255}}));
  return white;
}

Vector2Int Atlas::Reserve(Vector2Int size) {
  // Rounds up to whole cells: 24 pixels take 3 cells, 25 take 4.
  const Vector2Int cells = (size + kCell - 1) / kCell;
  Vector2Int lowest = kPageSize / kCell;
  for (int column = 0; column + cells.x <= std::ssize(skyline); ++column) {
    // The area rests on the highest column beneath it. Among equally low places the leftmost wins.
    const int row = std::ranges::max(std::span(skyline).subspan(column, cells.x));
    if (row < lowest.y) lowest = {column, row};
  }

  // Before the first page the skyline is empty, so `lowest` is still the page's full height and
  // this branch makes that page too.
  if (lowest.y + cells.y > kPageSize.y / kCell) {
    page = std::make_shared<Bitmap>(Bitmap{kPageSize.x, kPageSize.y});
    page->pixels.resize(ByteAt(*page, {0, kPageSize.y}));
    skyline.assign(kPageSize.x / kCell, 0);
    lowest = {0, 0};
  }
  std::fill_n(skyline.begin() + lowest.x, cells.x, lowest.y + cells.y);
  return lowest * kCell;
}

}  // namespace Runtime
