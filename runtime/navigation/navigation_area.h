#pragma once

#include "runtime/world/component.h"

namespace Runtime {

/// Says what kind of ground the meshes on and below its object are. Without one they are area 0.
class NavigationArea final : public Component {
 public:
  static constexpr int kCount = 16;

  static void Describe(TypeBuilder<NavigationArea>& type);

  bool isWalkable = true;

  int Area() const { return area; }
  /// Throws ArgumentOutOfRangeError outside 0 to 15.
  void SetArea(int newArea);

 private:
  int area = 0;
};

}  // namespace Runtime
