/*
 * Maps names to recipes, each a generator or a PNG path, and keeps the texture made from them.
 * Registering stores the recipe alone; the first Get or GetDeferred fills the entry, and later
 * calls of either return what that one stored, a failure included. Releasing clears the result but
 * leaves the recipe, so the next request makes it afresh.
 */
#include "engine/render/TextureLibrary.h"

#include <map>

#include "engine/render/ProceduralTextures.h"

namespace engine {
namespace {

struct Entry {
    TextureGenerator generator;
    std::string pngPath;  // set instead of a generator by RegisterFile
    std::shared_ptr<Texture> texture;
    std::string error;  // why the generator failed, kept so it is not retried every frame
    // True once an attempt was made, even a failed one: with a null texture it means that `error`
    // is the answer.
    bool made = false;
};

struct Library {
    std::map<std::string, Entry> entries;
    Library() {
        entries["engine.white"].generator = [] { return ProceduralTextures::Solid(Color::white()); };
        entries["engine.softdisc"].generator = [] { return ProceduralTextures::SoftDisc(64, 0.3f); };
    }
};

Library& Lib() {
    // Built on first use, so other files' static initialisers can register names whatever order
    // they run in.
    static Library lib;
    return lib;
}

// The registered entry of that name, or null with the error said.
Entry* Find(const std::string& name, std::string* error) {
    auto it = Lib().entries.find(name);
    if (it != Lib().entries.end()) return &it->second;
    if (error) *error = "texture '" + name + "': no such texture is registered";
    return nullptr;
}

}  // namespace

void TextureLibrary::Register(const std::string& name, TextureGenerator generator) {
    Entry& e = Lib().entries[name];
    // Resetting the whole entry also clears a path left by RegisterFile, which Get would otherwise
    // prefer to the new generator.
    e = Entry{};
    e.generator = std::move(generator);
}

void TextureLibrary::RegisterFile(const std::string& name, const std::string& pngPath) {
    Entry& e = Lib().entries[name];
    e = Entry{};
    e.pngPath = pngPath;
}

bool TextureLibrary::Has(const std::string& name) { return Lib().entries.count(name) > 0; }

std::shared_ptr<Texture> TextureLibrary::Get(const std::string& name, std::string* error) {
    Entry* found = Find(name, error);
    if (!found) return nullptr;
    Entry& e = *found;
    if (!e.made) {
        // Marked before the generator runs, so one that asks for its own name gets nullptr instead
        // of recursing without end. It may register new names, since adding to a std::map leaves
        // this reference valid.
        e.made = true;
        if (!e.pngPath.empty()) {
            std::string why;
            e.texture = Texture::LoadPng(e.pngPath, why);
            if (!e.texture) e.error = "texture '" + name + "': " + why;
        } else {
            e.texture = e.generator ? e.generator() : nullptr;
            if (!e.texture) e.error = "texture '" + name + "': its generator made no picture";
        }
        // Replaces the file path that LoadPng put there as the name.
        if (e.texture) e.texture->name = name;
    }
    if (!e.texture && error) *error = e.error;
    return e.texture;
}

std::shared_ptr<Texture> TextureLibrary::GetDeferred(const std::string& name, std::string* error) {
    Entry* found = Find(name, error);
    if (!found) return nullptr;
    Entry& e = *found;
    if (!e.made) {
        // The entry is made now, as a picture that paints itself; the generator
        // runs once, when a reader first needs its pixels.
        e.made = true;
        // The recipe is captured by value, so the texture can still paint itself after its entry
        // is replaced or unregistered.
        e.texture = Texture::Deferred([generator = e.generator, png = e.pngPath] {
            std::string why;
            return !png.empty() ? Texture::LoadPng(png, why) : generator ? generator() : nullptr;
        });
        // Painting later takes over the filter and wrap but not the name, so this one stays.
        e.texture->name = name;
    }
    if (!e.texture && error) *error = e.error;
    return e.texture;
}

void TextureLibrary::Unregister(const std::string& name) { Lib().entries.erase(name); }

std::vector<std::string> TextureLibrary::Names() {
    std::vector<std::string> out;
    for (auto& [name, e] : Lib().entries) out.push_back(name);
    return out;
}

namespace {
// Lets go of the library's share alone: whoever holds the texture keeps it, and the next Get makes
// a separate one.
void Drop(Entry& e) {
    e.texture.reset();
    e.made = false;
    e.error.clear();
}
}  // namespace

void TextureLibrary::Release(const std::string& name) {
    auto it = Lib().entries.find(name);
    if (it != Lib().entries.end()) Drop(it->second);
}

void TextureLibrary::ReleaseAll() {
    for (auto& [name, e] : Lib().entries) Drop(e);
}

size_t TextureLibrary::MadeBytes(int* count) {
    size_t bytes = 0;
    int n = 0;
    // made() and heldBytes() paint nothing, unlike width() or pixels(). A picture whose pixels
    // were dropped adds 0 bytes but still counts as one.
    for (const auto& [name, e] : Lib().entries)
        if (e.texture && e.texture->made()) {
            bytes += e.texture->heldBytes();
            ++n;
        }
    if (count) *count = n;
    return bytes;
}

}  // namespace engine
