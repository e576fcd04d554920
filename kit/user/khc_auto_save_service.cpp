/*
 * Fetches the level and user services on the first frame and has them save on quit. The checks in
 * OnQuit cover a quit that comes before that frame.
 */
#include "kit/user/khc_auto_save_service.h"

namespace Kezmo::HyperCasual {

void KhcAutoSaveService::Construct(const Dependencies& deps) {
  LevelInfoService = deps.At<Level::IKhcLevelInfoService>(0);
  UserInfoService = deps.At<User::IKhcUserInfoService>(1);
}

void KhcAutoSaveService::OnFirstFrame() {
  Construct({Level::KhcLevelInfoService::Instance(), User::KhcUserInfoService::Instance()});
}

void KhcAutoSaveService::OnQuit() {
  if (LevelInfoService) LevelInfoService->Save();
  if (UserInfoService) UserInfoService->Save();
  KezGlobalSingletonBase::OnQuit();
}

}  // namespace Kezmo::HyperCasual
