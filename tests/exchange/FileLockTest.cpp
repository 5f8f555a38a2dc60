#include "exchange/FileLock.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A lock file that is a symbolic link is never followed: the message names the lock file, which is what the
// user must remove, and neither the link's target nor the holiday file is touched.
TEST(FileLock, ASymbolicLinkAsTheLockFileIsNamedInTheRefusal) {
    const TempDir dir;
    const fs::path holidays = dir.Write("holidays.txt", "SAT=1\n");
    const fs::path elsewhere = dir.Write("elsewhere.txt", "kept\n");
    fs::create_symlink(elsewhere, FileLock::LockFileOf(holidays));
    FileLock lock;
    const auto problem = lock.Acquire(holidays, std::chrono::milliseconds(0));
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find(FileLock::LockFileOf(holidays).string() + " is a symbolic link"),
              std::string::npos)
        << *problem;
    EXPECT_FALSE(lock.Held());
    EXPECT_EQ(fs::file_size(elsewhere), 5u);
}

} // namespace
