/*
 * Lets code read and assign an object's identifier through an interface that is generic in the
 * identifier's type.
 */
#pragma once

#include <cstdint>
#include <string>

#include "runtime/base/guid.h"

namespace Kezmo::Identification {

template <class T>
class IKezIdentifiable {
 public:
  virtual ~IKezIdentifiable() = default;
  virtual T Id() const = 0;
  virtual void SetId(T value) = 0;
};

// Virtual inheritance keeps one shared base when a class reaches IKezIdentifiable<Guid> by several
// paths.
class IKezGuidIdentifiable : public virtual IKezIdentifiable<Runtime::Guid> {};
class IKezIntIdentifiable : public virtual IKezIdentifiable<int> {};
class IKezLongIdentifiable : public virtual IKezIdentifiable<std::int64_t> {};
class IKezStringIdentifiable : public virtual IKezIdentifiable<std::string> {};

}  // namespace Kezmo::Identification
