// A build stopped by a signal, and the build after it: no temporary outlives the tool.
#include "ToolFixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace mkpackage_test {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> GoodOptions{"--name", "Demo Writer", "--folder", "DemoWriter"};

// The names in `folder` that begin with a dot.
std::vector<std::string> hiddenNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().front() == '.')
            names.push_back(entry.path().filename().string());
    return names;
}

// Blocks until a file whose name begins with `prefix` is made in the folder `watch` watches.
void awaitCreation(int watch, const std::string& prefix)
{
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = ::read(watch, buffer, sizeof buffer);
        ASSERT_GT(length, 0);
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && std::string(event->name).rfind(prefix, 0) == 0)
                return;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

using InterruptedBuild = ToolTest;

// Two sparse sources of nearly 2 GB each take the tool seconds to pack, however fast the disk,
// while the test sends its signal as soon as the data's temporary file is made: the tool is still
// writing it then.
TEST_F(InterruptedBuild, SigtermLeavesNothingHidden)
{
    for (const char* name : {"large1.bin", "large2.bin"}) {
        addSource(name, "");
        fs::resize_file(path(source) / name, 2000000000);
    }
    fs::create_directory(path("out"));
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, text("out").c_str(), IN_CREATE), 0);

    std::vector<std::string> words{MKPACKAGE_PROGRAM, "build", text(source), text("out")};
    words.insert(words.end(), GoodOptions.begin(), GoodOptions.end());
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    awaitCreation(watch, ".installdat.dat.");
    ::kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(watch);

    ASSERT_TRUE(WIFSIGNALED(status)) << "the tool ended with exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_EQ(hiddenNames(path("out")), std::vector<std::string>());
}

// Only names exactly as the tool makes its temporaries go, and none that a running build holds.
TEST_F(InterruptedBuild, NextBuildRemovesItsStaleTemporaries)
{
    addSource("readme.txt", "readme");
    const std::vector<std::string> stale{".installdat.dat.0123456789abcdef.new", ".config.txt.fedcba9876543210.new",
                                         ".setup.exe.00000000000000aa.new"};
    const std::vector<std::string> others{
        ".installdat.dat.0123456789ABCDEF.new", ".installdat.dat.0123456789abcdef.new.bak",
        ".readme.txt.0123456789abcdef.new",     ".config.txt.0123456789abcde.new",
        ".config.txt.0123456789abcdef.old",     ".config.txt.0123456789abcdee.new"};
    for (const auto& name : stale)
        writeFile(path("out") / name, "left over");
    for (const auto& name : others)
        writeFile(path("out") / name, "someone else's");
    // The last of the others is a temporary that another build is writing right now.
    const int busy = ::open(text("out/" + others.back()).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);

    const ToolResult result = buildPackage(GoodOptions);
    ::close(busy);

    ASSERT_EQ(result.status, 0) << result.err;
    auto expected = others;
    std::sort(expected.begin(), expected.end());
    auto left = hiddenNames(path("out"));
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, expected);
    for (const auto& name : stale)
        EXPECT_NE(result.out.find("mkpackage: removed '" + text("out/" + name) + "', left by an interrupted build.\n"),
                  std::string::npos)
            << result.out;
}

}  // namespace
}  // namespace mkpackage_test
