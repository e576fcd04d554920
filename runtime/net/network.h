#pragma once

#include <string>

namespace Runtime {

/// The device's way to other machines: a piece of the outside world. A run that is provided with no
/// other uses this one, the system's.
class Network {
 public:
  virtual ~Network() = default;

  /// Whether an interface other than loopback is up and has an address. Nothing is sent.
  virtual bool IsConnected() const;
  /// The certificate of the only authority to trust, in PEM form. Empty for the system's list.
  virtual std::string TrustedAuthority() const { return {}; }
};

}  // namespace Runtime
