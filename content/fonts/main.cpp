// zc_fonts: copies the label font into the content folder under the name the
// game asks for, with its licence beside it.
//
//   zc_fonts OUTPUT_FOLDER FONT_FILE LICENCE_FILE

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "content/common/output.h"

namespace {

std::optional<std::vector<uint8_t>> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

int main(int argc, char** argv) {
    const content::Output output = content::Output::fromArgs(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER FONT_FILE LICENCE_FILE\n", argv[0]);
        return 2;
    }
    struct Copy {
        const char* from;
        const char* to;
    };
    bool ok = true;
    for (const Copy& copy : {Copy{argv[2], "Marker Felt.ttf"}, Copy{argv[3], "Marker Felt.LICENSE.txt"}}) {
        const auto bytes = readFile(copy.from);
        if (!bytes) std::fprintf(stderr, "zc_fonts: cannot read %s\n", copy.from);
        ok = bytes && output.write(copy.to, *bytes) && ok;
    }
    return ok ? 0 : 1;
}
