/*
 * Runs the engine and the game inside the test process on small generated content, and lets tests
 * touch the screen, read back what happened and look at pixels. The content is drawn once per
 * process, while each test gets reset game state and its own emptied writable folder. Starting the
 * engine also installs the trace sink and the log capture, which fill the lists that the query
 * methods search by kind, details and time. Finger helpers take design points and step a frame
 * after each event, so they need a started engine with its design size set. The play area helpers
 * build on all of this and count time from the moment the level was opened.
 */
#include "game_fixture.h"

#include "catalogue/design_area.h"
#include "catalogue/level_catalogue.h"
#include "catalogue/level_resources.h"
#include "catalogue/resource_name.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/input/input_queue.h"
#include "engine/platform/trace.h"
#include "game/core/game_state.h"
#include "game/play/play_area.h"
#include "tests/support/log_capture.h"
#include "tests/support/pictures.h"
#include "tests/support/stepping.h"
#include "tests/support/test_folder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace game_test {

namespace {

// An eighth of the design size keeps software drawing cheap; the factor is a
// power of two, so touch points convert exactly.
constexpr int kFrameWidth = static_cast<int>(zanthorel::kDesignWidth) / 8;
constexpr int kFrameHeight = static_cast<int>(zanthorel::kDesignHeight) / 8;

} // namespace

void writePicture(const fs::path& file, int width, int height, ze::Color3B colour) {
    test_support::writePng(file, width, height, {colour.r, colour.g, colour.b, 255});
}

namespace {

void writeText(const fs::path& file, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed before the function returns and
    // can be read at once.
    std::ofstream(file) << text;
}

// One bone, one square attachment above the origin, and the two animations the screen queues.
void writeCharacter(const fs::path& dir, const std::string& name) {
    // An attachment is placed by its centre, so y = side / 2 rests its lower edge on the bone: a
    // side of 100 would give y 50 and span 0 to 100.
    const int side = static_cast<int>(kCharacterSide);
    writeText(dir / (name + ".json"),
              R"({"bones":[{"name":"root"}],
                  "slots":[{"name":"body","bone":"root","attachment":"body"}],
                  "skins":{"default":{"body":{"body":{"x":0,"y":)" +
                  std::to_string(side / 2) + R"(,"width":)" + std::to_string(side) + R"(,"height":)" +
                  std::to_string(side) + R"(}}}},
                  "animations":{
                    "idle":{"bones":{"root":{"rotate":[{"time":0,"angle":0},{"time":1,"angle":4}]}}},
                    "idle_eyeblink":{"bones":{"root":{"rotate":[{"time":0,"angle":0},{"time":0.4,"angle":0}]}}}}})");
    // The region carries the attachment's name, body, by which it is looked up, and the page size
    // has to agree with the 16 x 16 picture written next.
    writeText(dir / (name + ".atlas"),
              name + ".png\nsize: 16, 16\nfilter: Linear, Linear\nbody\n  bounds: 0, 0, 16, 16\n");
    writePicture(dir / (name + ".png"), 16, 16, {0, 200, 0});
}

void writeLevel(const fs::path& dir, zanthorel::Category category, int number) {
    // The number must be in the catalogue for this category, because the result is dereferenced at
    // once.
    const zanthorel::LevelEntry& level = *zanthorel::findLevel(zanthorel::categoryLevels(category), number);
    const zanthorel::LevelResources& names = zanthorel::levelResources(category);
    const int side = static_cast<int>(kPartSide);
    // A null pattern means that the category has no such picture, and it is passed over here and
    // in the loop over the parts.
    for (const char* pattern : {names.wholePicture, names.hardWholePicture, names.wholeShadow}) {
        if (pattern) writePicture(dir / zanthorel::resourceName(pattern, number), 300, 300, kShadowColour);
    }
    // Part numbers in file names run from 1 up to and including level.parts, unlike the part
    // indices of the play area, which start at 0.
    for (int part = 1; part <= level.parts; ++part) {
        for (const char* pattern : {names.partPicture, names.hardPartPicture, names.partShadow}) {
            if (pattern)
                writePicture(dir / zanthorel::resourceName(pattern, number, part), side, side,
                             {220, 120, 40});
        }
    }
    writeCharacter(dir, level.animation);
}

fs::path writeFixtures() {
    // The process id keeps test programs that run side by side out of each other's folders.
    // Clearing the folder first removes what an earlier process with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("zanthorel_game_tests_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    writePicture(dir / "backgrounds_ipad.png", static_cast<int>(kDesignSize.width),
                 static_cast<int>(kDesignSize.height), kBackgroundColour);
    writePicture(dir / "help_button.png", 80, 80, kHelpButtonColour);
    writePicture(dir / "Setting_setting.png", 64, 64, kGearColour);
    for (const char* item :
         {"Setting_menu.png", "Setting_sound.png", "Setting_sound-off.png", "Setting_share.png"}) {
        writePicture(dir / item, 64, 64, {255, 255, 255});
    }
    writePicture(dir / "Indication_Hand.png", 64, 64, {255, 255, 255});
    writePicture(dir / "Indication.png", 64, 64, {255, 255, 255});
    // Only the levels listed here and below get pictures and a character. Any other level, such as
    // fruit level 2, opens with its own pictures missing, so a test that needs them must have its
    // level added.
    for (int level : {1, 14, 18, 61})
        writeLevel(dir, zanthorel::Category::Fruit, level);
    for (int level : {1, 17})
        writeLevel(dir, zanthorel::Category::Vegetable, level);
    return dir;
}

} // namespace

const std::string& fixtureContentDir() {
    // Built on the first call and kept for the whole process, so all tests share one set of files
    // and must not change them.
    static const std::string dir = [] {
        const fs::path path = writeFixtures();
        // The handler takes a plain function pointer and so cannot capture the path; it works the
        // path out again from the process id. It must not use dir either: being registered while
        // dir is still being initialised, it runs after dir has been destroyed.
        std::atexit([] {
            fs::remove_all(fs::temp_directory_path() / ("zanthorel_game_tests_" + std::to_string(getpid())));
        });
        return path.string();
    }();
    return dir;
}

// ---- Fingers

namespace {

ze::Vec2 toView(ze::Vec2 design) {
    return ze::director().convertToUI(design);
}

} // namespace

// Each finger event is followed by one frame of its own, so events reach the game one at a time
// and in the order of the calls.
void fingerDown(ze::Vec2 point, int finger) {
    ze::touchDown(toView(point), finger);
    ze::stepFrames(1);
}

void fingerMove(ze::Vec2 point, int finger) {
    ze::touchMove(toView(point), finger);
    ze::stepFrames(1);
}

void fingerUp(ze::Vec2 point, int finger) {
    ze::touchUp(toView(point), finger);
    ze::stepFrames(1);
}

void fingerCancel(ze::Vec2 point, int finger) {
    // The queue takes the finger first and the point second, the reverse of the touch calls above.
    ze::queueTouchCancelled(finger, toView(point));
    ze::stepFrames(1);
}

// Takes two frames, one for the press and one for the release.
void tapAt(ze::Vec2 point, int finger) {
    fingerDown(point, finger);
    fingerUp(point, finger);
}

// Needs at least one point. Three points make a press, two moves and a release at the last point,
// four frames in all; a single point is the same as a tap.
void stroke(std::initializer_list<ze::Vec2> points, int finger) {
    fingerDown(*points.begin(), finger);
    for (const ze::Vec2* p = points.begin() + 1; p < points.end(); ++p)
        fingerMove(*p, finger);
    fingerUp(*(points.end() - 1), finger);
}

// ---- Picture

Picture::Picture(const std::string& file) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
        // This format stores red, green, blue and alpha as bytes in that order on every platform,
        // which the four-byte steps in at() and rgbaBytes() rely on. The conversion makes a new
        // surface, so the loaded one is freed here.
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
}

Picture::~Picture() {
    // SDL accepts null here, so a picture that failed to load needs no check.
    SDL_FreeSurface(surface_);
}

int Picture::width() const {
    return surface_ ? surface_->w : 0;
}

int Picture::height() const {
    return surface_ ? surface_->h : 0;
}

// Scales a design point to the picture's own size: in a screenshot an eighth as wide as the
// design, x 80 falls in column 10. A picture that failed to load gives a default colour.
ze::Color3B Picture::at(ze::Vec2 designPoint) const {
    if (!surface_) return {};
    // Rows run top-down; clamp so that the top and right edges stay inside.
    const int x =
        std::clamp(static_cast<int>(designPoint.x * surface_->w / kDesignSize.width), 0, surface_->w - 1);
    // The flip turns design y 0 into row h, one past the last, and the clamp brings it back to h -
    // 1.
    const int y =
        std::clamp(static_cast<int>((kDesignSize.height - designPoint.y) * surface_->h / kDesignSize.height),
                   0, surface_->h - 1);
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    Uint8 r, g, b;
    SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * 4), surface_->format, &r, &g, &b);
    return {r, g, b};
}

std::vector<std::uint8_t> Picture::rgbaBytes() const {
    std::vector<std::uint8_t> bytes;
    if (!surface_) return bytes;
    for (int y = 0; y < surface_->h; ++y) {
        // Rows may be padded, so each is found by the pitch and only its w * 4 bytes are copied.
        // Two pictures with equal pixels then give equal bytes whatever their padding.
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        bytes.insert(bytes.end(), row, row + surface_->w * 4);
    }
    return bytes;
}

// ---- GameTest

void GameTest::SetUp() {
    // The game state is global and outlives a test, so it is reset before each one. A test may
    // then set globals of its own before it launches.
    zanthorel::resetGameState();
    // Made empty here; the engine writes into it once launched.
    writableDir_ = test_support::freshTestFolder("zanthorel_game_data").string();
}

void GameTest::TearDown() {
    // The application goes before the engine it runs on. The trace sink holds a pointer to this
    // fixture and has to be gone before the fixture is, and the folder is removed last, once the
    // engine that writes into it is down.
    app_.reset();
    ze::shutdownEngine();
    ze::setTraceSink(nullptr);
    test_support::releaseLog();
    fs::remove_all(writableDir_);
}

void GameTest::launch(const zanthorel::LaunchOptions& options) {
    launch(options, kFrameWidth, kFrameHeight);
}

void GameTest::launch(const zanthorel::LaunchOptions& options, int windowWidth, int windowHeight) {
    startEngine(windowWidth, windowHeight);
    app_ = zanthorel::createApplication(options);
    ASSERT_TRUE(app_->applicationDidFinishLaunching());
}

// The backend, the content folder and the first pictures are read here, so a test that changes
// them must do so before the launch.
void GameTest::startEngine(int windowWidth, int windowHeight) {
    ze::EngineConfig config;
    config.backend = backend_;
    config.width = windowWidth;
    config.height = windowHeight;
    config.contentDir = contentDir_;
    config.writableDir = writableDir_;
    // A fixed seed keeps random choices the same from run to run.
    config.seed = 7;
    config.firstPictures = firstPictures_;
    ASSERT_TRUE(ze::initEngine(config));
    ze::setTraceSink([this](double time, std::string_view kind, std::string_view details) {
        // The views are copied into strings, since the record outlives the call that passes them.
        traces_.push_back({time, std::string(kind), std::string(details)});
    });
    test_support::captureLog(logs_);
}

double GameTest::now() const {
    return ze::director().getTotalTime();
}

std::vector<std::string> GameTest::tracedSince(const std::string& kind, double since) const {
    std::vector<std::string> found;
    for (const TraceRecord& r : traces_) {
        // The bound is inclusive, and the small margin keeps a record made at exactly that time
        // from being lost to rounding.
        if (r.kind == kind && r.time >= since - 1e-9) found.push_back(r.details);
    }
    return found;
}

std::vector<std::string> GameTest::soundsSince(double since) const {
    std::vector<std::string> files;
    // A sound's details are the file name, a space and the id. Cutting at the last space keeps
    // names that contain spaces: "a b.mp3 12" gives "a b.mp3".
    for (const std::string& details : tracedSince("sound", since))
        files.push_back(details.substr(0, details.rfind(' ')));
    return files;
}

namespace {
const TraceRecord* firstPlay(const std::vector<TraceRecord>& traces, const std::string& file) {
    for (const TraceRecord& r : traces) {
        if (r.kind == "sound" && r.details.substr(0, r.details.rfind(' ')) == file) return &r;
    }
    return nullptr;
}
} // namespace

// Tells of the first play only, and gives -1 if the file was never played.
double GameTest::soundTime(const std::string& file) const {
    const TraceRecord* r = firstPlay(traces_, file);
    return r ? r->time : -1;
}

std::string GameTest::soundId(const std::string& file) const {
    const TraceRecord* r = firstPlay(traces_, file);
    return r ? r->details.substr(r->details.rfind(' ') + 1) : std::string();
}

bool GameTest::traced(const std::string& kind, const std::string& details) const {
    // Times count up from zero, so the -1 of a missing record cannot be mistaken for a real time.
    // The details must match whole, not in part.
    return timeOf(kind, details) >= 0;
}

double GameTest::timeOf(const std::string& kind, const std::string& details) const {
    for (const TraceRecord& r : traces_) {
        if (r.kind == kind && r.details == details) return r.time;
    }
    return -1;
}

std::size_t GameTest::logsAbout(const std::string& text) const {
    return test_support::linesAbout(logs_, text);
}

// ---- StageTest

void StageTest::SetUp() {
    GameTest::SetUp();
    // No application is launched here, so the design size that a launch would fix is set by hand;
    // touch points could not be converted without it.
    startEngine(kFrameWidth, kFrameHeight);
    zanthorel::My_ScreenSize = kDesignSize;
    ze::director().setDesignResolutionSize(kDesignSize);
    auto scene = ze::Scene::create();
    // The layer is taken before the scene is moved into the director, because scene is empty after
    // that.
    stage_ = scene->addChild(ze::Layer::create());
    ze::director().runWithScene(std::move(scene));
}

void StageTest::stepFor(double seconds) {
    test_support::stepFor(seconds);
}

// ---- PlayAreaTest

zanthorel::PlayArea* PlayAreaTest::open(int level, bool hard) {
    return open(zanthorel::Category::Fruit, level, hard);
}

zanthorel::PlayArea* PlayAreaTest::open(zanthorel::Category category, int level, bool hard) {
    launch({.scene = category == zanthorel::Category::Fruit ? "PlayArea" : "PlayArea_Vegetables",
            .level = level,
            .hard = hard});
    buildTime_ = now();
    return screen();
}

// Gives null when no scene runs, when the scene is empty, or when its first child is some other
// screen, so tests can also use it to see that the play area has been left.
zanthorel::PlayArea* PlayAreaTest::screen() const {
    ze::Scene* scene = ze::director().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<zanthorel::PlayArea*>(scene->getChildren().front().get());
}

double PlayAreaTest::elapsed() const {
    return now() - buildTime_;
}

void PlayAreaTest::stepTo(double secondsSinceBuild) {
    test_support::stepUntil(buildTime_ + secondsSinceBuild);
}

void PlayAreaTest::stepFor(double seconds) {
    // Turns a span into a time since the build: 2 seconds asked for at 0.5 become stepTo(2.5).
    stepTo(elapsed() + seconds);
}

void PlayAreaTest::dragPart(int i, ze::Vec2 at) {
    fingerDown(screen()->Fruit_Part[i]->getPosition());
    // The finger goes 100 units below the wanted place, to (400, 200) for (400, 300), so that the
    // part rather than the finger comes to it. The finger stays down, and the caller has to lift
    // it.
    fingerMove({at.x, at.y - 100});
}

void PlayAreaTest::snapPart(int i) {
    dragPart(i, screen()->Part_Position[i]);
}

double PlayAreaTest::completePuzzle() {
    double lastSnap = now();
    for (int i = 0; i < zanthorel::Current_Level_Part; ++i) {
        snapPart(i);
        // Taken before the finger is lifted, so the time returned is that of the last snap and not
        // of the release a frame later.
        lastSnap = now();
        fingerUp(screen()->Part_Position[i]);
    }
    return lastSnap;
}

ze::Color3B PlayAreaTest::shownAt(ze::Vec2 point) {
    // The name is added to the folder's path, so the picture lands beside the writable folder and
    // not among the game's own files. TearDown does not reach it there, hence the removal below.
    const std::string file = writableDir_ + "_shown.png";
    EXPECT_TRUE(ze::director().saveScreenshot(file));
    const ze::Color3B colour = Picture(file).at(point);
    fs::remove(file);
    return colour;
}

} // namespace game_test
