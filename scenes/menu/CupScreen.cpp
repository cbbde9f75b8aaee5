// "OfflineCupUI": the bracket, quarter-finals at the outside, the final
// beside the winner in the middle; under it the next match and the buttons.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/text/Bidi.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "frontend/OfflineCupGraphUI.h"
#include "scenes/ScreenKit.h"
#include "scenes/menu/MenuScreenParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

namespace toop::menu {

namespace {

const Color kLine{0.42f, 0.5f, 0.7f, 1};
const Color kSlotBack{0.07f, 0.09f, 0.16f, 1};

// Centre of each bracket slot and its size. Slots 0-3 and 8-9 and 12 are the
// left half, 4-7, 10-11 and 13 the right half; pair k of a round feeds slot k
// of the next, so each half narrows towards the middle.
struct SlotPlace {
    Vector2 pos;
    float size;
};

constexpr float kQuarterX = 470, kSemiX = 315, kFinalX = 162;
constexpr float kQuarterSize = 92, kSemiSize = 100, kFinalSize = 110, kWinnerSize = 140;
const float kQuarterY[4] = {265, 145, 25, -95};

SlotPlace PlaceOf(int slot) {
    auto side = [](bool left) { return left ? -1.0f : 1.0f; };
    if (slot < 8) return {{side(slot < 4) * kQuarterX, kQuarterY[slot % 4]}, kQuarterSize};
    if (slot < 12) {
        const int k = slot - 8;  // fed by quarter-final pair k
        return {{side(k < 2) * kSemiX, (kQuarterY[(2 * k) % 4] + kQuarterY[(2 * k + 1) % 4]) / 2}, kSemiSize};
    }
    const float finalY = (kQuarterY[0] + kQuarterY[3]) / 2;
    if (slot < 14) return {{side(slot == 12) * kFinalX, finalY}, kFinalSize};
    return {{0, finalY}, kWinnerSize};
}

void Line(World& w, Transform* parent, Vector2 from, Vector2 to) {
    const float thick = 4;
    Vector2 size{std::abs(to.x - from.x) + thick, std::abs(to.y - from.y) + thick};
    GameObject* obj = engine::CreateUIObject(w, "Line", parent, {0.5f, 0.5f}, size,
                                             {(from.x + to.x) / 2, (from.y + to.y) / 2});
    engine::AddImage(obj, "", kLine)->raycastTarget = false;
}

// The joints of one pair: from each slot's inner edge to a riser, and from
// the riser to the slot it feeds.
void PairLines(World& w, Transform* parent, int a, int b, int next) {
    SlotPlace pa = PlaceOf(a), pb = PlaceOf(b), pn = PlaceOf(next);
    const float dir = pn.pos.x > pa.pos.x ? 1.0f : -1.0f;
    const float edge = pa.pos.x + dir * pa.size / 2;
    const float riser = (edge + pn.pos.x - dir * pn.size / 2) / 2;
    Line(w, parent, {edge, pa.pos.y}, {riser, pa.pos.y});
    Line(w, parent, {edge, pb.pos.y}, {riser, pb.pos.y});
    Line(w, parent, {riser, pb.pos.y}, {riser, pa.pos.y});
    Line(w, parent, {riser, pn.pos.y}, {pn.pos.x - dir * pn.size / 2, pn.pos.y});
}

GameObject* BuildCupScreen(World& w, GameAssets& a) {
    GameObject* root = engine::CreateCanvasRoot(w, "OfflineCupUI");
    auto* ui = root->AddComponent<UI::OfflineCupGraphUI>();
    ui->m_Contents = &a.contents;
    ui->m_DataStorage = &a.storage;
    ui->m_LeagueControl = &a.offlineCup;
    ui->m_GameplayData = &a.gameplay;
    ui->m_NewCupQuestion = engine::ToDisplayForm(
        "این جام کنار گذاشته می‌شود. جام جدیدی شروع می‌کنی؟");
    engine::Ref<UI::OfflineCupGraphUI> ref = ui;
    auto call = [ref](void (UI::OfflineCupGraphUI::*fn)()) {
        return [ref, fn] {
            if (ref) (ref.get()->*fn)();
        };
    };

    GameObject* win = kit::Window(w, &root->transform(), {1140, 850});
    Transform* t = &win->transform();
    kit::Label(w, t, "Title", "جام حذفی", 50, {0.5f, 1}, {600, 70}, {0, -48}, kit::kGold);

    GameObject* bracket = engine::CreateUIObject(w, "Bracket", t, {0.5f, 0.5f}, {1100, 480}, {0, 20});
    Transform* b = &bracket->transform();
    for (int k = 0; k < 7; ++k) PairLines(w, b, 2 * k, 2 * k + 1, 8 + k);
    kit::Picture(w, b, "Trophy", "ach-cup", {0.5f, 0.5f}, {110, 110}, {0, PlaceOf(14).pos.y + 135});
    // The marker sits behind the slots: a gold rim around the user's slot.
    GameObject* marker = engine::CreateUIObject(w, "ChartPlayerTeam", b, {0.5f, 0.5f}, {120, 120});
    ui->ChartPlayerTeam = kit::Sliced(marker, "ui.panel", kit::kGold);
    ui->ChartPlayerTeam->raycastTarget = false;
    for (int i = 0; i < UI::OfflineCupGraphUI::kSlotCount; ++i) {
        SlotPlace p = PlaceOf(i);
        GameObject* back = engine::CreateUIObject(w, "SlotBack_" + std::to_string(i), b, {0.5f, 0.5f},
                                                  {p.size + 8, p.size + 8}, p.pos);
        kit::Sliced(back, "ui.panel", i == 14 ? Color{0.22f, 0.18f, 0.06f, 1} : kSlotBack)->raycastTarget =
            false;
        ui->ChartTeamFlags[i] = kit::Picture(w, b, "Slot_" + std::to_string(i), "", {0.5f, 0.5f},
                                             {p.size - 10, p.size - 10}, p.pos);
    }

    // The next match: the user's club on the left as in the match screens.
    // Its caption hangs on the first logo, so that it goes with the logos.
    ui->TeamLogos[0] = kit::Picture(w, t, "TeamLogo_0", "", {0.5f, 0}, {96, 96}, {-95, 200});
    ui->TeamLogos[1] = kit::Picture(w, t, "TeamLogo_1", "", {0.5f, 0}, {96, 96}, {95, 200});
    Transform* first = &ui->TeamLogos[0]->gameObject().transform();
    kit::Label(w, first, "NextMatchTitle", "بازی بعدی", 30, {0.5f, 0.5f}, {300, 44}, {95, 90});
    kit::Label(w, first, "Versus", "VS", 44, {0.5f, 0.5f}, {90, 60}, {95, 0}, kit::kGold);

    GameObject* lost = engine::CreateUIObject(w, "LostPanel", t, {0.5f, 0}, {620, 150}, {0, 215});
    ui->LostPanel = kit::Sliced(lost, "ui.panel", Color{0.35f, 0.1f, 0.12f, 1});
    ui->LostPanel->raycastTarget = false;
    kit::Label(w, &lost->transform(), "LostText", "از جام حذف شدی", 44, {0.5f, 0.5f}, {580, 64}, {0, 28},
               kit::kText);
    kit::Label(w, &lost->transform(), "LostHint", "با یک جام جدید دوباره شانست را امتحان کن", 28,
               {0.5f, 0.5f}, {580, 48}, {0, -34}, kit::kGold);

    auto button = [&](const char* name, const char* label, Color c, float x, float width, auto fn) {
        GameObject* obj = kit::TextButton(w, t, name, label, c, {0.5f, 0}, {width, 84}, {x, 72}, call(fn));
        return obj->GetComponent<engine::UIImage>();
    };
    button("BtnBack", "بازگشت", kit::kBlue, -390, 240, &UI::OfflineCupGraphUI::BtnBack);
    ui->NextMatchBtn = button("BtnNext", "شروع بازی", kit::kGreen, 0, 320, &UI::OfflineCupGraphUI::BtnNext);
    ui->GetRewardBtn =
        button("BtnReward", "دریافت جایزه: ۲۰۰ سکه", kit::kOrange, 0, 420, &UI::OfflineCupGraphUI::BtnReward);
    kit::Label(w, &ui->GetRewardBtn->gameObject().transform(), "WonText", "قهرمان جام شدی!", 52, {0.5f, 0.5f},
               {600, 80}, {0, 150}, kit::kGold);
    ui->m_UnlockNotice = kit::Label(w, &ui->GetRewardBtn->gameObject().transform(), "UnlockNotice", "", 30,
                                    {0.5f, 0.5f}, {700, 44}, {0, 88}, kit::kText);
    ui->NewLeagueButton =
        button("BtnResetCup", "جام جدید", kit::kRed, 390, 240, &UI::OfflineCupGraphUI::BtnResetCup);
    return root;
}

}  // namespace

void RegisterCupScreen(World& world, GameAssets& assets) {
    GameAssets* a = &assets;
    world.RegisterTemplate("OfflineCupUI", [a](World& w) { return BuildCupScreen(w, *a); });
}

}  // namespace toop::menu
