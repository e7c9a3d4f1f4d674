// zc_sheets OUTPUT_FOLDER: draws one contact sheet per category from the
// generated content ("review_fruits.png", "review_vegetables.png"), so that
// anyone can judge every level at a glance.

#include "catalogue/level_buttons.h"
#include "content/common/canvas.h"
#include "content/common/output.h"
#include "content/common/parallel.h"
#include "content/common/png.h"
#include "content/sheets/review_cell.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kColumns = 4;

// The result keeps pointers into the catalogue's own lists, so those lists must outlive it.
std::vector<content::ReviewLevel> reviewLevels(content::Category category) {
    std::vector<content::ReviewLevel> levels;
    const bool fruit = category == content::Category::Fruit;
    for (const auto& level : fruit ? zanthorel::fruitLevels() : zanthorel::vegetableLevels()) {
        levels.push_back({category, &level, zanthorel::buttonOfLevel(category, level.number)});
    }
    return levels;
}

// Returns what the write reports, so the caller can turn a failure into an exit code.
bool writeSheet(const content::Output& output, const char* name, content::Category category,
                const content::Canvas& backdrop) {
    const std::vector<content::ReviewLevel> levels = reviewLevels(category);
    // Cells are painted in parallel, each on its own canvas, then laid out in order.
    std::vector<std::unique_ptr<content::Canvas>> cells(levels.size());
    // The vector has its full size beforehand and each job fills just its own slot, so no lock is
    // needed. The backdrop is shared by the jobs and must only be read.
    content::parallelFor(static_cast<int>(levels.size()), [&](int i) {
        auto canvas = std::make_unique<content::Canvas>(content::kCellWidth, content::kCellHeight);
        content::paintReviewCell(canvas->cr(), output.folder(), levels[static_cast<size_t>(i)], backdrop);
        cells[static_cast<size_t>(i)] = std::move(canvas);
    });
    // Rounds up so a part-filled last row still gets space: 20 levels give 5 rows, 21 give 6.
    const int rows = (static_cast<int>(levels.size()) + kColumns - 1) / kColumns;
    content::Canvas sheet(kColumns * content::kCellWidth + 20, rows * content::kCellHeight + 20);
    cairo_set_source_rgb(sheet.cr(), 0.93, 0.95, 0.97);
    cairo_paint(sheet.cr());
    for (size_t i = 0; i < cells.size(); ++i) {
        // Cell 5 falls in column 1, row 1, and lands at 800, 246 including the margin of 10.
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        cairo_set_source_surface(sheet.cr(), cells[i]->surface(), 10 + column * content::kCellWidth,
                                 10 + row * content::kCellHeight);
        cairo_paint(sheet.cr());
    }
    return output.write(name, content::encodePng(content::imageFromSurface(sheet.surface(), 0)));
}

} // namespace

int main(int argc, char** argv) {
    const content::Output output = content::Output::fromArgs(argc, argv);
    const content::ContentPicture background(output.folder() / "backgrounds_ipad.png");
    // A missing background is only a warning and does not affect the exit code.
    if (!background.loaded()) std::fprintf(stderr, "zc_sheets: no backgrounds_ipad.png, boards stay plain\n");
    const auto backdrop = content::boardBackdrop(background);
    // The second sheet is not attempted when the first one fails.
    const bool ok = writeSheet(output, "review_fruits.png", content::Category::Fruit, *backdrop) &&
                    writeSheet(output, "review_vegetables.png", content::Category::Vegetable, *backdrop);
    return ok ? 0 : 1;
}
