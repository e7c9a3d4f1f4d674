#include "host/trace_file.h"

#include <filesystem>

namespace zanthorel::host {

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
    file_ = std::fopen(path.c_str(), "w");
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
