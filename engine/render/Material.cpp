/*
 * Keeps a material's colours and numbers by property name, with "_Color" routed to the `color`
 * field so that both routes see one value.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(ShaderKind shader_, Color color_) : shader(shader_), color(color_) {}

std::shared_ptr<Material> Material::Create(ShaderKind shader, Color color) {
    return std::make_shared<Material>(shader, color);
}

void Material::SetColor(const std::string& property, Color c) {
    if (property == "_Color")
        color = c;
    else
        colors_[property] = c;
}

Color Material::GetColor(const std::string& property, Color fallback) const {
    if (property == "_Color") return color;
    auto it = colors_.find(property);
    return it == colors_.end() ? fallback : it->second;
}

bool Material::HasColor(const std::string& property) const {
    return property == "_Color" || colors_.count(property) > 0;
}

float Material::GetFloat(const std::string& property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

// White is neutral, so an unset "_TintColor" leaves `color` unchanged. Alpha multiplies as well:
// 0.5 and 0.5 give 0.25.
Color Material::EffectiveTint() const { return MultiplyColor(color, GetColor("_TintColor", Color::white())); }

Color LerpColor(Color a, Color b, float t) {
    // Without the clamp, a t of 1.5 would overshoot b and could leave the colour range.
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
