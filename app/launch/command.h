#pragma once

#include <functional>
#include <string>

namespace CLI {
class App;
}

namespace Runtime {
class Application;
}

namespace Launch {

/// The whole of a main(): parses the arguments and returns what `run` returns. A bad argument or an
/// exception becomes one line on standard error, and the status 2.
int RunCommand(CLI::App& command, int argc, char** argv, const std::function<int()>& run);

/// Leaves info lines off standard error, and keeps every line in log.txt in the data folder.
void KeepLog(const Runtime::Application& application);

/// Starts in the named scene, or the first for no name. A level is started from the first scene,
/// whose level cycle plays it in place of the player's level. An unknown name throws an Error that
/// lists the known ones.
void StartIn(Runtime::Application& application, const std::string& scene);

}  // namespace Launch
