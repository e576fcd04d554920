#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/run.h"
#include "runtime/reflect/ordered_dictionary.h"
#include "runtime/reflect/type_registry.h"

namespace Runtime {

/// What settings.json in the content folder says.
struct ApplicationSettings {
  static void Describe(TypeBuilder<ApplicationSettings>& type);

  /// One of `values`; empty when it is not there.
  std::string Value(std::string_view key) const;

  std::string bundleIdentifier;
  std::string version;
  std::vector<std::string> scenes;  ///< Content paths. A scene's place here is its build index.
  OrderedDictionary<int> layers;
  OrderedDictionary<std::string> values;  ///< For the floors above: hosts, keys and the like.
};

/// One run of a program. It owns everything that lasts for the run, and only one exists at a time.
/// Make it, hand it the outside world with Run::Provide, Start it, and Step it once per frame.
class Application {
 public:
  struct Options {
    std::filesystem::path contentFolder;
    std::filesystem::path dataFolder;  ///< Where the player's data lives. It need not exist.
    TypeRegistry types;
    std::uint64_t seed = 0;
  };

  /// Throws FileError or JsonError when the content's settings can't be read.
  explicit Application(Options options);
  /// Quits, if that is still to do, and destroys every object.
  ~Application();

  /// Throws InvalidOperationError when there is none.
  static Application& Current();

  /// Runs the start-up hooks and asks for the first scene: the named one, or else the first of the
  /// scene list, if it has any. Throws ArgumentError for a name that the list lacks.
  void Start(std::string_view scene = {});

  /// Runs one frame that took `realSeconds`.
  void Step(float realSeconds);

  /// Tells the components, and on a pause makes sure that the player's data is on disk.
  void SetPaused(bool paused);
  bool IsPaused() const { return isPaused; }

  /// Pauses and then quits, as a phone does.
  void Quit();
  /// True from Start until the quit.
  bool IsPlaying() const { return hasStarted && !hasQuit; }

  const ApplicationSettings& Settings() const { return settings; }
  const std::filesystem::path& ContentFolder() const { return options.contentFolder; }
  const std::filesystem::path& DataFolder() const { return options.dataFolder; }
  TypeRegistry& Types() { return options.types; }

 private:
  void SaveNow();

  Options options;
  ApplicationSettings settings;
  bool hasStarted = false;
  bool isPaused = false;
  bool hasQuit = false;
  Run run;  ///< Last, so that the run's values can use the rest until they go.
};

}  // namespace Runtime
