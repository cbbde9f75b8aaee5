/*
 * Keeps a picture's pixels on the CPU in one of four states: held here, borrowed from another
 * vector, not made yet, or dropped to be painted again. Readers go through Make or MakePixels
 * first, which bring a missing picture into being. CopyRegion and Apply raise the version and
 * record what changed, so that an uploader can compare versions and then ask TakeChanges how much
 * to send.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ImageCodec.h"

namespace engine {
namespace {
// Clamps before scaling, so an out-of-range colour saturates instead of wrapping round; 0.5 gives
// 127.5, which rounds to 128.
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
    // Widening to size_t first keeps the byte count from overflowing an int; a 2 by 3 picture
    // needs exactly 24 bytes.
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

std::shared_ptr<Texture> Texture::Deferred(std::function<std::shared_ptr<Texture>()> make) {
    auto t = std::make_shared<Texture>(1, 1);
    t->make_ = std::move(make);
    return t;
}

std::shared_ptr<Texture> Texture::Viewing(int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return nullptr;
    auto t = std::make_shared<Texture>(1, 1);
    // The size is set directly, since passing it to the constructor would allocate and fill a full
    // picture that nobody reads.
    t->width_ = width;
    t->height_ = height;
    std::vector<uint8_t>().swap(t->pixels_);
    t->view_ = &rgba;
    return t;
}

void Texture::MakeNow() const {
    auto make = std::move(make_);
    // Cleared before the call, so that a `make` which reads this very texture sees the white pixel
    // instead of starting itself again.
    make_ = nullptr;
    std::shared_ptr<Texture> made = make ? make() : nullptr;
    if (!made) return;
    // Kept only after a success, which is what lets DropPixels tell a picture that can be painted
    // again from one that cannot.
    remake_ = std::move(make);
    // The result may itself be deferred, so it is painted before its size and pixels are taken.
    made->Make();
    width_ = made->width_;
    height_ = made->height_;
    pixels_ = std::move(made->pixels_);
    view_ = made->view_;
    auto* self = const_cast<Texture*>(this);
    self->filter = made->filter;
    self->wrap = made->wrap;
    self->Apply();
}

void Texture::DropPixels() const {
    if (!remake_ || edited_ || dropped_ || make_) return;
    // Swapping with an empty vector gives the memory back, which clear() would not.
    std::vector<uint8_t>().swap(pixels_);
    dropped_ = true;
}

void Texture::Repaint() const {
    dropped_ = false;
    std::shared_ptr<Texture> again = remake_();
    // An equal size is taken to mean the same picture: the version stays, so nothing calls for a
    // new upload.
    if (again && again->width() == width_ && again->height() == height_) {
        pixels_ = std::move(again->pixels_);
        return;
    }
    // Not the picture it was: whatever came (or one white pixel) is a new version.
    width_ = again ? again->width() : 1;
    height_ = again ? again->height() : 1;
    pixels_ = again ? std::move(again->pixels_) : std::vector<uint8_t>{255, 255, 255, 255};
    const_cast<Texture*>(this)->Apply();
}

Color Texture::GetPixel(int x, int y) const {
    MakePixels();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels()[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::CopyRegion(const uint8_t* source, int sourceWidth, int x, int y, int width, int height) {
    MakePixels();
    edited_ = true;
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // The rectangle is cut to both images: x = -2 with width 5 leaves columns 0 to 2. The source's
    // height is not known here, so the caller must supply every row below y1.
    const int x1 = std::min(x + width, std::min(width_, sourceWidth)), y1 = std::min(y + height, height_);
    if (!source || x1 <= x0 || y1 <= y0) return;
    const bool inPlace = view_ && source == view_->data() && sourceWidth == width_;  // already there
    if (!inPlace) Detach();
    for (int row = y0; row < y1 && !inPlace; ++row)
        std::copy_n(source + (static_cast<size_t>(row) * sourceWidth + x0) * 4,
                    static_cast<size_t>(x1 - x0) * 4, &pixels_[(static_cast<size_t>(row) * width_ + x0) * 4]);
    ++version_;
    // An empty record takes the new rectangle as it is; otherwise it grows to enclose both, so
    // (0,0)-(4,4) and (10,2)-(12,8) become (0,0)-(12,8).
    if (changedX1_ <= changedX0_) {
        changedX0_ = x0, changedY0_ = y0, changedX1_ = x1, changedY1_ = y1;
    } else {
        changedX0_ = std::min(changedX0_, x0), changedY0_ = std::min(changedY0_, y0);
        changedX1_ = std::max(changedX1_, x1), changedY1_ = std::max(changedY1_, y1);
    }
}

bool Texture::TakeChanges(Region& changed) const {
    // Painting a deferred picture marks all of it changed, so it has to happen before the record
    // is read and cleared.
    Make();
    const bool whole = wholeChanged_;
    changed = {changedX0_, changedY0_, changedX1_ - changedX0_, changedY1_ - changedY0_};
    wholeChanged_ = false;
    changedX0_ = changedY0_ = changedX1_ = changedY1_ = 0;
    return whole;
}

// Leaves the version and the change record alone, so that many edits cost one upload when Apply
// follows them.
void Texture::SetPixel(int x, int y, Color c) {
    MakePixels();
    Detach();
    edited_ = true;
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

}  // namespace engine
