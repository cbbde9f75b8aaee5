// A stadium's match scene: ground, enclosure, goals, pitch, camera, the match
// controller and the services a match needs.
#include "scenes/StadiumScene.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "match/Court.h"
#include "match/GameControl.h"
#include "match/Goal.h"
#include "match/MatchPowers.h"
#include "match/MatchRecorder.h"
#include "presentation/CameraControl.h"
#include "presentation/MatchInterruptions.h"
#include "presentation/ParticleGallery.h"
#include "presentation/StadiumPresenter.h"
#include "scenes/Enclosure.h"
#include "scenes/FootballerTemplates.h"
#include "scenes/MatchScreenTemplates.h"
#include "scenes/MatchSound.h"
#include "scenes/MessageTemplates.h"
#include "scenes/PortraitCardTemplate.h"
#include "scenes/RewardedVideos.h"
#include "scenes/SceneEffects.h"
#include "scenes/TouchControls.h"
#include "scenes/art/PitchArt.h"
#include "scenes/art/StadiumArt.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"
#include "teams/Joystick.h"

using engine::GameObject;
using engine::Vector3;
using engine::World;

namespace toop {

namespace {

GameObject* StaticBox(World& w, const std::string& name, Vector3 center, Vector3 size,
                      engine::Transform* parent, float bounciness = 0.5f) {
    GameObject* obj = w.CreateGameObject(name, parent);
    obj->transform().SetPosition(center);
    auto* box = obj->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->material.bounciness = bounciness;
    return obj;
}

// Posts, bar and net of one goal, and its trigger box. side is -1 or +1.
Gameplay::Goal* BuildGoal(World& w, const StadiumLayout& L, float side, engine::Transform* parent) {
    const float x = L.fieldSize.x * side;
    const float hw = L.goalHalfWidth, h = L.goalHeight, d = L.goalDepth;
    const float post = 0.12f;
    GameObject* root = w.CreateGameObject(side < 0 ? "Goal1" : "Goal2", parent);
    root->transform().SetPosition({x, 0, 0});
    auto* t = &root->transform();
    StaticBox(w, "PostLeft", {x, h / 2, -hw - post / 2}, {post, h, post}, t, 0.6f);
    StaticBox(w, "PostRight", {x, h / 2, hw + post / 2}, {post, h, post}, t, 0.6f);
    StaticBox(w, "Crossbar", {x, h + post / 2, 0}, {post, post, 2 * hw + 2 * post}, t, 0.6f);
    // The net: back, sides and roof; soft so that the ball drops into it.
    StaticBox(w, "NetBack", {x + side * (d + 0.05f), h / 2, 0}, {0.1f, h, 2 * hw}, t, 0.1f);
    StaticBox(w, "NetSideLeft", {x + side * d / 2, h / 2, -hw - 0.05f}, {d, h, 0.1f}, t, 0.1f);
    StaticBox(w, "NetSideRight", {x + side * d / 2, h / 2, hw + 0.05f}, {d, h, 0.1f}, t, 0.1f);
    StaticBox(w, "NetRoof", {x + side * d / 2, h + 0.05f, 0}, {d, 0.1f, 2 * hw}, t, 0.1f);

    GameObject* trigger = w.CreateGameObject("GoalTrigger", t);
    trigger->transform().SetPosition({x + side * (d / 2 + 0.2f), h / 2, 0});
    auto* box = trigger->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {d - 0.3f, h - 0.1f, 2 * hw - 0.1f};
    auto* goal = trigger->AddComponent<Gameplay::Goal>();
    GameObject* fxPoint = w.CreateGameObject("ParticlePoint", &trigger->transform());
    fxPoint->transform().SetPosition({x, 0.5f, 0});
    fxPoint->transform().SetRotation(engine::Quaternion::LookRotation({-side, 0, 0}));
    goal->ParticlePoint = &fxPoint->transform();
    return goal;
}

// Ground and the walls that keep the ball and the footballers in: the boards
// (invisible above the art's height) and, at each end, a backstop behind the
// net and a wall over it, so that the net's pocket is the only way out of
// the board line.
void BuildEnclosure(World& w, const StadiumLayout& L, engine::Transform* parent) {
    const engine::Vector2 inside = EnclosureInnerExtent(L);
    const float wallH = 12, thick = 1.2f, bounce = 0.4f;
    auto* ground =
        StaticBox(w, "Ground", {0, -0.5f, 0}, {2 * inside.x + 20, 1, 2 * inside.y + 20}, parent, 0.55f);
    ground->layer = kGroundLayer;
    for (BoardPiece b : EnclosureBoards(L)) {
        // The corner pieces overlap a little so that no seam opens between them,
        // and the runs beside the goals reach into the nets' sides, so that no
        // edge stands out where a ball could wedge.
        if (b.corner) b.length += 0.1f;
        if (b.outward.x != 0 && !b.corner) {
            const float extra = std::fabs(b.face.z) - b.length / 2 - L.goalHalfWidth;
            b.face.z -= std::copysign(extra / 2, b.face.z);
            b.length += extra;
        }
        GameObject* wall = StaticBox(w, "Bound1", b.face + b.outward * (thick / 2) + Vector3{0, wallH / 2, 0},
                                     {b.length, wallH, thick}, parent, bounce);
        wall->transform().SetRotation(engine::Quaternion::LookRotation(b.outward));
    }
    // The backstop takes in the net's back panel, so that a ball pressed into
    // the net (by a keeper standing in the goal) is pushed back inside; it is
    // as soft as the net.
    const float netBack = L.fieldSize.x + L.goalDepth, overGoal = L.fieldSize.x + L.boardGap;
    const float span = 2 * (L.goalHalfWidth + 0.2f), top = L.goalHeight + 0.1f;  // the net's roof
    for (float s : {-1.0f, 1.0f}) {
        StaticBox(w, "Bound1", {s * (netBack + thick / 2), wallH / 2, 0}, {thick, wallH, span}, parent, 0.1f);
        const float x0 = overGoal, x1 = netBack + thick;
        StaticBox(w, "Bound1", {s * (x0 + x1) / 2, (top + wallH) / 2, 0}, {x1 - x0, wallH - top, span},
                  parent, bounce);
    }
    StaticBox(w, "Bound1", {0, wallH + thick / 2, 0}, {2 * (inside.x + thick), thick, 2 * (inside.y + thick)},
              parent, bounce);
}

}  // namespace

void AddSoundGallery(World& w, GameAssets& a) {
    GameObject* soundObj = w.CreateGameObject("SoundGallery");
    auto* gallerySource = soundObj->AddComponent<engine::AudioSource>(a.audio.get());
    gallerySource->playOnAwake = false;
    soundObj->AddComponent<SoundGallery>()->sounds = a.sounds->gallery;
}

void BuildStadiumScene(World& w, GameAssets& a, const StadiumLayout& L) {
    EnsureProgressLoaded(a);
    w.physics->SetGravity({0, -kGravity, 0});

    GameObject* pitch = w.CreateGameObject("Court");
    BuildEnclosure(w, L, &pitch->transform());
    GameObject* floor = w.CreateGameObject("CourtFloor", &pitch->transform());
    auto* court = pitch->AddComponent<Gameplay::Court>();
    court->FieldSize = L.fieldSize;
    court->GoalAreaRadius = L.goalAreaRadius;
    court->CourtFloor = floor;
    court->m_Contents = &a.contents;
    court->m_GameplayData = &a.gameplay;
    court->m_DataStorage = &a.storage;
    court->GoalTrigger1 = BuildGoal(w, L, -1, &pitch->transform());
    court->GoalTrigger2 = BuildGoal(w, L, +1, &pitch->transform());
    court->applyFloorTexture = [layout = L, light = art::FlatGroundLight(art::MoodFor(L))](
                                   GameObject* f, const std::string& texture) {
        art::ApplyPitchTexture(f, layout, texture, light);
    };

    GameObject* cam = w.CreateGameObject("MainCamera");
    cam->tag = "MainCamera";
    auto* lens = cam->AddComponent<engine::Camera>();
    lens->fieldOfView = 40;
    lens->nearClipPlane = 0.5f;
    lens->farClipPlane = 400;
    lens->clearColor = L.skyColor;
    auto* cc = cam->AddComponent<Gameplay::CameraControl>();
    cc->m_DataStorage = &a.storage;
    engine::Ref<engine::Camera> lensRef = lens;
    cc->onFieldOfView = [lensRef](float fov) {
        if (lensRef) lensRef->fieldOfView = fov;
    };

    engine::EventSystem::Ensure(w);
    art::BuildStadiumArt(w, L, &pitch->transform());

    GameObject* ui = w.CreateGameObject("UISystem");
    auto* uis = ui->AddComponent<UISystem>();
    uis->m_UIPrefabs = MatchScreenNames();
    for (const std::string& name : MessageTemplateNames()) uis->m_UIPrefabs.push_back(name);
    uis->m_UIData = &a.uiData;
    AddSceneEffects(w);
    AddPortraitCard(w, a.platform.isAndroid());

    AddSoundGallery(w, a);
    AddMatchSound(w, a);
    w.CreateGameObject("ParticleGallery")->AddComponent<ParticleGallery>();
    w.CreateGameObject("MatchPresenter")->AddComponent<Gameplay::StadiumPresenter>();
    AddTouchControls(w, a);

    AddFootballerServices(w, a);
    AddRewardedVideos(w, a, {"Advid_FreeCoin"});

    GameObject* gcObj = w.CreateGameObject("GameControl");
    auto* gc = gcObj->AddComponent<Gameplay::GameControl>();
    gcObj->AddComponent<Gameplay::MatchRecorder>();
    gc->m_Contents = &a.contents;
    gc->m_DataStorage = &a.storage;
    gc->m_Leagues = &a.leagues;
    gc->m_GameplayData = &a.gameplay;
    gc->m_IsAndroid = a.platform.isAndroid();
    gcObj->AddComponent<Gameplay::MatchInterruptions>();
    auto* powers = gcObj->AddComponent<Gameplay::MatchPowers>();
    powers->m_DataStorage = &a.storage;
    powers->m_GameplayData = &a.gameplay;
}

}  // namespace toop
