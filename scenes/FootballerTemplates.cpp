/*
 * Registers the templates that build footballers, ground markers and hair objects on demand, and
 * adds a match scene's footballer factory and two input sources. Registration makes one animation
 * set, and the body templates share it by pointer, so spawning another footballer makes no new
 * clips. Spawning runs BuildFootballer, which puts the behaviours on the root and then calls
 * BuildModel for the rig, whose animator and ball point are wired back into the player. The body
 * templates hold a plain pointer to the GameAssets, which must therefore outlive them.
 */
#include "scenes/FootballerTemplates.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RigObjects.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/text/TextMesh.h"
#include "footballers/BodyMaterials.h"
#include "footballers/GKPlayer.h"
#include "footballers/PlayerDirectionArrow.h"
#include "footballers/PlayerHead.h"
#include "footballers/PlayerMovement.h"
#include "footballers/PlayerPhysics.h"
#include "footballers/PlayerStyle.h"
#include "footballers/PlayerTargetLine.h"
#include "footballers/anim/AnimNames.h"
#include "footballers/anim/FootballerClips.h"
#include "scenes/StadiumScene.h"
#include "scenes/art/FootballerBody.h"
#include "scenes/art/IndicatorArt.h"
#include "sound/SoundSynth.h"
#include "teams/InputControl.h"
#include "teams/PlayerCreator.h"

using engine::GameObject;
using engine::Vector3;
using engine::World;

namespace toop {

namespace {

using AnimationSet = std::shared_ptr<const Gameplay::anim::FootballerAnimationSet>;

// What sets the two bodies apart. Templates keep pointers to the two constants below, which works
// because those have static storage.
struct BodyKind {
    const char* name;
    bool goalkeeper;
    const char* ballPoint;  // rig point where a held ball sits: at the feet, or in the keeper's hands
};
// Each name serves three ends: the template's key, the root object's name and the prefab name
// given to PlayerCreator. Changing it here changes all three together.
const BodyKind kOutfield{"Footballer", false, Gameplay::RigPoint::kBallAtFeet};
const BodyKind kGoalkeeper{"GoalKeeper", true, Gameplay::RigPoint::kBallInHands};

constexpr float kBodyHeight = 1.8f;
constexpr float kBodyRadius = 0.4f;

GameObject* Child(World& w, const std::string& name, GameObject* parent, Vector3 localPos = {}) {
    GameObject* obj = w.CreateGameObject(name, &parent->transform());
    obj->transform().SetLocalPosition(localPos);
    return obj;
}

engine::Transform* Find(GameObject* root, const char* name) { return root->transform().Find(name); }

// Only the exact value "1" turns the labels on; "true" or "01" leaves them hidden. The null test
// comes first because a std::string must not be made from a null pointer.
bool DebugLabelsWanted() {
    const char* v = std::getenv("TOOP_DEBUG_LABELS");
    return v && std::string(v) == "1";
}

// The model: the rig driven by the animator, the body with its two materials,
// the head's look-about, the hair point and the gloves.
// Without a window only the bones under the ball point are posed (a ball held
// in the keeper's hands follows the chest), and the head needs no look-about.
GameObject* BuildModel(World& w, GameObject* root, const AnimationSet& anim, const BodyKind& kind) {
    const bool goalkeeper = kind.goalkeeper;
    GameObject* model = Child(w, "Model", root);
    // The rig comes first: the hair point, hands, head and ball point are all looked up by name
    // under the model later.
    engine::CreateRigObjects(w, *anim->skeleton, model->transform());
    auto* animator = model->AddComponent<engine::Animator>();
    if (!w.presentation) animator->PoseOnly({kind.ballPoint});
    animator->SetController(goalkeeper ? anim->keeper : anim->footballer);

    auto* style = model->AddComponent<Gameplay::PlayerStyle>();
    GameObject* body = Child(w, "Body", model);
    body->AddComponent<Gameplay::BodyMaterials>();
    style->BodyMeshObject = body;
    style->HairPosition = Find(model, Gameplay::RigPoint::kHair);
    // A hand the rig does not have is skipped, so Gloves holds no null entries but may hold fewer
    // than two.
    if (goalkeeper)
        for (const char* hand : {"LeftHand", "RightHand"})
            if (engine::Transform* t = Find(model, hand)) style->Gloves.push_back(t);

    art::BuildFootballerBody(w, model, goalkeeper);

    // Null both in a run without presentation and when the rig has no such bone, so the one test
    // below covers both.
    engine::Transform* head = w.presentation ? Find(model, "Head") : nullptr;
    if (head) {
        // A child of the head bone, so that the look-about and the body's clips do not fight.
        GameObject* look = Child(w, "HeadLook", &head->gameObject());
        auto* loop = look->AddComponent<engine::Animation>();
        // The clip does not start by itself; PlayerHead receives the component through Anim.
        loop->playAutomatically = false;
        loop->AddClip(anim->clips->Find(Gameplay::AnimClip::kHeadLoop));
        look->AddComponent<Gameplay::PlayerHead>()->Anim = loop;
    }
    return model;
}

GameObject* BuildFootballer(World& w, GameAssets& a, const AnimationSet& anim, const BodyKind& kind,
                            bool showLabel) {
    GameObject* root = w.CreateGameObject(kind.name);
    root->tag = "Player";
    root->layer = kPlayerLayer;
    // Steering first, then the footballer, then the body it feeds: each
    // frame's wish is moved in the same frame.
    root->AddComponent<Gameplay::PlayerMovement>();
    // Either kind is handled as a Player from here on, so the wiring below serves both.
    Gameplay::Player* player =
        kind.goalkeeper ? root->AddComponent<Gameplay::GKPlayer>() : root->AddComponent<Gameplay::Player>();
    root->AddComponent<Gameplay::PlayerPhysics>();
    auto* body = root->AddComponent<engine::CharacterController>();
    body->radius = kBodyRadius;
    body->height = kBodyHeight;
    // The centre is raised by half the height, 0.9, so the capsule's foot is at the root's origin
    // and its top at 1.8.
    body->center = {0, kBodyHeight / 2, 0};
    auto* voice = root->AddComponent<engine::AudioSource>(a.audio.get());
    voice->playOnAwake = false;
    // The sound bank may be missing; the fall sound then keeps its default.
    if (a.sounds) player->m_Sound_Fall = a.sounds->fall;
    player->m_Contents = &a.contents;
    player->m_DataStorage = &a.storage;

    GameObject* model = BuildModel(w, root, anim, kind);
    player->m_Animator = model->GetComponent<engine::Animator>();
    // The same point name goes to PoseOnly in BuildModel, so the ball's point is posed even in a
    // run without presentation.
    player->BallBone = Find(model, kind.ballPoint);

    // Without presentation no label is made and m_TextMesh is left unset here. At 2.3 the label
    // floats 0.5 above the top of the capsule.
    if (w.presentation) {
        GameObject* label = Child(w, "DebugLabel", root, {0, 2.3f, 0});
        player->m_TextMesh = label->AddComponent<engine::TextMesh>();
        player->m_TextMesh->visible = showLabel;
    }

    // The behaviour sits on the root rather than on the line object, because that object starts
    // inactive. The line lies 0.02 up, just clear of the root's ground level.
    auto* line = root->AddComponent<Gameplay::PlayerTargetLine>();
    GameObject* lineObj = Child(w, "TargetLine", root, {0, 0.02f, 0});
    art::AddIndicatorLook(w, lineObj, art::IndicatorKind::TargetLine);
    lineObj->SetActive(false);
    line->m_LineTransform = &lineObj->transform();
    return root;
}

GameObject* BuildArrow(World& w) {
    GameObject* root = w.CreateGameObject("PlayerIndicatorArrow");
    auto* arrow = root->AddComponent<Gameplay::PlayerDirectionArrow>();
    // The power bar starts hidden, 0.6 along the arrow's own z axis, and is reached through
    // m_PowerBase.
    GameObject* bar = Child(w, "PowerBase", root, {0, 0, 0.6f});
    bar->SetActive(false);
    arrow->m_PowerBase = &bar->transform();
    art::AddIndicatorLook(w, root, art::IndicatorKind::Arrow);
    return root;
}

}  // namespace

void RegisterFootballerTemplates(World& world, GameAssets& assets) {
    GameAssets* a = &assets;
    // Read once at registration, so changing the variable later in the run has no effect.
    const bool showLabels = DebugLabelsWanted();
    // One skeleton, clip library and pair of controllers for every body of the run.
    AnimationSet anim = std::make_shared<const Gameplay::anim::FootballerAnimationSet>(
        Gameplay::anim::MakeFootballerAnimationSet());
    // The pointer is captured by value, so each template keeps its own kind after the loop has
    // moved on.
    for (const BodyKind* kind : {&kOutfield, &kGoalkeeper})
        world.RegisterTemplate(kind->name, [a, anim, kind, showLabels](World& w) {
            return BuildFootballer(w, *a, anim, *kind, showLabels);
        });
    const auto& c = assets.contents;
    // The catalogue chooses the marker names. The lambda copies its name, so the object is called
    // the same as its template whatever happens to the catalogue's string.
    world.RegisterTemplate(c.PlayerIndPrefab, [name = c.PlayerIndPrefab](World& w) {
        GameObject* ring = w.CreateGameObject(name);
        art::AddIndicatorLook(w, ring, art::IndicatorKind::OwnerRing);
        return ring;
    });
    world.RegisterTemplate(c.PlayerTargetIndPrefab, [name = c.PlayerTargetIndPrefab](World& w) {
        GameObject* ring = w.CreateGameObject(name);
        art::AddIndicatorLook(w, ring, art::IndicatorKind::TargetRing);
        return ring;
    });
    world.RegisterTemplate(c.PlayerIndArrowPrefab, [](World& w) { return BuildArrow(w); });
    for (int i = 1; i <= 6; ++i) {
        std::string hair = "Hair" + std::to_string(i);
        if (!world.HasTemplate(hair))
            world.RegisterTemplate(hair, [hair](World& w) { return w.CreateGameObject(hair); });
    }
}

void AddFootballerServices(World& world, GameAssets& assets) {
    auto* creator = world.CreateGameObject("PlayerCreator")->AddComponent<Gameplay::PlayerCreator>();
    creator->PlayerPrefab1 = kOutfield.name;
    creator->PlayerGKPrefab1 = kGoalkeeper.name;
    // Side 2's input first: each one takes m_Current when added, and side 1's must keep it.
    auto* second = world.CreateGameObject("InputControl2")->AddComponent<Gameplay::InputControl>();
    auto* input = world.CreateGameObject("InputControl")->AddComponent<Gameplay::InputControl>();
    for (Gameplay::InputControl* in : {second, input}) {
        in->m_IsAndroid = assets.platform.isAndroid();
        in->m_Controls = &assets.controls;
    }
    // Side 1 keeps the default m_Side. m_Second is static and set by hand here, whereas m_Current
    // was taken by the components as they were added.
    second->m_Side = 1;
    Gameplay::InputControl::m_Second = second;
}

}  // namespace toop
