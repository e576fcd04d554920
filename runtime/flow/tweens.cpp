/*
 * Builds the tweens that change a Transform. The plain ones give Value a getter, a setter and a
 * goal. The jump, the rotation and the punch give Start a function that reads the starting value
 * when the tween first steps, and returns the step that works from it.
 */
#include "runtime/flow/tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Runtime {

Tween TransformTweens::Move(Vector3 to, float seconds) const {
  return Value(&Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween TransformTweens::MoveY(float to, float seconds) const { return MoveAxis(1, to, seconds); }
Tween TransformTweens::MoveZ(float to, float seconds) const { return MoveAxis(2, to, seconds); }

Tween TransformTweens::MoveAxis(int axis, float to, float seconds) const {
  const auto get = [axis](const Transform& transform) { return transform.Position()[axis]; };
  // Reads the position afresh at each step and replaces one axis, so tweens of other axes can run
  // alongside.
  const auto set = [axis](Transform& transform, float value) {
    Vector3 position = transform.Position();
    position[axis] = value;
    transform.SetPosition(position);
  };
  return Value(get, set, to, seconds);
}

Tween TransformTweens::LocalMove(Vector3 to, float seconds) const {
  return Value(&Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween TransformTweens::LocalJump(Vector3 to, float power, int jumps, float seconds) const {
  // Copies the member by name; `=` alone would capture `this`, which the tween may outlive.
  return Start(seconds, [=, target = target] {
    return [=, from = target->LocalPosition()](float progress) {
      // With 2 jumps, progress 0.25 gives arc 0.5 and the full height, 4 * power * 0.25. At
      // progress 1 the arc is 0, so it lands on the goal.
      const float arc = glm::fract(progress * static_cast<float>(std::max(jumps, 1)));
      target->SetLocalPosition(glm::mix(from, to, progress) + kUp * (4 * power * arc * (1 - arc)));
    };
  });
}

Tween TransformTweens::Rotate(Vector3 to, float seconds) const {
  return Start(seconds, [to = FromEuler(to), target = target] {
    return [=, from = target->Rotation()](float progress) {
      // Slerp takes the shorter way round, so a turn of 270 degrees goes 90 the other way.
      target->SetRotation(glm::slerp(from, to, progress));
    };
  });
}

Tween TransformTweens::LocalSpin(Vector3 to, float seconds) const {
  return Value(&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, to, seconds);
}

Tween TransformTweens::Scale(Vector3 to, float seconds) const {
  return Value(&Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween TransformTweens::PunchScale(Vector3 punch, float seconds, int vibrato,
                                  float elasticity) const {
  const float swings = std::max(2.0f, std::floor(static_cast<float>(vibrato) * seconds));
  return Start(seconds, [=, target = target] {
    return [=, rest = target->LocalScale()](float progress) {
      // The first swing peaks at the full punch; from there the swings die down to nothing.
      const float strength = std::min(1.0f, (1 - progress) / (1 - 0.5f / swings));
      // With 5 swings the first peak is at progress 0.1, where strength is 0.9 / 0.9 = 1; at
      // progress 1 it is 0, which restores the resting scale.
      const float swing = strength * std::sin(progress * swings * std::numbers::pi_v<float>);
      target->SetLocalScale(rest + punch * (swing < 0 ? swing * elasticity : swing));
    };
  });
}

}  // namespace Runtime
