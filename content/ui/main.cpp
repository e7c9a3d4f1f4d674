// zc_ui: paints every picture of the menus, buttons and screens, and the
// level-selection buttons, into the content folder given as argument.

#include "content/common/canvas.h"
#include "content/common/output.h"
#include "content/common/parallel.h"
#include "content/common/png.h"
#include "content/ui/ui_picture.h"

#include <atomic>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    using namespace content;
    const Output output = Output::fromArgs(argc, argv);

    ui::PictureList pictures;
    // The two full-screen backgrounds are the slowest jobs: listing them first
    // lets the pool start on them before the many small buttons.
    ui::addBackgrounds(pictures);
    ui::addChoiceCards(pictures);
    ui::addTitle(pictures);
    ui::addFoliage(pictures);
    ui::addPlayButton(pictures);
    ui::addIconButtons(pictures);
    ui::addPageDots(pictures);
    ui::addHints(pictures);
    ui::addLevelButtons(pictures);

    std::atomic<int> failures{0};
    parallelFor(static_cast<int>(pictures.size()), [&](int index) {
        const ui::Picture& picture = pictures[static_cast<size_t>(index)];
        try {
            Canvas canvas(picture.width, picture.height);
            picture.paint(canvas.cr(), picture.width, picture.height);
            if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS) {
                std::fprintf(stderr, "zc_ui: %s: %s\n", picture.name.c_str(),
                             cairo_status_to_string(cairo_status(canvas.cr())));
                ++failures;
                return;
            }
            if (!output.write(picture.name, encodeSurfacePng(canvas.surface()))) ++failures;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "zc_ui: %s: %s\n", picture.name.c_str(), error.what());
            ++failures;
        }
    });
    if (failures > 0) {
        std::fprintf(stderr, "zc_ui: %d of %zu pictures failed\n", failures.load(), pictures.size());
        return 1;
    }
    return 0;
}
