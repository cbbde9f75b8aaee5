#pragma once
// A picture for materials and the overlay: RGBA8 pixels kept on the CPU
// (made in code or read from a PNG) and uploaded to the GPU on first draw.
// Pixel (0, 0) is the bottom-left corner, matching uv (0, 0).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GpuHandles.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
// Mirror repeats the picture flipped every other time: a symmetric surface
// (a pitch) is painted a quarter of it.
enum class WrapMode { Clamp, Repeat, Mirror };

class Texture {
public:
    Texture(int width, int height, Color fill = Color::white());
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(int width, int height, Color fill = Color::white());
    // RGBA8 rows from the bottom up (width * height * 4 bytes); nullptr if the size does not match.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba);
    // nullptr with `error` naming the file when it cannot be read.
    static std::shared_ptr<Texture> LoadPng(const std::string& path, std::string& error);
    // A picture made on first use: `make` runs once, when the size, pixels or
    // version are first asked for (an upload asks for the version first), and
    // its picture, filter and wrap become this texture's. A program that never
    // draws it (a headless run) never paints it. A `make` that gives nothing
    // leaves one white pixel.
    static std::shared_ptr<Texture> Deferred(std::function<std::shared_ptr<Texture>()> make);
    // A picture whose pixels stay where they are (an atlas page, which must
    // outlive it): read from there, not copied. CopyRegion from those very
    // pixels marks what changed; any other edit takes a copy of its own.
    static std::shared_ptr<Texture> Viewing(int width, int height, const std::vector<uint8_t>& rgba);
    bool made() const { return !make_; }
    // Frees the CPU copy of a deferred picture that nothing has edited, once the
    // GPU has it (the upload calls this); a later reader of its pixels has it
    // painted again, the same picture under the same version.
    void DropPixels() const;
    // Pixel bytes held on the CPU now (0 for a dropped or unmade picture).
    size_t heldBytes() const { return pixels_.size(); }

    int width() const {
        Make();
        return width_;
    }
    int height() const {
        Make();
        return height_;
    }
    std::string name;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);  // out-of-range pixels are ignored
    const std::vector<uint8_t>& pixels() const {
        MakePixels();
        return view_ ? *view_ : pixels_;
    }
    std::vector<uint8_t>& mutablePixels() {
        MakePixels();
        Detach();
        edited_ = true;
        Apply();
        return pixels_;
    }
    // Call after SetPixel edits: the GPU copy is refreshed on the next draw.
    void Apply() {
        ++version_;
        wholeChanged_ = true;
    }
    // Copies a rectangle of an RGBA8 image of `sourceWidth` pixels a row (the
    // same layout as this texture) to the same place here; the next draw
    // uploads that part alone.
    void CopyRegion(const uint8_t* source, int sourceWidth, int x, int y, int width, int height);
    uint64_t version() const {
        Make();
        return version_;
    }

    // What changed since the GPU copy was last refreshed: everything (true),
    // or only the rectangle given (false). Clears the record.
    struct Region {
        int x = 0, y = 0, width = 0, height = 0;
    };
    bool TakeChanges(Region& changed) const;

    GpuTexture& gpu() const { return gpu_; }

private:
    void Make() const {
        if (make_) MakeNow();
    }
    void MakeNow() const;
    void MakePixels() const {
        if (make_)
            MakeNow();
        else if (dropped_)
            Repaint();
    }
    void Repaint() const;
    void Detach() const {
        if (view_) pixels_ = *view_;
        view_ = nullptr;
    }

    // Mutable so that a deferred picture can be made by the first reader.
    mutable int width_, height_;
    mutable std::vector<uint8_t> pixels_;
    mutable const std::vector<uint8_t>* view_ = nullptr;  // pixels held elsewhere, see Viewing
    mutable std::function<std::shared_ptr<Texture>()> make_;
    mutable std::function<std::shared_ptr<Texture>()> remake_;  // a deferred picture's, once made
    mutable bool dropped_ = false, edited_ = false;
    uint64_t version_ = 1;
    mutable bool wholeChanged_ = true;
    mutable int changedX0_ = 0, changedY0_ = 0, changedX1_ = 0, changedY1_ = 0;  // empty when x1 <= x0
    mutable GpuTexture gpu_;
};

}  // namespace engine
