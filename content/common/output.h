#pragma once
// The generated content folder. Generators take it as their first argument;
// files are written atomically and left untouched when their bytes are the
// same, so an unchanged run changes no timestamps.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

class Output {
public:
    explicit Output(std::filesystem::path folder);

    // Reads the folder from argv[1] (creating it); logs usage and exits with 2 without one.
    static Output fromArgs(int argc, char** argv);

    const std::filesystem::path& folder() const { return folder_; }

    // Writes `name` (a plain file name, spaces allowed) inside the folder through a
    // temporary file and a rename. Returns false, after logging why, on failure.
    // Safe to call from several threads for different names.
    bool write(std::string_view name, const std::vector<uint8_t>& bytes) const;
    bool write(std::string_view name, std::string_view text) const;

private:
    std::filesystem::path folder_;
};

} // namespace content
