#pragma once
// The renderer's shader programs. Each source is written once and is valid
// both as GLSL 3.30 core and as GLSL ES 3.00; the version line and, for ES,
// the default precision are put before it when the program is built.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine::gl {

enum class ShaderId { Lit, Unlit, Overlay };
enum class ShaderDialect { Desktop330, Es300 };

// What a mesh program is built with. Each costs work on every pixel, and a
// `discard` also keeps a GPU from rejecting hidden pixels early, so a scene
// without fog and a material that cuts nothing out use programs without them.
struct ShaderFeatures {
    bool fog = true;     // fade towards the fog colour with distance
    bool cutout = true;  // discard texels under the alpha cutoff
};

// The full source of one stage, version line included.
std::string ShaderSource(ShaderId id, bool fragment, ShaderDialect dialect, ShaderFeatures features = {});

class Program {
public:
    // nullptr with `error` holding the compiler's or linker's log.
    static std::unique_ptr<Program> Build(ShaderId id, ShaderDialect dialect, std::string& error,
                                          ShaderFeatures features = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;
    int Uniform(const char* name);  // -1 when the program has no such uniform
    unsigned id() const { return id_; }

private:
    Program() = default;
    unsigned id_ = 0;
    uint64_t context_ = 0;  // serial of the context it was linked in
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace engine::gl
