#pragma once

#include <functional>
#include <type_traits>

#include "runtime/base/color.h"
#include "runtime/base/math.h"
#include "runtime/flow/tween.h"
#include "runtime/world/transform.h"

namespace Runtime {

/// Starts tweens of one target's values. Each goes from the value at its first step to `to`.
template <class T>
class ValueTweens {
 public:
  ValueTweens(Owner owner, Ref<T> target) : owner(owner), target(*target) {}

  /// Any number, vector or colour that `get` reads from the target and `set` writes.
  template <class V, class Getter, class Setter>
  Tween Value(Getter get, Setter set, V to, float seconds) const {
    return Start(seconds, [target = target, get, set, to] {
      return [target, set, to, from = V(std::invoke(get, *target))](float progress) {
        std::invoke(set, *target, progress == 1 ? to : from + (to - from) * progress);
      };
    });
  }

  template <class V, class Holder>
  Tween Value(V Holder::*member, std::type_identity_t<V> to, float seconds) const {
    return Value(
        member, [member](T& object, V value) { object.*member = value; }, to, seconds);
  }

  /// For a target with Alpha and SetAlpha.
  Tween Fade(float to, float seconds) const { return Value(&T::Alpha, &T::SetAlpha, to, seconds); }

  /// For a target with GetColor and SetColor.
  Tween Tint(Color to, float seconds) const {
    return Value(&T::GetColor, &T::SetColor, to, seconds);
  }

 protected:
  Tween Start(float seconds, std::function<Tween::Step()> begin) const {
    return {owner, target, seconds, std::move(begin)};
  }

  Owner owner;
  Ref<T> target;
};

/// The tweens of a transform. Names without "Local" are in world space, but scales are local.
class TransformTweens : public ValueTweens<Transform> {
 public:
  using ValueTweens::ValueTweens;

  Tween Move(Vector3 to, float seconds) const;
  /// Changes that one coordinate, and leaves the others to whoever else moves it.
  Tween MoveY(float to, float seconds) const;
  Tween MoveZ(float to, float seconds) const;
  Tween LocalMove(Vector3 to, float seconds) const;
  /// A LocalMove in `jumps` arcs, each `power` high.
  Tween LocalJump(Vector3 to, float power, int jumps, float seconds) const;

  /// To the rotation of those Euler angles, the shortest way.
  Tween Rotate(Vector3 to, float seconds) const;
  /// Runs each local Euler angle to its new value as a plain number, however far round that is.
  Tween LocalSpin(Vector3 to, float seconds) const;

  Tween Scale(Vector3 to, float seconds) const;
  Tween Scale(float to, float seconds) const { return Scale(Vector3(to), seconds); }
  /// Swings the scale by up to `punch` and back to rest, `vibrato` times a second. `elasticity`,
  /// from 0 to 1, is how far it swings to the other side.
  Tween PunchScale(Vector3 punch, float seconds, int vibrato, float elasticity) const;

 private:
  Tween MoveAxis(int axis, float to, float seconds) const;
};

namespace Tweens {

/// What starts tweens of `target`: a Ref, a pointer or a reference. A false one throws.
template <class Target>
auto Animate(Owner owner, Target&& target) {
  const Ref reference(target);
  using T = std::remove_reference_t<decltype(*reference)>;
  if constexpr (std::is_same_v<T, Transform>) {
    return TransformTweens(owner, reference);
  } else {
    return ValueTweens<T>(owner, reference);
  }
}

}  // namespace Tweens
}  // namespace Runtime
