#pragma once

#include <string>
#include <string_view>

#include "framework/fire/kez_fire_creator.h"
#include "framework/fire/types.h"
#include "runtime/audio/types.h"
#include "runtime/graphics/types.h"
#include "runtime/physics/types.h"
#include "tests/framework/fire/grids.h"
#include "tests/support/application_test.h"
#include "tests/support/vector_matchers.h"

namespace Kezmo::Systems::FireSystem {

/// The scene "Yard": a "House" at x = 10 with a fire creator, and a "Wall" of 4 x 2 x 1 around it.
class FireTest : public Testing::ApplicationTest {
 protected:
  void RegisterTypes(Runtime::TypeRegistry& types) override {
    Runtime::RegisterGraphicsTypes(types);
    Runtime::RegisterPhysicsTypes(types);
    Runtime::RegisterAudioTypes(types);
    RegisterFireTypes(types);
  }

  void SetUp() override {
    WriteContent("resources/FireSystem/Materials/Burn",
                 R"({"type": "Material", "floats": {"_BurnAmount": 0}})");
    WriteContent("resources/FireSystem/Prefabs/FireAudio", R"({"name": "Crackle", "components":
        {"SoundSource": {"sound": {"layers": [{}]}, "looping": true}}})");
    WriteContent("resources/FireSystem/Prefabs/FireEffect", R"({"name": "Flames",
        "components": {"ParticleEmitter": {"mode": "OnDemand", "lifetime": 0.2}}, "children": [
          {"name": "Haze", "components": {"ParticleEmitter": {"mode": "OnDemand"}}}]})");
    WriteContent("resources/FireSystem/Prefabs/SmokeEffect",
                 R"({"name": "Plume", "components": {"ParticleEmitter": {"mode": "OnDemand"}}})");
    WriteContent("Wall", R"({"components": {"MeshRenderer": {
        "mesh": {"shape": "Box", "size": [4, 2, 1]}, "material": {"color": "#FF0000"}}}})");
    WriteContent("Spark", R"({"position": [-2.25, 0, 0],
        "components": {"KezNearestColliderFireStartPositionSetter": {}}})");
    WriteContent("House", R"({"position": [10, 0, 0], "children": [{"template": "@Wall"}],
        "components": {"KezFireCreator": {"dataPath": "PersistentDataPath"}}})");
  }

  /// Runs the first frame. `changes` are further keys of the house.
  void Open(std::string_view changes = R"("children": [{"template": "@Spark"}])") {
    settings.scenes.clear();
    AddScene("Yard", fmt::format(R"([{{"template": "@House", {}}}])", changes));
    Launch("Yard");
    Step();
    creator = On<KezFireCreator>("House");
  }

  /// Like RunFor, on a machine on which the workers take no time.
  void Burn(float seconds) {
    for (float time = 0; time < seconds; time += kFrame) {
      Step();
      Runtime::Worker::WaitForAll();
    }
  }

  /// Opens a house that nothing ignites or spreads over, and gives it a row of unit cells.
  KezGridInfo& OpenWithRow(int length, std::string_view moreComponents = {}) {
    Open(fmt::format(R"("components": {{"KezFireCreator": {{"spreadInterval": 1000000}} {}}})",
                     moreComponents));
    Burn(1.1f);
    creator->Grid = Testing::ColdGrid({length, 1, 1});
    return *creator->Grid;
  }

  const std::filesystem::path gridFile = dataFolder / "Data/GridInfos/Yard.json";
  Runtime::Ref<KezFireCreator> creator;
};

}  // namespace Kezmo::Systems::FireSystem
