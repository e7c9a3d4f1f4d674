// Cold start to the first drawn frame: starts the game headless again and again with a script
// that saves one screenshot at t = 0 and quits, and prints the wall time of each whole process
// (start, engine, the first screen built, drawn and saved, exit).
//
//   zanthorel_cold_start [--runs N] [--game PATH] [game options...]
//   taskset -c 0,1 build/bench/zanthorel_cold_start --runs 20 --scene PlayArea --level 7 --hard

#include <fcntl.h>
#include <spawn.h>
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

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("cold_start." + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string script = (dir / "first.script").string();
    std::ofstream(script) << "0 shot first\n0 quit\n";

    std::vector<std::string> args{game, "--headless", "--script", script, "--shots", (dir / "shots").string()};
    args.insert(args.end(), gameOptions.begin(), gameOptions.end());
    std::vector<char*> argvOut;
    for (std::string& a : args) argvOut.push_back(a.data());
    argvOut.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);

    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, argvOut[0], &quiet, nullptr, argvOut.data(), environ) != 0) {
            std::perror("cold start: cannot start the game");
            return 1;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        const auto end = std::chrono::steady_clock::now();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "cold start: the game exited with status %d\n", status);
            return 1;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::filesystem::remove_all(dir);

    std::sort(ms.begin(), ms.end());
    std::printf("cold start ms over %d runs: min %.0f median %.0f max %.0f\n", runs, ms.front(), ms[ms.size() / 2],
                ms.back());
    return 0;
}
