#pragma once

#include <cstddef>
#include <initializer_list>
#include <typeinfo>
#include <vector>

#include "runtime/reflect/ref.h"

namespace Kezmo {

/// What Construct hands over: `service->Construct({Analytics::Instance(), this})`.
class Dependencies {
 public:
  /// An object, a Ref to it or to one of its interfaces, or null.
  struct Item : Runtime::Ref<Runtime::Object> {
    using Ref::Ref;
    template <class T>
    Item(const Runtime::Ref<T>& object) : Ref(object.Handle()) {}
  };

  Dependencies() = default;
  Dependencies(std::initializer_list<Item> items) : items(items) {}

  std::size_t Count() const { return items.size(); }

  /// False when the element is null. Throws InvalidCastError when it is no T, and
  /// IndexOutOfRangeError when there is no such element.
  template <class T>
  Runtime::Ref<T> At(std::size_t index) const {
    const Item& item = ItemAt(index);
    const Runtime::Ref<T> wanted = item.As<T>();
    if (item && !wanted) ThrowWrongType(index, typeid(T));
    return wanted;
  }

  /// The first element that is a T; false when there is none.
  template <class T>
  Runtime::Ref<T> First() const {
    for (const Item& item : items) {
      if (const Runtime::Ref<T> wanted = item.As<T>()) return wanted;
    }
    return nullptr;
  }

 private:
  const Item& ItemAt(std::size_t index) const;
  [[noreturn]] void ThrowWrongType(std::size_t index, const std::type_info& wanted) const;

  std::vector<Item> items;
};

/// Gets its collaborators after it was made.
class IKezConstructible {
 public:
  virtual ~IKezConstructible() = default;
  virtual void Construct(const Dependencies& deps) = 0;
};

}  // namespace Kezmo
