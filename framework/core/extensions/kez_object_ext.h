#pragma once

#include "runtime/reflect/ref.h"

/// What is missing or destroyed is no T.
namespace Kezmo::Extensions::KezObjectExt {

template <class T, class Known>
bool Is(const Known* obj) {
  return dynamic_cast<const T*>(obj) != nullptr;
}

template <class T, class Known>
bool Is(const Runtime::Ref<Known>& obj) {
  return Is<T>(obj.Get());
}

template <class T, class Reference>
bool IsNot(const Reference& obj) {
  return !Is<T>(obj);
}

}  // namespace Kezmo::Extensions::KezObjectExt
