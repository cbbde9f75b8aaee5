#pragma once
// How a surface is drawn: the shader kind, the main texture, the colour and
// named colour properties. A Material is a plain value; renderers share one
// through shared_ptr, and Clone() gives an object its own copy to recolour.
//
// Colour properties the shaders read:
//   "_Color"         the same as `color` (texture * vertex colour * color)
//   "_TintColor"     multiplies on top of `color` (markers, arrows)
//   "_EmissionColor" added after lighting (lit shader)
// Any other name is stored and read back for game code.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class ShaderKind {
    Lit,               // directional light + hemispheric ambient, opaque
    Unlit,             // colour as given, opaque
    TransparentUnlit,  // colour as given, blended, drawn after the opaque pass
};

enum class BlendMode { Alpha, Additive };

class Material {
public:
    explicit Material(ShaderKind shader = ShaderKind::Lit, Color color = Color::white());
    static std::shared_ptr<Material> Create(ShaderKind shader = ShaderKind::Lit,
                                            Color color = Color::white());
    // An independent copy (the texture itself stays shared).
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    std::string name;
    ShaderKind shader;
    Color color;
    std::shared_ptr<Texture> mainTexture;  // none: plain white
    Vector2 textureScale{1, 1};
    Vector2 textureOffset{0, 0};
    BlendMode blend = BlendMode::Alpha;  // transparent kind only
    bool doubleSided = false;            // draw back faces too (nets, flags)
    float alphaCutoff = 0;               // opaque kinds: discard texels with less alpha

    void SetColor(const std::string& property, Color c);
    // The colour of a property; `fallback` when it was never set.
    Color GetColor(const std::string& property, Color fallback = Color(0, 0, 0, 0)) const;
    bool HasColor(const std::string& property) const;
    void SetFloat(const std::string& property, float v) { floats_[property] = v; }
    float GetFloat(const std::string& property, float fallback = 0) const;

    bool transparent() const { return shader == ShaderKind::TransparentUnlit; }
    // What the shaders multiply with: color * "_TintColor".
    Color EffectiveTint() const;
    Color emission() const { return GetColor("_EmissionColor", Color(0, 0, 0, 0)); }

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
};

inline Color MultiplyColor(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color LerpColor(Color a, Color b, float t);

}  // namespace engine
