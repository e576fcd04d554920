#pragma once

#include <memory>
#include <utility>

#include "runtime/base/errors.h"
#include "runtime/base/run.h"

namespace Kezmo::Data::Configuration::AppConfig {

class KezAppConfigLoader;

namespace Model {

enum class KezAppPrefs { AppConfig };

class IKezAppConfig {
 public:
  virtual ~IKezAppConfig() = 0;
};

inline IKezAppConfig::~IKezAppConfig() = default;

/// A plain record of settings that KezAppConfigLoader keeps in the preferences. The loader finds
/// every subclass in the type registry.
class KezAppConfigBase : public IKezAppConfig {
 protected:
  KezAppConfigBase() = default;

 private:
  friend KezAppConfigLoader;

  /// `self` is this object, which the loader has just loaded.
  virtual void BecomeInstance(const std::shared_ptr<KezAppConfigBase>& /*self*/) {}
};

/// Gives the class T an Instance: the object that was loaded last, and null before that.
template <class T>
class KezAppConfigBaseOf : public KezAppConfigBase {
 public:
  static std::shared_ptr<T>& Instance() { return Runtime::Run::Get<Holder>().instance; }

 protected:
  KezAppConfigBaseOf() = default;

 private:
  struct Holder {
    std::shared_ptr<T> instance;
  };

  void BecomeInstance(const std::shared_ptr<KezAppConfigBase>& self) override {
    auto instance = std::dynamic_pointer_cast<T>(self);
    if (!instance) throw Runtime::ArgumentError("T", "Instance can't hold this configuration");
    Instance() = std::move(instance);
  }
};

}  // namespace Model
}  // namespace Kezmo::Data::Configuration::AppConfig
