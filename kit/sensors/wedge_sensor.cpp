/*
 * Looks at a set rate for objects inside a wedge-shaped field of view and reports those it sees. A
 * sphere query gathers the colliders nearby, IsInSight narrows them down, and what is left goes to
 * the subscribers and into the list that Filter and the debug drawing read. The wedge mesh only
 * pictures the settings and takes no part in detection. ApplySettings has to run before the first
 * frame, since OnFrame needs its interval.
 */
#include "kit/sensors/wedge_sensor.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "runtime/base/errors.h"
#include "runtime/graphics/debug_shapes.h"
#include "runtime/graphics/renderers/mesh_renderer.h"
#include "runtime/physics/physics.h"
#include "runtime/world/application.h"
#include "runtime/world/assets.h"

namespace Kezmo::Hypercasual::Sensors {

using namespace Runtime;

namespace {

/// 0 when one of them is too short to have a direction.
float DegreesBetween(Vector3 one, Vector3 other) {
  constexpr float kLeastSquaredLength = 1e-15f;
  // A target straight above or below has no bearing on the ground, and the 0 counts it as dead
  // ahead.
  if (std::min(SquaredLength(one), SquaredLength(other)) < kLeastSquaredLength) return 0;
  // atan2 stays accurate near 0 and 180 degrees, where an arc cosine loses digits, and it needs no
  // unit vectors.
  return glm::degrees(std::atan2(glm::length(glm::cross(one, other)), glm::dot(one, other)));
}

}  // namespace

void WedgeSensor::Describe(TypeBuilder<WedgeSensor>& type) {
  type.Field("scanLayers", &WedgeSensor::scanLayers);
  type.Field("occlusionLayers", &WedgeSensor::occlusionLayers);
  type.Field("scanFrequency", &WedgeSensor::scanFrequency);
  type.Field("distance", &WedgeSensor::distance);
  type.Field("angle", &WedgeSensor::angle);
  type.Field("height", &WedgeSensor::height);
}

WedgeSensor::WedgeSensor() {
  colliders.reserve(kMostColliders);
  objects.reserve(kMostColliders);
}

void WedgeSensor::Scan() {
  Physics::CollidersInSphere(GetTransform().Position(), distance, scanLayers, colliders,
                             kMostColliders);
  objects.clear();
  // By index, since a handler may scan again.
  for (std::size_t index = 0; index < colliders.size(); ++index) {
    SceneObject& object = colliders[index]->GetObject();
    if (!IsInSight(object)) continue;
    // Stored before the signal, so that a handler already finds the object in Objects.
    objects.emplace_back(object);
    detections.Emit(object);
  }
}

bool WedgeSensor::IsInSight(const SceneObject& target) const {
  const Vector3 from = GetTransform().Position();
  const Vector3 to = target.GetTransform().Position();
  // Leaves out the difference in height. With a forward axis of (0, 0, 1), a target 5 away along x
  // and 5 along z bears 45 degrees, which is outside the default 30.
  const Vector3 bearing(to.x - from.x, 0, to.z - from.z);
  const Vector3 lift = kUp * (height / 2);
  // Measured to the object's position: a collider may reach into the scan's sphere while its
  // object lies too far away. The line is cast last, and only for targets that passed the other
  // two tests.
  return glm::distance(from, to) <= distance &&
         DegreesBetween(bearing, GetTransform().Forward()) <= angle &&
         !Physics::CastLine(from + lift, to + lift, occlusionLayers);
}

int WedgeSensor::Filter(std::span<Sighting> buffer, std::string_view layerName) const {
  const int* layer = Application::Current().Settings().layers.Find(layerName);
  if (!layer) return 0;

  int count = 0;
  for (const Sighting& object : objects) {
    if (count < std::ssize(buffer) && object && object->Layer() == *layer) buffer[count++] = object;
  }
  return count;
}

Ref<Mesh> WedgeSensor::CreateWedgeMesh() const {
  constexpr int kSegments = 10;
  const auto rimAt = [this](float degrees) {
    return AboutAxis(kUp, degrees) * kForward * distance;
  };
  const Vector3 tip;
  const Vector3 up = kUp * height;

  Geometry wedge;
  const auto add = [&wedge](std::initializer_list<Vector3> corners) {
    wedge.vertices.insert(wedge.vertices.end(), corners);
  };
  const auto addWall = [&](Vector3 from, Vector3 to) {
    add({from, to, to + up, to + up, from + up, from});
  };

  addWall(tip, rimAt(-angle));
  const Vector3 right = rimAt(angle);
  // The corners run the other way round than in addWall, since this side faces away from the
  // opposite one.
  add({tip, tip + up, right + up, right + up, right, tip});
  // The default angle of 30 gives steps of 6 degrees, the first from -30 to -24 and the last from
  // 24 to 30.
  const float step = 2 * angle / kSegments;
  for (int segment = 0; segment < kSegments; ++segment) {
    const float begin = -angle + static_cast<float>(segment) * step;
    const Vector3 from = rimAt(begin);
    const Vector3 to = rimAt(begin + step);
    addWall(from, to);
    add({tip + up, from + up, to + up, tip, to, from});
  }
  wedge.triangles.resize(wedge.vertices.size());
  // No corner is shared between triangles, so the indices just count up: two sides of 6 and ten
  // segments of 12 make 132 vertices, or 44 triangles.
  std::iota(wedge.triangles.begin(), wedge.triangles.end(), 0);

  const auto made = Assets::Create<Mesh>();
  made->SetGeometry(std::move(wedge));
  return made;
}

void WedgeSensor::OnValidate() {
  if (scanFrequency <= 0) throw ArgumentOutOfRangeError("scanFrequency", "It has to be above 0");
  // One that is still being loaded, or is only a template, makes its mesh when it is created.
  if (mesh) ApplySettings();
}

void WedgeSensor::OnCreate() { ApplySettings(); }

void WedgeSensor::OnFrame() {
  sinceScan += Time::Delta();
  if (!Time::HasReached(sinceScan, scanInterval)) return;
  // What is left over keeps the rate true; scans that a slow frame had no room for are not owed.
  sinceScan = std::fmod(sinceScan - scanInterval, scanInterval);
  Scan();
}

void WedgeSensor::OnDestroy() {
  if (mesh) mesh->Destroy();
}

void WedgeSensor::OnDrawDebug() {
  constexpr float kMarkerRadius = 0.2f;
  const Transform& transform = GetTransform();
  DebugShapes::WireSphere(transform.Position(), distance, Colors::kWhite);
  for (const Ref<Collider>& collider : colliders) {
    if (!collider) continue;
    const bool isSeen = std::ranges::count(objects, Sighting(collider->GetObject())) > 0;
    DebugShapes::Sphere(collider->GetTransform().Position(), kMarkerRadius,
                        isSeen ? Colors::kGreen : Colors::kWhite);
  }

  // See-through, or it would hide the markers of just what it sees.
  const Color red = Colors::kRed.WithAlpha(0.4f);
  if (mesh) DebugShapes::Solid(*mesh->GetGeometry(), transform.WorldMatrix(), red);
}

void WedgeSensor::ApplySettings() {
  scanInterval = 1.0 / scanFrequency;
  // The sensor owns its mesh, so the old one is destroyed here, and a renderer has to be handed
  // the new one or it would keep the old.
  if (mesh) mesh->Destroy();
  mesh = CreateWedgeMesh();
  if (const auto renderer = Find<MeshRenderer>()) renderer->SetMesh(mesh);
}

}  // namespace Kezmo::Hypercasual::Sensors
