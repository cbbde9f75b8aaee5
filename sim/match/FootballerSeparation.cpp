// Footballers never rest inside each other: after every move of a frame,
// two bodies closer than their width are pushed apart along the line between
// them, half each; one held at the pitch's edge leaves the whole push to the
// other. Tackles and dives are left alone.
#include <cmath>
#include <vector>

#include "footballers/Player.h"
#include "match/GameControl.h"
#include "teams/TeamControl.h"

using engine::Vector3;

namespace Gameplay {

namespace {
// Two body radii (the character controller's 0.4).
constexpr float kBodyWidth = 0.8f;
constexpr int kPasses = 2;

// A tackle slides into the carrier and a dive lands where it lands (each
// over within about a second): those bodies are left alone.
bool Sliding(const Player& p) {
    switch (p.PlayerState) {
        case PlayerStates::Tackle:
        case PlayerStates::GKTackle:
        case PlayerStates::GKDiveLeft:
        case PlayerStates::GKDiveRight:
            return true;
        default:
            return false;
    }
}

void Move(Player& p, Vector3 by) {
    const Vector3 before = p.transform().position();
    p.transform().SetPosition(before + by);
    // The keeper is not kept inside the pitch; the others are.
    if (p.PlayerRole != PlayerRoles::GoalKeeper) p.ClampPosition();
}
}  // namespace

void GameControl::SeparateFootballers() {
    std::vector<Player*>& all = separating_;
    all.clear();
    ForEachFootballer(true, [&](Player* p) { all.push_back(p); });
    // Where each one is and whether it slides, read again only after a push.
    std::vector<Vector3>& at = separatingAt_;
    std::vector<char>& sliding = separatingSlides_;
    at.resize(all.size());
    sliding.resize(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        at[i] = all[i]->transform().position();
        sliding[i] = Sliding(*all[i]);
    }
    for (int pass = 0; pass < kPasses; ++pass)
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j) {
                if (sliding[i] || sliding[j]) continue;
                const Vector3 pa = at[i], pb = at[j];
                // A body width apart along either axis is at least that apart
                // (the distance is never below either side), without a root.
                if (std::fabs(pb.x - pa.x) >= kBodyWidth || std::fabs(pb.z - pa.z) >= kBodyWidth) continue;
                const float d = engine::FlatDistance(pa, pb);
                if (d >= kBodyWidth) continue;
                Player& a = *all[i];
                Player& b = *all[j];
                // Exactly on top of each other: apart along the pitch, the lower place first.
                const Vector3 dir = d > 1e-4f ? Vector3{pb.x - pa.x, 0, pb.z - pa.z} / d : Vector3{1, 0, 0};
                const float overlap = kBodyWidth - d;
                Move(a, dir * (-overlap / 2));
                Move(b, dir * (overlap / 2));
                // One of them at the edge: the other takes what is left.
                const float left =
                    kBodyWidth - engine::FlatDistance(a.transform().position(), b.transform().position());
                if (left > 1e-4f) {
                    const bool aHeld =
                        engine::FlatDistance(a.transform().position(), pa - dir * (overlap / 2)) > 1e-4f;
                    if (aHeld)
                        Move(b, dir * left);
                    else
                        Move(a, dir * -left);
                }
                at[i] = a.transform().position();
                at[j] = b.transform().position();
                sliding[i] = Sliding(a);
                sliding[j] = Sliding(b);
            }
}

}  // namespace Gameplay
