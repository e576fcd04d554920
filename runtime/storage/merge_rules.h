#pragma once

#include "runtime/storage/preference_value.h"

namespace Runtime {

/// A preference that this run changed while the file came to hold something else for it: another
/// copy of the program was quicker, or the file could not be read at the time.
struct PreferenceConflict {
  PreferenceValue before;  ///< What this run's change started from; no value for an absent key.
  PreferenceValue ours;
  PreferenceValue theirs;
};

/// Gives the value that is to stay. It neither throws nor uses the preferences.
using MergeRule = PreferenceValue (*)(const PreferenceConflict& conflict);

/// The rules for integers. Any other value counts as 0.
namespace MergeRules {

/// For a balance or a count: both changes hold.
PreferenceValue AddChanges(const PreferenceConflict& conflict);
/// For a best result.
PreferenceValue KeepHighest(const PreferenceConflict& conflict);

}  // namespace MergeRules
}  // namespace Runtime
