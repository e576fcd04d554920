/*
 * Describes a quest's presentation and reward for reflection, and teaches the codec to handle a
 * reward held by shared pointer. A null pointer is kept as JSON null, and otherwise the work goes
 * to the codec of the reward itself.
 */
#include "framework/meta/quests/kez_quest_info.h"

namespace Kezmo::Quest::Model {

void KezQuestInfo::Describe(Runtime::TypeBuilder<KezQuestInfo>& type) {
  type.Field("icon", &KezQuestInfo::icon).JsonIgnored();
  type.Field("description", &KezQuestInfo::description);
  type.Field("isHide", &KezQuestInfo::isHide);
}

void KezQuestReward::Describe(Runtime::TypeBuilder<KezQuestReward>& type) {
  type.Field("IsCollected", &KezQuestReward::IsCollected);
  type.Field("Currency", &KezQuestReward::Currency);
}

}  // namespace Kezmo::Quest::Model

namespace Runtime {

using Kezmo::Quest::Model::SharedReward;

void Codec<SharedReward>::Read(const JsonValue& json, SharedReward& reward, Reading& reading) {
  if (json.IsNull()) return reward.reset();
  // Fills the present object where it may, so that others holding the pointer see the loaded
  // values.
  if (!reward || reading.ReplacesRecords()) reward = std::make_shared<Reward>();
  Codec<Reward>::Read(json, *reward, reading);
}

void Codec<SharedReward>::Write(JsonWriter& json, const SharedReward& reward, Writing& writing) {
  if (reward) return Codec<Reward>::Write(json, *reward, writing);
  json.Null();
}

void Codec<SharedReward>::Copy(const SharedReward& from, SharedReward& to, const Copying& copying) {
  // Makes an object of its own, so that later changes to the copy do not reach the source.
  to = from ? std::make_shared<Reward>() : nullptr;
  if (to) Codec<Reward>::Copy(*from, *to, copying);
}

}  // namespace Runtime
