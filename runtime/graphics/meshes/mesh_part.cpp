/*
 * Turns a recipe, a tree of parts that may refer to other meshes, into one geometry, and answers
 * questions about it without building. Build gathers a part's shape, mesh and smaller parts into
 * one piece, paints it, then places, repeats and mirrors it. CountVertices follows the same tree
 * with the same arithmetic, so the two must change together. Both would recurse without end
 * through a mesh that contains itself, which is why Mesh::OnValidate calls Uses before it counts.
 */
#include "runtime/graphics/meshes/mesh_part.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <glm/ext/matrix_transform.hpp>

#include "runtime/base/errors.h"
#include "runtime/graphics/meshes/mesh.h"
#include "runtime/graphics/meshes/shapes.h"
#include "runtime/reflect/type_builder.h"

namespace Runtime {
namespace {

constexpr int kMostRepeats = 1000;
constexpr int kMostSegments = 128;

void Require(bool holds, const char* complaint) {
  if (!holds) throw FormatError(complaint);
}

// Fills in normals, uvs and colours that the piece lacks, so that the whole has one of each per
// vertex.
void Append(Geometry& whole, const Geometry& piece, const Matrix& matrix = {}) {
  const int offset = static_cast<int>(whole.vertices.size());
  // The inverse transpose keeps normals square to the surface under an uneven scale: scaled by (2,
  // 1, 1), a normal along (1, 1, 0) turns to (0.5, 1, 0). It needs a matrix without a zero scale,
  // which Validate sees to.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (std::size_t index = 0; index < piece.vertices.size(); ++index) {
    whole.vertices.emplace_back(matrix * Vector4(piece.vertices[index], 1));
    whole.normals.push_back(piece.normals.empty() ? kUp
                                                  : Normalized(forNormals * piece.normals[index]));
    whole.uvs.push_back(piece.uvs.empty() ? Vector2() : piece.uvs[index]);
    whole.colors.push_back(piece.colors.empty() ? Colors::kWhite : piece.colors[index]);
  }

  const bool isMirrored = glm::determinant(matrix) < 0;
  for (std::size_t first = 0; first < piece.triangles.size(); first += 3) {
    // A mirroring matrix reverses the winding, so corners 0, 1, 2 are taken as 0, 2, 1 to stay
    // clockwise from outside.
    for (const int corner : {0, isMirrored ? 2 : 1, isMirrored ? 1 : 2}) {
      whole.triangles.push_back(offset + piece.triangles[first + corner]);
    }
  }
}

void Paint(Geometry& piece, Color bottom, Color top) {
  piece.MeasureBounds();
  // A flat piece has no height to divide by; its share is then 0 and it gets the bottom colour.
  const float height = std::max(piece.bounds.Size().y, 1e-6f);
  for (std::size_t index = 0; index < piece.vertices.size(); ++index) {
    const float share = (piece.vertices[index].y - piece.bounds.min.y) / height;
    // Multiplied, so the colours of smaller parts show through those of the parts around them.
    piece.colors[index] = piece.colors[index] * (bottom + (top - bottom) * share);
  }
}

/// Whether `other` is a piece of `part`, looking into each mesh once however often it is used:
/// `seen` holds those already looked into.
bool Reaches(const MeshPart& part, const Mesh& other, std::unordered_set<const Mesh*>& seen) {
  const Mesh* used = part.mesh.Get();
  if (used == &other) return true;
  // The insert fails for a mesh already looked into, which also ends the search when meshes refer
  // to each other in a ring.
  if (used && seen.insert(used).second && Reaches(*used, other, seen)) return true;
  return std::ranges::any_of(part.parts,
                             [&](const MeshPart& piece) { return Reaches(piece, other, seen); });
}

/// The count of every mesh met so far, each against the bound of the whole count.
struct Tally {
  // The bound of the whole count, not of one part's share, so that a mesh's stored count holds
  // wherever else it is used.
  std::int64_t most = 0;
  std::unordered_map<const Mesh*, std::int64_t> meshes;
};

/// The vertices of the part and all its copies, or `most + 1` as soon as one copy is sure to pass
/// its share of `most`.
std::int64_t Count(const MeshPart& part, std::int64_t most, Tally& tally) {
  const std::int64_t copies = part.repeat * (part.mirror == MeshPart::Mirror::None ? 1 : 2);
  // Only a part made in code can have no copies, and then it gives nothing.
  if (copies < 1) return 0;
  // With `most` at 1,000,000, a part repeated 1000 times and mirrored has 2000 copies, so each may
  // have 500 vertices.
  const std::int64_t share = most / copies;
  std::int64_t count = CountShape(part, Detail::Fine);
  // A mesh used many times over, however deep, is counted only the first time.
  if (const Mesh* used = part.mesh.Get(); used && count <= share) {
    auto known = tally.meshes.find(used);
    if (known == tally.meshes.end()) {
      // Counting the mesh can add others to the map and invalidate `known`, so it is set again
      // from the emplace.
      known = tally.meshes.emplace(used, Count(*used, tally.most, tally)).first;
    }
    count += known->second;
  }
  for (const MeshPart& piece : part.parts) {
    if (count > share) break;
    count += Count(piece, share, tally);
  }
  // Within the share, the product can't exceed `most`, nor overflow.
  return count > share ? most + 1 : count * copies;
}

}  // namespace

void MeshPart::Describe(TypeBuilder<MeshPart>& type) {
  type.Field("shape", &MeshPart::shape);
  type.Field("size", &MeshPart::size);
  type.Field("rounding", &MeshPart::rounding);
  type.Field("taper", &MeshPart::taper);
  type.Field("thickness", &MeshPart::thickness);
  type.Field("arc", &MeshPart::arc);
  type.Field("bevel", &MeshPart::bevel);
  type.Field("points", &MeshPart::points);
  type.Field("segments", &MeshPart::segments);
  type.Field("mesh", &MeshPart::mesh);
  type.Field("parts", &MeshPart::parts);
  type.Field("position", &MeshPart::position);
  type.Field("rotation", &MeshPart::rotation);
  type.Field("scale", &MeshPart::scale);
  type.Field("color", &MeshPart::color);
  type.Field("topColor", &MeshPart::topColor);
  type.Field("repeat", &MeshPart::repeat);
  type.Field("step", &MeshPart::step);
  type.Field("turn", &MeshPart::turn);
  type.Field("mirror", &MeshPart::mirror);
}

void MeshPart::Validate() const {
  Require(size.x > 0 && size.y > 0 && (size.z > 0 || shape == Shape::Quad), "size must be above 0");
  // Negative scales pass, since Append corrects the winding.
  Require(scale.x * scale.y * scale.z != 0, "scale must not be 0");
  Require(rounding >= 0 && bevel >= 0 && taper >= 0, "rounding, bevel and taper can't be negative");
  Require(thickness > 0, "thickness must be above 0");
  Require(arc > 0 && arc <= 360, "arc must be above 0 and at most 360");
  Require(segments == 0 || (segments >= 3 && segments <= kMostSegments),
          "segments must be from 3 to 128");
  Require(repeat >= 1 && repeat <= kMostRepeats, "repeat must be from 1 to 1000");
  Require(shape != Shape::Lathe || points.size() >= 2, "a Lathe needs two points or more");
  Require(shape != Shape::Extrusion || points.size() >= 3,
          "an Extrusion needs three points or more");
  // An Extrusion's outline is closed, so its last point is a neighbour of its first.
  Require(std::ranges::adjacent_find(points) == points.end() &&
              (shape != Shape::Extrusion || points.front() != points.back()),
          "neighbouring points must differ");
  // Goes down the smaller parts, but not into `mesh`.
  for (const MeshPart& part : parts) part.Validate();
}

bool MeshPart::Uses(const Mesh& other) const {
  std::unordered_set<const Mesh*> seen;
  return Reaches(*this, other, seen);
}

std::int64_t MeshPart::CountVertices(std::int64_t most) const {
  Tally tally{.most = most};
  return Count(*this, most, tally);
}

Geometry MeshPart::Build(Detail detail) const {
  Geometry piece;
  // Even a lone shape goes through Append, since Paint needs a colour for every vertex.
  Append(piece, BuildShape(*this, detail));
  if (mesh) Append(piece, *mesh->GetGeometry(detail));
  for (const MeshPart& part : parts) Append(piece, part.Build(detail));
  // Painted before it is placed, so the gradient follows the piece's own y and is the same in each
  // copy.
  Paint(piece, color, topColor.value_or(color));

  Geometry whole;
  // Applied from right to left: scale, then rotation, then position.
  Matrix place = glm::scale(glm::translate(Matrix(), position) * glm::mat4_cast(rotation), scale);
  for (int copy = 0; copy < repeat; ++copy) {
    Append(whole, piece, place);
    // Multiplied from the left, so each copy turns about the parent's origin, not its own middle.
    // At position (2, 0, 0), four copies with a quarter turn about y and no step stand in a ring
    // of radius 2.
    place = glm::translate(Matrix(), step) * glm::mat4_cast(turn) * place;
  }
  if (mirror != Mirror::None) {
    Vector3 flip(1);
    // Relies on X, Y and Z following one another in the enum: Mirror::Y gives index 1.
    flip[static_cast<int>(mirror) - static_cast<int>(Mirror::X)] = -1;
    // Appends a copy, because Append would never reach the end of a list that it is itself
    // growing.
    Append(whole, Geometry(whole), glm::scale(Matrix(), flip));
  }
  whole.MeasureBounds();
  return whole;
}

}  // namespace Runtime
