/*
 * Runs a bot through the game from the command line and prints results as lines of JSON. The
 * options choose between a number of levels and one scene for a length of game time. Both ways
 * drive a Session and a Bot: PlayLevel plays a level and gives its result, and PlayScene also
 * steps the two directly. At the end the session quits, its summary is printed, and logged errors
 * decide the exit code.
 */
#include <array>
#include <cstdio>
#include <memory>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/launch/command.h"
#include "kit/level/khc_level_load_service.h"
#include "tools/playtest/bot.h"
#include "tools/playtest/greedy_bot.h"
#include "tools/playtest/play_level.h"
#include "tools/playtest/random_bot.h"
#include "tools/playtest/session.h"

namespace {

using namespace Playtest;
using Kezmo::HyperCasual::Level::KhcLevelLoadService;

std::unique_ptr<Bot> MakeBot(const std::string& name, std::uint64_t seed) {
  if (name == "greedy") return std::make_unique<GreedyBot>();
  if (name == "random") return std::make_unique<RandomBot>(seed);
  // The option's check lets only "idle" get this far.
  return std::make_unique<Bot>();
}

void Print(const LevelResult& result) {
  fmt::print("{}\n", result.ToJson());
  // Shows each result as soon as it is there, even when the output goes to a pipe or a file.
  std::fflush(stdout);
}

void PlayScene(Session& session, Bot& bot, double seconds) {
  // A level started by name comes again after each win.
  if (!KhcLevelLoadService::NamedLevel().empty()) {
    // Ends when the time is up, or earlier when a level takes too long.
    while (const std::optional<LevelResult> result = PlayLevel(session, bot, seconds)) {
      Print(*result);
    }
  }
  // Plays whatever time is left, so the scene gets its full length even after a level that didn't
  // end. Scenes without a named level are played here alone.
  while (session.Seconds() < seconds) {
    bot.Act();
    session.Step();
  }
}

void PlayLevels(Session& session, Bot& bot, int count) {
  for (int level = 0; level < count; ++level) {
    const std::optional<LevelResult> result = PlayLevel(session, bot);
    // No time limit is passed to PlayLevel here, so a missing result means that the level took too
    // long. That has been logged as an error, and the exit code will show it.
    if (!result) return;
    Print(*result);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Session::Options options;
  int levels = 0;
  double seconds = 0;
  std::string botName = "greedy";

  CLI::App command("Plays Ostrane without a window, as fast as it goes.", "ostrane-playtest");
  command.add_option("--data-dir", options.dataFolder, "Where progress is kept")
      ->type_name("DIR")
      ->required();
  CLI::Option* levelsOption = command.add_option("--levels", levels, "How many levels to play")
                                  ->check(CLI::Range(1, 100'000));
  CLI::Option* secondsOption =
      command.add_option("--seconds", seconds, "How long to play one scene, in game time")
          ->check(CLI::Range(0.001, 1e6));
  CLI::Option* sceneOption = command.add_option("--scene", options.scene, "That scene")
                                 ->type_name("NAME")
                                 ->needs(secondsOption)
                                 ->excludes(levelsOption);
  // Together with the rules above, a scene and its seconds go only as a pair, and never with a
  // number of levels. This half has to wait until the scene option exists.
  secondsOption->needs(sceneOption);
  command.add_option("--bot", botName, "Who plays (greedy)")
      ->check(CLI::IsMember({"greedy", "idle", "random"}));
  // The lower bound also keeps the frame count per second from being zero, as the session divides
  // by it.
  command.add_option("--fps", options.framesPerSecond, "Frames per second of game time (60)")
      ->check(CLI::Range(10, 1000));
  command.add_option("--seed", options.seed, "The seed of the random numbers (1)");
  command.add_option("--shots", options.shotFolder, "Save a PNG here every second of game time")
      ->type_name("DIR");
  // The delimiter splits "540x960" into the two numbers, and the range applies to each of them.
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

  return Launch::RunCommand(command, argc, argv, [&] {
    // The rules between the options forbid mixing the two ways to play, but not leaving out both.
    if (!*levelsOption && !*sceneOption) throw CLI::RequiredError("--levels or --scene");
    Session session(options);
    // The same seed goes to the game and to the random bot, so one number sets both.
    const std::unique_ptr<Bot> bot = MakeBot(botName, options.seed);
    if (*sceneOption) {
      PlayScene(session, *bot, seconds);
    } else {
      PlayLevels(session, *bot, levels);
    }
    // Has to come before the summary and the exit code, so that errors while quitting still count.
    session.Quit();
    fmt::print("{}\n", session.Summary());
    return session.HasLoggedErrors() ? 1 : 0;
  });
}
