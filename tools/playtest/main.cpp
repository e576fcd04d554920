#include <array>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/launch/command.h"
#include "tools/playtest/session.h"

namespace {

int PlayScene(const Playtest::Session::Options& options, double seconds) {
  Playtest::Session session(options);
  while (session.Seconds() < seconds) session.Step();
  fmt::print("{}\n", session.Summary());
  return session.HasLoggedErrors() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Playtest::Session::Options options;
  double seconds = 0;

  CLI::App command("Plays Ostrane without a window, as fast as it goes.", "ostrane-playtest");
  command.add_option("--data-dir", options.dataFolder, "Where progress is kept")
      ->type_name("DIR")
      ->required();
  command.add_option("--scene", options.scene, "The scene to play")->type_name("NAME")->required();
  command.add_option("--seconds", seconds, "How long to play it, in game time")
      ->check(CLI::Range(0.001, 1e6))
      ->required();
  command.add_option("--fps", options.framesPerSecond, "Frames per second of game time (60)")
      ->check(CLI::Range(10, 1000));
  command.add_option("--seed", options.seed, "The seed of the random numbers (1)");
  command.add_option("--shots", options.shotFolder, "Save a PNG here every second of game time")
      ->type_name("DIR");
  command
      .add_option_function<std::array<int, 2>>(
          "--size",
          [&](const auto& size) {
            options.screenSize = {size[0], size[1]};
          },
          "The size of the screen and the shots (540x960)")
      ->type_name("WxH")
      ->delimiter('x')
      ->check(CLI::Range(1, 4096));
  command.add_flag("--gizmos", options.drawsGizmos, "Draw debug shapes into the shots");

  return Launch::RunCommand(command, argc, argv, [&] { return PlayScene(options, seconds); });
}
