#pragma once
// Draws textured triangles through SDL's renderer (SDL_RenderGeometry), so every transform is
// exact. Consecutive draws with the same texture and blend mode are merged into one call.
// The colour of each vertex carries tint x opacity (SDL ignores a texture's colour and alpha
// mod for geometry). Positions handed to the renderer are already in target pixels (y down);
// nodes get the transform that maps their space there.
//
// A frame (beginFrame() to present()) is kept as a list of commands and only sent to SDL when
// it is presented. A frame whose list equals that of the last frame shown, with no picture made,
// freed or changed since, is neither drawn nor presented: the screen already shows it. Outside a
// frame (screenshots, off-screen pictures) every command goes to SDL at once.

#include "engine/core/affine.h"
#include "engine/core/geometry.h"
#include "engine/render/blend_mode.h"
#include "engine/render/vertex.h"

#include <cstddef>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace ze {

class Texture;
struct PictureMesh;

class Renderer {
public:
    // Takes ownership of the SDL renderer.
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }
    // SDL's name for the backend: "software", "opengl", ...
    const std::string& getBackendName() const { return backendName_; }

    // ---- Targets. The design area always maps onto the whole current target.
    void setDesignSize(Size design) { designSize_ = design; }
    Size getDesignSize() const { return designSize_; }
    // Pixel size of the current target.
    Size getTargetSize() const;
    // Design space -> current target pixels (y flipped).
    Affine projection() const;
    // Draw into a texture created with SDL_TEXTUREACCESS_TARGET; pop returns to the previous one.
    void pushTarget(SDL_Texture* texture);
    void popTarget();
    void clear(Color4B color);
    // Clip in target pixels; nullptr turns clipping off.
    void setClipRect(const SDL_Rect* rect);

    // ---- Frames
    // Commands from here to present() make one frame for the screen.
    void beginFrame();
    // Draws and presents the frame; false when it equals the last one shown and was dropped.
    bool present();
    // Whether a frame like the last one shown is dropped (on by default; benchmarks that draw
    // one frame again and again turn it off).
    void setSkipsUnchangedFrames(bool skips) { skipsUnchanged_ = skips; }
    // The screen must be drawn again whatever the next frame holds (the window was exposed or
    // resized, its contents may be lost).
    void forgetShownFrame() { shownValid_ = false; }

    // ---- Drawing
    // A quad covering `rect` in node space; `uv` is the texture region in 0..1 (v down).
    // A null texture draws a plain colour. A whole picture with a tight mesh is drawn as that
    // mesh (on OpenGL, which maps parts of a picture exactly): the same pixels, fewer samples.
    void drawQuad(const Texture* texture, const Rect& rect, const Affine& transform, Color4B color,
                  BlendMode blend, Rect uv = Rect(0, 0, 1, 1), bool flipX = false);
    // Triangles in node space (positions in `vertices` are node coordinates).
    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, const Affine& transform, BlendMode blend);
    // Ends the pending batch: sent to SDL, or kept in the frame.
    void flush();
    // Waits until the driver has executed every queued command (a one-pixel read-back), so
    // queued frames never pile up in a driver that only draws on demand.
    void finish();

    // For benchmarks: every batch sent to SDL is also copied here (nullptr stops), with the
    // blend the nodes asked for (Opaque recorded as Alpha), to be drawn again the plain way.
    struct RecordedBatch {
        SDL_Texture* texture;
        BlendMode blend;
        std::vector<Vertex> vertices; // target pixels
        std::vector<int> indices;
    };
    // A recording draws pictures as whole rectangles, without their meshes.
    void setRecording(std::vector<RecordedBatch>* batches) { recording_ = batches; }
    // Whether pictures with a tight mesh are drawn as their cells now: on OpenGL, which maps
    // parts of a picture exactly, and not while recording. Nodes that draw parts of a picture
    // through drawTriangles ask this before using its mesh.
    bool drawsTightMeshes() const { return exactSubPictures_ && !recording_; }

    // SDL_RenderGeometry calls made since the counter was last reset (for tests and benchmarks).
    int getDrawCalls() const { return drawCalls_; }
    void resetDrawCalls() { drawCalls_ = 0; }

private:
    // One step of a frame. Batches keep their vertices and indices in the frame's arrays.
    struct Command {
        enum class Kind { Clear, Clip, Target, Geometry } kind;
        Color4B color{};                // Clear
        bool clipped = false;           // Clip: off when false
        int clip[4] = {0, 0, 0, 0};     // Clip: x, y, w, h
        SDL_Texture* texture = nullptr; // Target (nullptr: the screen), Geometry (nullptr: plain colour)
        BlendMode blend = BlendMode::Alpha;
        bool nearest = false;
        std::size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        bool operator==(const Command&) const = default;
    };
    struct Frame {
        std::vector<Command> commands;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        bool drawsOffscreen = false; // draws into a picture, which this list alone does not describe
        void clear();
        bool operator==(const Frame& other) const;
    };
    // In a frame the command is kept; otherwise it goes to SDL at once.
    void issue(const Command& command);
    void run(const Command& command, const Vertex* vertices, const int* indices);
    void prepareBatch(SDL_Texture* texture, BlendMode blend, bool nearest = false);
    void appendQuad(const Rect& rect, const Affine& transform, Color4B color, Rect uv, bool flipX);
    // A large picture with transparent parts (turned, scaled or not), drawn only over the bands of target
    // rows its visible parts reach (engine/render/visible_bands.h); false when that gains
    // nothing and the quad is to be drawn as it is. The batch is prepared.
    bool drawInVisibleBands(const Texture& texture, const Rect& rect, const Affine& transform, Color4B color,
                            bool flipX);
    void appendMesh(const PictureMesh& mesh, const Texture& texture, const Rect& rect,
                    const Affine& transform, Color4B color, bool flipX);

    SDL_Renderer* renderer_;
    std::string backendName_;
    Size designSize_{1024, 768};
    std::vector<SDL_Texture*> targets_;
    std::vector<Vertex> vertices_; // target pixels
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    BlendMode batchBlend_ = BlendMode::Alpha;
    bool exactSubPictures_ = false; // a part of a picture lands exactly where it lies in the whole
    bool batchNearest_ = false;     // a smooth picture drawn pixel for pixel, sampled without filtering
    int drawCalls_ = 0;
    std::vector<RecordedBatch>* recording_ = nullptr;
    bool clipped_ = false; // a clip rectangle is set
    bool inFrame_ = false;
    bool skipsUnchanged_ = true;
    Frame frame_; // being made
    Frame shown_; // the last one presented
    bool shownValid_ = false;
    unsigned shownPictureChanges_ = 0; // Texture::changes() when it was presented
};

} // namespace ze
