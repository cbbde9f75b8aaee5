#include "frontend/OfflineCupGraphUI.h"

#include "data/AchievementDeeds.h"
#include "data/ClubUnlocks.h"
#include "data/Contents.h"
#include "data/DataStorage.h"
#include "data/GameplayData.h"
#include "data/LeagueControl_OfflineCup.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/Bidi.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "rewards/RewardPay.h"
#include "screens/UIMessage_A.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"

using ScriptableObjects::LeagueTeamData;

namespace UI {

namespace {

const engine::Color kPlayed{0.4f, 0.4f, 0.4f, 1};
constexpr int kYesNoPanel = 3;  // of the box kind A: "yes" "no"

void Show(engine::UIImage* img, bool shown) {
    if (img) img->gameObject().SetActive(shown);
}

// The round list of a level, when it exists.
const std::vector<LeagueTeamData>* Round(const ScriptableObjects::LeagueControl_OfflineCup& cup, int round) {
    // Rounds 1 and 2 may not exist yet, so callers must handle null. The pointer leads into the
    // cup's own list and is not a copy.
    switch (round) {
        case 0:
            return &cup.m_Teams1;
        case 1:
            return cup.m_Teams2 ? &*cup.m_Teams2 : nullptr;
        case 2:
            return cup.m_Teams3 ? &*cup.m_Teams3 : nullptr;
        default:
            return nullptr;
    }
}

}  // namespace

void OfflineCupGraphUI::Start() {
    // Must come first: UpdateBracket reads the cup once, so whatever this call changes has to be
    // in place by then.
    if (m_LeagueControl) m_LeagueControl->CalculateNextMatch();
    UpdateBracket();
}

void OfflineCupGraphUI::ShowKit(engine::UIImage* slot, int32_t kit, bool grey) {
    if (!slot) return;
    // The kit number is an index into m_Kits: with 20 kits, 0 to 19 are valid. Without a catalogue
    // every number counts as unknown.
    const bool known = m_Contents && kit >= 0 && kit < static_cast<int32_t>(m_Contents->m_Kits.size());
    if (!known) {
        world().log.Write("OfflineCupGraphUI: kit " + std::to_string(kit) +
                          " is not in the catalogue; slot " + slot->gameObject().name + " left empty");
        slot->gameObject().SetActive(false);
        return;
    }
    slot->sprite = m_Contents->m_Kits[kit]->m_Icon;
    slot->color = grey ? kPlayed : engine::Color::white();
    // Needed because an earlier pass may have hidden this slot.
    slot->gameObject().SetActive(true);
}

void OfflineCupGraphUI::UpdateBracket() {
    if (!m_LeagueControl) return;
    const auto& cup = *m_LeagueControl;
    const int level = cup.m_Level;

    // Buttons and the next match.
    const bool won = !cup.m_PlayerEliminated && level >= 3;
    // (A cup screen opened with no cup in progress offers no match.)
    const bool playing = cup.m_HaveSavedData && !cup.m_PlayerEliminated && level < 3;
    Show(LostPanel, cup.m_PlayerEliminated);
    Show(NewLeagueButton, !won);
    Show(NextMatchBtn, playing);
    Show(GetRewardBtn, won && cup.m_HaveSavedData);  // the prize is taken once
    if (m_UnlockNotice && m_Contents) {
        const int32_t club = ScriptableObjects::NextLockedClub(*m_Contents);
        m_UnlockNotice->gameObject().SetActive(club >= 0);
        if (club >= 0) m_UnlockNotice->text = UnlockNotice(m_Contents->m_Kits[club]->m_TitleFarsi);
    }
    for (engine::UIImage* logo : TeamLogos) Show(logo, playing);
    if (playing) {
        ShowKit(TeamLogos[0], cup.m_TeamData1.m_TeamNum, false);
        ShowKit(TeamLogos[1], cup.m_TeamData2.m_TeamNum, false);
    }

    // The rounds: slots of a round already played are grey, slots of a
    // round not reached are hidden.
    int marker = -1;
    struct Tier {
        int first, count, round;
    } tiers[] = {{0, 8, 0}, {8, 4, 1}, {12, 2, 2}};
    for (const Tier& t : tiers) {
        const auto* list = level >= t.round ? Round(cup, t.round) : nullptr;
        for (int i = 0; i < t.count; ++i) {
            engine::UIImage* slot = ChartTeamFlags[t.first + i];
            if (!list || i >= static_cast<int>(list->size())) {
                Show(slot, false);
                continue;
            }
            ShowKit(slot, (*list)[i].m_TeamNum, level > t.round);
            if ((*list)[i].m_PlayerTeam && slot && slot->gameObject().activeSelf()) marker = t.first + i;
        }
    }
    // The winner is the user's club: the cup's own record of it, which the
    // rounds were built from (the saved team can lag behind a cup started
    // just before a restart).
    if (level > 2) {
        ShowKit(ChartTeamFlags[14], cup.m_PlayerTeamID, false);
        marker = 14;
    } else {
        Show(ChartTeamFlags[14], false);
    }

    // The marker on the user's latest slot, as large as the slot and a rim.
    if (!ChartPlayerTeam) return;
    engine::UIImage* at = marker >= 0 ? ChartTeamFlags[marker] : nullptr;
    Show(ChartPlayerTeam, at != nullptr);
    if (!at) return;
    auto* rt = ChartPlayerTeam->gameObject().GetComponent<engine::RectTransform>();
    const auto* slotRt = at->gameObject().GetComponent<engine::RectTransform>();
    if (!rt || !slotRt) return;
    rt->SetAnchoredPosition(slotRt->anchoredPosition());
    const float rim = 40;
    rt->sizeDelta = {slotRt->sizeDelta.x + rim, slotRt->sizeDelta.y + rim};
}

std::string OfflineCupGraphUI::UnlockNotice(const std::string& clubTitle) {
    // Display form runs left to right: the phrase's end first, its start last.
    return engine::ToDisplayForm("هم باز می‌شود") + " " + clubTitle + " " +
           engine::ToDisplayForm("باشگاه");
}

void OfflineCupGraphUI::BtnNext() {
    auto* cup = m_LeagueControl;
    if (m_Left || !cup || !m_GameplayData || !m_Contents) return;
    if (!cup->m_HaveSavedData || cup->m_PlayerEliminated || cup->m_Level >= 3) {
        world().log.Write("OfflineCupGraphUI: no next match at level " + std::to_string(cup->m_Level));
        return;
    }
    const int32_t kits = static_cast<int32_t>(m_Contents->m_Kits.size());
    const int32_t user = cup->m_PlayerTeamID, opponent = cup->m_TeamData2.m_TeamNum;
    // Both sides are checked before anything is written, so a refused match leaves the gameplay
    // data and m_Left as they were.
    if (user < 0 || user >= kits || opponent < 0 || opponent >= kits) {
        world().log.Write("OfflineCupGraphUI: next match " + std::to_string(user) + " - " +
                          std::to_string(opponent) + " names a kit outside the catalogue; not started");
        return;
    }
    auto& teams = m_GameplayData->m_MatchTeams;
    // Guarantees exactly two entries, which the two indexed writes below rely on.
    if (!teams || teams->size() != 2) teams = ScriptableObjects::MakeIndexArray({0, 0});
    (*teams)[0] = user;
    (*teams)[1] = opponent;
    m_GameplayData->m_TeamPlayers_1 = ScriptableObjects::DefaultFootballers(*m_Contents, user);
    m_GameplayData->m_TeamPlayers_2 = ScriptableObjects::DefaultFootballers(*m_Contents, opponent);
    m_GameplayData->m_MatchMode = ScriptableObjects::MatchModes::OfflineCup;
    m_Left = true;
    UISystem::ShowUI("MatchOptionsMenuUI");
    UISystem::RemoveUI(&gameObject());
    SoundGallery::PlaySound("pop1");
}

void OfflineCupGraphUI::BtnReward() {
    auto* cup = m_LeagueControl;
    if (m_Left || !cup) return;
    if (!cup->m_HaveSavedData || cup->m_PlayerEliminated || cup->m_Level < 3) {
        world().log.Write("OfflineCupGraphUI: no prize to take at level " + std::to_string(cup->m_Level));
        return;
    }
    m_Left = true;
    // The prize and the cup's end in one commit: never one without the other.
    engine::KeyValueStore::Transaction commit(cup->m_Store);
    if (m_DataStorage) rewards::AddCoins(*m_DataStorage, kPrizeCoins);
    UISystem::ShowCoinReward(kPrizeCoins);
    // Counted here, where the won cup ends, so that it counts once per cup
    // however often the won bracket is opened.
    if (m_Contents) {
        ScriptableObjects::CountDeed(*m_Contents, ScriptableObjects::deeds::kCupWin);
        const int32_t club = ScriptableObjects::UnlockNextClub(*m_Contents);
        if (club >= 0) {
            const auto& kit = *m_Contents->m_Kits[club];
            world().log.Write("OfflineCupGraphUI: the cup unlocks club " + std::to_string(club) + " (" +
                              kit.m_TeamName + ")");
            UISystem::ShowUpgradeReward(kit.m_Icon, kit.m_TitleFarsi);
        }
    }
    cup->m_HaveSavedData = false;
    if (m_GameplayData) m_GameplayData->m_PlayerOfflineCupMatch = false;
    cup->SaveData();
    if (m_DataStorage) m_DataStorage->SaveData();
    Leave();
}

void OfflineCupGraphUI::BtnResetCup() {
    if (m_Left) return;
    SoundGallery::PlaySound("Click");
    // The cup in the store ends for good: one press must not do it.
    engine::Ref<OfflineCupGraphUI> self(this);
    if (UIMessage_A* box = UISystem::ShowMessage("UIMessage_A", kYesNoPanel, m_NewCupQuestion)) {
        box->f_Clicked_Yes = [self] {
            if (self) self->ResetCup();
            return true;
        };
        return;
    }
    ResetCup();  // no box in this scene: as before
}

void OfflineCupGraphUI::ResetCup() {
    if (m_Left) return;
    m_Left = true;
    engine::KeyValueStore::Transaction commit(m_LeagueControl ? m_LeagueControl->m_Store : nullptr);
    if (m_LeagueControl) {
        m_LeagueControl->m_HaveSavedData = false;
        m_LeagueControl->SaveData();
    }
    if (m_DataStorage) m_DataStorage->SaveData();
    Leave();
}

void OfflineCupGraphUI::BtnBack() {
    if (m_Left) return;
    m_Left = true;
    SoundGallery::PlaySound("Click");
    Leave();
}

void OfflineCupGraphUI::Leave() {
    UISystem::ShowUI("MainMenuUI");
    UISystem::RemoveUI(&gameObject());
}

}  // namespace UI
