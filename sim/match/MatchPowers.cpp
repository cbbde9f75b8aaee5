/*
 * Spends the user's chosen powers at the first kick-off and runs them during the match.
 * SpendAtKickOff fills the slots; a slot then goes from Ready to Used, with Active in between for
 * Freeze and Slow. PointsForGoal and TakePowerShot use up their power when a goal or shot asks for
 * it. LateUpdate runs the timers, reads the power keys and hands the resulting speed factor to
 * Team2's footballers. Figures and titles come from ActivePowerEffects.
 */
#include "match/MatchPowers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/DataStorage.h"
#include "data/GameplayData.h"
#include "engine/core/World.h"
#include "footballers/Player.h"
#include "match/GameControl.h"
#include "match/PowerEffects.h"
#include "teams/InputControl.h"
#include "teams/TeamControl.h"

using ScriptableObjects::MatchModes;
using ScriptableObjects::PowerTypes;

namespace Gameplay {

engine::Ref<MatchPowers> MatchPowers::m_Main;

namespace {

constexpr int Index(PowerTypes p) { return static_cast<int>(p); }

// "30", "2.5": a figure as the log and the HUD show it.
std::string Figure(float v) {
    if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// The index is not checked, so `power` must be 0 to 4. Slots filled by SpendAtKickOff keep to
// that; an empty slot's -1 must not get here.
const std::string& Title(int power) { return ActivePowerEffects().titles[power]; }

}  // namespace

// At most one slot can match, because SpendAtKickOff does not put the same power in both.
int MatchPowers::SlotOf(int power, SlotStates state) const {
    for (int i = 0; i < kSlots; ++i)
        if (m_Slots[i].power == power && m_Slots[i].state == state) return i;
    return -1;
}

// A new notice replaces the one still showing and restarts its time.
void MatchPowers::Announce(const std::string& logical, const std::string& logLine) {
    m_Notice = logical;
    m_NoticeLeft = ActivePowerEffects().noticeSeconds;
    world().log.Write("power: " + logLine);
}

void MatchPowers::SpendAtKickOff() {
    if (m_Spent) return;
    // Set before the checks below, so a match that takes no powers is not looked at again at a
    // later kick-off.
    m_Spent = true;
    if (!m_DataStorage || !m_GameplayData) return;
    // Only the matches the options screen leads to take powers (not training).
    const MatchModes mode = m_GameplayData->m_MatchMode;
    if (mode != MatchModes::Friendly && mode != MatchModes::OfflineCup) return;
    // Two people play even: no powers, and the marked ones wait for the next match.
    if (ScriptableObjects::IsTwoPlayerMatch(*m_GameplayData)) {
        world().log.Write("power: none in a two-player match");
        return;
    }
    // A copy, because the next line clears the stored choice. The choice is gone even if a power
    // turns out to have no stock.
    const std::vector<int32_t> chosen = m_DataStorage->PowerNums;
    m_DataStorage->PowerNums = {-1, -1};  // a choice is for one match
    const PowerEffects& e = ActivePowerEffects();
    GameControl* gc = GameControl::m_Main.get();
    std::string notice, log;
    bool spent = false;
    for (int i = 0; i < kSlots && i < static_cast<int>(chosen.size()); ++i) {
        const int p = chosen[i];
        // Skips an empty choice (-1), an unknown power and a repeat: {2, 2} fills slot 0 only and
        // spends one.
        if (p < 0 || p >= kPowerCount || (i == 1 && chosen[0] == p)) continue;
        auto* counts = m_DataStorage->PowerCounts.get();
        // A missing or too short stock list gives null, which counts as none in stock.
        int32_t* stock = counts && p < static_cast<int>(counts->size()) ? &(*counts)[p] : nullptr;
        if (!stock || *stock < 1) {
            world().log.Write(std::string("power: ") + PowerName(p) + " not taken: none in stock");
            continue;
        }
        --*stock;
        spent = true;
        m_Slots[i] = {p, SlotStates::Ready, 0};
        std::string what, does;
        switch (static_cast<PowerTypes>(p)) {
            case PowerTypes::ExtraTime:
                if (gc) {
                    // Clock and limit grow by the same amount, so the distance between them stays
                    // as it was.
                    gc->MatchTime += e.extraTimeSeconds;
                    gc->MatchLimitTime += e.extraTimeSeconds;
                }
                m_Slots[i].state = SlotStates::Used;
                what = Figure(e.extraTimeSeconds) + " ثانیه بیشتر";
                does = "the match is " + Figure(e.extraTimeSeconds) + " s longer";
                break;
            case PowerTypes::DoubleScore:
                what = "گل بعدی " + std::to_string(e.doubleScoreGoalValue) + " گل";
                does = "the user's next goal counts " + std::to_string(e.doubleScoreGoalValue);
                break;
            case PowerTypes::PowerShot:
                what = "شوت بعدی با تمام قدرت";
                does = "the user's next shot is a full power shot";
                break;
            case PowerTypes::Freeze:
            case PowerTypes::Slow:
                // Keys are numbered from 1, slots from 0: slot 0 waits for key 1.
                what = "آماده، با دکمه قدرت " + std::to_string(i + 1);
                does = "waits for power key " + std::to_string(i + 1);
                break;
        }
        // Both powers are gathered into one announcement, since a second Announce would overwrite
        // the first.
        notice += (notice.empty() ? "" : "، ") + Title(p) + ": " + what;
        log += std::string(log.empty() ? "" : "; ") + PowerName(p) + " spent (" + std::to_string(*stock) +
               " left): " + does;
    }
    // One save after the loop covers both powers; if nothing was spent, no save is made here.
    if (spent && m_DataStorage) m_DataStorage->SaveData();
    if (!notice.empty()) Announce(notice, log);
}

void MatchPowers::UsePower(int slot) {
    GameControl* gc = GameControl::m_Main.get();
    if (slot < 0 || slot >= kSlots || !gc || gc->Pause || gc->GameState != GameStates::Play) return;
    Slot& s = m_Slots[slot];
    // Keeps a second press from restarting a running or used power. A waiting DoubleScore or
    // PowerShot gets past this but matches neither branch below, so it stays Ready.
    if (s.state != SlotStates::Ready) return;
    const PowerEffects& e = ActivePowerEffects();
    if (s.power == Index(PowerTypes::Freeze)) {
        s.state = SlotStates::Active;
        s.left = e.freezeSeconds;
        Announce(Title(s.power) + "! حریف " + Figure(e.freezeSeconds) + " ثانیه بی‌حرکت است",
                 "Freeze: the computer's footballers stop for " + Figure(e.freezeSeconds) + " s");
    } else if (s.power == Index(PowerTypes::Slow)) {
        s.state = SlotStates::Active;
        s.left = e.slowSeconds;
        Announce(Title(s.power) + "! حریف " + Figure(e.slowSeconds) + " ثانیه آهسته می‌دود",
                 "Slow: the computer's footballers run at " + Figure(e.slowSpeedFactor) +
                     " of their speed for " + Figure(e.slowSeconds) + " s");
    }
}

int MatchPowers::PointsForGoal(bool userSide) {
    // A goal by the computer's side does not look for the power, so DoubleScore goes on waiting
    // for the user.
    const int slot = userSide ? SlotOf(Index(PowerTypes::DoubleScore), SlotStates::Ready) : -1;
    if (slot < 0) return 1;
    m_Slots[slot].state = SlotStates::Used;
    const int value = ActivePowerEffects().doubleScoreGoalValue;
    Announce(Title(m_Slots[slot].power) + "! این گل " + std::to_string(value) + " گل حساب شد",
             "DoubleScore: the goal counts " + std::to_string(value));
    return value;
}

// Asking uses the power up, so call this only for a shot that is really being taken.
bool MatchPowers::TakePowerShot() {
    const int slot = SlotOf(Index(PowerTypes::PowerShot), SlotStates::Ready);
    if (slot < 0) return false;
    m_Slots[slot].state = SlotStates::Used;
    Announce(Title(m_Slots[slot].power) + "!", "PowerShot: a full power shot");
    return true;
}

// Only Active slots are touched: a running effect loses its remaining seconds, while a Freeze or
// Slow not yet started can still be used later.
void MatchPowers::EndRunningEffects() {
    for (Slot& s : m_Slots)
        if (s.state == SlotStates::Active) {
            s.state = SlotStates::Used;
            s.left = 0;
            world().log.Write(std::string("power: ") + PowerName(s.power) + " over");
        }
}

float MatchPowers::ComputerSpeedFactor() const {
    // The strongest effect wins in either slot order: Freeze with a Slow of 0.5 gives 0, and 0.5
    // once Freeze alone has run out.
    float factor = 1;
    for (const Slot& s : m_Slots) {
        if (s.state != SlotStates::Active) continue;
        if (s.power == Index(PowerTypes::Freeze)) factor = 0;
        if (s.power == Index(PowerTypes::Slow))
            factor = std::min(factor, ActivePowerEffects().slowSpeedFactor);
    }
    return factor;
}

void MatchPowers::ApplySpeedFactor() {
    GameControl* gc = GameControl::m_Main.get();
    if (!gc || !gc->Team2) return;
    // Written anew each unpaused frame, so footballers return to a factor of 1 without a separate
    // reset when an effect ends.
    const float factor = ComputerSpeedFactor();
    for (Player* p : gc->Team2->Players)
        if (p) p->m_SpeedFactor = factor;
}

void MatchPowers::LateUpdate() {
    GameControl* gc = GameControl::m_Main.get();
    // A pause stops the timers and leaves the footballers' last factor in place.
    if (!gc || gc->Pause) return;
    // Other stoppages, such as a foul or a corner, do not end an effect, and its seconds go on
    // running down through them.
    switch (gc->GameState) {
        case GameStates::Goal:
        case GameStates::MatchHalf:
        case GameStates::End:
            EndRunningEffects();
            break;
        default:
            break;
    }
    for (Slot& s : m_Slots) {
        if (s.state != SlotStates::Active) continue;
        s.left -= time().deltaTime;
        if (s.left <= 0) {
            s.state = SlotStates::Used;
            s.left = 0;
            world().log.Write(std::string("power: ") + PowerName(s.power) + " over");
        }
    }
    // A power started now counts from the next frame: that is when it acts.
    if (InputControl* in = InputControl::m_Current.get())
        for (int i = 0; i < kSlots; ++i)
            if (in->PowerPressed[i]) UsePower(i);
    // Comes last so that an effect that ended or began above reaches the footballers in this same
    // frame.
    ApplySpeedFactor();
}

}  // namespace Gameplay
