#pragma once
// Textures by name, so content can refer to "Floor2" or "Skin3" and code makes
// the picture the first time it is asked for. One library serves the whole
// program, like the object table: textures are assets that outlive scenes.
//
// Built in: "engine.white" (1x1 white) and "engine.softdisc" (a round spot
// fading to transparent at its rim, for blob shadows and particles).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

using TextureGenerator = std::function<std::shared_ptr<Texture>()>;

class TextureLibrary {
public:
    // Replaces any earlier entry of that name (and drops its made texture).
    static void Register(const std::string& name, TextureGenerator generator);
    // A PNG file read on first use.
    static void RegisterFile(const std::string& name, const std::string& pngPath);
    static bool Has(const std::string& name);
    // The texture, made on first call. nullptr for an unknown name or a failed
    // generator, with `error` (if given) saying which and why.
    static std::shared_ptr<Texture> Get(const std::string& name, std::string* error = nullptr);
    // The texture of a registered name, painted on its first use (see
    // Texture::Deferred): what a scene holds but may never draw. Later Gets
    // give the same texture. nullptr (with `error`) for an unknown name; a
    // generator that then makes nothing leaves one white pixel.
    static std::shared_ptr<Texture> GetDeferred(const std::string& name, std::string* error = nullptr);
    static void Unregister(const std::string& name);
    static std::vector<std::string> Names();
    // Drops the made texture of one name, or of all (generators stay): they are
    // made again on demand. Pixels written into a texture after Get are lost
    // with it, so a generator should make the whole picture.
    static void Release(const std::string& name);
    static void ReleaseAll();
    // Pixel bytes held on the CPU by the made textures, and how many they are
    // (deferred ones not yet painted count for nothing).
    static size_t MadeBytes(int* count = nullptr);
};

}  // namespace engine
