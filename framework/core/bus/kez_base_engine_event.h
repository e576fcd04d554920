#pragma once

namespace Kezmo::Events {

/// The root of every event on the bus. Events are plain structs that their publisher owns.
struct KezBaseEngineEvent {};

}  // namespace Kezmo::Events
