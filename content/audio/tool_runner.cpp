/*
 * Runs an external program and waits until it ends, turning any failure into an exception. The
 * program gets no input, its normal output is dropped, and its error output goes to a log file
 * that is quoted in the exception. Calls running at the same time need different log paths, as
 * each call empties its log first.
 */
#include "content/audio/tool_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace content::audio {

namespace {

// A log that cannot be opened gives an empty text, so the tool's failure is still reported.
std::string readErrorLog(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// For the error message only; the program receives its arguments directly, without a shell.
std::string commandLine(const std::vector<std::string>& argv) {
    std::string line;
    // Appended piece by piece: GCC 12 at -O3 warns (-Wrestrict) about "..." + std::string.
    for (const std::string& arg : argv) {
        if (!line.empty()) line += ' ';
        line.append("'").append(arg).append("'");
    }
    return line;
}

} // namespace

void runTool(const std::vector<std::string>& argv, const std::string& errorLog) {
    // These pointers lead into the strings of argv, which must stay unchanged until the spawn;
    // argv needs at least the program name.
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    // Returns the error number itself instead of setting errno, and looks the name up in PATH.
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(spawned));

    int status = 0;
    // A signal can interrupt the wait, which is then simply repeated.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("lost track of " + argv[0] + ": " + std::strerror(errno));
    }
    // A tool ended by a signal has no exit code and counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(commandLine(argv) + " failed: " + readErrorLog(errorLog));
}

} // namespace content::audio
