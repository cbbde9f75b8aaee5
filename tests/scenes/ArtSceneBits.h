/*
 * Builds small worlds in code, so the art can be tested without running a match. BuildArtStadium
 * makes the court, has the art dress it and then adds a camera placed by a CameraView;
 * BuildArtFootballer puts dressed figures into the same world, posed from one shared animation
 * set. The objects are created in the caller's World. Hair is instantiated by template name, so a
 * test that wants it registers the hair templates first.
 */
#pragma once
// Bare worlds dressed with the art, for the art's tests: a stadium with a
// camera where the match camera stands.
#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/RigObjects.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "footballers/BodyMaterials.h"
#include "footballers/anim/AnimNames.h"
#include "footballers/anim/FootballerClips.h"
#include "scenes/StadiumLayouts.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/FootballerBody.h"
#include "scenes/art/StadiumArt.h"

namespace toop::art::testing {

// The camera is placed on an arc around target: distance is the straight line from target to lens,
// and heightAngle is the elevation above the ground in degrees.
struct CameraView {
    const char* name;
    float distance, heightAngle;  // as the match camera's settings span them
    engine::Vector3 target;
};

// The default view stays first, since ArtPitchTest takes front(), and the screenshot test picks it
// out by its name.
inline const std::vector<CameraView>& MatchCameraViews() {
    static const std::vector<CameraView> views = {
        {"default", 42.4f, 47, {0, 0, 0}},  // (0, 31, -29) looking at the centre
        {"low-far", 50, 25, {0, 0, 0}},
        {"high-corner", 30, 70, {14, 0, 6}},
    };
    return views;
}

inline engine::Camera* AddMatchCamera(engine::World& w, const CameraView& v) {
    engine::GameObject* cam = w.CreateGameObject("MainCamera");
    cam->tag = "MainCamera";
    auto* lens = cam->AddComponent<engine::Camera>();
    lens->fieldOfView = 40;
    lens->nearClipPlane = 0.5f;
    lens->farClipPlane = 400;
    // The camera stands on the -z side of the target. For high-corner, sin 70 * 30 is 28.2 and cos
    // 70 * 30 is 10.3, so from target (14, 0, 6) it lands at about (14, 28.2, -4.3).
    const float a = v.heightAngle * engine::kDeg2Rad;
    engine::Vector3 offset{0, std::sin(a) * v.distance, -std::cos(a) * v.distance};
    cam->transform().SetPosition(v.target + offset);
    cam->transform().LookAt(v.target);
    return lens;
}

inline StadiumArtObjects BuildArtStadium(engine::World& w, const StadiumLayout& layout,
                                         const CameraView& view) {
    engine::GameObject* court = w.CreateGameObject("Court");
    w.CreateGameObject("CourtFloor", &court->transform());
    StadiumArtObjects art = BuildStadiumArt(w, layout, &court->transform());
    AddMatchCamera(w, view);
    return art;
}

// One animation set for every footballer of the art's tests.
inline const Gameplay::anim::FootballerAnimationSet& AnimationSet() {
    static const Gameplay::anim::FootballerAnimationSet set = Gameplay::anim::MakeFootballerAnimationSet();
    return set;
}

// A footballer model as the footballer template makes it (rig, animator,
// body), dressed by the art, in `kit` with a skin and hair.
inline engine::GameObject* BuildArtFootballer(engine::World& w, const ScriptableObjects::MaterialDesc& kit,
                                              const std::string& skin, const std::string& hair,
                                              bool goalkeeper, engine::Vector3 at, float yawDeg = 180) {
    engine::GameObject* root = w.CreateGameObject(goalkeeper ? "GoalKeeper" : "Footballer");
    root->transform().SetPosition(at);
    // The default yaw of 180 turns the figure's +z axis to -z, the side the match views look from.
    root->transform().SetRotation(engine::Quaternion::AngleAxis(yawDeg, {0, 1, 0}));
    engine::GameObject* model = w.CreateGameObject("Model", &root->transform());
    engine::CreateRigObjects(w, *AnimationSet().skeleton, model->transform());
    model->AddComponent<engine::Animator>()->SetController(goalkeeper ? AnimationSet().keeper
                                                                      : AnimationSet().footballer);
    engine::GameObject* body = BuildFootballerBody(w, model, goalkeeper);
    // The material slots are read from the built body, so kit and skin can only be set after
    // BuildFootballerBody. The shirt slot is replaced whole, while the skin slot changes only its
    // texture name.
    auto* materials = body->GetComponent<Gameplay::BodyMaterials>();
    materials->materials[Gameplay::BodyMaterials::kShirt] = kit;
    materials->materials[Gameplay::BodyMaterials::kSkin].mainTexture = skin;
    // Without a hair point or a matching template the figure simply stays bald. Passing false
    // keeps the hair's local pose, so it sits relative to the point.
    if (engine::Transform* point = model->transform().Find(Gameplay::RigPoint::kHair))
        if (engine::GameObject* h = w.Instantiate(hair)) h->transform().SetParent(point, false);
    return root;
}

// Leaves mainTexture unset, so the shirt's look comes from the two colours and the pattern.
inline ScriptableObjects::MaterialDesc Kit(const char* color, const char* secondary, const char* pattern) {
    ScriptableObjects::MaterialDesc d;
    d.color = Hex(color);
    d.secondary = Hex(secondary);
    d.pattern = pattern;
    return d;
}

}  // namespace toop::art::testing
