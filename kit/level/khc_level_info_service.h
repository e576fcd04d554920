#pragma once

#include <optional>

#include "framework/core/lifecycle/kez_constructible.h"
#include "framework/core/singletons/kez_global_singleton_base.h"

namespace Kezmo::HyperCasual::Level {

namespace Model {

/// How far the player has come.
struct KhcLevelInfoEntity {
  static void Describe(Runtime::TypeBuilder<KhcLevelInfoEntity>& type);

  int CurrentLevelIndex = 0;  ///< The level to load. It wraps round with the level scenes.
  int FakeLevelIndex = 0;     ///< How often the player has advanced. It never wraps.
};

}  // namespace Model

/// Holds the player's progress for the run. Construct loads it, or stores a new one.
class IKhcLevelInfoService : public virtual IKezConstructible,
                             public virtual IKezInitializable,
                             public virtual IKezNamable {
 public:
  /// To be changed in place. Throws NullReferenceError before Construct.
  virtual Model::KhcLevelInfoEntity& LevelInfo() = 0;
  /// Does nothing before Construct, nor after PlayWithoutSaving. Where another copy of the game has
  /// come further in the meantime, the record takes on that progress instead.
  virtual void Save() = 0;
  /// For a run that tries out a level: the run goes on with `progress` in place of the player's,
  /// which is stored as it was.
  virtual void PlayWithoutSaving(Model::KhcLevelInfoEntity progress) = 0;
};

class KhcLevelInfoService
    : public DesignPatterns::Singleton::KezGlobalSingletonBase<IKhcLevelInfoService,
                                                               KhcLevelInfoService>,
      public IKhcLevelInfoService {
 public:
  Model::KhcLevelInfoEntity& LevelInfo() override;
  void Save() override;
  void PlayWithoutSaving(Model::KhcLevelInfoEntity progress) override;
  void Construct(const Dependencies& deps) override;

 private:
  std::optional<Model::KhcLevelInfoEntity> record;
  bool isSaving = true;
  int advancesStored = 0;  ///< FakeLevelIndex as this service last read or wrote it.
};

}  // namespace Kezmo::HyperCasual::Level
