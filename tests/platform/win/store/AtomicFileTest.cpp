// A save killed part-way: the file keeps its old content, and whatever the killed save left in the
// folder is gone once the file is saved again.
#include "tests/platform/win/store/StoreTest.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace hb::win {
namespace {

class AtomicFileTest : public StoreTest {};

TEST_F(AtomicFileTest, ASaveKilledPartWayLeavesTheOldFileAndNothingOnceTheNextSaveRan) {
    const std::string path = Folder() + "/Receiver.swg";
    ASSERT_TRUE(WriteFileAtomically(path, "the user's group"));
    // An earlier version's leftover of this file, and a file of the user's that only looks alike.
    WriteFile(Folder() + "/.Receiver.swg.a1B2c3", "left by a killed save");
    WriteFile(Folder() + "/.Receiver.swg.notes", "the user's own");

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Large enough that the kill comes while it is being written.
        const std::string big(256u << 20, 'x');
        ::write(ready[1], "go", 2);
        WriteFileAtomically(path, big);
        _exit(0);
    }
    close(ready[1]);
    char go[2];
    ASSERT_EQ(::read(ready[0], go, sizeof go), 2);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    EXPECT_EQ(ReadFile(path), "the user's group");
    ASSERT_TRUE(WriteFileAtomically(path, "saved again"));
    EXPECT_EQ(ReadFile(path), "saved again");
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{".Receiver.swg.notes", "Receiver.swg"}));
}

} // namespace
} // namespace hb::win
