/*
 * Makes a footballer by instantiating a body template by name and dressing it from the kit and the
 * catalogue record. Optional parts that are missing are skipped, and the footballer is returned as
 * far as it got.
 */
#include "teams/PlayerCreator.h"

#include "data/Contents.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "footballers/BodyMaterials.h"
#include "footballers/Player.h"
#include "footballers/PlayerStyle.h"

namespace Gameplay {

engine::Ref<PlayerCreator> PlayerCreator::GeneralCreator;

// Two types are called Player here: the plain name is the footballer component that is returned,
// and the ScriptableObjects one is the catalogue record it is built from.
Player* PlayerCreator::CreatePlayer(ScriptableObjects::Kit* kitData, ScriptableObjects::Player* playerData,
                                    bool GK) {
    const std::string& name = GK ? PlayerGKPrefab1 : PlayerPrefab1;
    engine::GameObject* obj = world().Instantiate(name);
    Player* player = obj ? obj->GetComponent<Player>() : nullptr;
    if (!player) {
        world().log.Write("PlayerCreator: template " + name + " makes no footballer");
        return nullptr;
    }
    // Without a record the kit is not applied either, so the footballer keeps its template's look.
    if (!playerData) return player;
    player->PlayerFarsiName = playerData->m_TitleFarsi;
    player->PlayerData = playerData;

    auto* style = obj->GetComponentInChildren<PlayerStyle>(true);
    // From here on the name and the record are set, so a body without a style still carries them.
    if (!style) return player;
    BodyMaterials* body =
        style->BodyMeshObject ? style->BodyMeshObject->GetComponent<BodyMaterials>() : nullptr;
    if (body) {
        // The kit's texture is made from its colours and pattern, so the shirt takes them all.
        if (kitData)
            body->materials[BodyMaterials::kShirt] = GK ? kitData->m_GKMaterial : kitData->m_KitMaterial;
        // The skin comes from the record and does not depend on a kit being given.
        body->materials[BodyMaterials::kSkin].mainTexture = playerData->m_SkinTexture;
    }
    if (style->HairPosition && !playerData->m_HairPrefab.empty()) {
        if (engine::GameObject* hair = world().Instantiate(playerData->m_HairPrefab)) {
            // The hair is parented first and then its local pose is reset, so it sits exactly at
            // HairPosition and moves with it.
            hair->transform().SetParent(style->HairPosition, false);
            hair->transform().SetLocalPosition({});
            hair->transform().SetLocalRotation({});
            hair->transform().SetLocalScale(engine::Vector3::one());
        }
    }
    return player;
}

}  // namespace Gameplay
