/*
 * Offers three independent interfaces, each with one flag to read and set, that an item can
 * combine.
 */
#pragma once

namespace Kezmo {

class IKezDestroyable {
 public:
  // Virtual, so that deleting an implementation through this interface runs its own destructor.
  virtual ~IKezDestroyable() = default;
  virtual bool IsDestroyable() const = 0;
  virtual void SetIsDestroyable(bool value) = 0;
};

class IKezPurchasable {
 public:
  virtual ~IKezPurchasable() = default;
  virtual bool IsPurchasable() const = 0;
  virtual void SetIsPurchasable(bool value) = 0;
};

class IKezUnlockable {
 public:
  virtual ~IKezUnlockable() = default;
  virtual bool IsUnlocked() const = 0;
  virtual void SetIsUnlocked(bool value) = 0;
};

}  // namespace Kezmo
