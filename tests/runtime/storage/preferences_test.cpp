/*
 * Runs the preferences against a real SQLite file and checks what survives restarts, kills,
 * damage, locks, a full disk and other writers. Values set during a frame are committed together
 * when Step ends it, or by Shutdown, and a second connection then reads the file directly. Launch
 * begins the next run; tests that damage or replace the file shut the current run down first. When
 * storage fails, the run goes on from memory and tries again later, so those tests let many frames
 * pass before they look at the file.
 */
#include "runtime/storage/preferences.h"

#include <csignal>
#include <fstream>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/base/files.h"
#include "tests/support/application_test.h"
#include "tests/support/pipe_watch.h"

namespace Runtime {
namespace {

namespace fs = std::filesystem;
using namespace ::testing;

/// Another program with the same file open.
class Connection {
 public:
  explicit Connection(const fs::path& path) { sqlite3_open(path.c_str(), &database); }
  ~Connection() { sqlite3_close(database); }

  /// The rows of the result, as "first=second ...".
  std::string Execute(const char* sql) {
    std::string rows;
    const auto append = [](void* text, int count, char** columns, char**) {
      if (count == 2)
        *static_cast<std::string*>(text) += fmt::format("{}={} ", columns[0], columns[1]);
      // Any other value would make sqlite3_exec stop and report SQLITE_ABORT.
      return 0;
    };
    EXPECT_EQ(sqlite3_exec(database, sql, append, &rows, nullptr), SQLITE_OK) << sql;
    return rows;
  }

 private:
  sqlite3* database = nullptr;
};

/// No file can grow while it lasts.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before);
    // Lowers only the soft limit. An ordinary process can't raise a hard limit again, so the
    // destructor could not undo that.
    const rlimit nothing{0, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }

  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
  }

 private:
  rlimit before;
  // Past the limit the system sends SIGXFSZ, which ends the process by default; ignored, it lets
  // the write fail with EFBIG instead. As a member initializer this runs before the constructor's
  // body, so the signal is ignored before the limit drops, and the destructor undoes both in
  // reverse.
  void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class PreferencesTest : public Testing::ApplicationTest {
 protected:
  // Opens a fresh connection each time, so it sees only what has been committed. Each row ends in
  // a space, as in "coins=5 ".
  std::string Stored() {
    return Connection(file).Execute("SELECT * FROM preferences ORDER BY key");
  }

  // Leaves a known row on disk with no run holding the file. There is no Step, so Shutdown itself
  // has to commit.
  void SaveCoinsAndQuit(int coins) {
    Preferences::SetInt("coins", coins);
    Shutdown();
  }

  const fs::path file = dataFolder / "preferences.db";
};

TEST_F(PreferencesTest, TheNextRunSeesEveryValueAndNoDeletedOne) {
  // The length is given because the text contains a null character, where a plain C string would
  // end: 30 characters, the null, and two bytes for the last letter. The quote and the statement
  // after it must be stored as mere text.
  const std::string awkward("'); DROP TABLE preferences; --\0é", 33);
  Preferences::SetInt("int", -2'147'483'648);
  Preferences::SetFloat("float", 0.1f);
  Preferences::SetString(awkward, awkward);
  Preferences::SetString("empty", "");
  Preferences::SetInt("gone", 1);
  // Commits "gone" first, so that the deletion has to remove a stored row and not just a pending
  // write.
  Step();
  Preferences::DeleteKey("gone");

  Launch();
  EXPECT_EQ(Preferences::GetInt("int"), -2'147'483'648);
  EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
  EXPECT_EQ(Preferences::GetString(awkward), awkward);
  EXPECT_EQ(Preferences::GetString("empty", "default"), "");
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

// "high" and "low" lie one step outside the range of int, and 1e300 is beyond float. Such rows
// read as the default but still count as present. The row whose key is NULL must not stop the
// others from loading.
TEST_F(PreferencesTest, AValueOfTheWrongTypeOrSizeReadsAsTheDefaultAndStays) {
  SaveCoinsAndQuit(1);
  Connection(file).Execute(
      "INSERT INTO preferences VALUES ('high', 2147483648), ('low', -2147483649), ('text', '5'),"
      "('real', 1e300), ('blob', x'00'), ('null', NULL), (NULL, 1)");
  Launch();
  for (const char* key : {"high", "low", "text", "real", "blob", "null"}) {
    EXPECT_TRUE(Preferences::HasKey(key)) << key;
    EXPECT_EQ(Preferences::GetInt(key, 7), 7) << key;
    EXPECT_EQ(Preferences::GetFloat(key, 7), 7) << key;
  }
  EXPECT_EQ(Preferences::GetString("coins", "none"), "none");
}

TEST_F(PreferencesTest, WritesReachTheFileAtTheEndOfTheirFrame) {
  Preferences::SetInt("coins", 5);
  Preferences::SetInt("step", 1);
  // The other connection sees neither value before the frame ends, then both at once.
  EXPECT_EQ(Stored(), "");
  Step();
  EXPECT_EQ(Stored(), "coins=5 step=1 ");
}

TEST_F(PreferencesTest, APauseMovesThemFromTheJournalIntoTheFileItself) {
  Preferences::SetString("name", "Southpaw");
  Step();
  application->SetPaused(true);
  // Reads the raw bytes, since a SQLite connection would also show data still in the journal.
  EXPECT_THAT(Files::Read(file), HasSubstr("Southpaw"));
}

TEST_F(PreferencesTest, AKilledProcessLeavesBothWritesOfAFrameOrNeither) {
  int frames = 0;
  for (int round = 1; round <= 10; ++round) {
    // Ends the run before the fork, because a SQLite connection must not be carried into a child
    // process.
    Shutdown();
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t child = fork();
    if (child == 0) {
      Launch();
      do {
        Preferences::SetInt("coins", Preferences::GetInt("coins") - 1);
        Preferences::SetInt("step", Preferences::GetInt("step") + 1);
        Step();
      } while (write(progress[1], ".", 1) == 1);
      // Leaves without running destructors or exit handlers, which belong to the parent's test
      // run.
      _exit(1);
    }

    // With this end closed, read returns 0 if the child dies early instead of waiting forever.
    close(progress[1]);
    char frame;
    for (int count = 0; count < round * 7; ++count) frames += read(progress[0], &frame, 1);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(progress[0]);

    Launch();
    // The child may finish more frames before the kill arrives, so the stored step can exceed the
    // count, which runs on over the rounds: 7, then 21. Both keys change by one in each frame, so
    // coins must always be the negative of step.
    EXPECT_GE(Preferences::GetInt("step"), std::max(frames, 1));
    EXPECT_EQ(Preferences::GetInt("coins"), -Preferences::GetInt("step"));
  }
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAndTheRunStartsEmpty) {
  // The kinds of damage are text that is no database, a file cut off at 5000 bytes, one block
  // overwritten further in, and a sound database whose table lacks the expected column.
  const std::function<void()> damages[] = {
      [&] { Files::Write(file, std::string(5000, 'x')); },
      [&] { fs::resize_file(file, 5000); },
      [&] { std::fstream(file).seekp(4096) << std::string(4096, '\xFF'); },
      [&] { Connection(file).Execute("ALTER TABLE preferences RENAME value TO other"); },
  };
  for (const auto& damage : damages) {
    SaveCoinsAndQuit(5);
    damage();
    // Taken before Launch, so the copy set aside can be compared byte for byte.
    const std::string damaged = Files::Read(file);

    Launch();
    EXPECT_FALSE(Preferences::HasKey("coins"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.db.damaged")));
    EXPECT_TRUE(Files::Read(file.string() + ".damaged") == damaged);
    Preferences::SetInt("coins", 6);
    Step();
    EXPECT_EQ(Stored(), "coins=6 ");
    // Removes the copy, so the next round can't pass on this one's.
    fs::remove(file.string() + ".damaged");
  }
}

TEST_F(PreferencesTest, WithoutAFolderItPlaysFromMemorySaysSoOnceAndCommitsWhenItCan) {
  Files::Write(dataFolder, "a file in the folder's place");
  // Counts to 200 in memory across many failed attempts, which together may log just one error.
  for (int frame = 0; frame < 200; ++frame, Step()) {
    Preferences::SetInt("coins", Preferences::GetInt("coins") + 1);
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("goes on from memory")));

  fs::remove(dataFolder);
  // Once the path is free, later frames must commit the total without another write to the key.
  Step(100);
  EXPECT_EQ(Stored(), "coins=200 ");
}

TEST_F(PreferencesTest, APipeOrFolderInPlaceOfTheFileIsNeverOpenedNorMovedAndItPlaysFromMemory) {
  for (const std::string side : {"", "-wal", "-shm", "-journal"}) {
    for (const bool isPipe : {true, false}) {
      SaveCoinsAndQuit(5);
      const fs::path odd = file.string() + side;
      // Clears whatever the last run left under this name; with an empty side that is the saved
      // file itself, so counting starts from 0.
      fs::remove(odd);
      ASSERT_TRUE(isPipe ? mkfifo(odd.c_str(), 0644) == 0 : fs::create_directory(odd));
      const std::string row = odd.filename().string() + (isPipe ? " as a pipe" : " as a folder");
      {
        // Opening a pipe can block until its other end is opened, so the run must recognise it
        // without opening it. The watch also covers Shutdown.
        const Testing::PipeWatch watch(odd);
        Launch();
        for (int frame = 0; frame < 200; ++frame, Step()) {
          Preferences::SetInt("coins", Preferences::GetInt("coins") + 1);
        }
        // The saved coins are still read beside an index file that can't be used.
        EXPECT_EQ(Preferences::GetInt("coins"), side == "-shm" ? 205 : 200) << row;
        Shutdown();
        EXPECT_EQ(watch.Readers(), 0) << row;
      }
      EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("goes on from memory"))) << row;
      EXPECT_EQ(fs::status(odd).type(), isPipe ? fs::file_type::fifo : fs::file_type::directory)
          << row;
      for (const fs::path& kept : {odd, file}) {
        EXPECT_FALSE(fs::exists(kept.string() + ".damaged")) << row;
      }

      fs::remove(odd);
      // What the file held before is still there.
      if (!side.empty()) {
        // The coins counted in memory must not have reached the file, even at Shutdown.
        EXPECT_EQ(Stored(), "coins=5 ") << row;
      }
      Launch();
    }
  }
}

TEST_F(PreferencesTest, AFullDiskLosesNothingAtTheStartOrLater) {
  for (const bool isFullAtTheStart : {true, false}) {
    SaveCoinsAndQuit(5);
    Launch();
    // Reading a key makes the first use fall before the disk fills; in the other round the first
    // use happens while it is full.
    if (!isFullAtTheStart) Preferences::HasKey("coins");
    {
      const FullDisk fullDisk;
      Preferences::SetInt("coins", Preferences::GetInt("coins") + 1);
      Step(200);
    }
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    Step(100);
    EXPECT_EQ(Stored(), "coins=6 ") << isFullAtTheStart;
  }
}

TEST_F(PreferencesTest, AReadOnlyFolderIsStillRead) {
  SaveCoinsAndQuit(5);
  Launch();
  // Lets another user pass through the outer folder, or the test would fail there and not at the
  // read-only one.
  fs::permissions(folder.Path(), fs::perms(0755));
  fs::permissions(dataFolder, fs::perms(0555));
  // Permissions mean nothing to the superuser.
  const bool wasSuperuser = geteuid() == 0 && seteuid(65534) == 0;
  Preferences::SetInt("coins", Preferences::GetInt("coins") + 1);
  Step(100);
  // The superuser's rights are needed again before the permissions can be restored. Shutdown then
  // finds a writable folder and commits the 6.
  ASSERT_TRUE(!wasSuperuser || seteuid(0) == 0);
  fs::permissions(dataFolder, fs::perms(0755));

  EXPECT_THAT(TakeErrors(), SizeIs(1));
  Shutdown();
  EXPECT_EQ(Stored(), "coins=6 ");
}

TEST_F(PreferencesTest, ABusyFileGetsTheWritesOnceItIsFree) {
  SaveCoinsAndQuit(5);
  Connection other(file);
  // Takes the write lock but leaves reading possible, so the run still sees the 5 and only its
  // commit has to wait.
  other.Execute("BEGIN IMMEDIATE");
  Launch();
  Preferences::SetInt("coins", Preferences::GetInt("coins") + 1);
  Step(5);
  other.Execute("COMMIT");
  Step();
  EXPECT_EQ(Stored(), "coins=6 ");
}

// The exclusive lock keeps the run from reading at all, so coins start at 0 and its 1 is a change
// of +1, added to the stored 6000. The name has no merge rule, and a value set without having seen
// the stored one does not replace it.
TEST_F(PreferencesTest, ARunThatFoundTheFileLockedAddsItsCoinsAndOverwritesNothing) {
  Preferences::SetString("name", "Southpaw");
  SaveCoinsAndQuit(5000);
  {
    Connection other(file);
    other.Execute(
        "PRAGMA locking_mode = EXCLUSIVE; REPLACE INTO preferences VALUES ('coins', 6000)");
    Launch();
    Preferences::MergeBy("coins", MergeRules::AddChanges);
    Preferences::SetInt("coins", Preferences::GetInt("coins") + 1);
    Preferences::SetString("name", "You");
  }
  Shutdown();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("locked")));
  EXPECT_EQ(Stored(), "coins=6001 name=Southpaw ");
}

// Every row starts from a shared 10. With AddChanges, ours at 12 means +2, so theirs at 13 gives
// 15, and ours at 4 means -6 and gives 7. A sum past the largest int stops there, and a value that
// is no number counts as 0. Equal values still add up: both sides went to 12, so the result is 14.
TEST_F(PreferencesTest, ChangesThatCrossAreMergedByTheirRule) {
  struct Row {
    MergeRule rule;
    int ours;
    const char* theirs;
    int merged;
  };
  for (const Row& row : {Row{MergeRules::AddChanges, 12, "13", 15},
                         {MergeRules::AddChanges, 12, "12", 14},
                         {MergeRules::AddChanges, 4, "13", 7},
                         {MergeRules::AddChanges, 12, "2147483647", 2'147'483'647},
                         {MergeRules::AddChanges, 12, "'junk'", 2},
                         {MergeRules::KeepHighest, 12, "13", 13},
                         {MergeRules::KeepHighest, 14, "13", 14}}) {
    Preferences::SetInt("count", 10);
    Step();
    Preferences::MergeBy("count", row.rule);
    Preferences::SetInt("count", row.ours);
    Connection(file).Execute(fmt::format("UPDATE preferences SET value = {}", row.theirs).c_str());
    Step();
    EXPECT_EQ(Stored(), fmt::format("count={} ", row.merged));
    EXPECT_EQ(Preferences::GetInt("count"), row.merged);
  }
  // Seven crossings give a single warning.
  EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("Another copy")));
}

// Each round the other side adds 100 and then holds the write lock, so the run can merge but not
// commit: 110 + 1 = 111, then 210 + 1 = 211. Adding the waiting +1 again on top of the merged
// value would give 212.
TEST_F(PreferencesTest, AChangeThatHasToWaitIsMergedOnlyOnce) {
  SaveCoinsAndQuit(10);
  Launch();
  Preferences::MergeBy("coins", MergeRules::AddChanges);
  Preferences::SetInt("coins", 11);
  Connection other(file);
  for (int coins : {111, 211}) {
    other.Execute("UPDATE preferences SET value = value + 100; BEGIN IMMEDIATE");
    Step();
    EXPECT_EQ(Preferences::GetInt("coins"), coins);
    other.Execute("COMMIT");
  }
  Step();
  EXPECT_EQ(Stored(), "coins=211 ");
}

// No rule is set here, yet the other copy's 105 is kept and the 1 added to it, and its new row
// stays untouched.
TEST_F(PreferencesTest, TwoCopiesOfTheGameShareOneBalance) {
  Preferences::SetInt("coins", 5);
  Step();
  Connection(file).Execute("REPLACE INTO preferences VALUES ('coins', 105), ('step', 1)");
  Preferences::SetInt("coins", Preferences::GetInt("coins") + 1);
  Step();
  EXPECT_EQ(Stored(), "coins=106 step=1 ");
}

}  // namespace
}  // namespace Runtime
