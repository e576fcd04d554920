// The game as a player starts it, until a level is on screen. The argument is its data folder.

#include <memory>

#include "app/launch/all_types.h"
#include "app/launch/folders.h"
#include "bench/launch/report.h"
#include "game/level/level.h"
#include "runtime/base/log.h"
#include "runtime/host/devices.h"
#include "runtime/host/window.h"
#include "runtime/world/application.h"
#include "runtime/world/world.h"

namespace {

using namespace Runtime;

class QuittingWindow : public Window {
 public:
  using Window::Window;

  void Show(const DrawList& list) override {
    Window::Show(list);
    if (!World::FindAny<Kezmo::Ostrane::Level>()) return;
    if (++levelFrames == 1) Bench::ReportFrameShown();
    if (levelFrames < kFramesUntilSettled) return;
    Bench::ReportMemory();
    Application::Current().Quit();
  }

 private:
  static constexpr int kFramesUntilSettled = 30;  ///< By then the start screen is up too.

  int levelFrames = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const auto window = std::make_shared<QuittingWindow>("Ostrane");
  Application application({Launch::ContentFolder(), argv[1], Launch::AllTypes()});
  Log::PrintFrom(Log::Level::Warning);
  Run::Provide<Display>(window);
  ProvideDevices();
  application.Start();
  window->Play(application);
}
