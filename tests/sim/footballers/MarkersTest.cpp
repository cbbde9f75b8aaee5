// The ground markers: which one shows under whom, where they point, the
// charge bar and the pass line.
#include "footballers/PlayerDirectionArrow.h"
#include "footballers/PlayerTargetLine.h"
#include "tests/sim/footballers/FootballerFixture.h"

using engine::Color;
using engine::KeyCode;
using engine::Vector3;
using Gameplay::GameStates;
using Gameplay::Player;

namespace toop::testing {

// Checks the markers drawn for the user's footballer: the ring and arrow under a carrier, the
// charge bar, the marker under a pass target and the line to it. Apart from the charge bar test,
// which calls SetPower directly, each test arranges footballers and ball and runs a frame before
// reading the markers, since they follow the match only when frames run. ClearThePitch keeps the
// others far behind, so a pass target appears only when a test places one.
class Markers : public FootballerMatch {
protected:
    void SetUp() override {
        StartFootballMatch();
        PlayFromKickOff();
        ClearThePitch();
    }
    // A marker that does not exist counts as hidden, so a false result alone does not prove that
    // there is one.
    static bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }
    static bool Shown(const Gameplay::PlayerDirectionArrow* a) { return a && a->gameObject().activeSelf(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& r) {
        return Shown(r.get());
    }
    engine::GameObject& Line(Player& p) {
        return p.gameObject().GetComponent<Gameplay::PlayerTargetLine>()->m_LineTransform->gameObject();
    }
};

TEST_F(Markers, ChargeBarLengthAndColour) {
    struct Case {
        float power, length;
        Color tint;
    };
    // The length is 0.4 plus the charge, so half a charge gives 0.9. The tint runs from yellow to
    // red, with green and blue falling in step to 0 at full charge.
    const Case cases[] = {
        {0, 0.4f, {1, 0.92156863f, 0.015686275f, 1}},
        {0.5f, 0.9f, {1, 0.46078432f, 0.0078431375f, 1}},
        {1, 1.4f, {1, 0, 0, 1}},
        {3, 1.4f, {1, 0, 0, 1}},  // limited to a full charge
    };
    auto* arrow = at(1, 1).PlayerIndicatorArrow.get();
    ASSERT_NE(arrow, nullptr);
    for (const Case& c : cases) {
        arrow->SetPower(c.power);
        EXPECT_FLOAT_EQ(arrow->m_PowerBase->localScale().z, c.length) << c.power;
        EXPECT_NEAR(arrow->m_PowerBaseTint.g, c.tint.g, 1e-6f) << c.power;
        EXPECT_NEAR(arrow->m_PowerBaseTint.b, c.tint.b, 1e-6f) << c.power;
        EXPECT_EQ(arrow->m_PowerBaseTint.r, 1);
    }
}

TEST_F(Markers, ControlledFootballerSwitchesMarkerWhenItGainsTheBall) {
    Player& me = at(1, 1);
    Put(me, {0, 0, 0});
    // Six away is out of the footballer's reach, so it is controlled without owning the ball.
    PlaceBall({6, 0.25f, 0});
    Step();
    ASSERT_EQ(controlled(), &me);
    EXPECT_TRUE(Shown(me.TargetPlayerIndicator));
    EXPECT_FALSE(Shown(me.PlayerIndicator));
    EXPECT_FALSE(Shown(me.PlayerIndicatorArrow));
    EXPECT_EQ(me.TargetPlayerIndicator->transform().position(), Vector3(0, 0.02f, 0));

    GiveBall(me);
    Step();
    EXPECT_FALSE(Shown(me.TargetPlayerIndicator));
    EXPECT_TRUE(Shown(me.PlayerIndicator));
    EXPECT_TRUE(Shown(me.PlayerIndicatorArrow));
    EXPECT_FALSE(Shown(&me.PlayerIndicatorArrow->m_PowerBase->gameObject()));  // no charge yet
    Hold(KeyCode::X);
    Step(30);
    EXPECT_TRUE(Shown(&me.PlayerIndicatorArrow->m_PowerBase->gameObject()));
    EXPECT_NEAR(me.PlayerIndicatorArrow->m_PowerBase->localScale().z, me.ShotChargePower + 0.4f, 0.02f);
    // This only edits the set of held keys. No frame follows, so the game has not seen the key go
    // up and the shot is not yet taken for the checks below.
    Release(KeyCode::X);
    // Team-mates and the computer's side show nothing of their own.
    for (Player* p : {&at(1, 2), &at(2, 1)}) {
        EXPECT_FALSE(Shown(p->PlayerIndicator));
        EXPECT_FALSE(Shown(p->PlayerIndicatorArrow));
        EXPECT_FALSE(Shown(p->TargetPlayerIndicator));
    }
}

TEST_F(Markers, ArrowPointsAtThePassTargetOrAlongTheFacingOrTheAim) {
    Player& me = at(1, 1);
    Put(me, {0, 0, 0}, {1, 0, 0});
    GiveBall(me);
    Step();
    Vector3 f = me.PlayerIndicatorArrow->transform().forward();
    EXPECT_NEAR(f.x, 1, 1e-4f);
    EXPECT_EQ(me.PlayerIndicator->transform().position(), Vector3(0, 0.02f, 0));
    EXPECT_EQ(me.PlayerIndicatorArrow->transform().position(), Vector3(0, 0.02f, 0));

    // Ahead of the carrier, which makes this team-mate the pass target.
    Put(at(1, 2), {8, 0, 3});
    Step();
    ASSERT_EQ(me.TargetPlayer, &at(1, 2));
    f = me.PlayerIndicatorArrow->transform().forward();
    EXPECT_NEAR(engine::Angle(f, {8, 0, 3}), 0, 0.01f);
    // The side's target shows its marker under the receiver.
    EXPECT_TRUE(Shown(at(1, 2).TargetPlayerIndicator));
    EXPECT_EQ(at(1, 2).TargetPlayerIndicator->transform().position(), Vector3(8, 0.02f, 3));

    gc().StartState(GameStates::FoulFreeKick);
    // Differs from both the facing and the pass target, so an arrow along -z can only come from
    // the aim.
    me.AimDirection = {0, 0, -1};
    Step();
    f = me.PlayerIndicatorArrow->transform().forward();
    EXPECT_NEAR(f.z, -1, 1e-4f);
    EXPECT_EQ(world().log.All().back(), "free kick");
}

TEST_F(Markers, PassLineRunsFromTheUsersCarrierToItsTarget) {
    Player& me = at(1, 1);
    Put(me, {0, 0, 0}, {1, 0, 0});
    GiveBall(me);
    Step();
    // No target: a stub of 0.01 on the carrier.
    ASSERT_TRUE(Line(me).activeSelf());
    EXPECT_NEAR(Line(me).transform().localScale().z, 0.01f, 1e-5f);
    EXPECT_NEAR(Distance(Line(me).transform().position(), pos(me)), 0, 1e-4f);

    Put(at(1, 2), {8, 0, 3});
    // Two frames let the line follow the new target even if it is updated before the target is
    // chosen.
    Step(2);
    ASSERT_EQ(me.TargetPlayer, &at(1, 2));
    // The 0.01 of the stub is added to the gap along x: the root of 8.01 squared plus 3 squared is
    // about 8.553.
    EXPECT_NEAR(Line(me).transform().localScale().z, std::sqrt(8.01f * 8.01f + 9), 1e-3f);
    // The line is centred halfway between the two footballers, (0, 0, 0) and (8, 0, 3), and its
    // length scale spans the gap.
    EXPECT_NEAR(Distance(Line(me).transform().position(), Vector3(4, 0, 1.5f)), 0, 1e-3f);
    // Nobody else draws one; the computer's carrier neither.
    EXPECT_FALSE(Line(at(1, 2)).activeSelf());
    // Takes the ball from the user's carrier as well, so its line must vanish in the same frame.
    GiveBall(at(2, 1));
    Step();
    EXPECT_FALSE(Line(me).activeSelf());
    EXPECT_FALSE(Line(at(2, 1)).activeSelf());
}

}  // namespace toop::testing
