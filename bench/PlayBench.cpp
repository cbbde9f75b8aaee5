// Plays scripted users against the computer at each level on the three
// stadiums and prints, per level and style, the averages of a match: goals
// for and against, shots of both sides, the computer's tackles (tries at a
// moving carrier and balls won), keeper saves and dives, and the speeds of
// the computer's shots.
//   toop_play_bench [--levels easy,normal,hard] [--styles still,runner,allround]
//                   [--seeds N] [--first-seed S] [--minutes M] [--stadiums Court1,Court2,Court3]
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/Session.h"
#include "bench/ScriptedUser.h"
#include "footballers/Player.h"
#include "match/Ball.h"
#include "match/GameControl.h"
#include "screens/ButtonPath.h"
#include "screens/UISystem.h"
#include "teams/TeamControl.h"

using Gameplay::GameControl;
using Gameplay::GameStates;
using Gameplay::Player;
using Gameplay::PlayerStates;

namespace {

// Holds the figures of one match or the sum over several. Add also sums `matches`, so main can
// divide the totals by it to get averages for a match.
struct Tally {
    int matches = 0;
    double goalsFor = 0, goalsAgainst = 0, shotsFor = 0, shotsAgainst = 0;
    double tackleTries = 0, tacklesOnMovingCarrier = 0, tacklesWon = 0;
    double saves = 0, dives = 0;
    // Kept one by one rather than summed, because the table shows the minimum, mean and maximum
    // over shots, not over matches.
    std::vector<float> shotSpeeds;     // the computer's
    // The index is the value of `end` in Watch::Frame, and main prints the four in the same order.
    std::array<double, 4> shotEnds{};  // the computer's shots: goal, held by the keeper, out, other
    void Add(const Tally& t) {
        for (int i = 0; i < 4; ++i) shotEnds[i] += t.shotEnds[i];
        matches += t.matches;
        goalsFor += t.goalsFor, goalsAgainst += t.goalsAgainst;
        shotsFor += t.shotsFor, shotsAgainst += t.shotsAgainst;
        tackleTries += t.tackleTries, tacklesOnMovingCarrier += t.tacklesOnMovingCarrier;
        tacklesWon += t.tacklesWon, saves += t.saves, dives += t.dives;
        shotSpeeds.insert(shotSpeeds.end(), t.shotSpeeds.begin(), t.shotSpeeds.end());
    }
};

// Cuts at commas and drops empty parts: "easy,,hard," gives easy and hard, and an empty string
// gives an empty list.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) out.push_back(part);
    return out;
}

bool IsDive(PlayerStates s) { return s == PlayerStates::GKDiveLeft || s == PlayerStates::GKDiveRight; }
bool IsTackle(PlayerStates s) { return s == PlayerStates::Tackle || s == PlayerStates::GKTackle; }

// Watches one match frame by frame for what the table counts.
class Watch {
public:
    Tally tally;
    // Call once after each session frame. Events are found by comparing the present state with
    // what the previous call stored, so the stored values are replaced only after the comparisons
    // that use them. While the match objects are not there, it returns and leaves the stored
    // values as they were.
    void Frame(float now) {
        GameControl* gc = GameControl::m_Main.get();
        Gameplay::Ball* ball = Gameplay::Ball::MainBall.get();
        if (!gc || !ball || !gc->Team1 || !gc->Team2) return;
        Player* owner = ball->Owner.get();
        const bool userCarrier = owner && owner->PlayerTeam == gc->Team1;
        const bool carrierMoving = userCarrier && owner->PhysicsVelocity().magnitude() > 3;
        // Side 0 is the user's Team1, side 1 the computer's Team2. states_ has four places a side,
        // so PlayerCount must not be above 4.
        for (int side = 0; side < 2; ++side) {
            Gameplay::TeamControl* team = side == 0 ? gc->Team1 : gc->Team2;
            for (int i = 0; i < team->PlayerCount; ++i) {
                Player* f = team->PlayerAt(i);
                if (!f) continue;
                // A reference into states_, so the assignment at the end of the loop body stores
                // the state for the next frame.
                PlayerStates& before = states_[side][i];
                // Counts the frame that enters a dive, so a dive lasting 40 frames adds 1. Both
                // sides' dives go into the same sum.
                if (IsDive(f->PlayerState) && !IsDive(before)) tally.dives += 1;
                if (side == 1 && IsTackle(f->PlayerState) && !IsTackle(before)) {
                    tally.tackleTries += 1;
                    // Asks about the carrier as of the previous frame, since by now the ball may
                    // already have left him.
                    if (lastCarrierMoving_) tally.tacklesOnMovingCarrier += 1;
                }
                // The ball has just gone from the user's carrier to nobody while this footballer
                // is tackling. On the next frame lastUserCarrier_ is false, so a long tackle does
                // not count the same loss again.
                if (side == 1 && IsTackle(f->PlayerState) && lastUserCarrier_ && !owner)
                    tally.tacklesWon += 1;
                before = f->PlayerState;
            }
        }
        // A save: the computer's keeper holds the ball within 3 s of the user's shot.
        if (gc->m_Stat_ShotCount[0] > shots_[0]) userShotAt_ = now;
        // The change of owner makes a held ball count once. Testing `owner` first also keeps a
        // null owner from matching an empty keeper's place.
        if (owner && owner == gc->Team2->PlayerAt(0) && lastOwner_ != owner && now - userShotAt_ < 3) {
            tally.saves += 1;
            // Uses up the shot: now - (-100) is far above 3, so a second catch needs a new shot to
            // count as a save.
            userShotAt_ = -100;
        }
        if (gc->m_Stat_ShotCount[1] > shots_[1]) {
            computerShotAt_ = now;
            speedTaken_ = false;
            // The earlier shot had no ending yet when this one came, so it is entered as "other"
            // before the new one is followed.
            if (followShot_) tally.shotEnds[3] += 1;
            followShot_ = true;
            scoreAtShot_ = gc->Team2->Score;
        }
        // Nothing is judged in the first 0.35 s, so an owner still set just after the shot does
        // not end it as "other".
        if (followShot_ && now - computerShotAt_ > 0.35f) {
            // How the computer's shot ended: the first of these to happen.
            int end = -1;
            // The order decides when several hold at once: a goal comes before a catch, and a
            // catch before the ball going out. Any other owner, or 3 s without a result, gives
            // "other".
            if (gc->Team2->Score > scoreAtShot_)
                end = 0;
            else if (owner && owner == gc->Team1->PlayerAt(0))
                end = 1;
            else if (gc->GameState == GameStates::GoalKick || gc->GameState == GameStates::CornerKick ||
                     gc->GameState == GameStates::OutThrow)
                end = 2;
            else if (owner || now - computerShotAt_ > 3)
                end = 3;
            if (end >= 0) {
                tally.shotEnds[end] += 1;
                // Stops following, so a shot gets one ending. A shot still followed when the match
                // ends gets none, so the four endings can add up to less than the shots.
                followShot_ = false;
            }
        }
        // Takes one sample of the ground speed, 0.3 s after the shot: for a shot at 12.0 s, on the
        // first frame from 12.3 s. If somebody owns the ball by then, the shot leaves no speed,
        // but it is still marked as done.
        if (computerShotAt_ > 0 && !speedTaken_ && now - computerShotAt_ >= 0.3f) {
            if (!ball->Owner)
                tally.shotSpeeds.push_back(std::hypot(ball->HorVelocity.x, ball->HorVelocity.z));
            speedTaken_ = true;
        }
        shots_ = gc->m_Stat_ShotCount;
        lastOwner_ = owner;
        lastUserCarrier_ = userCarrier;
        lastCarrierMoving_ = carrierMoving;
    }
    // Goals and shots come from the game's own totals, so call this after the last frame, while
    // the session still exists. `matches` becomes 1 here alone; without both teams it stays 0.
    void End() {
        GameControl* gc = GameControl::m_Main.get();
        if (!gc || !gc->Team1 || !gc->Team2) return;
        tally.matches = 1;
        tally.goalsFor = gc->Team1->Score;
        tally.goalsAgainst = gc->Team2->Score;
        tally.shotsFor = gc->m_Stat_ShotCount[0];
        tally.shotsAgainst = gc->m_Stat_ShotCount[1];
    }

private:
    PlayerStates states_[2][4]{};
    std::array<int, 2> shots_{};
    // Compared with the present owner but never dereferenced.
    Player* lastOwner_ = nullptr;
    bool lastUserCarrier_ = false, lastCarrierMoving_ = false;
    // -100 means no user's shot is waiting for a save; -1 means the computer has not shot yet.
    float userShotAt_ = -100, computerShotAt_ = -1;
    // speedTaken_ starts true so that no speed is sampled before the first shot.
    bool followShot_ = false, speedTaken_ = true;
    int scoreAtShot_ = 0;
};

// The intro and the half-time screen go on as a user's tap would.
void DriveScreens(engine::World& w, float& halfShownAt) {
    GameControl* gc = GameControl::m_Main.get();
    if (!gc) return;
    const float now = w.time.time;
    if (gc->GameState == GameStates::MatchIntro && w.time.timeSinceLevelLoad > 2.0f) {
        gc->EndMatchIntro();
    } else if (gc->GameState == GameStates::MatchHalf && UISystem::FindOpenUIByName("HighlightsMenuUI")) {
        if (halfShownAt < 0) halfShownAt = now;
        // First seen at 100 s, the screen is clicked at 102 s. The reset starts a new wait, so a
        // screen that is still open is clicked again 2 s later.
        if (now - halfShownAt >= 2.0f) {
            UI::ClickButtonPath("BtnResume");
            halfShownAt = -1;
        }
    }
}

// Plays one match in a data directory of its own. Returns false, with `out` untouched, if the
// session does not start.
bool PlayMatch(const std::string& level, bench::Style style, const std::string& stadium, uint64_t seed,
               int minutes, std::shared_ptr<const SoundSynth::SoundBank> sounds, Tally& out) {
    // The process id keeps benches running at the same time out of each other's data.
    const auto dir =
        std::filesystem::temp_directory_path() / ("toop-play-bench-" + std::to_string(::getpid()));
    // The matches of one run share this path, so it is emptied first: no match begins with the
    // progress of the one before.
    std::filesystem::remove_all(dir);
    toop::Options o;
    o.headless = true;
    o.scene = stadium;
    o.dataDir = dir.string();
    o.seed = seed;
    o.difficulty = level;
    o.sets = {{"MatchMaxTime", std::to_string(minutes)}};
    // A developer's look at one match: TOOP_BENCH_TRACE=FILE writes its trace.
    if (const char* trace = std::getenv("TOOP_BENCH_TRACE")) o.traceFile = trace;
    toop::Session s(o, std::move(sounds));
    s.world().log.echo = false;
    std::string error;
    if (!s.Start(error)) {
        std::fprintf(stderr, "toop_play_bench: %s\n", error.c_str());
        return false;
    }
    bench::ScriptedUser user(style);
    Watch watch;
    float halfShownAt = -1;
    // The screens are driven before the user's keys are set. halfShownAt and user live outside the
    // lambda, because both carry state between frames.
    s.readPlatformInput = [&](engine::World& w) {
        DriveScreens(w, halfShownAt);
        user.Frame(w);
    };
    constexpr float kDt = 1.0f / 60;
    // Ends a match that never finishes: for 3 minutes, 3 * 180 + 120 = 660 simulated seconds, or
    // about 39600 frames.
    const long limit = static_cast<long>((3.0 * minutes * 60 + 120) / kDt);
    for (long f = 0; f < limit && !s.MatchOver(); ++f) {
        s.Frame(kDt);
        // Comes after the session's frame, so the watch sees the state that frame left behind.
        watch.Frame(s.world().time.time);
    }
    watch.End();
    if (std::getenv("TOOP_BENCH_DEBUG")) std::fprintf(stderr, "%s\n", s.SummaryLine().c_str());
    out = watch.tally;
    std::filesystem::remove_all(dir);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> levels = {"easy", "normal", "hard"};
    std::vector<std::string> styles = {"still", "runner", "allround"};
    std::vector<std::string> stadiums = {"Court1", "Court2", "Court3"};
    int seeds = 2, minutes = 3;
    uint64_t firstSeed = 1;
    // Arguments are read in pairs, an option and its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--levels")
            levels = Split(v);
        else if (a == "--styles")
            styles = Split(v);
        else if (a == "--stadiums")
            stadiums = Split(v);
        else if (a == "--seeds")
            seeds = std::max(1, std::atoi(v.c_str()));
        else if (a == "--first-seed")
            firstSeed = std::strtoull(v.c_str(), nullptr, 10);
        else if (a == "--minutes")
            minutes = std::max(1, std::atoi(v.c_str()));
        else {
            std::fprintf(stderr, "toop_play_bench: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    const std::map<std::string, bench::Style> styleOf = {{"still", bench::Style::Still},
                                                         {"runner", bench::Style::Runner},
                                                         {"allround", bench::Style::AllRound}};
    // Made once and shared by all the matches, so the sounds are not synthesised again for each
    // one.
    auto sounds = std::make_shared<const SoundSynth::SoundBank>(SoundSynth::MakeSoundBank());
    std::printf(
        "| level | user | matches | goals for - against | shots user / computer | computer's tackles: "
        "tries (at a moving carrier) / won | keeper saves | dives | computer's shot speeds min-mean-max | "
        "computer's shots: goal / held / out / other |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    // One row for each level and style. By default a row covers 3 stadiums with 2 seeds each, 6
    // matches, and the whole table 54.
    for (const std::string& level : levels)
        for (const std::string& styleName : styles) {
            auto it = styleOf.find(styleName);
            if (it == styleOf.end()) {
                std::fprintf(stderr, "toop_play_bench: no style %s\n", styleName.c_str());
                return 2;
            }
            Tally total;
            for (const std::string& stadium : stadiums)
                for (int k = 0; k < seeds; ++k) {
                    Tally one;
                    // Every row uses the same seeds, from firstSeed on, so levels and styles are
                    // compared over the same set. A match that does not start ends the run with
                    // code 1.
                    if (!PlayMatch(level, it->second, stadium, firstSeed + k, minutes, sounds, one)) return 1;
                    total.Add(one);
                }
            // At least 1, so a row without a counted match does not divide by zero.
            const double n = std::max(1, total.matches);
            // Stay 0 when no speed was sampled, and the row then shows 0-0-0.
            float lo = 0, hi = 0, mean = 0;
            if (!total.shotSpeeds.empty()) {
                lo = *std::min_element(total.shotSpeeds.begin(), total.shotSpeeds.end());
                hi = *std::max_element(total.shotSpeeds.begin(), total.shotSpeeds.end());
                for (float v : total.shotSpeeds) mean += v / total.shotSpeeds.size();
            }
            std::printf(
                "| %s | %s | %d | %.1f - %.1f | %.1f / %.1f | %.1f (%.1f) / %.1f | %.1f | %.1f | "
                "%.0f-%.0f-%.0f | %.1f / %.1f / %.1f / %.1f |\n",
                level.c_str(), bench::StyleName(it->second), total.matches, total.goalsFor / n,
                total.goalsAgainst / n, total.shotsFor / n, total.shotsAgainst / n, total.tackleTries / n,
                total.tacklesOnMovingCarrier / n, total.tacklesWon / n, total.saves / n, total.dives / n, lo,
                mean, hi, total.shotEnds[0] / n, total.shotEnds[1] / n, total.shotEnds[2] / n,
                total.shotEnds[3] / n);
            // Rows appear as they are finished even when the output goes to a file or pipe, where
            // stdout is normally buffered in blocks.
            std::fflush(stdout);
        }
    return 0;
}
