#pragma once

#include <optional>

#include "runtime/ui/control.h"

namespace Runtime {

/// A row of panels, its children, that is dragged sideways and comes to rest with one of them in
/// the middle. It sets their local positions. A drag may start on a panel's button.
class Carousel : public Control {
 public:
  static void Describe(TypeBuilder<Carousel>& type);

  /// Adds a copy of `original` after the last panel.
  Ref<SceneObject> AddPanel(Ref<SceneObject> original);
  int PanelCount() const;
  /// Throws IndexOutOfRangeError.
  SceneObject& Panel(int index) const;

  /// The panel that is nearest to the middle; 0 when there is none.
  int CenteredIndex() const { return Nearest(scroll); }
  /// Glides to that panel, or to the nearest that there is.
  void GoTo(int index) { goal = Nearest(static_cast<float>(index)); }

  void OnValidate() override;
  void OnFrame() override;

  float spacing = 300;  ///< From one panel's middle to the next.

 private:
  bool TakesOverDrags() const override { return true; }
  void OnPress(Vector2 position) override;
  void OnHold(Vector2 position, bool isOver) override;
  void OnRelease(bool isOver) override;

  int Nearest(float place) const;
  /// How far right of its pivot that point of the screen is.
  float PanelsAcross(Vector2 position) const;
  void PlacePanels() const;

  // In panels.
  float scroll = 0;              ///< What is in the middle.
  float speed = 0;               ///< Of the drag, per second.
  std::optional<float> grabbed;  ///< What is under the finger.
  int goal = 0;
};

}  // namespace Runtime
