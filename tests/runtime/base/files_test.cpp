/*
 * Checks that file writes happen completely or not at all, and that damaged files are set aside
 * without loss. The tests work on real files in the data folder and bring about failures by a size
 * limit on files, and by pipes and folders in places where a file is expected. Failures to read or
 * write are thrown, while KeepAsDamaged returns false and logs.
 */
#include "runtime/base/files.h"

#include <csignal>
#include <utility>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/base/errors.h"
#include "tests/support/application_test.h"
#include "tests/support/pipe_watch.h"

namespace Runtime {
namespace {

using namespace ::testing;

class FilesTest : public Testing::ApplicationTest {
 protected:
  // Nothing here creates the folder "deep", so Write has to make it.
  const std::filesystem::path file = dataFolder / "deep" / "save";
};

/// While it lives, a file can't grow past a few bytes.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops. The hard limit stays, as a process without privileges couldn't
    // raise it again afterwards.
    const rlimit tiny{8, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
  }

 private:
  rlimit usual{};
  // Going over the limit raises SIGXFSZ, which by default ends the process. While it is ignored,
  // the write fails with an error instead. As a member's initializer this runs before the
  // constructor's body, so the signal is ignored before the limit drops.
  void (*usualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(FilesTest, WhatIsWrittenReadsBack) {
  for (const std::string& bytes :
       {std::string(200'000, '\0'), std::string("short"), std::string()}) {
    Files::Write(file, bytes);
    EXPECT_EQ(Files::Read(file), bytes);
  }
}

TEST_F(FilesTest, FailedWriteLeavesTheEarlierFileAndNothingElse) {
  Files::Write(file, "old");
  // The limit lasts only for this call, so the checks below run with the usual one.
  const auto writeToFullDisk = [&] {
    const FullDisk full;
    Files::Write(file, "more than there is room for");
  };
  EXPECT_THAT(writeToFullDisk, ThrowsMessage<FileError>(HasSubstr(file.string())));
  EXPECT_EQ(Files::Read(file), "old");
  // A single entry in the folder means that no temporary file was left behind.
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(file.parent_path())), 1);
}

TEST_F(FilesTest, ReadingWhatIsNoFileFails) {
  EXPECT_THROW(Files::Read(file), FileError);
  EXPECT_THROW(Files::Read(contentFolder), FileError);
}

TEST_F(FilesTest, APipeOrFolderIsNeitherWaitedForNorReadNorSetAside) {
  std::filesystem::create_directories(dataFolder);
  for (const bool isPipe : {true, false}) {
    const std::filesystem::path odd = dataFolder / (isPipe ? "pipe" : "folder");
    // Opening a pipe to read normally waits for a writer, and here there is none, so a plain open
    // would hang the test.
    ASSERT_TRUE(isPipe ? mkfifo(odd.c_str(), 0644) == 0 : std::filesystem::create_directory(odd));
    const Testing::PipeWatch watch(odd);
    EXPECT_THAT([&] { Files::Read(odd); },
                ThrowsMessage<FileError>(HasSubstr("not a regular file")))
        << odd;
    EXPECT_FALSE(Files::KeepAsDamaged(odd, "it can't be read"));
    EXPECT_EQ(std::filesystem::is_fifo(odd), isPipe);
    EXPECT_EQ(std::filesystem::is_directory(odd), !isPipe);
  }
  // Read throws and logs nothing, so these two entries come from KeepAsDamaged.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("pipe is not a regular file"),
                                        HasSubstr("folder is not a regular file")));
}

TEST_F(FilesTest, AWriteNeitherWaitsForNorReplacesAPipeOrFolder) {
  std::filesystem::create_directories(dataFolder);
  const std::filesystem::path save = dataFolder / "save";
  // Must be the name under which Write prepares its bytes, or the rows that block it would meet no
  // obstacle.
  const std::filesystem::path temporary = fmt::format("{}.{}.tmp", save.string(), getpid());
  for (const auto& [odd, isPipe] :
       {std::pair{save, true}, {temporary, true}, {save, false}, {temporary, false}}) {
    ASSERT_TRUE(isPipe ? mkfifo(odd.c_str(), 0644) == 0 : std::filesystem::create_directory(odd));
    // A reader on the other end, so that a write to the pipe would go through rather than wait.
    const int reader = open(odd.c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_THAT([&] { Files::Write(save, "bytes"); },
                ThrowsMessage<FileError>(HasSubstr("not a regular file")))
        << odd;
    if (reader >= 0) close(reader);
    EXPECT_EQ(std::filesystem::is_fifo(odd), isPipe) << odd;
    EXPECT_EQ(std::filesystem::is_directory(odd), !isPipe) << odd;
    // Makes room for the next row, which may put the other kind of thing under the same name.
    std::filesystem::remove(odd);
  }
}

TEST_F(FilesTest, DamagedFileNeverReplacesOneKeptEarlier) {
  for (auto bytes : {"first", "second"}) {
    Files::Write(file, bytes);
    EXPECT_TRUE(Files::KeepAsDamaged(file, "torn"));
  }
  // The file was already moved away, so there is nothing left to keep. The attempt is logged all
  // the same, which makes three errors.
  EXPECT_FALSE(Files::KeepAsDamaged(file, "torn"));
  EXPECT_EQ(Files::Read(file.string() + ".damaged"), "first");
  EXPECT_EQ(Files::Read(file.string() + ".damaged.2"), "second");
  EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each(HasSubstr("torn"))));
}

}  // namespace
}  // namespace Runtime
