/*
 * Brings up an application for a bench, on the shipped content when a scene is named and otherwise
 * on a folder that holds just an empty settings file.
 */
#include "bench/scratch_run.h"

#include "app/launch/all_types.h"
#include "runtime/base/files.h"
#include "tests/support/application_test.h"

namespace Bench {
namespace {

std::filesystem::path EmptyContent(const std::filesystem::path& folder) {
  Runtime::Files::Write(folder / "settings.json", "{}");
  return folder;
}

}  // namespace

// The initialiser of application reads folder, so folder has to stay declared before it in the
// class.
ScratchRun::ScratchRun(std::string_view scene)
    : application({scene.empty() ? EmptyContent(folder.Path()) : Testing::ShippedContent(),
                   folder.Path() / "data", Launch::AllTypes()}) {
  Runtime::Log::PrintFrom(Runtime::Log::Level::Warning);
  application.Start(scene);
}

}  // namespace Bench
