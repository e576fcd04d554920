/*
 * Runs a fire from ignition to flames, smoke, charring, sound and damage. SimulateFire gathers the
 * meshes and prepares materials and emitters; the grid then comes from a saved file or from an
 * asynchronous build, and both ways end in StartFire. From there the spreader changes the shared
 * grid on its own thread, while timers on this side read it and turn it into effects. Cell
 * positions are relative to this object's position, which is added or taken off wherever they meet
 * the world.
 */
#include "framework/fire/kez_fire_creator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string_view>

#include "framework/core/bus/kez_message_bus.h"
#include "framework/fire/extinguish/kez_fire_extinguish_hit_event.h"
#include "framework/fire/initialization/kez_fire_start_position_setter.h"
#include "framework/fire/kez_mesh_grid_extractor.h"
#include "framework/fire/serialization/kez_grid_info_json_file_info.h"
#include "framework/fire/serialization/kez_grid_info_json_reader.h"
#include "framework/fire/serialization/kez_grid_info_json_writer.h"
#include "runtime/audio/sound_source.h"
#include "runtime/base/errors.h"
#include "runtime/base/files.h"
#include "runtime/graphics/lights/point_light.h"
#include "runtime/graphics/particles/particle_emitter.h"
#include "runtime/physics/mesh_collider.h"
#include "runtime/world/assets.h"
#include "runtime/world/scenes.h"
#include "runtime/world/world.h"

namespace Kezmo::Systems::FireSystem {

using namespace Runtime;
using namespace Serialization::Json;
using Data::Model::KezAppDataPath;

namespace {

// In milliseconds, like spreadInterval.
constexpr float kStartDelay = 1000;
constexpr float fireEmitInterval = 250;
constexpr float smokeEmitInterval = 1000;
constexpr float kAudioInterval = 1000;

constexpr float minDamageDistance = 5;
constexpr int kCoolingRange = 7;
constexpr float kFlamesOfAnInferno = 500;

constexpr float Seconds(float milliseconds) { return milliseconds / 1000; }

/// False when there is no such template.
template <class T>
Ref<T> SpawnResource(std::string_view path, Ref<Transform> parent = nullptr) {
  const Ref<T> original = Resources::Load<T>(path);
  return original ? World::Spawn(original, {.parent = parent}) : nullptr;
}

// SetBurnMaterial relies on this when it dereferences the material without a check.
bool CanBurn(const Ref<MeshRenderer>& renderer) {
  const Ref<Mesh> mesh = renderer->GetMesh();
  return renderer->GetMaterial() && mesh && !mesh->Vertices().empty() && !mesh->Triangles().empty();
}

// SetBurnMaterial leaves a material that isn't opaque as it is. A _Mode decides first, with
// anything below 0.1 taken as opaque; only without one does the blending of the surface count.
bool IsOpaque(const Material& material) {
  if (material.HasFloat("_Mode")) return material.GetFloat("_Mode") < 0.1f;
  return !material.GetSurface().IsBlended();
}

/// None for one that the material lacks, which the burn material's then stands for.
std::optional<TiledTexture> TextureOf(const Material& material, std::string_view name) {
  if (!material.HasTexture(name)) return std::nullopt;
  return material.GetTexture(name);
}

}  // namespace

void KezFireCreator::Describe(TypeBuilder<KezFireCreator>& type) {
  type.Field("dataPath", &KezFireCreator::dataPath);
  type.Field("cellCount", &KezFireCreator::cellCount);
  type.Field("fireSpreadPower", &KezFireCreator::fireSpreadPower);
  type.Field("spreadInterval", &KezFireCreator::spreadInterval);
  type.Field("coolerStrength", &KezFireCreator::coolerStrength);
  type.Field("fireLight", &KezFireCreator::fireLight);
}

void KezFireCreator::OnCreate() {
  fireAudioSource = SpawnResource<SoundSource>("FireSystem/Prefabs/FireAudio");
}

void KezFireCreator::OnEnable() {
  // Before StartFireSpread there is nothing to show, and StartFire begins both loops itself. This
  // restarts them for an object that was disabled meanwhile.
  if (!spreader) return;
  VisualizeFire();
  VisualizeSmoke();
}

void KezFireCreator::OnFirstFrame() {
  using Extinguish::Events::KezFireExtinguishHitEvent;
  Reactive::KezMessageBus::OnEvent<KezFireExtinguishHitEvent>().Subscribe(
      this, [this](KezFireExtinguishHitEvent& hit) {
        // With the default coolerStrength of 0.15, a hit of strength 1 passes on 0.15 hit points.
        CoolWorldPosition(hit.Position, hit.Strength * coolerStrength);
      });

  After(Seconds(kStartDelay), [this] {
    SimulateFire();
    // SimulateFire creates the emitter, so its lights can be set only now. It stays null when
    // there is nothing to burn or its template is missing.
    if (!fireEffect) return;
    fireEffect->lights = {.enabled = true,
                          .light = fireLight,
                          .lightLimit = 150,
                          .ratio = 1,
                          .intensityMultiplier = 0.5f};
  });
}

void KezFireCreator::OnDisable() {
  // Each round schedules the next, so dropping the pending timer ends the loop until OnEnable
  // starts it anew.
  fireVisualizerTimerDisposable.Clear();
  smokeVisualizerTimerDisposable.Clear();
}

void KezFireCreator::OnDestroy() {
  // This waits for the spreader's thread, so no pass is under way while the rest is torn down.
  spreader.reset();
  if (fireEffect) fireEffect->GetObject().Destroy();
  if (fireAudioSource) fireAudioSource->Stop();
  onGridCreated.Complete();
}

void KezFireCreator::StartFireAtWorldPosition(Vector3 p, int range) {
  if (!Grid) return;
  Grid->FireLocalPosition(ConvertWorldToLocalPosition(p), range);
  Grid->IsFireStarted = true;
}

void KezFireCreator::CoolWorldPosition(Vector3 p, float hitPoint) {
  if (Grid) Grid->CoolWorldPosition(ConvertWorldToLocalPosition(p), hitPoint, kCoolingRange);
}

void KezFireCreator::StopFire() {
  if (!Grid) return;
  for (auto& hitPoint : Grid->HitPoint) hitPoint = KezGridInfo::HitPointTreshold;
}

float KezFireCreator::GetDamage(Vector3 position) const {
  if (!Grid) return 0;
  const Vector3 origin = GetTransform().Position();
  float sum = 0;
  for (const int index : Grid->FlammableIndexes) {
    const float hitPoint = Grid->HitPoint[index];
    if (hitPoint >= 0) continue;
    const float distance = glm::distance(position, Grid->GetCachedPositionAt(index) + origin);
    if (distance >= minDamageDistance) continue;
    // Weighs a cell's hit points by its closeness: -30 at 2 units gives 3 * -30 / 5 = -18, and -10
    // at 4 units gives -2. Their sum of -20 is returned as 20.
    sum += (minDamageDistance - distance) * hitPoint / minDamageDistance;
  }
  return std::abs(sum);
}

Vector3 KezFireCreator::ConvertWorldToLocalPosition(Vector3 pos) const {
  return pos - GetTransform().Position();
}

std::shared_ptr<Serialization::IKezGridInfoFileInfo> KezFireCreator::GetFileInfoByDataPath(
    const std::string& gridInfoFileName) const {
  switch (dataPath) {
    case KezAppDataPath::Resources:
      return std::make_shared<KezResourcesGridInfoJsonFileInfo>(gridInfoFileName);
    case KezAppDataPath::PersistentDataPath:
      return std::make_shared<KezPersistentGridInfoJsonFileInfo>(gridInfoFileName);
    default:
      return std::make_shared<KezDefaultGridInfoJsonFileInfo>(gridInfoFileName);
  }
}

void KezFireCreator::SimulateFire() {
  meshRenderers = GetObject().FindAllInChildren<MeshRenderer>();
  // This must come before the extraction, since a mesh index in the grid is a place in this list,
  // and ShowFlames looks renderers up by it.
  std::erase_if(meshRenderers, std::not_fn(CanBurn));
  if (meshRenderers.empty()) {
    return Log::Error(
        "Fire creator can't find meshRenderers for grid extraction. MeshRenderer component can be "
        "disabled but gameobjects must be active to include mesh for grid extraction.");
  }
  for (const auto& renderer : meshRenderers) {
    // Without a collider, neither the ray of an extinguisher nor the setter that looks for the
    // nearest collider would find the mesh.
    if (!renderer->GetObject().Find<Collider>()) renderer->GetObject().Add<MeshCollider>();
  }
  SetBurnMaterial();
  InitParticleSystems();

  if (auto saved = ReadGrid()) {
    OnGridInfoFound(std::move(saved));
  } else {
    OnGridInfoNotFound();
  }
}

void KezFireCreator::SetBurnMaterial() {
  const auto burn = Resources::Load<Material>("FireSystem/Materials/Burn");
  if (!burn) return Log::Error("There is no burn material, so nothing will char");

  for (const auto& renderer : meshRenderers) {
    const Material& old = *renderer->GetMaterial();
    if (!IsOpaque(old)) continue;
    // Replacing a material that the renderer has for itself destroys it.
    const std::optional<TiledTexture> picture = TextureOf(old, "_MainTex");
    const std::optional<TiledTexture> bumps = TextureOf(old, "_BumpMap");
    const Color color = old.GetColor();
    renderer->SetMaterial(burn);
    // A material of the renderer's own keeps these textures, and later its _BurnAmount, from
    // reaching other meshes that burn.
    Material& copy = *renderer->OwnMaterial();
    if (picture) copy.SetTexture("_MainTex", *picture);
    if (bumps) copy.SetTexture("_BumpMap", *bumps);
    copy.SetColor(color);
  }
}

void KezFireCreator::InitParticleSystems() {
  if (fireEffect) return;
  fireEffect = SpawnResource<ParticleEmitter>("FireSystem/Prefabs/FireEffect", GetTransform());
  if (!fireEffect) return Log::Error("Could not found fire effect prefab ");

  for (const Transform* child : fireEffect->GetTransform().Children()) {
    psSmoke = child->GetObject().Find<ParticleEmitter>();
    if (!psSmoke) break;
  }

  smokeEffect = SpawnResource<ParticleEmitter>("FireSystem/Prefabs/SmokeEffect");
  if (!smokeEffect) Log::Error("Could not found smoke effect prefab ");
}

std::shared_ptr<KezGridInfo> KezFireCreator::ReadGrid() const {
  const KezGridInfoJsonReader reader(GetFileInfoByDataPath(Scenes::Active().name));
  const std::string path = reader.FileInfo()->GetFullPath();
  const bool isResource = dataPath == KezAppDataPath::Resources;
  try {
    auto saved = isResource ? reader.Read(Resources::ReadText(path).value_or("")) : reader.Read();
    // Null passes through without a warning, as having no saved grid is a normal case. A saved one
    // must match the present meshes, because it refers to them by index.
    if (!saved || KezMeshGridExtractor(meshRenderers).Fits(*saved, GetTransform())) return saved;
    Log::Warning("{} doesn't fit the meshes of {}, and is built anew", path, LogName());
  } catch (const Error& error) {
    if (isResource) {
      Log::Error("{} is damaged ({}), and is built anew", path, error.what());
    } else {
      Files::KeepAsDamaged(path, error.what());
    }
  }
  return nullptr;
}

void KezFireCreator::OnGridInfoFound(std::shared_ptr<KezGridInfo> found) {
  Grid = std::move(found);
  // The object may stand elsewhere than when the grid was saved, so both points are set from where
  // it is now.
  Grid->ReferencePoint = Grid->PivotPoint = GetTransform().Position();
  Grid->FlammableIndexesHashSet = {Grid->FlammableIndexes.begin(), Grid->FlammableIndexes.end()};
  StartFire();
}

void KezFireCreator::OnGridInfoNotFound() {
  // With no grid, calls that ignite, cool or ask for damage have no effect while the build runs.
  Grid = nullptr;
  // The origin is taken now because the build finishes later, when the object may have moved.
  const auto onBuilt = [this, origin = GetTransform().Position()](auto built) {
    Grid = std::move(built);
    Grid->ReferencePoint = Grid->PivotPoint = origin;
    Owner(this).Guard([this] {
      // Comes before StartFire, so the grid is written before the setters ignite any cell.
      KezGridInfoJsonWriter(GetFileInfoByDataPath(Scenes::Active().name)).Write(*Grid);
    });
    After(0, [this] { StartFire(); });
  };
  Own(KezMeshGridExtractor(meshRenderers).GenerateGridAsync(cellCount, GetTransform(), onBuilt));
}

void KezFireCreator::StartFire() {
  StartFireSpread();
  // If the object is disabled now, OnEnable starts these loops later, as it then finds the
  // spreader. The sound doesn't wait for that.
  if (IsRunning()) {
    VisualizeFire();
    VisualizeSmoke();
  }
  AudioUpdate();
}

void KezFireCreator::StartFireSpread() {
  spreader = std::make_unique<KezFireSpreader>(Grid);
  spreader->HitDelta = fireSpreadPower;
  spreader->Start();
  // Update only wakes the worker, so a slow pass doesn't hold up a frame.
  Every(Seconds(spreadInterval), [this] { spreader->Update(wind, spreadInterval); });

  const auto setters = GetObject().FindAllInChildren<Initialization::IKezFireStartPositionSetter>();
  // The position is used even if Execute found none and kept the old one. A range of 1 covers a
  // block of up to 3 * 3 * 3 = 27 cells.
  for (const auto& setter : setters) {
    setter->Execute();
    StartFireAtWorldPosition(setter->FireStartPosition(), /*range=*/1);
  }
  if (!setters.empty() && fireAudioSource) fireAudioSource->Play();

  // By then StartFire has run to its end, so subscribers meet a fire that is set up.
  After(0, [this] { onGridCreated.EmitGuarded(); });
}

void KezFireCreator::VisualizeFire() {
  if (Grid) ShowFlames();
  // Set replaces a timer that is still pending, so a further call from OnEnable doesn't leave two
  // loops running.
  fireVisualizerTimerDisposable.Set(After(Seconds(fireEmitInterval), [this] { VisualizeFire(); }));
}

void KezFireCreator::VisualizeSmoke() {
  if (Grid) ShowSmoke();
  smokeVisualizerTimerDisposable.Set(
      After(Seconds(smokeEmitInterval), [this] { VisualizeSmoke(); }));
}

void KezFireCreator::AudioUpdate() {
  if (Grid && fireAudioSource) FitSoundToFlames();
  // This timer isn't kept, so OnDisable doesn't end the loop, and a second outside call would
  // start another beside it.
  After(Seconds(kAudioInterval), [this] { AudioUpdate(); });
}

void KezFireCreator::ShowFlames() {
  const Vector3 origin = GetTransform().Position();
  for (const int index : Grid->FlammableIndexes) {
    // A cell at exactly 0 shows a flame, though GetDamage doesn't count it yet.
    if (Grid->HitPoint[index] > 0 || !fireEffect) continue;
    fireEffect->EmitAt(Grid->GetCachedRandomPositionAt(index) + origin);
  }

  for (const auto& [mesh, cells] : Grid->MeshToNodeMapping()) {
    const Ref<MeshRenderer> renderer = meshRenderers.at(mesh);
    if (!renderer || !renderer->GetMaterial()) continue;
    // A material that SetBurnMaterial left alone may have no burn amount to set.
    if (!renderer->GetMaterial()->HasFloat("_BurnAmount")) continue;
    renderer->OwnMaterial()->SetFloat("_BurnAmount", Grid->MeshBurnAmount.at(mesh));
  }
}

void KezFireCreator::ShowSmoke() {
  const Vector3 origin = GetTransform().Position();
  for (int index = 0; index < Grid->CellCount(); ++index) {
    // Exchange takes the flag back, so a puff that the spreader has shed is shown once. The plain
    // read before it spares the other cells the exchange.
    const bool isLeaving = Grid->BorderEmit[index] && Grid->BorderEmit[index].Exchange(false);
    if (!isLeaving && Grid->Smoke[index] <= KezGridInfo::SmokeEmitTreshold) continue;
    const Vector3 position = Grid->GetCachedRandomPositionAt(index) + origin;
    if (isLeaving && smokeEffect) smokeEffect->EmitAt(position);
    if (psSmoke) psSmoke->EmitAt(position);
  }
}

void KezFireCreator::FitSoundToFlames() {
  float flames = 0;
  Vector3 sum;
  for (const int index : Grid->FlammableIndexes) {
    if (Grid->HitPoint[index] > 0) continue;
    ++flames;
    sum += Grid->GetCachedPositionAt(index);
  }
  // Returning here also keeps the mean below from dividing by zero.
  if (flames == 0) return fireAudioSource->Stop();

  fireAudioSource->GetTransform().SetPosition(sum / flames + GetTransform().Position());
  // With 100 flames the volume is 0.7 and the pitch 1.1. The volume reaches its limit of 1 at 250
  // flames, the pitch its limit of 1.2 at 150.
  fireAudioSource->volume = 0.5f + std::min(flames / kFlamesOfAnInferno, 0.5f);
  fireAudioSource->pitch = 0.9f + std::min(flames / kFlamesOfAnInferno, 0.3f);
}

}  // namespace Kezmo::Systems::FireSystem
