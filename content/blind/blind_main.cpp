// zc_blind CONTENT_FOLDER OUTPUT_FOLDER [SEED]: the blind naming check. Draws
// every level's whole picture, shuffled and numbered but without its name, on
// a few sheets in OUTPUT_FOLDER/sheets (with an empty answer form), and writes
// the key to OUTPUT_FOLDER/blind_key.txt, apart from what the viewer is given.
// Without a seed a fresh one is drawn; the key records it.

#include "catalogue/level_resources.h"
#include "catalogue/resource_name.h"
#include "content/blind/blind_order.h"
#include "content/common/canvas.h"
#include "content/common/output.h"
#include "content/common/png.h"
#include "content/sheets/content_picture.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

constexpr int kColumns = 5, kRows = 5; // cells per sheet
constexpr int kCell = 280;             // pixels; the picture fills most of it
constexpr int kPadding = 26;

std::filesystem::path wholePicture(const std::filesystem::path& content,
                                   const content::blind::BlindEntry& e) {
    return content / zanthorel::resourceName(zanthorel::levelResources(e.category).wholePicture, e.level);
}

void paintNumber(cairo_t* cr, int number, double x, double y) {
    const std::string text = std::to_string(number);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 24);
    cairo_set_source_rgb(cr, 0.2, 0.22, 0.28);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

// One sheet of up to kColumns x kRows cells, from `first` in the order.
bool writeSheet(const content::Output& output, const std::filesystem::path& content,
                const std::vector<content::blind::BlindEntry>& order, size_t first, int sheet) {
    content::Canvas canvas(kColumns * kCell, kRows * kCell);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0.97, 0.97, 0.95);
    cairo_paint(cr);
    bool ok = true;
    for (size_t i = first; i < order.size() && i < first + kColumns * kRows; ++i) {
        const int cell = static_cast<int>(i - first);
        const double x = (cell % kColumns) * kCell, y = (cell / kColumns) * kCell;
        cairo_set_source_rgb(cr, 0.8, 0.82, 0.86);
        cairo_set_line_width(cr, 2);
        cairo_rectangle(cr, x + 1, y + 1, kCell - 2, kCell - 2);
        cairo_stroke(cr);
        const content::ContentPicture picture(wholePicture(content, order[i]));
        if (!picture.loaded()) {
            std::fprintf(stderr, "zc_blind: missing %s\n", wholePicture(content, order[i]).c_str());
            ok = false;
        }
        picture.paintFitted(cr, x + kPadding, y + kPadding + 10, kCell - 2 * kPadding,
                            kCell - 2 * kPadding - 10);
        paintNumber(cr, order[i].number, x + 10, y + 30);
    }
    return output.write(zanthorel::resourceName("blind_sheet_%d.png", sheet),
                        content::encodePng(content::imageFromSurface(canvas.surface(), 0))) &&
           ok;
}

std::string answerForm(size_t count) {
    std::string text = "# What does each numbered picture show? One first guess per line.\n";
    for (size_t i = 1; i <= count; ++i)
        text += std::to_string(i) + ": \n";
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s CONTENT_FOLDER OUTPUT_FOLDER [SEED]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path content = argv[1];
    const uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : std::random_device{}();
    const std::vector<content::blind::BlindEntry> order = content::blind::blindOrder(seed);
    const content::Output sheets(std::filesystem::path(argv[2]) / "sheets");
    const content::Output key(argv[2]);
    bool ok = true;
    for (size_t first = 0, sheet = 1; first < order.size(); first += kColumns * kRows, ++sheet)
        ok = writeSheet(sheets, content, order, first, static_cast<int>(sheet)) && ok;
    ok = sheets.write("answers.txt", answerForm(order.size())) && ok;
    ok = key.write("blind_key.txt", content::blind::keyText(order, seed)) && ok;
    std::printf("zc_blind: %zu pictures on the sheets in %s, key in %s (seed %llu)\n", order.size(),
                sheets.folder().c_str(), (key.folder() / "blind_key.txt").c_str(),
                static_cast<unsigned long long>(seed));
    return ok ? 0 : 1;
}
