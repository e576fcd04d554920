#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/events.h"
#include "tests/support/application_test.h"

namespace Kezmo::Ostrane {

/// A test on a bare stage of its own: a runner that stands still and has no shoot points, a shop
/// and a coin balance. It shares nothing with the shipped content, so tuning that breaks no test.
///
/// A clip here is "@clips/N": it lasts N tenths of a second and puts the child "Pose" at x = N.
class GameTest : public Testing::ApplicationTest {
 protected:
  void SetUp() override;
  void RegisterTypes(Runtime::TypeRegistry& types) override;

  /// Plays the first frame of the stage with `things`, JSON objects that stand at z = 10 unless
  /// they say otherwise. `runner` holds overrides for the components of the runner's root.
  void Stage(std::string_view things = "", std::string_view runner = "");

  static Runtime::Transform& TransformOf(std::string_view name);
  static bool IsActive(std::string_view name);
  /// Of the object's WorldText or Label.
  static std::string TextOf(std::string_view name);
  /// The number of the clip that shows on that object.
  static int PoseOf(std::string_view name);
  static int CountOf(std::string_view name);

  static void Shoot(std::string_view name, int damage = 1);
  /// Puts the runner into that object's trigger for one step, and then back at the start.
  void Touch(std::string_view name);
  void Click(std::string_view name);

  /// The notable events on the bus since the last call, as words.
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

 private:
  void ListenToTheBus();

  std::vector<std::string> events;
};

}  // namespace Kezmo::Ostrane
