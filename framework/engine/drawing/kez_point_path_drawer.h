#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "runtime/flow/script.h"
#include "runtime/graphics/renderers/line_renderer.h"
#include "runtime/navigation/navigation.h"
#include "runtime/world/stream.h"

namespace Kezmo {

/// Shows a moving object the way to a point over the navigation mesh, and destroys itself once the
/// object is there.
class KezPointPathDrawer : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezPointPathDrawer>& type);

  /// For this run.
  static const std::string& DefaultResourcePath();
  static void SetDefaultResourcePath(std::string path);

  /// From a template in the resources. Throws ArgumentError when that path holds no drawer.
  static Runtime::Ref<KezPointPathDrawer> Create(
      Runtime::Ref<Runtime::Transform> from, Runtime::Vector3 to,
      std::string_view resourcePath = DefaultResourcePath());

  virtual void Initialize(Runtime::Ref<Runtime::Transform> from, Runtime::Vector3 to);
  void OnFrame() override;

  Runtime::Observable<> OnReachTarget() const { return onReachTarget; }

 protected:
  virtual Runtime::Ref<Runtime::Transform> From() const { return followed; }
  virtual void SetFrom(Runtime::Ref<Runtime::Transform> from) { followed = from; }
  virtual Runtime::Vector3 FromPosition() const { return From()->Position() + fromOffset; }
  virtual Runtime::Vector3 To() const { return destination; }
  virtual void SetTo(Runtime::Vector3 to) { destination = to; }
  virtual Runtime::Vector3 ToPosition() const { return To() + toOffset; }

  virtual Runtime::NavigationPath CalcPath();
  virtual void ApplyPath(const Runtime::NavigationPath& path);
  virtual void CreatePath();
  virtual void CreateToTargetLine();
  virtual void UpdatePath();

 private:
  static constexpr int updatePathInterval = 15;  ///< Frames.

  bool IsOnPathLine(int index) const;
  /// The next corner, or `toSampled` when there is none.
  Runtime::Vector3 TargetPoint() const;
  void PassCorner();

  Runtime::Vector3 fromOffset;
  Runtime::Vector3 toOffset;
  Runtime::Ref<Runtime::LineRenderer> targetLine;  ///< From the object to the next corner.
  Runtime::Ref<Runtime::LineRenderer> pathLine;    ///< The corners that are left, farthest first.

  Runtime::Ref<Runtime::Transform> followed;
  Runtime::Vector3 destination;
  int targetIndex = std::numeric_limits<int>::max();  ///< Of the next corner in the path line.
  Runtime::Vector3 toSampled;                         ///< The target on the navigation mesh.
  Runtime::Stream<> onReachTarget;
};

}  // namespace Kezmo
