// A side's footballers: how they are made, where they stand for the intro,
// kick-offs, half time and free kicks, and who follows the side's controller.
#include "engine/anim/Animator.h"
#include "footballers/BodyMaterials.h"
#include "footballers/GKPlayer.h"
#include "footballers/PlayerStyle.h"
#include "footballers/anim/AnimNames.h"
#include "presentation/CameraControl.h"
#include "tests/sim/footballers/FootballerFixture.h"

using engine::Vector3;
using Gameplay::ControlTypes;
using Gameplay::Jobs;
using Gameplay::Player;
using Gameplay::PlayerRoles;
using Gameplay::PlayerStates;

namespace toop::testing {

// Each test gets a fresh match that has started but is still in its intro. The tests of the
// formation and the intro line stay there; those of restarts and play leave it through
// gc().EndMatchIntro() or PlayFromKickOff(), then call a method of a side or the game control and
// read back positions, jobs and states. Sides count from 1 and places from 0, with place 0 the
// keeper, so a loop from 1 takes the outfield only.
class TeamSetup : public FootballerMatch {
protected:
    void SetUp() override { StartFootballMatch(); }
    Jobs JobOf(Player& p) { return p.AIControl->Job; }
    // The goals lie on the x axis, so this is 1 for a footballer looking toward +x and -1 for one
    // looking toward -x.
    float Facing(Player& p) { return p.transform().forward().x; }
};

TEST_F(TeamSetup, FootballersAreMadeFromTheKitAndTheirRecords) {
    const auto& contents = session->assets().contents;
    for (int s : {1, 2}) {
        ASSERT_EQ(side(s).PlayerCount, 4);
        for (int i = 0; i < 4; ++i) {
            Player& p = at(s, i);
            SCOPED_TRACE(::testing::Message() << "side " << s << " place " << i);
            EXPECT_EQ(p.PlayerTeam, &side(s));
            EXPECT_EQ(p.PlayerNumber, i);
            EXPECT_EQ(p.PlayerID, i);
            EXPECT_EQ(p.PlayerRole, i == 0 ? PlayerRoles::GoalKeeper : PlayerRoles::Attacker);
            EXPECT_EQ(p.gameObject().name, i == 0 ? "GoalKeeper" : "Footballer");
            // Records are indexed by place, and the footballer must point at that very record, not
            // at an equal one.
            const ScriptableObjects::Player* record = side(s).m_PlayerData[i];
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(p.PlayerData, record);
            EXPECT_EQ(p.PlayerFarsiName, record->m_TitleFarsi);
            auto* style = p.gameObject().GetComponentInChildren<Gameplay::PlayerStyle>(true);
            ASSERT_NE(style, nullptr);
            auto* body = style->BodyMeshObject->GetComponent<Gameplay::BodyMaterials>();
            const auto& kit = *side(s).m_KitData;
            const auto& shirt = i == 0 ? kit.m_GKMaterial : kit.m_KitMaterial;
            // Only textures are compared, so the body may hold its own copy of the kit's material.
            EXPECT_EQ(body->materials[Gameplay::BodyMaterials::kShirt].mainTexture, shirt.mainTexture);
            EXPECT_EQ(body->materials[Gameplay::BodyMaterials::kSkin].mainTexture, record->m_SkinTexture);
            // Stops the test before GetChild(0) if no hair was attached, and catches a second one
            // on the same head.
            ASSERT_EQ(style->HairPosition->childCount(), 1);
            engine::Transform* hair = style->HairPosition->GetChild(0);
            EXPECT_EQ(hair->gameObject().name, record->m_HairPrefab);
            EXPECT_EQ(hair->localPosition(), Vector3{});
            EXPECT_NE(p.BallBone, nullptr);
            EXPECT_NE(p.m_Animator, nullptr);
            EXPECT_NE(p.m_Sound_Fall, nullptr);
        }
        EXPECT_EQ(side(s).LastBallPlayer.get(), &at(s, 0));
    }
    EXPECT_FALSE(contents.m_Kits.empty());
}

TEST_F(TeamSetup, FormationPlacesAreMirroredBetweenTheSidesAndAtHalfTime) {
    struct Place {
        Vector3 side1;  // first half; side 2 stands at the mirror image through the centre spot
    };
    // Side 1 defends the goal at x -20, so its keeper stands 1.2 in front of the line. Places 2
    // and 3 differ only in the sign of z.
    const Place places[4] = {{{-18.8f, 0, 0}}, {{-12, 0, 0}}, {{-4, 0, 4.8f}}, {{-4, 0, -4.8f}}};
    // mirror is the x sign of side 1's attack: 1 in the first half, -1 in the second. It scales
    // the whole vector, so z flips along with x: place 2 goes from (-4, 0, 4.8) to (4, 0, -4.8),
    // where side 2's place 2 was before.
    auto check = [&](float mirror) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            Vector3 p1 = places[i].side1 * mirror;
            EXPECT_NEAR(Distance(at(1, i).DefendPosition, p1), 0, 1e-4f);
            EXPECT_NEAR(Distance(at(1, i).AttackPosition, p1), 0, 1e-4f);
            EXPECT_NEAR(Distance(at(2, i).DefendPosition, -p1), 0, 1e-4f);
            EXPECT_NEAR(Facing(at(1, i)), mirror, 1e-5f);
            EXPECT_NEAR(Facing(at(2, i)), -mirror, 1e-5f);
        }
        EXPECT_EQ(side(1).AttackDirection, Vector3(mirror, 0, 0));
        EXPECT_EQ(side(1).GoalCenter, Vector3(-20 * mirror, 0, 0));
        EXPECT_EQ(side(2).GoalCenter, Vector3(20 * mirror, 0, 0));
    };
    check(1);
    // Read before any frame runs, since the intro soon moves the footballers off these places.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Distance(pos(at(1, i)), at(1, i).DefendPosition), 0, 1e-4f);
    Player* keeper = &at(1, 0);
    // The second argument is the x sign of the goal the side will defend, the opposite of its
    // attack direction: side 1 gets 1, so its goal centre becomes (20, 0, 0) and it attacks toward
    // -x.
    side(1).SetupPlayers(false, 1);
    side(2).SetupPlayers(false, -1);
    check(-1);
    EXPECT_EQ(&at(1, 0), keeper);  // the same footballers, not new ones
    EXPECT_EQ(world().FindObjectOfType<Gameplay::GKPlayer>() != nullptr, true);
}

TEST_F(TeamSetup, IntroLineFacesTheCamera) {
    StepSeconds(0.2f);  // the intro lines the sides up after 0.1 s
    for (int i = 0; i < 4; ++i) {
        // Neighbours stand 2 apart on the line z -5: side 1 at x -14, -12, -10, -8 and side 2 at
        // 14, 12, 10, 8.
        EXPECT_NEAR(Distance(pos(at(1, i)), Vector3(2.0f * i - 14, 0, -5)), 0, 0.05f) << i;
        EXPECT_NEAR(Distance(pos(at(2, i)), Vector3(14 - 2.0f * i, 0, -5)), 0, 0.05f) << i;
        EXPECT_NEAR(at(1, i).transform().forward().z, -1, 1e-4f);
        EXPECT_EQ(at(1, i).PlayerState, PlayerStates::Warm1);
        EXPECT_EQ(JobOf(at(1, i)), Jobs::Idle);
    }
}

TEST_F(TeamSetup, KickOffTakerIsPlaceThreeWithPlaceTwoAsTheShortReceiver) {
    gc().EndMatchIntro();
    Player& taker = at(1, 3);
    EXPECT_TRUE(taker.OwnBall);
    EXPECT_EQ(ball().Owner.get(), &taker);
    Vector3 b = ball().transform().position();
    // The taker stands one unit to the +z side of the ball and looks toward -z, where place 2
    // waits for the short pass.
    EXPECT_NEAR(Distance(pos(taker), b + Vector3{0, 0, 1}), 0, 1e-4f);
    EXPECT_NEAR(taker.transform().forward().z, -1, 1e-4f);  // facing the ball
    EXPECT_NEAR(taker.AimDirection.z, -1, 1e-4f);
    EXPECT_EQ(taker.ControlType, ControlTypes::Player);
    EXPECT_EQ(JobOf(taker), Jobs::WaitForBall);  // the user's side gets no kick job
    EXPECT_NEAR(Distance(pos(at(1, 2)), Vector3(-2, 0, -4)), 0, 1e-4f);
    EXPECT_EQ(JobOf(at(1, 0)), Jobs::GoalKeep);
    EXPECT_EQ(JobOf(at(2, 0)), Jobs::GoalKeep);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(JobOf(at(2, i)), Jobs::WaitForBall);
        EXPECT_NEAR(Distance(pos(at(2, i)), at(2, i).DefendPosition), 0, 1e-4f);
        EXPECT_TRUE(at(2, i).m_FaceBall);
    }
    EXPECT_TRUE(side(1).Attack);
    EXPECT_FALSE(side(2).Attack);
    // The loop counts the lines instead of looking for one, so a start logged twice fails too. It
    // has to run before the second setup below.
    int lines = 0;
    for (const auto& l : world().log.All()) lines += l == "match start";
    EXPECT_EQ(lines, 1);

    // The computer's kick-off: its taker gets the restart job.
    gc().OwnerTeam = &side(2);
    // OwnerTeam decides who kicks off, so it is set before this call.
    gc().SetupMatchStart();
    EXPECT_TRUE(at(2, 3).OwnBall);
    EXPECT_EQ(JobOf(at(2, 3)), Jobs::WaitToStartMatch);
    // Only x changes sign against side 1's receiver at (-2, 0, -4); the formation's mirror through
    // the centre would flip z as well.
    EXPECT_NEAR(Distance(pos(at(2, 2)), Vector3(2, 0, -4)), 0, 1e-4f);
    EXPECT_EQ(at(2, 3).ControlType, ControlTypes::AI);
}

TEST_F(TeamSetup, FreeKickTakerStandsBehindTheBallLookingUpThePitch) {
    gc().EndMatchIntro();
    Step();
    // The spot and the side taking the kick must both be set before SetupFoulFreeKick, which
    // places everybody by them.
    gc().FreeKickPosition = {6, 0, 3};
    gc().OwnerTeam = &side(2);
    gc().SetupFoulFreeKick();
    Player& taker = at(2, 3);
    Vector3 b = ball().transform().position();
    // Side 2 attacks toward -x in the first half, so subtracting its direction puts the taker on
    // the +x side: x 7 for a ball at x 6.
    EXPECT_NEAR(Distance(pos(taker), b - side(2).AttackDirection), 0, 1e-4f);
    EXPECT_NEAR(Distance(taker.transform().forward(), side(2).AttackDirection), 0, 1e-4f);
    EXPECT_EQ(JobOf(taker), Jobs::WaitToFreeKick);
    EXPECT_TRUE(taker.OwnBall);
    // Place 3 is the taker, so only 1 and 2 move up to their attack places, while the whole other
    // side goes to its defence places.
    for (int i = 1; i < 3; ++i) EXPECT_NEAR(Distance(pos(at(2, i)), at(2, i).AttackPosition), 0, 1e-4f);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Distance(pos(at(1, i)), at(1, i).DefendPosition), 0, 1e-4f);
    EXPECT_EQ(JobOf(at(1, 0)), Jobs::GoalKeep);
    EXPECT_EQ(JobOf(at(1, 2)), Jobs::WaitForBall);
}

TEST_F(TeamSetup, ControlGoesToTheClosestOutfieldFootballerWithinTwoHundred) {
    PlayFromKickOff();
    ClearThePitch();
    PlaceBall({0, 0.25f, 0});
    // Places 1 and 2 are both 5 from the ball along the ground; the keeper, at 1, would win if it
    // were counted.
    Put(at(2, 1), {5, 0, 0});
    Put(at(2, 2), {0, 0, 5});  // as near: the lower place wins
    Put(at(2, 0), {1, 0, 0});  // the keeper never
    side(2).SetControlForClosestPlayer();
    EXPECT_EQ(side(2).InControlPlayer, 1);
    // At 250 nobody is within the limit, so the call must leave the choice alone. It is set to 3
    // first because a leftover 1 would look like a fresh pick.
    for (int i = 0; i < 4; ++i) at(2, i).transform().SetPosition({250, 0, 0});
    side(2).InControlPlayer = 3;
    side(2).SetControlForClosestPlayer();
    EXPECT_EQ(side(2).InControlPlayer, 3);
}

TEST_F(TeamSetup, ClosestToTheLandingPointTieGoesToTheLowerPlace) {
    PlayFromKickOff();
    ClearThePitch();
    PlaceBall({0, 0.25f, 0});
    // All three outfield footballers are 3 from the ball, put down from the highest place to the
    // lowest so that the order of placing cannot explain the result.
    Put(at(1, 3), {3, 0, 0});
    Put(at(1, 2), {0, 0, -3});
    Put(at(1, 1), {0, 0, 3});
    Put(at(1, 0), {0, 0, 1});
    Step();
    EXPECT_EQ(side(1).ClosestPlayersToBall[0], &at(1, 1));
    EXPECT_EQ(side(1).ClosestPlayersToBall[1], &at(1, 2));
}

TEST_F(TeamSetup, CelebrationSadnessAndReset) {
    PlayFromKickOff();
    // No goal is really scored here, so the test names the scorer itself and puts him under the
    // user's control to see the celebration take that away.
    side(1).LastBallPlayer = &at(1, 2);
    at(1, 2).ControlType = ControlTypes::Player;
    side(1).SetGoalCelebrate();
    EXPECT_EQ(at(1, 2).ControlType, ControlTypes::AI);
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(at(1, i).m_FaceBall);
    EXPECT_TRUE(at(1, 0).m_FaceBall);  // the keeper joins only when it scored
    side(2).SetPlayersSad();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(at(2, i).PlayerState, PlayerStates::Sad);
        EXPECT_EQ(JobOf(at(2, i)), Jobs::Idle);
    }
    // State and job change within the call, but the animator gets a frame to follow. After
    // ResetPlayerStates it is read without one.
    Step();
    EXPECT_EQ(at(2, 1).m_Animator->GetCurrentStateName(), Gameplay::AnimState::kSad);
    side(2).ResetPlayerStates();
    EXPECT_EQ(at(2, 1).m_Animator->GetCurrentStateName(), Gameplay::AnimState::kStandRun);
}

TEST_F(TeamSetup, OwnPlayerAndWhoIsInView) {
    EXPECT_TRUE(side(1).OwnPlayer(&at(1, 2)));
    // Both footballers hold place 2, so the answer cannot come from the place number.
    EXPECT_FALSE(side(1).OwnPlayer(&at(2, 2)));
    EXPECT_FALSE(side(1).OwnPlayer(nullptr));
    auto& cam = *Gameplay::CameraControl::MainCameraControl;
    // Takes the camera away from the match's own moves so that it keeps the pose set below.
    cam.StopAllCoroutines();
    cam.CameraState = Gameplay::CameraStates::Free;
    cam.transform().SetPosition({0, 10, -20});
    cam.transform().LookAt({0, 0, 0});
    Put(at(1, 2), {0, 0, 0});
    EXPECT_TRUE(side(1).PlayerInsideView(&at(1, 2)));
    Put(at(1, 2), {0, 0, -30});  // behind the camera
    EXPECT_FALSE(side(1).PlayerInsideView(&at(1, 2)));
    // Seen from the camera this point is about 22 deep and 60 to the side, some 70 degrees off the
    // line of sight.
    Put(at(1, 2), {60, 0, 0});  // far off to the side
    EXPECT_FALSE(side(1).PlayerInsideView(&at(1, 2)));
}

}  // namespace toop::testing
