#pragma once

#include "runtime/graphics/text/lettering.h"
#include "runtime/ui/ui_element.h"

namespace Runtime {

/// A text in its object's rectangle. The pointer passes through it.
class Label : public UiElement, public Lettering {
 public:
  static void Describe(TypeBuilder<Label>& type) { DescribeLettering(type); }

  Label() : Lettering(/*size=*/32) {}

  void Draw(Rect rect, std::vector<Patch>& patches) const override { Typeset(rect, patches); }
  bool StopsPointer() const override { return false; }
};

}  // namespace Runtime
