#pragma once

#include <memory>
#include <string>

#include "runtime/flow/reactive_property.h"
#include "runtime/graphics/pictures/sprite.h"
#include "runtime/reflect/type_builder.h"

namespace Kezmo::Quest::Model {

/// How a quest is presented to the player.
class KezQuestInfo {
 public:
  static void Describe(Runtime::TypeBuilder<KezQuestInfo>& type);

  Runtime::Ref<Runtime::Sprite> Icon() const { return icon; }
  const std::string& Description() const { return description; }
  bool IsHide() const { return isHide; }

  bool operator==(const KezQuestInfo&) const = default;

 private:
  friend class KezQuest;

  Runtime::Ref<Runtime::Sprite> icon;
  std::string description;
  bool isHide = false;
};

/// What a quest pays. A change in here reaches the file with the quest's next save.
struct KezQuestReward {
  static void Describe(Runtime::TypeBuilder<KezQuestReward>& type);

  Runtime::ReactiveProperty<bool> IsCollected;
  Runtime::ReactiveProperty<int> Currency;
};

/// A quest tells rewards apart by identity: another object is a change, whatever it holds.
using SharedReward = std::shared_ptr<KezQuestReward>;

}  // namespace Kezmo::Quest::Model

template <>
struct Runtime::Codec<Kezmo::Quest::Model::SharedReward> {
  using Reward = Kezmo::Quest::Model::KezQuestReward;

  static void Read(const JsonValue& json, std::shared_ptr<Reward>& reward, Reading& reading);
  static void Write(JsonWriter& json, const std::shared_ptr<Reward>& reward, Writing& writing);
  static void Copy(const std::shared_ptr<Reward>& from, std::shared_ptr<Reward>& to,
                   const Copying& copying);
};
