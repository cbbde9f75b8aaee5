// scripts/setup.sh when the packages cannot be installed: it says why, in
// apt's own words, before anything is built. Stand-ins for id, sudo, dpkg-query
// and apt-get are the only commands it finds besides a few plain tools.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Result {
    // Exit code of the script, or -1 when the shell could not be started or did not exit normally.
    int code;
    std::string out;
};

// The folder bin serves as the script's whole PATH, so a command is missing simply because no file
// for it was put there. SetUp lays down what both tests share; each test adds its own id, and sudo
// if wanted, before calling Run.
class SetupScript : public ::testing::Test {
protected:
    fs::path bin;
    void SetUp() override {
        bin = fs::temp_directory_path() / ("toop-setup-" + std::to_string(::getpid()));
        fs::remove_all(bin);
        fs::create_directories(bin);
        // Links the real tool from the first folder that has it; one found in neither is left out
        // without an error.
        for (const char* tool : {"dirname", "grep", "mktemp", "rm", "tee", "sed", "tail", "cat"})
            for (const char* dir : {"/usr/bin/", "/bin/"})
                if (fs::exists(std::string(dir) + tool) && !fs::exists(bin / tool)) {
                    fs::create_symlink(std::string(dir) + tool, bin / tool);
                    break;
                }
        // Nothing is installed; the package lists update, and no package can be found.
        Tool("dpkg-query", "exit 1");
        // Only update succeeds. Any other first argument prints progress to stdout and the reason
        // to stderr, then exits with 100.
        Tool("apt-get",
             "[ \"$1\" = update ] && exit 0\n"
             "echo 'Reading package lists...'\n"
             "echo 'E: Unable to locate package libbullet-dev' >&2\n"
             "exit 100");
    }
    void TearDown() override { fs::remove_all(bin); }
    // Writing a name again replaces its body, which lets a test change id between runs. The stream
    // is a temporary, closed before the permissions are set.
    void Tool(const char* name, const std::string& body) {
        std::ofstream(bin / name) << "#!/bin/bash\n" << body << "\n";
        fs::permissions(bin / name, fs::perms::owner_all);
    }
    Result Run() {
        // env -i drops the test's own environment, so bash needs its full path. Stderr is merged
        // into the captured text.
        const std::string cmd =
            "env -i PATH=" + bin.string() + " /bin/bash " + TOOP_SOURCE_DIR + "/scripts/setup.sh game 2>&1";
        Result r{-1, {}};
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return r;
        std::array<char, 4096> buf;
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
        const int status = pclose(p);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }
};

TEST_F(SetupScript, WithoutRootOrSudoItSaysSo) {
    Tool("id", "echo 1000");
    const Result r = Run();
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("needs root: run this as root, or install sudo"), std::string::npos) << r.out;
}

TEST_F(SetupScript, AptsOwnReasonIsShownWithTheUbuntuComponents) {
    // Root goes first because the sudo written in the second pass stays in bin.
    for (bool root : {true, false}) {
        SCOPED_TRACE(root ? "as root" : "through sudo");
        Tool("id", root ? "echo 0" : "echo 1000");
        if (!root) Tool("sudo", "\"$@\"");
        const Result r = Run();
        EXPECT_EQ(r.code, 1) << r.out;
        EXPECT_NE(r.out.find("apt-get install failed; it said:"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("E: Unable to locate package libbullet-dev"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("universe"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("[3/4]"), std::string::npos) << "nothing is built after a failed install";
    }
}

}  // namespace
