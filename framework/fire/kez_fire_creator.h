#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/configuration/kez_app_data_path.h"
#include "framework/fire/kez_fire_spreader.h"
#include "framework/fire/serialization/kez_grid_info_serialization.h"
#include "runtime/flow/script.h"
#include "runtime/world/stream.h"

namespace Runtime {
class MeshRenderer;
class ParticleEmitter;
class PointLight;
class SoundSource;
}  // namespace Runtime

namespace Kezmo::Systems::FireSystem {

/// Makes the meshes on its object and below it burn. A second after its first frame it reads the
/// scene's fire grid, or builds and saves one, and ignites it where its start position setters say.
/// Until there is a grid, nothing can be ignited or cooled. Positions are in the world.
class KezFireCreator : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<KezFireCreator>& type);

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  /// Only flames, smoke and charring pause; the fire goes on spreading and sounding.
  void OnDisable() override;
  void OnDestroy() override;

  /// One frame after the fire has begun to spread.
  Runtime::Observable<> OnGridCreated() const { return onGridCreated; }
  bool IsFireExtinguished() const { return spreader && spreader->IsFireExtinguished; }

  /// Ignites every cell up to `range` cells away on each axis.
  void StartFireAtWorldPosition(Runtime::Vector3 p, int range);
  void CoolWorldPosition(Runtime::Vector3 p, float hitPoint);
  /// Makes every cell cold. Smoke and charring stay.
  void StopFire();
  void ChangeWindForce(Runtime::Vector3 newWind) { wind = newWind; }

  /// The more, the closer and hotter the burning cells are; 0 from 5 units on.
  float GetDamage(Runtime::Vector3 position) const;
  Runtime::Vector3 ConvertWorldToLocalPosition(Runtime::Vector3 pos) const;
  std::shared_ptr<Serialization::IKezGridInfoFileInfo> GetFileInfoByDataPath(
      const std::string& gridInfoFileName) const;

  std::shared_ptr<KezGridInfo> Grid;

 private:
  void SimulateFire();
  void SetBurnMaterial();
  void InitParticleSystems();
  std::shared_ptr<KezGridInfo> ReadGrid() const;
  void OnGridInfoFound(std::shared_ptr<KezGridInfo> found);
  void OnGridInfoNotFound();

  void StartFire();
  void StartFireSpread();
  void VisualizeFire();
  void VisualizeSmoke();
  void AudioUpdate();
  void ShowFlames();
  void ShowSmoke();
  void FitSoundToFlames();

  Data::Model::KezAppDataPath dataPath = Data::Model::KezAppDataPath::Resources;
  Runtime::Vector3 cellCount;
  float fireSpreadPower = 0.4f;
  int spreadInterval = 1000;     ///< Milliseconds from pass to pass.
  float coolerStrength = 0.15f;  ///< Hit points per unit of an extinguisher's strength.
  Runtime::Ref<Runtime::PointLight> fireLight;  ///< What the flames shine like.

  Runtime::Vector3 wind = Runtime::kUp * 0.75f;
  std::unique_ptr<KezFireSpreader> spreader;
  std::vector<Runtime::Ref<Runtime::MeshRenderer>> meshRenderers;  ///< By the grid's mesh index.
  Runtime::Ref<Runtime::ParticleEmitter> fireEffect;
  Runtime::Ref<Runtime::ParticleEmitter> psSmoke;      ///< Smoke inside the grid.
  Runtime::Ref<Runtime::ParticleEmitter> smokeEffect;  ///< Smoke that leaves it.
  Runtime::Ref<Runtime::SoundSource> fireAudioSource;
  Runtime::SerialDisposable fireVisualizerTimerDisposable;
  Runtime::SerialDisposable smokeVisualizerTimerDisposable;
  Runtime::Stream<> onGridCreated;
};

}  // namespace Kezmo::Systems::FireSystem
