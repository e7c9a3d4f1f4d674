#include "host/trace_file.h"

#include <filesystem>

namespace zanthorel::host {

TraceFile::~TraceFile() {
    if (file_) std::fclose(file_);
}

bool TraceFile::open(const std::string& path) {
    if (file_) std::fclose(file_);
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
    std::fwrite(line.data(), 1, line.size(), file_);
}

} // namespace zanthorel::host
