/*
 * Holds the GLSL text of the mesh and overlay programs and turns it into linked GL programs.
 * ShaderSource joins the version line, feature switches, fog code and stage body as plain text
 * without any GL call. Program::Build compiles both stages from that text, links them and hands
 * back an object that owns the GL name, or null with the log in `error`. Building, using and
 * querying a program need a current GL context, and the program remembers which one it was made
 * in.
 */
#include "engine/render/GLShaders.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/render/GLContext.h"

namespace engine::gl {
namespace {

// Shared by the lit and unlit programs.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;  // scale in xy, offset in zw
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    gl_Position = uViewProj * world;
}
)";

// Goes before both mesh fragment bodies. Either branch defines ApplyFog, so the bodies call it
// without knowing whether fog is built in. With a range of 60 to 250, a point 155 away gets (155 -
// 60) / 190 = 0.5, half fog colour.
const char* kFog = R"(
#if TOOP_FOG
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;  // start, end; no fog when end <= start
vec3 ApplyFog(vec3 c, vec3 world) {
    if (uFogRange.y <= uFogRange.x) return c;
    float f = clamp((distance(world, uCameraPos) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    return mix(c, uFogColor, f);
}
#else
vec3 ApplyFog(vec3 c, vec3 world) { return c; }
#endif
)";

// The wrap gives full light facing the source, 0.3 / 1.3 = 0.23 at a right angle to it, and none
// from a dot product of -0.3 down. The normal is flipped on back faces so double-sided surfaces
// are lit on both sides. Emission is added before fog, so distance fades glowing parts too. Alpha
// is written as 1, whatever the texture holds.
const char* kLitFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec4 uTint;
uniform vec3 uEmission;
uniform float uAlphaCutoff;
uniform vec3 uLightDir;    // the way the light travels, unit length
uniform vec3 uLightColor;  // colour times intensity
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 albedo = texture(uTexture, vUv) * vColor * uTint;
#if TOOP_CUTOUT
    if (albedo.a < uAlphaCutoff) discard;
#endif
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    // Wrapped diffuse: the lit side rolls off gently past the terminator.
    float diffuse = clamp((dot(n, -uLightDir) + 0.3) / 1.3, 0.0, 1.0);
    vec3 hemisphere = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    vec3 c = albedo.rgb * (hemisphere + uLightColor * diffuse) + uEmission;
    fragColor = vec4(ApplyFog(c, vWorld), 1.0);
}
)";

// Keeps the alpha for the blend stage, as transparent materials draw with this body too. Fog
// changes only the colour.
const char* kUnlitFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec4 uTint;
uniform float uAlphaCutoff;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor * uTint;
#if TOOP_CUTOUT
    if (c.a < uAlphaCutoff) discard;
#endif
    fragColor = vec4(ApplyFog(c.rgb, vWorld), c.a);
}
)";

// Positions arrive in clip space already, -1 to 1 on both axes, so no matrix is applied.
const char* kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

const char* kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Returns the shader name, or 0 with the log in `error`; GL never gives 0 to a real shader, so
// callers can test for it.
unsigned Compile(GLenum stage, const std::string& src, std::string& error) {
    GLuint s = glCreateShader(stage);
    const char* text = src.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed byte, so that data() is a valid empty string even when the driver
        // reports no log.
        std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

const char* Name(ShaderId id) {
    switch (id) {
        case ShaderId::Lit:
            return "lit";
        case ShaderId::Unlit:
            return "unlit";
        case ShaderId::Overlay:
            return "overlay";
    }
    // Reached only by a value outside the enum.
    return "?";
}

// The first lines of a stage: the version, and in ES the default float
// precision (a fragment shader has none of its own there). World positions and
// fog distances need highp; the interface's colours and texture coordinates do
// with mediump, which a phone's GPU computes faster. Desktop GLSL ignores
// precision, so it gets none.
std::string Preamble(ShaderDialect dialect, bool fragment, bool overlay) {
    if (dialect == ShaderDialect::Desktop330) return "#version 330 core\n";
    return std::string("#version 300 es\nprecision ") + (fragment && overlay ? "mediump" : "highp") +
           " float;\n";
}

}  // namespace

// Features affect only the fragment stage of the mesh programs; the overlay and the vertex stages
// come out the same for any setting.
std::string ShaderSource(ShaderId id, bool fragment, ShaderDialect dialect, ShaderFeatures features) {
    std::string src = Preamble(dialect, fragment, id == ShaderId::Overlay);
    if (id == ShaderId::Overlay) return src + (fragment ? kOverlayFragment : kOverlayVertex);
    if (!fragment) return src + kMeshVertex;
    // The order matters: GLSL wants the version line first, and the switches must be defined
    // before the `#if` lines in the fog code and body that test them.
    src += std::string("#define TOOP_FOG ") + (features.fog ? "1" : "0") + "\n";
    src += std::string("#define TOOP_CUTOUT ") + (features.cutout ? "1" : "0") + "\n";
    src += kFog;
    src += id == ShaderId::Lit ? kLitFragment : kUnlitFragment;
    return src;
}

std::unique_ptr<Program> Program::Build(ShaderId id, ShaderDialect dialect, std::string& error,
                                        ShaderFeatures features) {
    std::string why;
    GLuint vs = Compile(GL_VERTEX_SHADER, ShaderSource(id, false, dialect, features), why);
    // Skipped when the vertex stage failed, so `why` still holds that stage's log.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, ShaderSource(id, true, dialect, features), why) : 0;
    if (!vs || !fs) {
        // Only the vertex shader can be left over here, since Compile deletes a shader that fails.
        if (vs) glDeleteShader(vs);
        error = std::string(Name(id)) + " " + why;
        return nullptr;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Shaders still attached are merely marked for deletion; GL frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
        glGetProgramInfoLog(p, len, nullptr, log.data());
        error = std::string(Name(id)) + " program: " + log.data();
        glDeleteProgram(p);
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<Program> prog(new Program());
    prog->id_ = p;
    prog->context_ = CurrentContextSerial();
    return prog;
}

// Names are only meaningful in the context that made them: in a newer one the same number may be
// another program, so it is left alone there.
Program::~Program() {
    if (id_ && context_ == CurrentContextSerial()) glDeleteProgram(id_);
}

void Program::Use() const { glUseProgram(id_); }

// Asks the driver once per name and keeps the answer, including -1 for a missing uniform.
// Locations stay fixed after linking, and a Program is never linked again, so entries cannot go
// stale.
int Program::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    int loc = glGetUniformLocation(id_, name);
    uniforms_.emplace(name, loc);
    return loc;
}

}  // namespace engine::gl
