/*
 * Checks that stored values survive a run: first the merging and flushing of stores through a
 * Runtime, then files on disk that are odd, damaged, blocked or cut short. The last test relies on
 * link-time wrappers around write, fsync and rename, which share one global counter. A forked
 * child arms that counter just before it saves, so the parent's copy stays negative and its calls
 * pass through unchanged.
 */
#include "tests/support/Testing.h"

#include "platform/desktop/FileStorage.h"

#include <sys/wait.h>

#include <fstream>

namespace {

/// The linker sends the calls below through here, so that the n-th of them can fail or be the last.
struct Sabotage {
    int callsLeft = -1;
    bool kills = false;

    // With callsLeft at 2, two calls pass and the third strikes. The strike leaves the counter at
    // -1, so one arming hits one call and whatever the caller does afterwards goes through.
    bool strikes() {
        if (callsLeft < 0 || callsLeft-- > 0)
            return false;
        // SIGKILL cannot be caught, so the process ends inside the call with no cleanup.
        if (kills)
            raise(SIGKILL);
        errno = ENOSPC;
        return true;
    }
} sabotage;

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker chooses these names.
extern "C" {
ssize_t __real_write(int, const void*, size_t);
int __real_fsync(int);
int __real_rename(const char*, const char*);

ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    // While armed, a write takes at most 7 bytes, so the caller has to continue after short writes
    // and each piece becomes a step that can be struck.
    const size_t few = sabotage.callsLeft < 0 ? count : std::min<size_t>(count, 7);
    return sabotage.strikes() ? -1 : __real_write(file, bytes, few);
}
int __wrap_fsync(int file) {
    return sabotage.strikes() ? -1 : __real_fsync(file);
}
int __wrap_rename(const char* from, const char* to) {
    return sabotage.strikes() ? -1 : __real_rename(from, to);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace quill::test {
namespace {

// Two keys flushed within one dispatch must give a single save. The unflushed 2 is readable at
// once but reaches the disk only on deactivation.
TEST(Stores, FlushesMergeAndUnflushedValuesOutliveDeactivationAndTheRun) {
    MemoryStorage storage;
    {
        Runtime runtime(storage);
        const auto write = [&](double number, bool flush) {
            runtime.loop.dispatch([&] {
                for (const char* key : {"a", "b"}) {
                    runtime.stores.open("s").write(key, number);
                    if (flush)
                        runtime.stores.open("s").flush();
                }
            });
        };
        write(1, true);
        write(2, false);
        EXPECT_EQ(storage.saves, 1);
        EXPECT_EQ(runtime.stores.open("s").number("a"), 2);
        runtime.deactivate();
        EXPECT_EQ(storage.disk["s"]["b"], value(2.0));

        storage.broken = true;
        // This flush fails, so the 3 must stay pending until the Runtime is destroyed at the end
        // of the block, when the storage works again.
        write(3, true);
        storage.broken = false;
    }
    EXPECT_EQ(storage.disk["s"]["b"], value(3.0));
}

struct FileStorageTest : testing::Test {
    std::string contents(const std::string& name) const {
        return (std::ostringstream() << std::ifstream(folder.path / name).rdbuf()).str();
    }

    // Declared before the storage, which takes its path and must be gone before the folder is
    // removed.
    TemporaryFolder folder;
    std::ostringstream warnings;
    FileStorage storage{folder.path, warnings};
    const Record before{{"g1", 960.0}, {"nick", "ŽOFIE"}};
    const Record after{{"g1", 1832.0}, {"c7", Texts{"7", "Pets", "CAT"}}, {"customColor", 1234.56789012345}};
};

TEST_F(FileStorageTest, WritesFlatJsonAndKeepsValuesItDoesNotUnderstand) {
    std::ofstream(folder.path / "s.json") << R"({"odd": {"x": [true]}, "gone": null, "g1": 5})";
    Record record = storage.load("s");
    record["nick"] = "A\"B";
    ASSERT_TRUE(storage.save("s", record));
    EXPECT_EQ(contents("s.json"), R"({"g1":5,"nick":"A\"B","odd":{"x":[true]}})"
                                  "\n");
}

TEST_F(FileStorageTest, KeepsEveryUnreadableFileAside) {
    // In turn: a cut-off object, an empty file, an array at the top, bytes that are not UTF-8, a
    // number beyond the range of a double, and nesting deep enough to exhaust the stack of a
    // recursive parser.
    const Texts damaged{R"({"g1": 96)",
                        "",
                        "[1]",
                        "\xFF\xFE",
                        R"({"g1": 1e999})",
                        R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}"};
    for (const std::string& text : damaged) {
        std::ofstream(folder.path / "s.json") << text;
        EXPECT_THAT(storage.load("s"), IsEmpty());
        EXPECT_TRUE(storage.save("s", before));
    }
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(contents("s.json.damaged-" + std::to_string(i + 1)), damaged[i]);
}

TEST_F(FileStorageTest, SaysOnceThatItCannotWrite) {
    std::ofstream(folder.path / "file") << "in the way";
    // The parent of this folder is a regular file, so the folder cannot be created.
    FileStorage blocked(folder.path / "file" / "data", warnings);
    EXPECT_THAT(blocked.load("s"), IsEmpty());
    EXPECT_FALSE(blocked.save("s", before));
    EXPECT_FALSE(blocked.save("t", before));
    EXPECT_THAT(warnings.str(), MatchesRegex("quillmaze: cannot save to [^\n]*\n"));
}

TEST_F(FileStorageTest, ReopensWhollyOldOrWhollyNewWhicheverStepFailsOrIsTheLast) {
    for (const bool kills : {false, true}) {
        int step = 0;
        // Each round strikes one step later, until a child gets through its whole save unharmed.
        for (bool saved = false; !saved; ++step) {
            ASSERT_TRUE(storage.save("s", before));
            const pid_t child = fork();
            if (child == 0) {
                sabotage = {step, kills};
                // Leaves without running destructors, which would remove the folder the parent
                // still uses.
                _exit(storage.save("s", after) ? 0 : 1);
            }
            int status = 0;
            waitpid(child, &status, 0);
            saved = status == 0;
            const Record found = FileStorage(folder.path, warnings).load("s");
            // The new record may be found even after a reported failure, as when a step after the
            // rename is struck, but the old one must not be found after a reported success.
            ASSERT_TRUE(found == after || (found == before && !saved)) << "step " << step;
        }
        EXPECT_GT(step, 10); // Short writes, two syncs and the rename were all struck.
    }
}

} // namespace
} // namespace quill::test
