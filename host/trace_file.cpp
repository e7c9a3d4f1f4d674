#include "host/trace_file.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace zanthorel::host {
namespace {

// The file at `path`, created or emptied, when it is a regular file or a character device
// (/dev/null, a terminal); null for a folder, a FIFO or a socket. The open does not wait for a
// FIFO's reader, which could block the run before it starts.
std::FILE* openForWriting(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) return nullptr;
    struct stat info {};
    std::FILE* file = nullptr;
    const bool usable = ::fstat(fd, &info) == 0 && (S_ISCHR(info.st_mode) || S_ISREG(info.st_mode)) &&
                        (!S_ISREG(info.st_mode) || ::ftruncate(fd, 0) == 0);
    if (usable && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0) file = ::fdopen(fd, "w");
    if (!file) ::close(fd);
    return file;
}

} // namespace

TraceFile::~TraceFile() {
    close();
}

bool TraceFile::close() {
    if (file_) {
        failed_ = std::fclose(file_) != 0 || failed_;
        file_ = nullptr;
    }
    return !failed_;
}

bool TraceFile::open(const std::string& path) {
    close();
    failed_ = false;
    std::error_code ignored; // a folder that cannot be made shows up as a file that cannot be opened
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    file_ = openForWriting(path);
    // Line buffered, so the trace is complete up to the last event even if the run is killed.
    if (file_) std::setvbuf(file_, nullptr, _IOLBF, 0);
    return file_ != nullptr;
}

std::string TraceFile::formatLine(double seconds, const std::string& kind, const std::string& details) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f", seconds);
    std::string line = std::string(stamp) + " " + kind;
    if (!details.empty()) line += " " + details;
    // One event per line: a newline inside a log text would break the format.
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return line;
}

void TraceFile::write(double seconds, const std::string& kind, const std::string& details) {
    if (!file_) return;
    std::string line = formatLine(seconds, kind, details);
    line += '\n';
    // Line buffered: a full disk shows up at the newline, as a short write or the error flag.
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::ferror(file_)) failed_ = true;
}

} // namespace zanthorel::host
