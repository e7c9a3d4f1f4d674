#include "bench/game_frames.h"

#include "bench/draw_ratio.h"

#include "catalogue/level_catalogue.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/input/input_queue.h"
#include "engine/render/renderer.h"
#include "game/core/game_state.h"
#include "game/flow/launch.h"
#include "game/play/play_area.h"

#include <SDL.h>

#include <cstdio>
#include <vector>

namespace bench {
namespace {

using Batches = std::vector<ze::Renderer::RecordedBatch>;

constexpr double kSplitShowSeconds = 1.75; // the parts are flying out of the whole fruit
constexpr double kCompletionSeconds = 2.2; // after the last snap: character, label, shower, hint

ze::Renderer& renderer() {
    return *ze::director().renderer();
}

zanthorel::PlayArea* playArea() {
    for (const auto& child : ze::director().getRunningScene()->getChildren())
        if (auto* play = dynamic_cast<zanthorel::PlayArea*>(child.get())) return play;
    return nullptr;
}

// The first hard fruit level with seven parts, or 0.
int sevenPartLevel() {
    for (const zanthorel::LevelEntry& level : zanthorel::fruitLevels())
        if (level.parts == 7) return level.number;
    return 0;
}

ze::Vec2 toView(ze::Vec2 design) {
    return {design.x, 768 - design.y};
}

// Drags every part onto its home, one after another, as a child would.
void completePuzzle(zanthorel::PlayArea& play) {
    for (int i = 0; i < zanthorel::Current_Level_Part; ++i) {
        const auto part = static_cast<size_t>(i);
        ze::queueTouchBegan(0, toView(play.Fruit_Part[part]->getPosition()));
        ze::stepFrames(1);
        ze::queueTouchMoved(0, toView(play.Part_Position[part] - ze::Vec2(0, 100)));
        ze::stepFrames(1);
        ze::queueTouchEnded(0, toView(play.Part_Position[part] - ze::Vec2(0, 100)));
        ze::stepSeconds(1.2); // the spin onto the home and the voice gate
    }
}

void drawPlain(const Batches& batches) {
    SDL_Renderer* sdl = renderer().sdl();
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    for (const auto& batch : batches) {
        const SDL_BlendMode mode =
            batch.blend == ze::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (batch.texture)
            SDL_SetTextureBlendMode(batch.texture, mode);
        else
            SDL_SetRenderDrawBlendMode(sdl, mode);
        SDL_RenderGeometry(sdl, batch.texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                           static_cast<int>(batch.vertices.size()), batch.indices.data(),
                           static_cast<int>(batch.indices.size()));
    }
    SDL_RenderPresent(sdl);
}

// The frame as it stands, drawn both ways in turns.
double ratio(int frames) {
    Batches batches;
    renderer().setRecording(&batches);
    ze::director().draw();
    renderer().setRecording(nullptr);
    auto engineDraw = [] { ze::director().draw(); };
    auto plainDraw = [&] { drawPlain(batches); };
    interleavedRatio(
        5, [] {}, engineDraw, plainDraw); // warm-up
    return interleavedRatio(
        frames, [] {}, engineDraw, plainDraw);
}

} // namespace

bool printGameFrameRatios(const std::string& contentDir, int frames) {
    ze::EngineConfig config;
    config.backend = ze::RenderBackend::OffscreenGL;
    config.contentDir = contentDir;
    if (!ze::initEngine(config)) return false;
    // The frame is drawn again and again, each time in full.
    renderer().setSkipsUnchangedFrames(false);
    zanthorel::LaunchOptions options;
    options.scene = "PlayArea";
    options.level = sevenPartLevel();
    options.hard = true;
    auto app = zanthorel::createApplication(options);
    if (options.level == 0 || !app->applicationDidFinishLaunching() || !playArea()) return false;

    ze::stepSeconds(kSplitShowSeconds);
    std::printf("frame ratio engine/plain split: %.3f\n", ratio(frames));
    ze::stepSeconds(3.0); // the parts settle on their start places
    completePuzzle(*playArea());
    if (!playArea()->isLevelComplete) std::printf("game frames: the puzzle did not complete\n");
    ze::stepSeconds(kCompletionSeconds);
    std::printf("frame ratio engine/plain completion: %.3f\n", ratio(frames));
    app.reset();
    ze::shutdownEngine();
    return true;
}

} // namespace bench
