/*
 * Turns a mesh part into vertices, normals, uvs and triangles, and separately predicts how many
 * vertices that takes. BuildShape and CountShape switch over the same shapes. Round shapes trace a
 * flat profile and hand it to Revolve, while boxes, quads and extrusions lay their own sheets, and
 * all of them fill the geometry through AddGrid. Builder and counter get their piece counts from
 * the same small helpers, so a change to how a shape is divided has to reach both. Triangles
 * without area are dropped but their vertices stay, which keeps the prediction exact.
 */
#include "runtime/graphics/meshes/shapes.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "runtime/graphics/meshes/outline.h"

namespace Runtime {
namespace {

struct Vertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};

// Keeps the three arrays equally long, so that one index serves position, normal and uv.
void AddVertex(Geometry& geometry, const Vertex& vertex) {
  geometry.vertices.push_back(vertex.position);
  geometry.normals.push_back(vertex.normal);
  geometry.uvs.push_back(vertex.uv);
}

/// Faces the triangle the way its normals point, and leaves out one without area.
void AddTriangle(Geometry& geometry, int a, int b, int c) {
  const auto& at = geometry.vertices;
  // The cross product is twice the triangle's area long, so the limit below drops areas under
  // about 5e-8. Such triangles are normal here: where a profile touches the axis, a whole row of
  // vertices falls on one point.
  const Vector3 facing = glm::cross(at[b] - at[a], at[c] - at[a]);
  if (SquaredLength(facing) < 1e-14f) return;
  const Vector3 normal = geometry.normals[a] + geometry.normals[b] + geometry.normals[c];
  // Swapping two corners reverses the winding, so callers may pass corners in either order as long
  // as the normals are right.
  if (glm::dot(facing, normal) < 0) std::swap(b, c);
  geometry.triangles.insert(geometry.triangles.end(), {a, b, c});
}

/// A sheet of `columns` by `rows` vertices.
void AddGrid(Geometry& geometry, int columns, int rows, const auto& vertexAt) {
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Taken from the geometry and not from row and column, so a sheet can be added behind
      // others. With 3 columns in an empty geometry, the vertex at row 1, column 1 has index 4 and
      // closes the cell with triangles 4, 3, 0 and 4, 0, 1.
      const int index = static_cast<int>(geometry.vertices.size());
      AddVertex(geometry, vertexAt(column, row));
      if (row == 0 || column == 0) continue;
      AddTriangle(geometry, index, index - 1, index - columns - 1);
      AddTriangle(geometry, index, index - columns - 1, index - columns);
    }
  }
}

/// How many pieces a circle of that radius gets.
int SegmentsFor(const MeshPart& part, float radius, Detail detail) {
  // A radius of 0.5 gives 4 * (2 + 4) = 24 pieces, and from about 0.67 on it stays at 32. Coarser
  // detail halves that but doesn't go below 6, unless the fine count is itself smaller: 24 becomes
  // 12, 8 becomes 6, and 4 stays 4.
  const int fine =
      part.segments > 0 ? part.segments : 4 * std::min(2 + static_cast<int>(radius * 9), 8);
  return detail == Detail::Fine ? fine : std::max(fine / 2, std::min(fine, 6));
}

/// How many pieces Revolve turns a profile through.
int ArcPieces(int segments, float arc) {
  // Rounded up, so that a piece is never wider than on the full circle: 24 segments over 100
  // degrees are 6.67 and become 7.
  return std::max(1, static_cast<int>(std::ceil(segments * arc / 360)));
}

/// The vertices that Revolve makes of a profile of so many points.
std::int64_t CountRevolved(std::int64_t points, int segments, float arc) {
  // One column more than there are pieces, because even a full turn repeats its first column at
  // the end, where u is 1 and not 0. The points are 64 bits wide, and so is the product.
  return (ArcPieces(segments, arc) + 1) * points;
}

/// Turns a profile of (radius, height) points about y, starting at +x and going towards +z.
Geometry Revolve(const Outline& profile, int segments, float arc, Vector3 stretch = Vector3(1)) {
  // The profile needs two points or more, since v divides by the rows less one. It also has to run
  // with its normals pointing away from the solid, because they decide which way the triangles
  // face.
  const int pieces = ArcPieces(segments, arc);
  const int rows = static_cast<int>(profile.size());
  Geometry geometry;
  AddGrid(geometry, pieces + 1, rows, [&](int column, int row) {
    const Vector2 uv(static_cast<float>(column) / pieces, static_cast<float>(row) / (rows - 1));
    const float angle = glm::radians(arc * uv.x);
    const auto turned = [&](Vector2 flat) {
      return Vector3(flat.x * std::cos(angle), flat.y, flat.x * std::sin(angle));
    };
    // Positions are multiplied by the stretch but normals divided by it: on a flattened shape the
    // normals have to lean towards the short axis to stay at right angles to the surface.
    return Vertex{turned(profile[row].position) * stretch,
                  Normalized(turned(profile[row].normal) / stretch), uv};
  });
  return geometry;
}

/// What makes a shape that is round about y as deep as its size says.
Vector3 DepthStretch(const MeshPart& part) { return {1, 1, part.size.z / part.size.x}; }

/// The face of a box that looks along `normal`, with its half of each rounded edge.
void AddBoxFace(Geometry& geometry, Vector3 half, float rounding, int steps, Vector3 normal) {
  // Any axis that isn't parallel to the normal would do; for the top and the bottom kUp is
  // parallel, and the cross product would vanish.
  const Vector3 up = normal.y == 0 ? kUp : kForward;
  const Vector3 right = glm::cross(normal, up);
  // Each of the two opposite edges takes steps + 1 vertices, and the flat middle lies between
  // them. With 2 steps, `lean` runs over -1, -0.41, 0, 0, 0.41, 1.
  const int count = 2 * (steps + 1);
  const auto side = [&](int index) { return index <= steps ? -1.0f : 1.0f; };
  const auto lean = [&](int index) {
    const int fromFlat = index <= steps ? index - steps : index - steps - 1;
    // The angle reaches 45 degrees at the rim, where the neighbouring face arrives at the same
    // direction, so the two halves meet without a gap or a crease. The max avoids 0 / 0 for a box
    // without rounding.
    return std::tan(glm::radians(45.0f) * fromFlat / std::max(steps, 1));
  };
  AddGrid(geometry, count, count, [&](int column, int row) {
    const Vector3 direction = glm::normalize(normal + right * lean(column) + up * lean(row));
    // A corner of the box shrunk by the rounding; going from there along the direction by the
    // rounding gives the curved surface.
    const Vector3 core = (normal + right * side(column) + up * side(row)) * (half - rounding);
    const Vector3 position = core + direction * rounding;
    const Vector2 across(glm::dot(position / half, right), glm::dot(position / half, up));
    return Vertex{position, direction, across / 2.0f + 0.5f};
  });
}

// Limited to the smallest half side, or the inner box would turn inside out: a box of 2 by 1 by 1
// can't round by more than 0.5.
float BoxRounding(const MeshPart& part) {
  const Vector3 half = part.size / 2.0f;
  return std::min({part.rounding, half.x, half.y, half.z});
}

/// How many pieces each rounded edge of the box has.
int BoxSteps(const MeshPart& part, Detail detail) {
  const float rounding = BoxRounding(part);
  // A face covers 45 degrees of an edge, an eighth of the circle: 24 segments give 3 steps. Coarse
  // detail may have only 6 segments, and the lower limit then keeps one step.
  return rounding > 0 ? std::max(SegmentsFor(part, rounding, detail) / 8, 1) : 0;
}

std::int64_t CountBox(const MeshPart& part, Detail detail) {
  const std::int64_t across = 2 * (BoxSteps(part, detail) + 1);
  // Faces share no vertices: a sharp box has 6 * 2 * 2 = 24, and one with a single step 6 * 4 * 4
  // = 96.
  return 6 * across * across;
}

Geometry Box(const MeshPart& part, Detail detail) {
  const Vector3 half = part.size / 2.0f;
  const float rounding = BoxRounding(part);
  const int steps = BoxSteps(part, detail);
  Geometry geometry;
  for (const Vector3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    AddBoxFace(geometry, half, rounding, steps, normal);
  }
  return geometry;
}

int SphereSegments(const MeshPart& part, Detail detail) {
  const Vector3 half = part.size / 2.0f;
  // The longest half side decides, so that a stretched sphere is fine enough where it is largest.
  return SegmentsFor(part, std::max({half.x, half.y, half.z}), detail);
}

/// How many pieces the sphere's half circle from pole to pole has.
int SpherePieces(int segments) { return (segments + 3) / 4 * 2; }

std::int64_t CountSphere(const MeshPart& part, Detail detail) {
  const int segments = SphereSegments(part, detail);
  return CountRevolved(SpherePieces(segments) + 1, segments, part.arc);
}

Geometry Sphere(const MeshPart& part, Detail detail) {
  const int segments = SphereSegments(part, detail);
  // Traces a unit half circle from the bottom pole to the top one, and lets the stretch bring it
  // to size on all three axes.
  return Revolve(TraceArc({}, 1, -90, 90, SpherePieces(segments)), segments, part.arc,
                 part.size / 2.0f);
}

int CapsuleSegments(const MeshPart& part, Detail detail) {
  const float radius = part.size.x / 2;
  // With a taper above 1 the top ball is the larger one.
  return SegmentsFor(part, std::max(radius, radius * part.taper), detail);
}

/// Each of the two ends of the capsule's profile is an arc of this many pieces.
int CapsulePieces(int segments) { return (segments + 3) / 4; }

std::int64_t CountCapsule(const MeshPart& part, Detail detail) {
  const int segments = CapsuleSegments(part, detail);
  return CountRevolved(2 * (CapsulePieces(segments) + 1), segments, part.arc);
}

Geometry Capsule(const MeshPart& part, Detail detail) {
  const float radius = part.size.x / 2;
  const float topRadius = radius * part.taper;
  const float bottom = radius - part.size.y / 2;
  // If the height leaves no room for both balls, their centres coincide instead of changing
  // places.
  const float top = std::max(part.size.y / 2 - topRadius, bottom);
  const int segments = CapsuleSegments(part, detail);
  const int pieces = CapsulePieces(segments);
  // The wall touches both balls where it leans by this much.
  const float lean = glm::degrees(
      std::asin(std::clamp((radius - topRadius) / std::max(top - bottom, 1e-6f), -1.0f, 1.0f)));

  // Both arcs break off at the same angle, so the wall between them starts and ends with the same
  // normal. Radii of 0.5 and 0.25 with centres 1.25 apart give asin(0.2), about 11.5 degrees;
  // equal radii give 0. The clamp keeps asin from returning NaN when one ball lies inside the
  // other.
  Outline profile = TraceArc({0, bottom}, radius, -90, lean, pieces);
  const Outline cap = TraceArc({0, top}, topRadius, lean, 90, pieces);
  profile.insert(profile.end(), cap.begin(), cap.end());
  return Revolve(profile, segments, part.arc, DepthStretch(part));
}

int LatheSegments(const MeshPart& part, std::span<const Vector2> corners, Detail detail) {
  // The widest corner sets the detail. There has to be at least one corner, as the maximum of an
  // empty range is undefined.
  const float radius = std::ranges::max(corners, {}, &Vector2::x).x;
  return SegmentsFor(part, std::max(radius, 0.0f), detail);
}

/// Counts the corners in the order given: turned round, they give as many points.
std::int64_t CountLathe(const MeshPart& part, std::span<const Vector2> corners, Detail detail) {
  const int segments = LatheSegments(part, corners, detail);
  return CountRevolved(CountOutline(corners, Ends::Open, part.rounding, segments), segments,
                       part.arc);
}

Geometry Lathe(const MeshPart& part, std::vector<Vector2> corners, Vector3 stretch, Detail detail) {
  // The profile has to climb for its normals to point away from the axis. Only the first and the
  // last height are compared, and equal heights keep the order given.
  if (corners.front().y > corners.back().y) std::ranges::reverse(corners);
  const int segments = LatheSegments(part, corners, detail);
  return Revolve(TraceOutline(corners, Ends::Open, part.rounding, segments), segments, part.arc,
                 stretch);
}

std::vector<Vector2> CylinderCorners(const MeshPart& part, float taper) {
  const Vector2 half = part.size / 2.0f;
  std::vector<Vector2> corners{{0, -half.y}, {half.x, -half.y}, {half.x * taper, half.y}};
  // With a taper of 0 the third corner is already the tip on the axis, and a fourth would repeat
  // it.
  if (taper > 0) corners.emplace_back(0, half.y);
  return corners;
}

Geometry Cylinder(const MeshPart& part, float taper, Detail detail) {
  return Lathe(part, CylinderCorners(part, taper), DepthStretch(part), detail);
}

/// The pieces of the tube's circle, for so many around the ring.
int TorusPieces(int around) { return std::clamp(around / 2, 4, 12); }

std::int64_t CountTorus(const MeshPart& part, Detail detail) {
  const int around = SegmentsFor(part, part.size.x / 2, detail);
  return CountRevolved(TorusPieces(around) + 1, around, part.arc);
}

Geometry Torus(const MeshPart& part, Detail detail) {
  const float tube = part.thickness / 2;
  const float radius = part.size.x / 2;
  const int around = SegmentsFor(part, radius, detail);
  const int across = TorusPieces(around);
  // The size is measured to the outside of the ring: for a size of 1 and a thickness of 0.2, the
  // tube's centre runs at 0.4 and its surface reaches 0.5.
  return Revolve(TraceArc({radius - tube, 0}, tube, 0, 360, across), around, part.arc,
                 DepthStretch(part));
}

Geometry Quad(const MeshPart& part) {
  Geometry geometry;
  AddGrid(geometry, 2, 2, [&](int column, int row) {
    const Vector2 uv(column, row);
    return Vertex{Vector3(uv - 0.5f, 0) * part.size, -kForward, uv};
  });
  return geometry;
}

bool RunsClockwise(const std::vector<Vector2>& corners) {
  float area = 0;
  // Starting from the last corner includes the closing edge. The sum is twice the signed area,
  // positive for an anticlockwise outline.
  Vector2 before = corners.back();
  for (const Vector2& corner : corners) {
    area += before.x * corner.y - before.y * corner.x;
    before = corner;
  }
  return area < 0;
}

// At half the depth the front and back bevels meet; beyond that they would cross.
float ExtrusionBevel(const MeshPart& part) { return std::min(part.bevel, part.size.z / 2); }

/// How many pieces each bevelled edge has.
int BevelPieces(Detail detail) { return detail == Detail::Fine ? 2 : 1; }

/// Counts the corners in the order given: turned round, they give as many points.
std::int64_t CountExtrusion(const MeshPart& part, Detail detail) {
  const std::int64_t around =
      CountOutline(part.points, Ends::Joined, part.rounding, SegmentsFor(part, 0.5f, detail));
  const std::int64_t wall = ExtrusionBevel(part) > 0 ? 2 * (BevelPieces(detail) + 1) : 2;
  // The wall repeats its first column to close the ring, and both caps have vertices of their own.
  // A square with sharp corners has 8 points around, so without a bevel it takes 9 * 2 + 2 * 8 =
  // 34.
  return (around + 1) * wall + 2 * around;
}

Geometry Extrusion(const MeshPart& part, Detail detail) {
  std::vector<Vector2> corners = part.points;
  // Outlines run anticlockwise; the other way round, the wall's normals would point inwards.
  if (RunsClockwise(corners)) std::ranges::reverse(corners);
  const Outline outline =
      TraceOutline(corners, Ends::Joined, part.rounding, SegmentsFor(part, 0.5f, detail));

  // The wall from front to back, as (distance outside the outline, z).
  const float half = part.size.z / 2;
  const float bevel = ExtrusionBevel(part);
  Outline wall = {{{0, -half}, {1, 0}}, {{0, half}, {1, 0}}};
  if (bevel > 0) {
    const int pieces = BevelPieces(detail);
    // The bevel starts on the front, pulled in by its own width, and reaches the full outline at a
    // depth of `bevel`. The back mirrors it, and the grid spans the straight wall between the two
    // arcs.
    wall = TraceArc({-bevel, bevel - half}, bevel, -90, 0, pieces);
    const Outline back = TraceArc({-bevel, half - bevel}, bevel, 0, 90, pieces);
    wall.insert(wall.end(), back.begin(), back.end());
  }
  const auto vertexAt = [](const OutlinePoint& point, Vector2 offset, Vector2 normal) {
    // The texture is laid on flat from the front, so wall and caps agree on uvs; a shape one unit
    // wide around the origin spans 0 to 1.
    const Vector2 flat = point.position + point.outward * offset.x;
    return Vertex{{flat, offset.y}, {point.normal * normal.x, normal.y}, flat + 0.5f};
  };

  Geometry geometry;
  AddGrid(geometry, outline.size() + 1, wall.size(), [&](int column, int row) {
    return vertexAt(outline[column % outline.size()], wall[row].position, wall[row].normal);
  });
  const std::vector<int> fill = FillOutline(outline);
  for (const float side : {-1.0f, 1.0f}) {
    // The fill's indices count from the outline's first point, so each cap adds its own start.
    // Both caps use the same triangles, and AddTriangle turns those of one side round.
    const int first = static_cast<int>(geometry.vertices.size());
    for (const OutlinePoint& point : outline) {
      AddVertex(geometry, vertexAt(point, {-bevel, side * half}, {0, side}));
    }
    for (std::size_t at = 0; at < fill.size(); at += 3) {
      AddTriangle(geometry, first + fill[at], first + fill[at + 1], first + fill[at + 2]);
    }
  }
  return geometry;
}

}  // namespace

// A shape of None gives empty geometry. A lathe takes its points at their true size, without the
// stretch that other round shapes get from the part's size.
Geometry BuildShape(const MeshPart& part, Detail detail) {
  switch (part.shape) {
    case Shape::None:
      break;
    case Shape::Box:
      return Box(part, detail);
    case Shape::Sphere:
      return Sphere(part, detail);
    case Shape::Capsule:
      return Capsule(part, detail);
    case Shape::Cylinder:
      return Cylinder(part, part.taper, detail);
    case Shape::Cone:
      return Cylinder(part, 0, detail);
    case Shape::Torus:
      return Torus(part, detail);
    case Shape::Quad:
      return Quad(part);
    case Shape::Lathe:
      return Lathe(part, part.points, Vector3(1), detail);
    case Shape::Extrusion:
      return Extrusion(part, detail);
  }
  return {};
}

// Has to follow BuildShape case by case, including the taper of 0 for a cone. The quad's 4 is its
// grid of 2 by 2.
std::int64_t CountShape(const MeshPart& part, Detail detail) {
  switch (part.shape) {
    case Shape::None:
      break;
    case Shape::Box:
      return CountBox(part, detail);
    case Shape::Sphere:
      return CountSphere(part, detail);
    case Shape::Capsule:
      return CountCapsule(part, detail);
    case Shape::Cylinder:
      return CountLathe(part, CylinderCorners(part, part.taper), detail);
    case Shape::Cone:
      return CountLathe(part, CylinderCorners(part, 0), detail);
    case Shape::Torus:
      return CountTorus(part, detail);
    case Shape::Quad:
      return 4;
    case Shape::Lathe:
      return CountLathe(part, part.points, detail);
    case Shape::Extrusion:
      return CountExtrusion(part, detail);
  }
  return 0;
}

}  // namespace Runtime
