#pragma once

#include <memory>

namespace Kezmo::Data::Configuration::AppConfig {
namespace Model {

class IKezConfig {
 public:
  virtual ~IKezConfig() = default;
  virtual void LoadDefaults() = 0;
};

}  // namespace Model

class IKezConfigurable {
 public:
  virtual ~IKezConfigurable() = default;
  virtual std::shared_ptr<Model::IKezConfig> Config() const = 0;
  virtual void SetConfig(std::shared_ptr<Model::IKezConfig> value) = 0;
};

}  // namespace Kezmo::Data::Configuration::AppConfig
