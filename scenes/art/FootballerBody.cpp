/*
 * Builds the low-poly mesh that hangs on a single bone, choosing boxes, cylinders and a sphere by
 * the bone's name. PartBuilder collects skin and kit pieces in two separate meshes, and Done joins
 * them into one mesh with skin as submesh 0 and kit as submesh 1. Positions are relative to the
 * bone, but the shirt's texture coordinates come from heights in the whole model, so the pattern
 * carries on from spine to chest.
 */
#include "scenes/art/FootballerBody.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "footballers/BodyMaterials.h"
#include "footballers/PlayerStyle.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/KitArt.h"

namespace toop::art {

using engine::Color;
using engine::Matrix4;
using engine::MeshData;
using engine::Vector2;
using engine::Vector3;
namespace MB = engine::MeshBuilder;

namespace {

// Rest heights of the bones in the model (the humanoid skeleton's), for the
// shirt's uv that runs from the waist up.
constexpr float kSpineY = 1.12f, kChestY = 1.34f;
// These bounds map the torso to 0..1 in the shirt's picture; if the torso boxes grow past them,
// the coordinates leave that range.
constexpr float kShirtBottom = 1.09f, kShirtTop = 1.6f, kShirtHalfWidth = 0.25f;

// Gathers one bone's pieces. Skin and kit stay apart until Done, so pieces may be added in any
// order without breaking up the submesh ranges.
struct PartBuilder {
    MeshData skin, kit;
    void Skin(const MeshData& m, Vector3 at, Color c = Color::white()) {
        MeshData part = m;
        skin.Append(part.SetColor(c), Matrix4::Translate(at));
    }
    // The whole piece gets the single point uv, so it shows one spot of the kit atlas instead of a
    // stretched picture.
    void Kit(const MeshData& m, Vector3 at, Vector2 uv) {
        MeshData part = m;
        kit.Append(SetUv(part, uv), Matrix4::Translate(at));
    }
    // The shirt: its uv is the front view of the torso in the model.
    void Shirt(const MeshData& m, Vector3 at, float boneY) {
        MeshData part = Transformed(m, Matrix4::Translate(at));
        for (auto& v : part.vertices) {
            // Runs against x: x 0.25 gives 0, the middle 0.5 and x -0.25 gives 1.
            float u = (kShirtHalfWidth - v.position.x) / (2 * kShirtHalfWidth);
            // Adding boneY turns a height above the bone into a model height. A spine vertex at
            // 0.2 and a chest vertex at -0.02 both lie at 1.32 and get about 0.45, so the shirt
            // matches at the joint.
            float vv = (v.position.y + boneY - kShirtBottom) / (kShirtTop - kShirtBottom);
            v.uv = KitUv::Shirt(u, vv);
        }
        // The vertices were already moved by Transformed, so no matrix is passed; passing one
        // would shift the shirt twice.
        kit.Append(part);
    }
    MeshData Done() {
        MeshData out = skin;
        // Must be read before the kit is appended, because it marks where the kit's indices begin.
        // With 300 skin and 120 kit indices the ranges are {0, 300} and {300, 120}. A part with no
        // skin still gets an empty first range, which keeps the kit on material 1.
        const uint32_t skinCount = static_cast<uint32_t>(out.indices.size());
        out.Append(kit);
        out.submeshes = {{0, skinCount}, {skinCount, static_cast<uint32_t>(out.indices.size()) - skinCount}};
        return out;
    }
};

MeshData Limb(float bottom, float top, float height) {
    return TaperedBox({bottom, bottom}, {top, top}, height);
}

void BuildHead(PartBuilder& b) {
    const Color dark{0.12f, 0.09f, 0.08f, 1}, lips{0.75f, 0.5f, 0.45f, 1};
    // Appended directly because Skin can't scale: the unit sphere becomes an egg 0.23 wide, 0.27
    // high and 0.25 deep.
    b.skin.Append(MB::Sphere(1, 1), Matrix4::TRS({0, 0.14f, 0.005f}, {}, {0.115f, 0.135f, 0.125f}));
    b.Skin(MB::Box({0.05f, 0.035f, 0.05f}), {0, 0.13f, 0.125f});  // nose
    for (float s : {-1.0f, 1.0f}) {
        b.Skin(MB::Box({0.03f, 0.03f, 0.02f}), {s * 0.045f, 0.165f, 0.112f}, dark);  // eyes
        b.Skin(MB::Box({0.03f, 0.06f, 0.04f}), {s * 0.115f, 0.14f, 0.0f});           // ears
    }
    b.Skin(MB::Box({0.06f, 0.015f, 0.02f}), {0, 0.085f, 0.113f}, lips);
}

}  // namespace

MeshData BuildBodyPart(const std::string& bone, bool gk) {
    PartBuilder b;
    const bool left = bone.rfind("Left", 0) == 0;
    // Strips the side, so "LeftUpperArm" and "RightUpperArm" both become "UpperArm" and share one
    // shape. Names without a side pass through unchanged.
    const std::string limb = left ? bone.substr(4) : bone.rfind("Right", 0) == 0 ? bone.substr(5) : bone;
    // Needed just for the goalkeeper's thumb, which sits at x 0.05 on the left hand and -0.05 on
    // the right.
    const float side = left ? -1.0f : 1.0f;
    if (bone == "Hips") {
        b.Kit(TaperedBox({0.4f, 0.25f}, {0.36f, 0.23f}, 0.27f), {0, -0.04f, 0}, KitUv::kShorts);
    } else if (bone == "Spine") {
        b.Shirt(TaperedBox({0.35f, 0.22f}, {0.39f, 0.235f}, 0.25f), {0, 0.1f, 0}, kSpineY);
    } else if (bone == "Chest") {
        b.Shirt(TaperedBox({0.39f, 0.235f}, {0.47f, 0.25f}, 0.25f), {0, 0.12f, 0}, kChestY);
        for (float s : {-1.0f, 1.0f})
            b.Kit(MB::Box({0.12f, 0.1f, 0.16f}), {s * 0.2f, 0.2f, 0}, KitUv::Sleeve(0));
    } else if (bone == "Neck") {
        b.Skin(MB::Cylinder(0.055f, 0.14f, 7), {0, 0.05f, 0});
    } else if (bone == "Head") {
        BuildHead(b);
    } else if (limb == "UpperArm") {
        // A goalkeeper's sleeve runs the length of the upper arm and goes on over the lower arm;
        // otherwise a short sleeve with a cuff sits over a thinner skin arm.
        if (gk) {
            b.Kit(Limb(0.095f, 0.115f, 0.31f), {0, -0.15f, 0}, KitUv::Sleeve(0.3f));
        } else {
            b.Kit(Limb(0.11f, 0.12f, 0.15f), {0, -0.065f, 0}, KitUv::Sleeve(0.4f));
            b.Kit(Limb(0.112f, 0.112f, 0.03f), {0, -0.14f, 0}, KitUv::Sleeve(0.97f));  // the cuff
            b.Skin(Limb(0.075f, 0.09f, 0.17f), {0, -0.22f, 0});
        }
    } else if (limb == "LowerArm") {
        if (gk) {
            b.Kit(Limb(0.075f, 0.09f, 0.28f), {0, -0.135f, 0}, KitUv::Sleeve(0.7f));
            b.Kit(Limb(0.095f, 0.095f, 0.04f), {0, -0.25f, 0}, KitUv::Sleeve(0.97f));
        } else {
            b.Skin(Limb(0.065f, 0.08f, 0.28f), {0, -0.135f, 0});
        }
    } else if (limb == "Hand") {
        if (gk) {
            b.Kit(MB::Box({0.1f, 0.13f, 0.12f}), {0, -0.06f, 0.01f}, KitUv::kGlove);
            b.Kit(MB::Box({0.04f, 0.07f, 0.05f}), {side * -0.05f, -0.04f, 0.05f}, KitUv::kGlove);  // thumb
        } else {
            b.Skin(MB::Box({0.065f, 0.1f, 0.085f}), {0, -0.05f, 0.005f});
        }
    } else if (limb == "UpperLeg") {
        b.Kit(Limb(0.16f, 0.17f, 0.2f), {0, -0.07f, 0}, KitUv::kShorts);
        b.Skin(Limb(0.115f, 0.145f, 0.26f), {0, -0.3f, 0});
    } else if (limb == "LowerLeg") {
        b.Skin(Limb(0.11f, 0.115f, 0.07f), {0, -0.03f, 0});
        b.Kit(Limb(0.115f, 0.12f, 0.05f), {0, -0.085f, 0}, KitUv::kSockBand);
        b.Kit(Limb(0.085f, 0.112f, 0.3f), {0, -0.25f, 0}, KitUv::kSock);
    } else if (limb == "Foot") {
        b.Kit(MB::Box({0.11f, 0.1f, 0.27f}), {0, -0.03f, 0.05f}, KitUv::kBoot);
        b.Kit(MB::Box({0.09f, 0.04f, 0.06f}), {0, -0.06f, 0.2f}, KitUv::kBoot);  // the toe
    } else {
        // An unknown name skips Done, so the result has no submesh ranges either.
        return {};
    }
    return b.Done();
}

}  // namespace toop::art
