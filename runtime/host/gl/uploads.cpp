/*
 * Copies geometries and bitmaps to the GPU when they are first drawn or bound, and issues the draw
 * calls. Copies are found by weak pointers to the originals, and FreeUnused drops those whose
 * original has gone. A geometry's vertex array records its layout once, so later draws merely bind
 * it. Instances and patch vertices change from draw to draw and are streamed through two shared
 * buffers. The caller must have its program in use and its state set.
 */
#include "runtime/host/gl/uploads.h"

#include <cstddef>
#include <vector>

namespace Runtime {
namespace {

// Twelve floats without gaps, in the order that Upload passes to LayOut: the normal starts at byte
// 12, the uv at 24 and the colour at 32.
struct MeshVertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
  Color color;
};

// Ten floats without gaps, as laid out in the constructor. The edge is repeated in each corner.
struct PatchVertex {
  Vector3 position;
  float edge;
  Vector2 uv;
  Color color;
};

/// Lays out attributes of so many floats each, one after the other in the bound buffer.
void LayOut(GLuint firstLocation, std::initializer_list<int> sizes, std::size_t stride,
            GLuint divisor = 0) {
  GLuint location = firstLocation;
  std::size_t offset = 0;
  for (const int size : sizes) {
    glEnableVertexAttribArray(location);
    // NOLINTBEGIN(performance-no-int-to-ptr): GL takes the offset as a pointer.
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
    // NOLINTEND(performance-no-int-to-ptr)
    glVertexAttribDivisor(location++, divisor);
    offset += size * sizeof(float);
  }
}

// Replaces the buffer's whole contents and leaves it bound, as LayOut needs. The binding of
// GL_ELEMENT_ARRAY_BUFFER belongs to the current vertex array, so the right one must be bound
// first.
template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& values, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, values.size() * sizeof(T), values.data(), usage);
}

}  // namespace

Uploads::Uploads() : white(std::make_shared<Bitmap>(Bitmap{1, 1, {255, 255, 255, 255}})) {
  glBindVertexArray(patchLayout);
  glBindBuffer(GL_ARRAY_BUFFER, patchVertices);
  LayOut(0, {3, 1, 2, 4}, sizeof(PatchVertex));
}

void Uploads::Draw(const MeshDraw& draw) {
  const auto [entry, isNew] = geometries.try_emplace(draw.geometry);
  glBindVertexArray(entry->second.layout);
  // Happens once, so a geometry must not change after its first draw: unlike a bitmap, it has no
  // revision that is checked here.
  if (isNew) Upload(*draw.geometry, entry->second);

  Fill(GL_ARRAY_BUFFER, instances, draw.instances, GL_STREAM_DRAW);
  // Mirroring reverses the winding, so the front face is swapped to keep culling the same side.
  glFrontFace(draw.isMirrored ? GL_CCW : GL_CW);
  glDrawElementsInstanced(GL_TRIANGLES, draw.geometry->triangles.size(), GL_UNSIGNED_INT, nullptr,
                          draw.instances.size());
}

void Uploads::Draw(const PatchDraw& draw) {
  std::vector<PatchVertex> vertices;
  vertices.reserve(draw.patches.size() * 6);
  for (const Patch& patch : draw.patches) {
    const float edge = patch.kind == Patch::Kind::Glyph ? patch.edge : -1;
    // Two triangles that share the diagonal from corner 0 to corner 2, so ten patches make 60
    // vertices.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      vertices.push_back({patch.corners[corner], edge, patch.uvs[corner], patch.color});
    }
  }

  Bind(draw.bitmap, Sampling::ForPatches);
  glBindVertexArray(patchLayout);
  Fill(GL_ARRAY_BUFFER, patchVertices, vertices, GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, vertices.size());
}

void Uploads::Bind(const std::shared_ptr<const Bitmap>& bitmap, Sampling sampling) {
  const auto& source = bitmap && !bitmap->pixels.empty() ? bitmap : white;
  UploadedBitmap& uploaded = bitmaps[source];
  glBindTexture(GL_TEXTURE_2D, uploaded.texture);
  // A new entry has no revision, which differs from any number, so the first upload takes this
  // path too.
  if (uploaded.revision != source->revision) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source->width, source->height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, source->pixels.data());
    uploaded.revision = source->revision;
    uploaded.hasMipmaps = false;
  }

  const bool isForMeshes = sampling == Sampling::ForMeshes;
  // Patches don't use mipmaps, so they are made only when a mesh needs them, once per revision.
  if (isForMeshes && !uploaded.hasMipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    uploaded.hasMipmaps = true;
  }
  // These settings belong to the texture, and one bitmap may serve meshes and patches in turn.
  const GLint wrap = isForMeshes ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  isForMeshes ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

// Erasing an entry deletes its GL objects, so the context must be current. Ordering by owner still
// works for expired keys.
void Uploads::FreeUnused() {
  const auto isGone = [](const auto& entry) { return entry.first.expired(); };
  std::erase_if(geometries, isGone);
  std::erase_if(bitmaps, isGone);
}

void Uploads::Upload(const Geometry& geometry, const UploadedGeometry& uploaded) {
  std::vector<MeshVertex> vertices(geometry.vertices.size());
  for (std::size_t index = 0; index < vertices.size(); ++index) {
    vertices[index].position = geometry.vertices[index];
    // Normals, uvs and colours may be absent, but if present there must be one for each vertex.
    vertices[index].normal = geometry.normals.empty() ? kUp : geometry.normals[index];
    if (!geometry.uvs.empty()) vertices[index].uv = geometry.uvs[index];
    if (!geometry.colors.empty()) vertices[index].color = geometry.colors[index];
  }

  Fill(GL_ELEMENT_ARRAY_BUFFER, uploaded.triangles, geometry.triangles, GL_STATIC_DRAW);
  Fill(GL_ARRAY_BUFFER, uploaded.vertices, vertices, GL_STATIC_DRAW);
  LayOut(0, {3, 3, 2, 4}, sizeof(MeshVertex));
  // Attributes refer to the buffer bound at the time. Locations 4 to 7 take the matrix's columns
  // and 8 the colour, advancing once per instance.
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  LayOut(4, {4, 4, 4, 4, 4}, sizeof(MeshInstance), /*divisor=*/1);
}

}  // namespace Runtime
