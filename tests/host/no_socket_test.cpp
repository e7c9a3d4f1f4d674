// A scripted headless run opens no socket: the game needs no network, and a child's game must
// not reach out. The real executable runs under a seccomp filter that kills it on the first
// network socket() call (SIGSYS fails the test) and refuses local ones.
#include <gtest/gtest.h>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

#if defined(__x86_64__)
constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
#error "no seccomp architecture for this machine"
#endif

// A network socket kills the process; a local one (AF_UNIX: the C library asks a name-service
// cache for the user's home, the GL driver for its shader cache) is refused with EACCES, so the
// run must work without any socket at all. Other architectures' calls go through.
bool forbidSockets() {
    constexpr unsigned kRefuse = SECCOMP_RET_ERRNO | EACCES;
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 0, 6), // else allow
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socketpair, 5, 0),           // refuse
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 0, 3),               // else allow
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])), // the domain
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_UNIX, 2, 0),                  // refuse
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, kRefuse),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Runs the executable with `args` under the filter; the wait status.
int runWithoutSockets(const std::vector<std::string>& args) {
    const pid_t child = fork();
    if (child == 0) {
        // No display and no sound server: nothing that a socket could legitimately reach.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // LeakSanitizer's exit check stops the threads through ptrace, which failed in CI under
        // the filter; the sanitizer build's other runs of the game check its leaks.
        const char* asan = getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
        std::vector<char*> argv;
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        if (!forbidSockets()) _exit(120);
        execv(argv[0], argv.data());
        _exit(121);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(NoSocket, TheFilterCatchesANetworkSocket) {
    const int status = runWithoutSockets({"/bin/bash", "-c", "exec 3<>/dev/tcp/127.0.0.1/9"});
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), SIGSYS);
}

TEST(NoSocket, AScriptedPathOpensNone) {
    const fs::path dir = fs::temp_directory_path() / ("zanthorel_no_socket_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "path.script") << "1 shot start\n2.5 down 512 384\n2.6 move 300 300\n2.7 up 300 300\n"
                                          "3 back\n4.5 shot after\n5 quit\n";
    for (const char* scene : {"PlayArea", "MainScreen", "HostTestLayer"}) {
        const int status = runWithoutSockets(
            {ZANTHOREL_EXECUTABLE, "--headless", "--draw-every-frame", "--size", "256x192", "--scene", scene,
             "--script", (dir / "path.script").string(), "--shots", (dir / "shots").string(), "--trace",
             (dir / "run.trace").string(), "--data-dir", (dir / "data").string(), "--content-dir",
             ZANTHOREL_CONTENT_DIR});
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << scene << ": "
            << (WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS ? "opened a socket" : "failed")
            << " (status " << status << ")";
        EXPECT_TRUE(fs::exists(dir / "shots" / "after.png")) << scene;
        fs::remove_all(dir / "shots");
    }
    fs::remove_all(dir);
}

} // namespace
