/*
 * Wraps stb_image to move PNG files in and out of RGBA8 images, and swaps row order for pixels
 * that come from GL. Both file functions report failure through their return value and `error`.
 */
#include "engine/render/ImageCodec.h"

#include <cstring>

// Private copies of the decoders: static linkage keeps them from clashing
// with any other user of stb in the program.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool LoadPng(const std::string& path, Image& out, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb expand any PNG to RGBA; `channels` receives the file's own count,
    // which is not needed.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        const char* why = stbi_failure_reason();
        error = path + ": cannot read the picture (" + (why ? why : "unknown reason") + ")";
        return false;
    }
    out.width = w;
    out.height = h;
    // Widening to size_t first keeps the product from overflowing int. The pixels are copied so
    // that stb's buffer can be freed here.
    out.rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return true;
}

bool WritePng(const std::string& path, const Image& image, std::string& error) {
    // The encoder reads width * height * 4 bytes without knowing the vector's size, so a mismatch
    // must be stopped here.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        error = path + ": no picture to write (" + std::to_string(image.width) + "x" +
                std::to_string(image.height) + ")";
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        error = path + ": cannot write the file";
        return false;
    }
    return true;
}

void FlipRows(Image& image) {
    size_t row = static_cast<size_t>(image.width) * 4;
    std::vector<uint8_t> tmp(row);
    // Stops at the middle: with 5 rows, 0 swaps with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
        uint8_t* a = image.rgba.data() + row * y;
        uint8_t* b = image.rgba.data() + row * (image.height - 1 - y);
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

}  // namespace engine
