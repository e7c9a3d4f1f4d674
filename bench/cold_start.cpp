// Cold start to the first drawn frame: starts the game headless again and again with a script
// that saves one screenshot at t = 0 and quits, and prints the wall time from the start of the
// process to the screenshot in place (start, engine, the first screen built, drawn and saved),
// and to the end of the process (the exit as well).
//
//   zanthorel_cold_start [--runs N] [--game PATH] [game options...]
//   taskset -c 0,1 build/bench/zanthorel_cold_start --runs 20 --scene PlayArea --level 7 --hard

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

int main(int argc, char** argv) {
    int runs = 15;
    std::string game = ZANTHOREL_GAME;
    std::vector<std::string> gameOptions;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--game" && i + 1 < argc)
            game = argv[++i];
        else
            gameOptions.push_back(arg);
    }

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("cold_start." + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "shots");
    const std::string script = (dir / "first.script").string();
    std::ofstream(script) << "0 shot first\n0 quit\n";

    std::vector<std::string> args{game,   "--headless", "--script",
                                  script, "--shots",    (dir / "shots").string()};
    args.insert(args.end(), gameOptions.begin(), gameOptions.end());
    std::vector<char*> argvOut;
    for (std::string& a : args)
        argvOut.push_back(a.data());
    argvOut.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);

    // The screenshot is written beside its place and renamed into it: the rename is the moment
    // the first frame is there.
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, (dir / "shots").c_str(), IN_MOVED_TO) < 0) {
        std::perror("cold start: cannot watch the screenshot folder");
        return 1;
    }
    auto waitForShot = [watch] {
        pollfd ready{watch, POLLIN, 0};
        if (poll(&ready, 1, 30000) != 1) return false;
        alignas(inotify_event) char events[4096];
        return read(watch, events, sizeof events) > 0;
    };

    std::vector<double> shotMs, exitMs;
    auto msSince = [](std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (int run = 0; run < runs; ++run) {
        std::filesystem::remove(dir / "shots" / "first.png");
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, argvOut[0], &quiet, nullptr, argvOut.data(), environ) != 0) {
            std::perror("cold start: cannot start the game");
            return 1;
        }
        const bool shot = waitForShot();
        shotMs.push_back(msSince(start));
        int status = 0;
        waitpid(pid, &status, 0);
        exitMs.push_back(msSince(start));
        if (!shot || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "cold start: the game exited with status %d\n", status);
            return 1;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    close(watch);
    std::filesystem::remove_all(dir);

    for (auto [what, ms] : {std::pair{"first frame", &shotMs}, {"exit", &exitMs}}) {
        std::sort(ms->begin(), ms->end());
        std::printf("cold start to %s, ms over %d runs: min %.0f median %.0f max %.0f\n", what, runs,
                    ms->front(), (*ms)[ms->size() / 2], ms->back());
    }
    return 0;
}
