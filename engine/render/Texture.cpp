#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ImageCodec.h"

namespace engine {
namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Texture::Texture(int width, int height, Color fill)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
    uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, pixels_.begin() + i);
}

Texture::~Texture() { gpu::Release(gpu_); }

std::shared_ptr<Texture> Texture::Create(int width, int height, Color fill) {
    return std::make_shared<Texture>(width, height, fill);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return nullptr;
    auto t = std::make_shared<Texture>(width, height);
    t->pixels_ = std::move(rgba);
    return t;
}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path, std::string& error) {
    Image img;
    if (!engine::LoadPng(path, img, error)) return nullptr;
    FlipRows(img);  // files list the top row first; textures start at the bottom
    auto t = FromPixels(img.width, img.height, std::move(img.rgba));
    if (t) t->name = path;
    return t;
}

Color Texture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

}  // namespace engine
