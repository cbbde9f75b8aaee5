// Puts the body parts on a footballer's rig and keeps their two materials in
// step with the body's BodyMaterials (set by the footballer factory after
// the template is made, and again whenever a kit changes).
#include <map>
#include <mutex>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "footballers/BodyMaterials.h"
#include "footballers/PlayerStyle.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/FootballerBody.h"
#include "scenes/art/KitArt.h"

namespace toop::art {

namespace {

using ScriptableObjects::MaterialDesc;

// Decides whether a kit change is noticed. A further field that affects the look must be compared
// here, or changing it alone would leave the old materials on show.
bool SameDesc(const MaterialDesc& a, const MaterialDesc& b) {
    return a.mainTexture == b.mainTexture && a.color == b.color && a.secondary == b.secondary &&
           a.pattern == b.pattern;
}

class BodyLook : public engine::Component {
public:
    // Filled by BuildFootballerBody after the component is added. A part added after a Refresh
    // keeps its own materials until the next one.
    std::vector<engine::Ref<engine::MeshRenderer>> parts;

    // Materials are only seen: a run without a window paints no kit.
    void Start() override {
        if (world().presentation) Refresh();
    }
    void LateUpdate() override {
        if (!world().presentation) return;
        auto* body = gameObject().GetComponent<Gameplay::BodyMaterials>();
        if (body && (!applied_ || !SameDesc(body->materials[0], shown_[0]) ||
                     !SameDesc(body->materials[1], shown_[1])))
            Refresh();
    }

private:
    void Refresh() {
        auto* body = gameObject().GetComponent<Gameplay::BodyMaterials>();
        MaterialDesc skinDesc, kitDesc;
        if (body) {
            skinDesc = body->materials[Gameplay::BodyMaterials::kSkin];
            kitDesc = body->materials[Gameplay::BodyMaterials::kShirt];
        }
        RegisterSkinTextures();
        auto skin = LitMaterial();
        skin->mainTexture = engine::TextureLibrary::GetDeferred(
            skinDesc.mainTexture.empty() ? SkinTextureNames().front() : skinDesc.mainTexture);
        auto kit = LitMaterial();
        kit->mainTexture = engine::TextureLibrary::GetDeferred(KitTextureName(kitDesc));
        for (auto& r : parts)
            if (r) r->materials = {skin, kit};
        shown_[0] = skinDesc;
        shown_[1] = kitDesc;
        applied_ = true;
    }
    MaterialDesc shown_[2];
    bool applied_ = false;
};

// Each name serves twice, to find the rig object under the model and to choose the shape in
// BuildBodyPart, so the spelling must suit both.
const char* const kBones[] = {
    "Hips",         "Spine",    "Chest",         "Neck",          "Head",      "LeftUpperArm",
    "LeftLowerArm", "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand", "LeftUpperLeg",
    "LeftLowerLeg", "LeftFoot", "RightUpperLeg", "RightLowerLeg", "RightFoot"};

// A part's geometry depends on its bone and the keeper's kit only: built once
// a run and copied into each footballer's mesh.
const engine::MeshData& BodyPartMesh(const char* bone, bool goalkeeper) {
    static std::mutex lock;
    static std::map<std::pair<std::string, bool>, engine::MeshData> built;
    std::lock_guard<std::mutex> hold(lock);
    auto [it, fresh] = built.try_emplace({bone, goalkeeper});
    if (fresh) it->second = BuildBodyPart(bone, goalkeeper);
    return it->second;
}

}  // namespace

engine::GameObject* BuildFootballerBody(engine::World& w, engine::GameObject* model, bool goalkeeper) {
    if (!model) return nullptr;
    engine::GameObject* body = nullptr;
    if (auto* style = model->GetComponent<Gameplay::PlayerStyle>()) body = style->BodyMeshObject;
    if (!body)
        if (engine::Transform* t = model->transform().Find("Body")) body = &t->gameObject();
    if (!body) body = w.CreateGameObject("Body", &model->transform());
    if (!body->GetComponent<Gameplay::BodyMaterials>()) body->AddComponent<Gameplay::BodyMaterials>();

    auto* look = body->AddComponent<BodyLook>();
    auto placeholder = LitMaterial();
    // A run without a window draws no part: the same objects, with no geometry.
    static const engine::MeshData kUndrawn;
    for (const char* bone : kBones) {
        engine::Transform* boneT = model->transform().Find(bone);
        if (!boneT) continue;
        const engine::MeshData& mesh = w.presentation ? BodyPartMesh(bone, goalkeeper) : kUndrawn;
        engine::GameObject* part =
            AddMeshObject(w, std::string(bone) + "Part", boneT, mesh, {placeholder, placeholder});
        look->parts.push_back(part->GetComponent<engine::MeshRenderer>());
    }
    auto* shadow = body->AddComponent<engine::BlobShadow>();
    shadow->size = 1.2f;
    shadow->opacity = 0.45f;
    return body;
}

}  // namespace toop::art
