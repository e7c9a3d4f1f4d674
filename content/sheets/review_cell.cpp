/*
 * Draws one level's cell in four steps: a title, two quarter-size boards, a column of pictures and
 * short texts. Catalogue data has y pointing up and cairo has y pointing down, so the painters
 * pass such heights through screenY on their way to the canvas. Both boards go through one helper
 * that sets clip, backdrop and scale, which lets the painters work in full screen units. The
 * puzzle painter needs only catalogue data, while the finished board needs a character model, and
 * an exception raised while that model is built or drawn becomes red text in the cell. Pictures
 * are loaded from the content folder again for each cell; only the backdrop is handed in
 * ready-made.
 */
#include "content/sheets/review_cell.h"

#include "catalogue/level_resources.h"
#include "catalogue/resource_name.h"
#include "content/characters/character_frame.h"
#include "content/common/output.h"
#include "content/common/style.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace content {
namespace {

// At 0.25 a 1024 x 768 screen becomes a 256 x 192 board. With kTop at 34 it ends at 226, inside
// the cell height of 236; changing either value means checking that sum again.
constexpr double kBoardScale = 0.25;
constexpr double kBoardWidth = kScreenWidth * kBoardScale, kBoardHeight = kScreenHeight * kBoardScale;
constexpr double kTop = 34;
constexpr double kLabelY = 690, kLabelSize = 80, kLabelPulse = 1.2;

// A file that cannot be opened gives an empty string, not an error, so the caller's parser has to
// cope with empty input.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void text(cairo_t* cr, const std::string& s, double x, double y, double size, Colour colour,
          bool centred = false) {
    cairo_select_font_face(cr, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Centring goes by the ink, not the pen position. With a width of 40, a bearing of 2 and x at
    // 512, the pen starts at 490 and the ink covers 492 to 532.
    cairo_move_to(cr, centred ? x - e.width / 2 - e.x_bearing : x, y);
    setColour(cr, colour);
    cairo_show_text(cr, s.c_str());
    // Showing text leaves a current point behind it, and a following arc would be joined to that
    // point by a line.
    cairo_new_path(cr);
}

// A board in design space (1024 x 768, y down) at (x, kTop), clipped to it.
template <class Paint> void board(cairo_t* cr, double x, const Canvas& backdrop, Paint&& paint) {
    cairo_save(cr);
    cairo_rectangle(cr, x, kTop, kBoardWidth, kBoardHeight);
    cairo_clip(cr);
    // The backdrop already has board size, so it is set and painted before the scale; after it,
    // the picture would shrink to a quarter.
    cairo_set_source_surface(cr, backdrop.surface(), x, kTop);
    cairo_paint(cr);
    cairo_translate(cr, x, kTop);
    cairo_scale(cr, kBoardScale, kBoardScale);
    paint();
    cairo_restore(cr);
    // The frame is drawn after the restore, free of clip and scale. The half-pixel inset puts the
    // one-pixel line on whole pixels when x is whole.
    cairo_rectangle(cr, x + 0.5, kTop + 0.5, kBoardWidth - 1, kBoardHeight - 1);
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Turns a height measured from the bottom into one measured from the top: on a 768 high screen,
// 690 becomes 78.
double screenY(double y) {
    return kScreenHeight - y;
}

void dashedLine(cairo_t* cr, double y, Colour colour) {
    const double dashes[] = {14, 10};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, 0, screenY(y));
    cairo_line_to(cr, kScreenWidth, screenY(y));
    setColour(cr, colour, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The dash pattern stays in the context, so without this reset the later box, ring and cross
    // would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void paintPuzzle(cairo_t* cr, const std::filesystem::path& folder, const ReviewLevel& r) {
    const zanthorel::LevelResources& names = zanthorel::levelResources(r.category);
    const int n = r.level->number;
    const ContentPicture shadow(folder / zanthorel::resourceName(names.wholeShadow, n));
    shadow.paintCentred(cr, 512, screenY(384), 1);
    // Part file numbers start at 1 while the start places are indexed from 0, and starts must hold
    // an entry for each part. Later parts cover earlier ones.
    for (int i = 0; i < r.level->parts; ++i) {
        const ContentPicture part(folder / zanthorel::resourceName(names.partPicture, n, i + 1));
        const zanthorel::DesignPoint at = r.level->starts[static_cast<size_t>(i)];
        part.paintCentred(cr, at.x, screenY(at.y), 1);
    }
}

void paintFinished(cairo_t* cr, const std::filesystem::path& folder, const ReviewLevel& r,
                   const CharacterModel& character) {
    dashedLine(cr, kHighestTop, palette::kOrange);
    // The name label at its place and at its largest pulse.
    text(cr, r.level->name, 512, screenY(kLabelY) + 0.35 * kLabelSize * kLabelPulse, kLabelSize * kLabelPulse,
         palette::kRed, true);

    const ContentPicture page(folder / character.pageName());
    if (!page.loaded()) {
        text(cr, "no character page", 512, 384, 60, palette::kRed, true);
        return;
    }
    // The atlas is read only once the page is known to exist, since its regions are of use only
    // with that page.
    const auto regions = readAtlasRegions(readText(
        folder / zanthorel::resourceName(zanthorel::kCharacterAtlas, character.layout.animation.c_str())));
    // The box comes back in y-down board units, so unlike the hint and root it is used without
    // screenY.
    const Box drawn = paintCharacterFrame(cr, character, page.surface(), regions);
    cairo_rectangle(cr, drawn.left, drawn.top, drawn.width(), drawn.height());
    setColour(cr, palette::kBlue, 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    // The hint point: where the hand's fingertip will blink.
    const Vec hint = character.layout.toScreen(character.layout.hint);
    cairo_arc(cr, hint.x, screenY(hint.y), 14, 0, 2 * M_PI);
    setColour(cr, palette::kWhite);
    cairo_set_line_width(cr, 9);
    // The path is kept for a second stroke: 5 units of purple over 9 of white leave a white edge
    // of 2 on either side, which sets the ring off from the character.
    cairo_stroke_preserve(cr);
    setColour(cr, palette::kPurple);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The root: the node's position.
    const Vec root = character.layout.root;
    cairo_move_to(cr, root.x - 14, screenY(root.y));
    cairo_line_to(cr, root.x + 14, screenY(root.y));
    cairo_move_to(cr, root.x, screenY(root.y) - 14);
    cairo_line_to(cr, root.x, screenY(root.y) + 14);
    setColour(cr, palette::kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

} // namespace

std::unique_ptr<Canvas> boardBackdrop(const ContentPicture& background) {
    auto canvas = std::make_unique<Canvas>(static_cast<int>(kBoardWidth), static_cast<int>(kBoardHeight));
    // This flat green goes down first and is what a board shows when there is no background
    // picture.
    cairo_set_source_rgb(canvas->cr(), 0.86, 0.93, 0.8);
    cairo_paint(canvas->cr());
    background.paintFitted(canvas->cr(), 0, 0, kBoardWidth, kBoardHeight);
    return canvas;
}

void paintReviewCell(cairo_t* cr, const std::filesystem::path& folder, const ReviewLevel& r,
                     const Canvas& backdrop) {
    const bool fruit = r.category == Category::Fruit;
    const int n = r.level->number;
    cairo_rectangle(cr, 2, 2, kCellWidth - 4, kCellHeight - 4);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    char title[200];
    std::snprintf(title, sizeof title, "%s %d  %s   \"%s\"", fruit ? "Fruit" : "Vegetable", n, r.level->name,
                  r.level->animation);
    text(cr, title, 12, 24, 17, palette::kInk);

    board(cr, 10, backdrop, [&] { paintPuzzle(cr, folder, r); });
    // A level whose character cannot be made still gets its title, puzzle and pictures, and the
    // other cells carry on. The facts line stays inside the block because it needs the model.
    try {
        const CharacterModel character = makeCharacter(r.category, *r.level);
        board(cr, 20 + kBoardWidth, backdrop, [&] { paintFinished(cr, folder, r, character); });
        char facts[200];
        std::snprintf(facts, sizeof facts, "scale %.2f  turn %.0f  body %.0f%%%s", character.layout.scale,
                      character.layout.rotation, 100 * character.layout.bodyScale,
                      character.layout.standsOnRoot ? "" : "  beside root");
        text(cr, facts, 30 + 2 * kBoardWidth, kTop + kBoardHeight, 12, palette::kInk);
    } catch (const std::exception& error) {
        text(cr, error.what(), 20 + kBoardWidth, kTop + 100, 12, palette::kRed);
    }

    const zanthorel::LevelResources& names = zanthorel::levelResources(r.category);
    // The right column starts at 542 after two boards of 256 and their gaps. The whole picture
    // takes 120 and the button 110 from 668 on, ending at 778 of 790.
    const double x = 30 + 2 * kBoardWidth;
    const ContentPicture whole(folder / zanthorel::resourceName(names.wholePicture, n));
    whole.paintFitted(cr, x, kTop, 120, 150);
    if (r.button > 0) {
        const ContentPicture button(folder / zanthorel::resourceName(names.levelButton, r.button));
        button.paintFitted(cr, x + 126, kTop, 110, 150);
        text(cr, "button " + std::to_string(r.button), x + 150, kTop + 168, 12, palette::kInk);
    } else {
        text(cr, "no button", x + 150, kTop + 80, 12, palette::kInk);
    }
}

} // namespace content
