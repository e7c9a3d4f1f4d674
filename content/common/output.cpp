/*
 * Saves generated files into one folder, touching a file only when its bytes change. Both write
 * overloads hand raw bytes to one helper, which compares them with the file on disk, writes a
 * temporary file beside it and renames that over the target.
 */
#include "content/common/output.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

namespace content {
namespace {

bool sameBytes(const std::filesystem::path& path, const uint8_t* data, size_t size) {
    std::error_code error;
    // A missing file sets the error, so a first write ends here; a different size settles the
    // question without reading the file.
    if (std::filesystem::file_size(path, error) != size || error) return false;
    std::ifstream in(path, std::ios::binary);
    std::vector<char> existing((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return existing.size() == size &&
           std::equal(existing.begin(), existing.end(), data,
                      [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
}

bool writeBytes(const std::filesystem::path& folder, std::string_view name, const uint8_t* data,
                size_t size) {
    const std::filesystem::path target = folder / std::string(name);
    if (sameBytes(target, data, size)) return true;
    // The thread id keeps temporary names apart when threads write at once.
    const auto tag = std::hash<std::thread::id>{}(std::this_thread::get_id());
    // Appended piece by piece: GCC 12 at -O3 warns (-Wrestrict) about "..." + std::string.
    std::string temporaryName(".");
    // "a.json" becomes ".a.json.<tag>.tmp" in the target's own folder, which keeps the rename
    // within one file system.
    temporaryName.append(name).append(".").append(std::to_string(tag)).append(".tmp");
    const std::filesystem::path temporary = folder / temporaryName;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        // A failed open or write leaves the stream in a failed state, so this one check covers
        // both as well as the flush. The enclosing block closes the file before the rename.
        if (!out.flush()) {
            std::fprintf(stderr, "content: cannot write %s\n", temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::fprintf(stderr, "content: cannot rename %s: %s\n", temporary.c_str(), error.message().c_str());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace

Output::Output(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
}

Output Output::fromArgs(int argc, char** argv) {
    // An empty argument counts as missing, because an empty path would put the files in the
    // current directory.
    if (argc < 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [...]\n", argc > 0 ? argv[0] : "generator");
        std::exit(2);
    }
    return Output(argv[1]);
}

bool Output::write(std::string_view name, const std::vector<uint8_t>& bytes) const {
    return writeBytes(folder_, name, bytes.data(), bytes.size());
}

bool Output::write(std::string_view name, std::string_view text) const {
    return writeBytes(folder_, name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

} // namespace content
