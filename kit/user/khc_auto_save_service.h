#pragma once

#include "kit/level/khc_level_info_service.h"
#include "kit/user/khc_user_info_service.h"

namespace Kezmo::HyperCasual {

class IKhcAutoSaveService : public virtual IKezConstructible,
                            public virtual IKezInitializable,
                            public virtual IKezNamable {};

/// Saves the player's progress and the user's record when the application quits.
class KhcAutoSaveService
    : public DesignPatterns::Singleton::KezGlobalSingletonBase<IKhcAutoSaveService,
                                                               KhcAutoSaveService>,
      public IKhcAutoSaveService {
 public:
  /// Takes an IKhcLevelInfoService and an IKhcUserInfoService.
  void Construct(const Dependencies& deps) override;

  void OnFirstFrame() override;
  void OnQuit() override;

  Runtime::Ref<Level::IKhcLevelInfoService> LevelInfoService;
  Runtime::Ref<User::IKhcUserInfoService> UserInfoService;
};

}  // namespace Kezmo::HyperCasual
