// One frame of the benchmark scene on the offscreen OpenGL renderer at 1024 x 768: update and
// draw timed separately, the whole frame, and the same quads drawn by raw SDL_RenderGeometry
// calls. Ends with the line "draw ratio engine/raw: <x>", from engine and raw draws taken in
// turns.
//
// Reproduce: LP_NUM_THREADS=2 build/bench/zanthorel_bench
#include "bench/bench_scene.h"
#include "bench/draw_ratio.h"
#include "bench/game_frames.h"
#include "bench/raw_quads.h"

#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Frame pairs behind the ratio: enough for a stable median, few enough for a quick run.
constexpr int kRatioFrames = 120;
constexpr int kWarmUpFrames = 10;

std::unique_ptr<bench::RawQuads> raw;

SDL_Renderer* sdlRenderer() {
    return ze::director().renderer()->sdl();
}

// The GL driver finishes every queued command, so the time spent rasterising is counted, not
// only the time spent queueing.
void finishFrame() {
    ze::director().renderer()->finish();
}

void updateOnly(benchmark::State& state) {
    for (auto _ : state)
        ze::director().update(ze::kFrameStep);
}

void drawEngine(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ze::director().update(ze::kFrameStep); // moves the nodes, as in a real frame
        state.ResumeTiming();
        ze::director().draw();
        finishFrame();
    }
}

void drawRaw(benchmark::State& state) {
    for (auto _ : state) {
        raw->draw();
        finishFrame();
    }
}

void wholeFrame(benchmark::State& state) {
    for (auto _ : state) {
        ze::director().step(ze::kFrameStep);
        finishFrame();
    }
}

double interleavedDrawRatio(int frames) {
    return bench::interleavedRatio(
        frames, [] { ze::director().update(ze::kFrameStep); }, [] { ze::director().draw(); },
        [] { raw->draw(); });
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ze::EngineConfig config;
    config.backend = ze::RenderBackend::OffscreenGL;
    config.width = 1024;
    config.height = 768;
    if (!ze::initEngine(config)) return 1;
    // Every draw is timed, also one that repeats the frame before.
    ze::director().renderer()->setSkipsUnchangedFrames(false);
    ze::director().setDesignResolutionSize({1024, 768});

    bench::Pictures pictures = bench::makePictures();
    std::vector<ze::Sprite*> drawOrder;
    ze::director().runWithScene(bench::buildScene(pictures, drawOrder));
    ze::director().step(ze::kFrameStep);
    raw = std::make_unique<bench::RawQuads>(sdlRenderer(), pictures, drawOrder,
                                            ze::director().renderer()->projection());

    ze::director().renderer()->resetDrawCalls();
    ze::director().draw();
    std::printf("renderer: %s, engine draw calls per frame: %d\n",
                ze::director().renderer()->getBackendName().c_str(),
                ze::director().renderer()->getDrawCalls());

    // Warm-up: the first frames of each path compile shaders and fill caches.
    for (int i = 0; i < kWarmUpFrames; ++i) {
        ze::director().draw();
        raw->draw();
    }
    finishFrame();

    using Body = void (*)(benchmark::State&);
    const std::pair<const char*, Body> benchmarks[] = {
        {"update", updateOnly}, {"draw_engine", drawEngine}, {"draw_raw", drawRaw}, {"frame", wholeFrame}};
    for (auto [name, body] : benchmarks)
        benchmark::RegisterBenchmark(name, body)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    std::printf("draw ratio engine/raw: %.3f\n", interleavedDrawRatio(kRatioFrames));

    raw.reset();
    ze::shutdownEngine();
    bench::freePictures(pictures);
#ifdef ZANTHOREL_BENCH_GAME_CONTENT
    if (!bench::printGameFrameRatios(ZANTHOREL_BENCH_GAME_CONTENT, kRatioFrames))
        std::printf("game frames: the play screen could not be set up\n");
#endif
    benchmark::Shutdown();
    return 0;
}
