#pragma once

#include <map>

#include "runtime/input/input.h"
#include "runtime/ui/control.h"

namespace Runtime {

/// Hands each finger to the control that it came down on, for the rest of the run.
class PointerRouter {
 public:
  PointerRouter();

 private:
  struct Grip {
    Ref<Control> control;  ///< False while the finger holds none.
    Ref<Control> heir;     ///< Takes the finger over once it drags.
    Vector2 start;
  };

  void Press(const Touch& touch);
  void Hold(const Touch& touch);
  void Release(const Touch& touch);
  void Take(Grip& grip, Ref<Control> control, Vector2 position);
  static void Drop(Grip& grip, bool isOver);

  std::map<int, Grip> grips;  ///< By touch.
};

}  // namespace Runtime
