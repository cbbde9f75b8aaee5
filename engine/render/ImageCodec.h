#pragma once
// PNG reading and writing for textures and screenshots (stb_image behind it).
// Pixels are RGBA8, rows from the top of the picture down.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, top row first
};

// False with `error` naming the file and the reason when it cannot be read.
bool LoadPng(const std::string& path, Image& out, std::string& error);
bool WritePng(const std::string& path, const Image& image, std::string& error);
// Reverses the row order (GL reads rows from the bottom up).
void FlipRows(Image& image);

}  // namespace engine
