#pragma once

#include <optional>
#include <string>

#include "framework/core/lifecycle/kez_constructible.h"
#include "framework/core/singletons/kez_global_singleton_base.h"

namespace Kezmo::HyperCasual::User {

namespace Model {

struct KhcUserInfoEntity {
  static void Describe(Runtime::TypeBuilder<KhcUserInfoEntity>& type);

  std::optional<std::string> UserName;
};

}  // namespace Model

/// Holds the user's record for the run. Construct loads it, or stores a new one.
class IKhcUserInfoService : public virtual IKezConstructible,
                            public virtual IKezInitializable,
                            public virtual IKezNamable {
 public:
  virtual std::string DefaultUserName() const = 0;
  /// To be changed in place. Throws NullReferenceError before Construct.
  virtual Model::KhcUserInfoEntity& UserInfo() = 0;
  /// Does nothing before Construct.
  virtual void Save() = 0;
};

/// Constructs itself at its first frame.
class KhcUserInfoService
    : public DesignPatterns::Singleton::KezGlobalSingletonBase<IKhcUserInfoService,
                                                               KhcUserInfoService>,
      public IKhcUserInfoService {
 public:
  std::string DefaultUserName() const override { return defaultUserName; }
  virtual void SetDefaultUserName(std::string value) { defaultUserName = std::move(value); }
  Model::KhcUserInfoEntity& UserInfo() override;
  virtual void SetUserInfo(Model::KhcUserInfoEntity value) { record = std::move(value); }

  void Construct(const Dependencies& deps) override;
  void Save() override;

  void OnFirstFrame() override { Construct({}); }

 private:
  std::string defaultUserName = "You";
  std::optional<Model::KhcUserInfoEntity> record;
};

}  // namespace Kezmo::HyperCasual::User
