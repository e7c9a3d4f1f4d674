/*
 * Feeds small generated plist files to the particle system and checks loading, emission, movement,
 * drawing and repeatability on a live scene. SetUp writes a basic file and puts a layer on stage;
 * a test then adds systems to a node, steps frames and reads back particles, pixels or log lines.
 * Most files are built by sparkKeys, whose argument can add keys or repeat earlier ones to change
 * a value. The base64 and gzip helpers exist to embed a picture in a plist.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/render/texture.h"
#include "media_fixture.h"
#include "tests/support/file_faults.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <fstream>
#include <sstream>

namespace {

using media_test::MediaTest;

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body +
           "</dict></plist>";
}

// A gravity burst: 60 particles a second, no spread, so particle 0 is the first born.
std::string sparkKeys(const std::string& texture) {
    // With 60 particles living 1 second each, the emission rate comes to 60 a second. At speed 0
    // they stay where they are born, which the pixel and position tests rely on. The argument goes
    // last, so a key repeated in it follows the one here, and the later value is expected to win.
    return "<key>maxParticles</key><integer>60</integer>"
           "<key>particleLifespan</key><real>1</real>"
           "<key>duration</key><real>-1</real>"
           "<key>startParticleSize</key><real>16</real>"
           "<key>finishParticleSize</key><real>-1</real>"
           "<key>startColorRed</key><real>1</real><key>startColorAlpha</key><real>1</real>"
           "<key>finishColorRed</key><real>1</real><key>finishColorAlpha</key><real>1</real>"
           "<key>speed</key><real>0</real>"
           "<key>blendFuncSource</key><integer>770</integer>"
           "<key>blendFuncDestination</key><integer>1</integer>" +
           texture;
}

std::string base64(const std::string& data) {
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < data.size(); i += 3) {
        // Reads past the end as 0, so the last group of three can be short.
        const auto byte = [&](std::size_t k) {
            return k < data.size() ? static_cast<unsigned char>(data[k]) : 0u;
        };
        // Three bytes are packed into 24 bits and cut into four 6-bit indexes. For the single byte
        // M, 0x4D, n is 0x4D0000, the first two indexes are 19 and 16, and the result is TQ==.
        const std::uint32_t n = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        // The last two characters become padding when their input byte does not exist, so a group
        // of one byte ends in two signs and a group of two in one.
        out += i + 1 < data.size() ? alphabet[(n >> 6) & 63] : '=';
        out += i + 2 < data.size() ? alphabet[n & 63] : '=';
    }
    return out;
}

std::string readAll(const std::string& path) {
    // Binary mode keeps the PNG bytes unchanged on platforms that translate line ends.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string gzip(const std::string& data) {
    z_stream s{};
    // 15 is the largest window size, and adding 16 makes zlib write a gzip header and trailer in
    // place of its own.
    deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // The buffer is sized for the worst case with some room to spare, because the whole stream is
    // finished by a single deflate call.
    std::string out(deflateBound(&s, static_cast<uLong>(data.size())) + 32, '\0');
    // zlib may declare next_in without const, but deflate only reads the input.
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    // Trims the buffer to the bytes really written; the zero padding would otherwise end up in the
    // base64 text.
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

class ParticleSystemTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        writePicture("dot.png", 8, 4, {255, 255, 255, 255});
        write("spark.plist", plist(sparkKeys("<key>textureFileName</key><string>dot.png</string>")));

        auto scene = ze::Scene::create();
        layer_ = scene->addChild(ze::Node::create());
        ze::director().runWithScene(std::move(scene));
    }

    void write(const std::string& name, const std::string& text) { std::ofstream(path(name)) << text; }

    ze::ParticleSystem* add(const std::string& file, ze::Node* parent = nullptr) {
        // Without a parent the system goes under layer_. The returned pointer is for use while the
        // system stays in the tree.
        return (parent ? parent : layer_)->addChild(ze::ParticleSystem::create(file), 10000);
    }

    ze::Node* layer_ = nullptr;
};

TEST_F(ParticleSystemTest, LoadsAndEmitsWhileOnStage) {
    ze::ParticleSystem* sparks = add("spark.plist");
    ASSERT_NE(sparks->getTexture(), nullptr);
    EXPECT_EQ(sparks->getTexture()->getWidth(), 8);
    EXPECT_TRUE(sparks->emitter().config().isAdditive());
    ze::stepFrames(30);
    // 30 frames are half a second, which at 60 a second makes 30 particles, and none has yet
    // reached the end of its 1 second life. The tolerance of 1 allows for rounding at a frame's
    // edge.
    EXPECT_NEAR(static_cast<double>(sparks->getParticleCount()), 30.0, 1.0);
    EXPECT_TRUE(logs_.empty());
}

TEST_F(ParticleSystemTest, UsesTheEmbeddedPictureWhenTheFileIsAbsent) {
    // The picture is compressed first and encoded second, so the loader has to undo the two steps
    // in reverse.
    const std::string data = base64(gzip(readAll(path("dot.png"))));
    write("embedded.plist", plist(sparkKeys("<key>textureFileName</key><string>gone.png</string>"
                                            "<key>textureImageData</key><string>" +
                                            data + "</string>")));
    ze::ParticleSystem* sparks = add("embedded.plist");
    ASSERT_NE(sparks->getTexture(), nullptr);
    // The height of dot.png is 4, so the embedded data was decoded as that picture and not
    // replaced by some other one.
    EXPECT_EQ(sparks->getTexture()->getHeight(), 4);
    // A second burst shares the decoded picture.
    EXPECT_EQ(add("embedded.plist")->getTexture(), sparks->getTexture());
}

TEST_F(ParticleSystemTest, BrokenOrMissingFilesGiveAnEmptySystem) {
    // The first 60 characters are the XML declaration, 38 and a line break, and the opening plist
    // tag, 21. The dict is missing and the root is never closed.
    write("broken.plist", plist("<key>maxParticles</key><integer>12</integer>").substr(0, 60));
    // Well-formed XML this time, with text where a number belongs.
    write("badnumber.plist", plist("<key>maxParticles</key><integer>many</integer>"));
    // These characters lie outside the base64 alphabet, so the picture alone fails while the other
    // keys remain usable.
    write("nopicture.plist", plist(sparkKeys("<key>textureImageData</key><string>!!!</string>")));
    for (const char* name : {"missing.plist", "broken.plist", "badnumber.plist"}) {
        ze::ParticleSystem* empty = add(name);
        ze::stepFrames(10);
        EXPECT_EQ(empty->getParticleCount(), 0u) << name;
        // Counted after ten frames, so a message repeated on each update would fail here as well.
        EXPECT_EQ(logsAbout(name), 1u) << name;
    }
    // Without a picture the particles are still there, drawn as squares.
    ze::ParticleSystem* plain = add("nopicture.plist");
    ze::stepFrames(10);
    EXPECT_EQ(plain->getTexture(), nullptr);
    EXPECT_GT(plain->getParticleCount(), 0u);
    EXPECT_EQ(logsAbout("nopicture.plist"), 1u);
}

// A texture name that leads out of the content folder is not followed, even to a real picture.
TEST_F(ParticleSystemTest, TextureNamesStayInsideTheContentFolder) {
    // A sibling of the test folder, named after it to avoid clashes. It is a valid picture, so a
    // null texture below means that the name was refused and not that the file was absent.
    const std::filesystem::path outside = dir_.parent_path() / (dir_.filename().string() + "_outside.png");
    std::filesystem::copy_file(path("dot.png"), outside, std::filesystem::copy_options::overwrite_existing);
    // Two ways out are tried: a relative name that climbs with .. and an absolute path.
    for (const std::string& name : {"../" + outside.filename().string(), outside.string()}) {
        write("escape.plist", plist(sparkKeys("<key>textureFileName</key><string>" + name + "</string>")));
        logs_.clear();
        EXPECT_EQ(add("escape.plist")->getTexture(), nullptr) << name;
        EXPECT_EQ(logsAbout("escape.plist"), 1u) << name;
    }
    // TearDown removes dir_ alone, and this file lies beside it.
    std::filesystem::remove(outside);
}

TEST_F(ParticleSystemTest, StaysInTheTreeInactiveAfterItsDurationAndRestarts) {
    ze::ParticleSystem* sparks = add("spark.plist");
    sparks->setDuration(0.35f);
    ze::stepSeconds(0.5);
    EXPECT_FALSE(sparks->isActive());
    // Emission ended at 0.35 seconds and a particle lives 1 second, so the last is gone by about
    // 1.35, well before the 2.0 reached here.
    ze::stepSeconds(1.5);
    EXPECT_EQ(sparks->getParticleCount(), 0u);
    EXPECT_EQ(sparks->getParent(), layer_);

    sparks->restart();
    EXPECT_TRUE(sparks->isActive());
    ze::stepFrames(10);
    EXPECT_GT(sparks->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, SizesSetAfterLoadingApplyToNewParticles) {
    ze::ParticleSystem* sparks = add("spark.plist");
    sparks->setStartSize(4);
    sparks->setEndSize(12);
    // Starts the emission afresh, so that particle 0 is born with the new sizes.
    sparks->restart();
    ze::stepFrames(31); // the first particle is half way through its life
    ASSERT_GT(sparks->getParticleCount(), 0u);
    // Half way from 4 to 12 is 8. The size grows by 8 / 60 = 0.13 a frame, so the tolerance of 0.3
    // spans about two frames.
    EXPECT_NEAR(sparks->emitter().particles()[0].size, 8.0f, 0.3f);
}

TEST_F(ParticleSystemTest, PositionTypesDecideWhoParticlesFollow) {
    using Type = ze::ParticleSystem::PositionType;
    // Free particles keep their place in the world, so a move of the node or its parent by +100
    // shows as -100 in the system's space. Relative ones stay behind when the node moves but go
    // along with the parent, and grouped ones follow both.
    const struct {
        Type type;
        ze::Vec2 nodeMove, parentMove;
        ze::Vec2 expectedShift; // of particle 0 in the system's own space
    } cases[] = {
        {Type::Free, {100, 0}, {0, 0}, {-100, 0}},     {Type::Free, {0, 0}, {0, 50}, {0, -50}},
        {Type::Relative, {100, 0}, {0, 0}, {-100, 0}}, {Type::Relative, {0, 0}, {0, 50}, {0, 0}},
        {Type::Grouped, {100, 0}, {0, 0}, {0, 0}},     {Type::Grouped, {0, 0}, {0, 50}, {0, 0}},
    };
    for (const auto& c : cases) {
        ze::Node* parent = layer_->addChild(ze::Node::create());
        ze::ParticleSystem* sparks = add("spark.plist", parent);
        sparks->setPosition(300, 300);
        sparks->setPositionType(c.type);
        ze::stepFrames(2);
        const ze::Vec2 before = sparks->getParticlePosition(0);
        // No frame is stepped between the two readings, so the difference comes from the moves
        // alone and not from the particle's own motion.
        sparks->setPosition(sparks->getPosition() + c.nodeMove);
        parent->setPosition(parent->getPosition() + c.parentMove);
        const ze::Vec2 after = sparks->getParticlePosition(0);
        EXPECT_NEAR(after.x - before.x, c.expectedShift.x, 1e-3f) << static_cast<int>(c.type);
        EXPECT_NEAR(after.y - before.y, c.expectedShift.y, 1e-3f) << static_cast<int>(c.type);
        // Takes the system along with its parent, so each case starts on an empty layer.
        parent->removeFromParent();
    }
}

// Red particles of size 16 over a blue square: additive light adds up to magenta, alpha
// blending covers the blue; the node's scale scales the particles.
TEST_F(ParticleSystemTest, DrawsWithTheBlendOfItsFileAndTheNodeScale) {
    // 200 units wide, the square reaches 100 to each side of the middle, so both emitters 50 units
    // away lie well inside it.
    writePicture("blue.png", 200, 200, {0, 0, 255, 255});
    // The second destination key comes after the one in sparkKeys and replaces it, so this file
    // differs from spark.plist in its blending.
    write("alpha.plist", plist(sparkKeys("<key>textureFileName</key><string>dot.png</string>"
                                         "<key>blendFuncDestination</key><integer>771</integer>")));
    // With a design area as big as the frame, one unit is one pixel, which pixelAt requires.
    ze::director().setDesignResolutionSize(test_support::kFixtureSize);
    // The square in the middle of the frame, one emitter 50 units left of it, one 50 right.
    constexpr int kMiddleX = test_support::kFixtureWidth / 2, kMiddleY = test_support::kFixtureHeight / 2;
    constexpr int kAdditiveX = kMiddleX - 50, kAlphaX = kMiddleX + 50;
    layer_->addChild(ze::Sprite::create("blue.png"))->setPosition(kMiddleX, kMiddleY);
    ze::ParticleSystem* additive = add("spark.plist");
    additive->setPosition(kAdditiveX, kMiddleY);
    ze::ParticleSystem* alpha = add("alpha.plist");
    alpha->setPosition(kAlphaX, kMiddleY);
    alpha->setScale(2);
    ze::stepFrames(3);

    const auto pixels = frame();
    // Several particles lie on the same spot by now, but red is already full at 255, so their
    // number does not change the colour.
    EXPECT_EQ(pixelAt(pixels, kAdditiveX, kMiddleY), (SDL_Color{255, 0, 255, 255}));
    EXPECT_EQ(pixelAt(pixels, kAlphaX, kMiddleY), (SDL_Color{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(pixels, kAdditiveX + 12, kMiddleY), (SDL_Color{0, 0, 255, 255})); // beyond 8 units
    EXPECT_EQ(pixelAt(pixels, kAlphaX + 12, kMiddleY), (SDL_Color{255, 0, 0, 255}));    // within 2 x 8
}

// Each system draws from the engine's seeded stream: the same seed gives the same sparkles.
class SeededParticleTest : public ParticleSystemTest {
protected:
    std::vector<ze::Vec2> runSpread() {
        // The speed of 80 overrides the 0 set earlier by sparkKeys. The spread in angle and speed
        // makes the positions depend on random numbers, without which the seeds could not be told
        // apart.
        write("spread.plist", plist(sparkKeys("<key>angleVariance</key><real>180</real>"
                                              "<key>speed</key><real>80</real>"
                                              "<key>speedVariance</key><real>40</real>")));
        ze::ParticleSystem* sparks = add("spread.plist");
        ze::stepFrames(20);
        std::vector<ze::Vec2> positions;
        for (std::size_t i = 0; i < sparks->getParticleCount(); ++i)
            positions.push_back(sparks->getParticlePosition(i));
        sparks->removeFromParent();
        return positions;
    }
};

TEST_F(SeededParticleTest, SameSeedSameParticles) {
    const std::vector<ze::Vec2> first = runSpread();
    // Called by hand to rebuild the engine within one test. The folder is deleted too, which is
    // why runSpread writes its file on each call. The framework's own TearDown then closes the
    // last engine.
    TearDown();
    SetUp();
    EXPECT_EQ(runSpread(), first);
    TearDown();
    // Has to change before SetUp, which copies the seed into the configuration.
    seed_ = 2;
    SetUp();
    EXPECT_NE(runSpread(), first);
}

// A particle file that is no file: a folder crashed the old reader (it asked for 2^63 bytes), a
// FIFO blocked it for ever, a device or a huge sparse file filled the memory.
TEST_F(ParticleSystemTest, AFileThatIsNoFileGivesAnEmptySystem) {
    for (const auto& special : kSpecialFiles) {
        makeSpecialFile(path("odd.plist"), special.kind);
        // Leaves the count of one below to this kind of file alone.
        logs_.clear();
        ze::ParticleSystem* empty = add("odd.plist");
        ze::stepFrames(3);
        EXPECT_EQ(empty->getParticleCount(), 0u) << special.label;
        EXPECT_EQ(logsAbout("odd.plist"), 1u) << special.label;
        empty->removeFromParent();
    }
}

} // namespace
