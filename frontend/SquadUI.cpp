/*
 * Runs the squad screen: a place is selected, and a footballer clicked in the list either goes
 * into that place, if owned, or is offered for sale. m_TeamPlayerSelectNum is the place that
 * selection, purchase and upgrade act on; m_TempItemsNum is the footballer on offer. Both purchase
 * and upgrade take the coins first and change data only if that succeeded, then save. Update
 * redraws the portraits and the coin total from the stored data each frame, while the info panel
 * and the list are refreshed by the methods that change them.
 */
#include "frontend/SquadUI.h"

#include <algorithm>

#include "data/AchievementDeeds.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "frontend/ItemListButton.h"
#include "frontend/PlayerInfoPanel.h"
#include "frontend/ScreenLinks.h"
#include "screens/UIMessage_A.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"

namespace UI {

namespace {

const engine::Color kNotOwnedTint{0.6f, 0.6f, 0.6f, 1};

void SetText(engine::GameObject* root, const char* name, const std::string& s) {
    if (engine::Text* t = UISystem::FindText(root, name)) t->text = s;
}

}  // namespace

void SquadUI::Note(const std::string& line) const { world().log.Write("SquadUI: " + line); }

// Null for an index outside the catalogue, including the -1 that SquadAt returns; callers rely on
// this instead of checking ranges themselves.
ScriptableObjects::Player* SquadUI::PlayerAt(int32_t index) const {
    if (!m_Contents || index < 0 || index >= static_cast<int32_t>(m_Contents->m_Players.size()))
        return nullptr;
    return m_Contents->m_Players[index].get();
}

// Gives -1 when there is no saved squad or the place lies outside it, so PlayerAt(SquadAt(place))
// is null for an empty place.
int32_t SquadUI::SquadAt(int place) const {
    if (!m_DataStorage || !m_DataStorage->m_PlayersSavedNumber) return -1;
    const auto& squad = *m_DataStorage->m_PlayersSavedNumber;
    return place >= 0 && place < static_cast<int>(squad.size()) ? squad[place] : -1;
}

bool SquadUI::Owned(int32_t index) const {
    const ScriptableObjects::Player* p = PlayerAt(index);
    return p && (p->m_Unlocked || p->m_UnlockedAtStart);
}

void SquadUI::Save() {
    if (m_DataStorage) m_DataStorage->SaveData();
}

// Returns catalogue positions, not m_ItemIndex values: owned footballers first, each group by
// rising m_ItemIndex, ties in catalogue order because the sort is stable. With 0 locked (index 1),
// 1 owned (index 5) and 2 owned (index 3), the order is 2, 1, 0.
std::vector<int32_t> SquadUI::ListOrder(const ScriptableObjects::Contents& contents) {
    std::vector<int32_t> order(contents.m_Players.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i);
    auto owned = [&](int32_t i) {
        const auto& p = *contents.m_Players[i];
        return p.m_Unlocked || p.m_UnlockedAtStart;
    };
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        if (owned(a) != owned(b)) return owned(a);
        return contents.m_Players[a]->m_ItemIndex < contents.m_Players[b]->m_ItemIndex;
    });
    return order;
}

void SquadUI::Start() {
    // Set before the calls below, which read it to choose the highlighted place and the footballer
    // shown.
    m_TeamPlayerSelectNum = 0;
    ShowSelectedPlace();
    RefreshInfoPanel();
    BuildList();
    if (m_PurchasePlayerPanel) m_PurchasePlayerPanel->gameObject().SetActive(false);
}

void SquadUI::Update() {
    for (int i = 0; i < kPlaces; ++i) {
        // A place is reported once, not every frame; the flag clears when the place holds a known
        // footballer again, so a later gap is logged anew.
        const ScriptableObjects::Player* p = PlayerAt(SquadAt(i));
        if (!p && !m_ReportedPlace[i]) {
            m_ReportedPlace[i] = true;
            Note("place " + std::to_string(i) + " holds footballer " + std::to_string(SquadAt(i)) +
                 ", who is not in the catalogue; the place shows empty");
        }
        if (p) m_ReportedPlace[i] = false;
        if (engine::UIImage* img = m_TeamPlayerImages[i].get()) img->sprite = p ? p->m_Icon : std::string();
    }
    if (engine::Text* coins = m_CoinsText.get())
        coins->text = std::to_string(m_DataStorage ? m_DataStorage->Coins : 0);
    if (engine::Button* b = m_UpgradeLevelButton.get()) {
        const ScriptableObjects::Player* p = PlayerAt(SquadAt(m_TeamPlayerSelectNum));
        // Off for an empty place as well as at the top level; BtnUpgradeLevel repeats both checks
        // itself.
        b->interactable = p && p->m_ItemLevel < PlayerInfoPanel::kMaxLevel;
    }
}

// Background 1 marks the selected place and background 0 the others.
void SquadUI::ShowSelectedPlace() {
    for (int i = 0; i < kPlaces; ++i)
        if (engine::UIImage* img = m_PlayerSelectButtons[i].get())
            img->sprite = m_PlayerSelectBacks[i == m_TeamPlayerSelectNum ? 1 : 0];
}

void SquadUI::RefreshInfoPanel() {
    PlayerInfoPanel* panel = m_PlayerInfoPanel.get();
    if (panel) panel->m_PlayerData = PlayerAt(SquadAt(m_TeamPlayerSelectNum));
    // The offer's technique line is written only in purchase mode, so SelectPlayer sets
    // m_TempItemsNum and m_PurchaseMode before it calls this.
    if (!m_PurchaseMode || !m_PurchasePlayerPanel) return;
    if (const ScriptableObjects::Player* offered = PlayerAt(m_TempItemsNum))
        SetText(&m_PurchasePlayerPanel->gameObject(), "text-player-technique", offered->m_TechniqueTitle);
}

void SquadUI::BtnSelectTeamPlayer(int32_t num) {
    if (num < 0 || num >= kPlaces) {
        Note("there is no place " + std::to_string(num));
        return;
    }
    m_TeamPlayerSelectNum = num;
    ShowSelectedPlace();
    RefreshInfoPanel();
}

// The click handler of the list entries; num is a catalogue position. Returns false when the
// footballer is unknown or the saved squad lacks the selected place, and true once he is placed or
// offered.
bool SquadUI::SelectPlayer(int32_t num, int32_t) {
    ScriptableObjects::Player* p = PlayerAt(num);
    if (!p) {
        Note("footballer " + std::to_string(num) + " is not in the catalogue");
        return false;
    }
    const int s = m_TeamPlayerSelectNum;
    if (Owned(num)) {
        auto* squad = m_DataStorage ? m_DataStorage->m_PlayersSavedNumber.get() : nullptr;
        if (!squad || s >= static_cast<int>(squad->size())) {
            Note("the saved squad has no place " + std::to_string(s));
            return false;
        }
        std::vector<int32_t>& places = *squad;
        // A copy to compare with afterwards: choosing the footballer who already stands in the
        // selected place changes nothing, and then nothing is saved.
        const std::vector<int32_t> before = places;
        int other = -1;
        for (int i = 0; i < static_cast<int>(places.size()) && other < 0; ++i)
            if (i != s && places[i] == num) other = i;
        // Swapping keeps a footballer from standing in two places. With squad {4, 7, 9} and place
        // 0 selected, choosing 9 gives {9, 7, 4}, while choosing 12, who is not in the squad,
        // gives {12, 7, 9}.
        if (other >= 0)
            std::swap(places[other], places[s]);
        else
            places[s] = num;
        if (places != before) Save();
        RefreshInfoPanel();
        SoundGallery::PlaySound("button32");
        return true;
    }
    if (m_PurchasePlayerPanel) {
        engine::GameObject* panel = &m_PurchasePlayerPanel->gameObject();
        panel->SetActive(true);
        if (engine::UIImage* img = UISystem::FindImage(panel, "img-player")) img->sprite = p->m_Icon;
        SetText(panel, "text-player-name", p->m_TitleFarsi);
        SetText(panel, "text-player-price", std::to_string(p->m_PriceInCoin));
    }
    // Remembers the offer for PurchaseSoccerPanelPlayer, which takes no argument and buys whoever
    // was offered last.
    m_TempItemsNum = num;
    m_PurchaseMode = true;
    RefreshInfoPanel();
    SoundGallery::PlaySound("button32");
    return true;
}

void SquadUI::BtnClosePlayerPanel() {
    if (m_PurchasePlayerPanel) m_PurchasePlayerPanel->gameObject().SetActive(false);
}

void SquadUI::PurchaseSoccerPanelPlayer() {
    ScriptableObjects::Player* p = PlayerAt(m_TempItemsNum);
    if (!p || !m_DataStorage) {
        Note("footballer " + std::to_string(m_TempItemsNum) + " is not in the catalogue; nothing to buy");
        BtnClosePlayerPanel();
        return;
    }
    // A second tap on the same offer: it is bought already, so nothing is paid twice.
    if (Owned(m_TempItemsNum)) {
        BtnClosePlayerPanel();
        return;
    }
    // A negative price counts as 0, so a purchase can't add coins.
    const int32_t price = std::max(0, p->m_PriceInCoin);
    // On failure nothing has changed yet, and the offer panel stays open under the message.
    if (!m_DataStorage->SpendCoins(price)) {
        NotEnoughCoins(2, 7, 0);
        return;
    }
    p->m_Unlocked = true;
    if (m_Contents) ScriptableObjects::CountDeed(*m_Contents, ScriptableObjects::deeds::kPurchase);
    // Placed before saving, so that the squad change is stored with the purchase.
    auto* squad = m_DataStorage->m_PlayersSavedNumber.get();
    // The new footballer takes the selected place; the one who stood there leaves the squad but
    // stays owned.
    if (squad && m_TeamPlayerSelectNum < static_cast<int>(squad->size()))
        (*squad)[m_TeamPlayerSelectNum] = m_TempItemsNum;
    Save();
    // Ownership decides both the order of the list and the lock and price on an entry, so the
    // whole list is rebuilt.
    BuildList();
    RefreshInfoPanel();
    BtnClosePlayerPanel();
    SoundGallery::PlaySound("Goal1");
}

void SquadUI::BtnUpgradeLevel() {
    ScriptableObjects::Player* p = PlayerAt(SquadAt(m_TeamPlayerSelectNum));
    if (!p || !m_DataStorage) return;
    // A negative stored level is treated as 0, which keeps the price at 5 or more and makes the
    // next level 1.
    const int32_t level = std::max(0, p->m_ItemLevel);
    if (level >= PlayerInfoPanel::kMaxLevel) return;
    // The price follows the level before the upgrade: 5, 10, 15 and 20 coins for the steps from 0
    // to 4, 50 in all.
    const int32_t price = PlayerInfoPanel::UpgradePrice(level);
    if (!m_DataStorage->SpendCoins(price)) {
        NotEnoughCoins(1, 6, 1);
        return;
    }
    p->m_ItemLevel = level + 1;
    RefreshInfoPanel();
    // The deed is counted only on the step that reaches the top level; the check above stops
    // further upgrades from counting it again.
    if (p->m_ItemLevel == PlayerInfoPanel::kMaxLevel && m_Contents)
        ScriptableObjects::CountDeed(*m_Contents, ScriptableObjects::deeds::kTopLevel);
    Save();
}

// The first two arguments are positions in the message and graphics lists, the third is the coin
// shop tab that "yes" opens.
void SquadUI::NotEnoughCoins(int message, int picture, int coinShopTab) {
    auto pick = [](const std::vector<std::string>* list, int i) {
        // A missing or short list gives an empty string, so the box is still asked for. Only the
        // upper end is checked: i must not be negative.
        return list && i < static_cast<int>(list->size()) ? (*list)[i] : std::string();
    };
    UIMessage_A* box = UISystem::ShowMessage(
        "UIMessage_A", 0,
        pick(m_UITextContentsContents ? &m_UITextContentsContents->m_Messages : nullptr, message),
        pick(m_UIGraphicContents ? &m_UIGraphicContents->m_Graphics : nullptr, picture));
    if (!box) return;
    // Captures just the tab number, and closes the squad screen by name, so the handler holds no
    // pointer to this object.
    box->f_Clicked_Yes = [coinShopTab] {
        OpenCoinShop(coinShopTab);
        UISystem::RemoveUI("SquadUI");
        return true;
    };
}

void SquadUI::BtnBack() {
    UISystem::ShowUI("TeamMenuUI");
    UISystem::RemoveUI("SquadUI");
    SoundGallery::PlaySound("pop1");
}

void SquadUI::BtnNext() {
    // The record holds the saved squad array itself: a later squad change is a change of the record.
    if (m_GameplayData && m_DataStorage)
        m_GameplayData->m_TeamPlayers_1 = m_DataStorage->m_PlayersSavedNumber;
    UISystem::ShowUI("MatchOptionsMenuUI");
    UISystem::RemoveUI("SquadUI");
    SoundGallery::PlaySound("pop1");
}

// Rebuilds every entry from the catalogue, so it can be called again whenever ownership changes.
void SquadUI::BuildList() {
    engine::RectTransform* list = m_ItemsPanel.get();
    if (!list || !m_Contents) return;
    // Old entries leave the layout (and the clicks) at once; destroying waits for the frame's end.
    for (auto& b : m_Buttons)
        if (b) {
            b->gameObject().SetActive(false);
            world().Destroy(&b->gameObject());
        }
    m_Buttons.clear();
    m_ButtonCount = 0;
    for (size_t i = 0; i < m_Contents->m_Players.size(); ++i)
        m_Contents->m_Players[i]->m_ItemDefaultIndex = static_cast<int32_t>(i);
    // The click handlers hold this reference and test it before use, so a click that finds the
    // screen gone returns false.
    engine::Ref<SquadUI> self(this);
    for (int32_t index : ListOrder(*m_Contents)) {
        engine::GameObject* obj = world().Instantiate(m_PlayerItemButton, {}, {}, &list->transform());
        if (!obj) {
            Note("no list entry template \"" + m_PlayerItemButton + "\"");
            return;
        }
        obj->name = "Player_" + std::to_string(index);
        ItemListButton* entry = obj->GetComponent<ItemListButton>();
        if (!entry) entry = obj->AddComponent<ItemListButton>();
        // The catalogue position, not the row in the list: SelectPlayer gets it back and looks the
        // footballer up with it.
        entry->m_ItemNum = index;
        entry->m_ItemNum2 = 0;
        entry->f_Clicked = [self](int32_t num, int32_t num2) {
            return self && self->SelectPlayer(num, num2);
        };
        FillEntry(*obj, *m_Contents->m_Players[index]);
        m_Buttons.push_back(entry);
        ++m_ButtonCount;
    }
}

void SquadUI::FillEntry(engine::GameObject& entry, const ScriptableObjects::Player& p) {
    const bool owned = p.m_Unlocked || p.m_UnlockedAtStart;
    if (engine::UIImage* icon = UISystem::FindImage(&entry, "img-icon")) {
        icon->sprite = p.m_Icon;
        icon->color = owned ? engine::Color::white() : kNotOwnedTint;
    }
    SetText(&entry, "text-title", p.m_TitleFarsi);
    UISystem::SetImageShown(&entry, "img-check", false);
    UISystem::SetImageShown(&entry, "img-lock", !owned);
    // An owned footballer shows no coin price, nor does a locked one whose coin price is 0.
    const bool coinPrice = !owned && p.m_PriceInCoin > 0;
    UISystem::SetImageShown(&entry, "img-priceback-coin", coinPrice);
    UISystem::SetImageShown(&entry, "img-priceback-cash", false);
    if (coinPrice)
        SetText(&entry, "text-price-coin", std::to_string(p.m_PriceInCoin));
    else if (!owned && p.m_PriceInGem > 0)
        SetText(&entry, "text-price-gem", std::to_string(p.m_PriceInGem));
}

}  // namespace UI
