#pragma once
// A picture for materials and the overlay: RGBA8 pixels kept on the CPU
// (made in code or read from a PNG) and uploaded to the GPU on first draw.
// Pixel (0, 0) is the bottom-left corner, matching uv (0, 0).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GpuHandles.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Clamp, Repeat };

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

    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);  // out-of-range pixels are ignored
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& mutablePixels() {
        ++version_;
        return pixels_;
    }
    // Call after SetPixel edits: the GPU copy is refreshed on the next draw.
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }

    GpuTexture& gpu() const { return gpu_; }

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
    mutable GpuTexture gpu_;
};

}  // namespace engine
