// Writes trace lines "<t> <kind> <details>" (t in seconds, three decimals) to a file.
#pragma once

#include <cstdio>
#include <string>

namespace zanthorel::host {

class TraceFile {
public:
    TraceFile() = default;
    ~TraceFile();
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    // Creates or truncates the file, and its folder; false (and nothing written later) when it
    // cannot, or when the path is a folder, a FIFO (which would block the run before it starts)
    // or a socket.
    bool open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }
    void write(double seconds, const std::string& kind, const std::string& details);
    // Writes out what is buffered and closes the file. False when a line was lost (a full
    // disk, an I/O error) at any time since open().
    bool close();
    bool hasFailed() const { return failed_; }

    // The line exactly as written, without its newline.
    static std::string formatLine(double seconds, const std::string& kind, const std::string& details);

private:
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

} // namespace zanthorel::host
