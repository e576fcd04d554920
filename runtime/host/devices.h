#pragma once

namespace Runtime {

/// Hands the run this machine's URL opener and speaker, and its vibrator if it has one. A window
/// must be open for as long as the run lasts.
void ProvideDevices();

}  // namespace Runtime
