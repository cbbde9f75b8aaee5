/*
 * Runs the screen where a match is set up and missing items are bought. Balls, stadiums and floors
 * share one code path: For bundles references to one kind's fields, and ShowItem corrects the
 * index, redraws and updates the setup record. Browsing changes an index and then calls the
 * matching show method. A purchase goes from BtnPurchase through a confirmation box to
 * PurchaseItem, which pays and redraws. BtnNext commits the setup and loads the stadium's scene,
 * while a detour to the coin shop parks the setup in a static that the next Start takes back.
 */
#include "frontend/MatchOptionMenu.h"

#include <algorithm>

#include "data/Contents.h"
#include "data/DataStorage.h"
#include "data/GameplayData.h"
#include "data/UIGraphicContents.h"
#include "data/UITextContents.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/Bidi.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "frontend/ItemShop.h"
#include "frontend/ScreenLinks.h"
#include "screens/UIMessage_A.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"

using ScriptableObjects::ScriptableObjBase;

namespace UI {

namespace {

// Together with 0 for no limit this gives eleven stops, 0 to 10.
constexpr int kMaxScore = 10;
// Positions in the message and picture lists for the notice that a browsed item is still locked.
constexpr int kMsgLocked = 89, kPicLocked = 11;
// Message box types. BtnPurchase compares against kBoxPurchase to tell a real confirmation from
// another kind of box.
constexpr int kBoxInformation = 1, kBoxPurchase = 5;
const char* const kScreen = "MatchOptionsMenuUI";
const engine::Color kLockedTint{0.6f, 0.6f, 0.6f, 1};  // a locked item's picture, dimmed under its lock

// Returns a borrowed pointer, as the list keeps ownership, or null for an index out of range. The
// item type must derive from ScriptableObjBase for the conversion to compile.
template <class Item>
ScriptableObjBase* At(const std::vector<std::unique_ptr<Item>>& items, int i) {
    return i >= 0 && i < static_cast<int>(items.size()) ? items[i].get() : nullptr;
}

void Show(engine::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

// Only the word goes through ToDisplayForm; the digits are appended afterwards, so they are not
// part of the reordering.
std::string MatchOptionMenu::LengthText(int minutes) {
    return engine::ToDisplayForm("دقیقه") + " " + std::to_string(minutes);
}

std::string MatchOptionMenu::LimitText(int goals) {
    // Zero is the stored value for a match without a goal limit, so it gets a word instead of a
    // number.
    if (goals == 0) return engine::ToDisplayForm("نامحدود");
    return engine::ToDisplayForm("گل") + " " + std::to_string(goals);
}

std::string MatchOptionMenu::DifficultyText(int level) {
    static const char* const kNames[] = {"آسان", "معمولی", "سخت"};
    // The clamp keeps the lookup inside the three names: level 7 reads as hard, -1 as easy.
    return engine::ToDisplayForm(kNames[std::clamp(level, 0, 2)]);
}

void MatchOptionMenu::Note(const std::string& line) { world().log.Write("MatchOptionMenu: " + line); }

// ---------------------------------------------------------------- showing

MatchOptionMenu::Browser MatchOptionMenu::For(Kind kind) {
    // The returned Browser holds references, so writing b.num or b.locked changes this menu, and
    // writing b.record changes the setup record. With no record wired, such writes land in
    // m_UnwiredRecord and reach no match. Don't keep a Browser beyond the life of the menu or the
    // record.
    ScriptableObjects::GameplayData* g = m_GameplayData;
    switch (kind) {
        case Kind::Ball:
            return {BallNum,
                    m_BallTempLocked,
                    m_BallImage,
                    m_BallTxt,
                    m_BtnBallActivation,
                    m_BallPrice,
                    m_BallLock,
                    g ? g->m_BallNum : m_UnwiredRecord,
                    "ball"};
        case Kind::Court:
            return {CourtNum,
                    m_CourtTempLocked,
                    m_CourtImage,
                    m_CourtTxt,
                    m_BtnCourtActivation,
                    m_CourtPrice,
                    m_CourtLock,
                    g ? g->m_FieldNum : m_UnwiredRecord,
                    "stadium"};
        case Kind::Floor:
        default:
            return {FloorNum,
                    m_FloorTempLocked,
                    m_FloorImage,
                    m_FloorTxt,
                    m_BtnFloorActivation,
                    m_FloorPrice,
                    m_FloorLock,
                    g ? g->m_FloorNum : m_UnwiredRecord,
                    "floor"};
    }
}

ItemKind MatchOptionMenu::ShopKind(Kind kind) {
    return kind == Kind::Ball ? ItemKind::Ball : kind == Kind::Court ? ItemKind::Stadium : ItemKind::Floor;
}

// "court" and "field" both mean the stadium. On an unknown name kind is left unset, so callers
// must return on false before using it.
bool MatchOptionMenu::KindOf(const std::string& name, Kind& kind) {
    if (name == "ball")
        kind = Kind::Ball;
    else if (name == "court" || name == "field")
        kind = Kind::Court;
    else if (name == "floor")
        kind = Kind::Floor;
    else {
        Note("no item kind named \"" + name + "\"");
        return false;
    }
    return true;
}

int MatchOptionMenu::Count(Kind kind) const {
    // Without contents the count is 0 and Item gives null; the callers treat that as an empty
    // list.
    if (!m_Contents) return 0;
    switch (kind) {
        case Kind::Ball:
            return static_cast<int>(m_Contents->m_Balls.size());
        case Kind::Court:
            return static_cast<int>(m_Contents->m_Stadiums.size());
        default:
            return static_cast<int>(m_Contents->m_Floors.size());
    }
}

ScriptableObjBase* MatchOptionMenu::Item(Kind kind, int index) const {
    if (!m_Contents) return nullptr;
    switch (kind) {
        case Kind::Ball:
            return At(m_Contents->m_Balls, index);
        case Kind::Court:
            return At(m_Contents->m_Stadiums, index);
        default:
            return At(m_Contents->m_Floors, index);
    }
}

void MatchOptionMenu::ShowItem(Kind kind) {
    Browser b = For(kind);
    const int count = Count(kind);
    // The count test also protects the clamp, whose upper bound would be -1 for an empty list.
    // With four items, a saved index of 9 becomes 3 and the correction is logged.
    if (count > 0 && (b.num < 0 || b.num >= count)) {
        int fixed = std::clamp(b.num, 0, count - 1);
        Note(std::string(b.label) + " " + std::to_string(b.num) + " does not exist (there are " +
             std::to_string(count) + "); showing " + std::to_string(fixed));
        b.num = fixed;
    }
    ScriptableObjBase* item = Item(kind, b.num);
    if (b.image) {
        b.image->sprite = item ? item->m_Icon : "";
        b.image->color = item && !item->m_Unlocked ? kLockedTint : engine::Color::white();
    }
    if (b.title) b.title->text = item ? item->m_TitleFarsi : "";
    // Only m_Unlocked counts here: an item owned "from the start" is still bought.
    const bool owned = item && item->m_Unlocked;
    // A missing item counts as locked too, which makes BtnNext refuse to start, but the buy button
    // and lock stay hidden because there is nothing to buy.
    b.locked = !owned;
    Show(b.buyButton ? &b.buyButton->gameObject() : nullptr, item && !owned);
    Show(b.lock, item && !owned);
    if (b.price && item) b.price->text = std::to_string(std::max(0, item->m_PriceInCoin));
    // The record and the browsed index can differ: looking at unowned item 3 leaves b.num at 3 and
    // puts 0 in the record.
    b.record = owned ? b.num : 0;
}

void MatchOptionMenu::ShowTime() {
    TimeNum = std::clamp(TimeNum, 0, static_cast<int>(Times.size()) - 1);
    if (m_TimeNum) m_TimeNum->text = LengthText(Times[TimeNum]);
}

void MatchOptionMenu::ShowScore() {
    ScoreNum = std::clamp(ScoreNum, 0, kMaxScore);
    if (m_ScoreNum) m_ScoreNum->text = LimitText(ScoreNum);
}

void MatchOptionMenu::ShowDifficulty() {
    DifficultyNum = std::clamp(DifficultyNum, 0, 2);
    if (m_DifficultyNum) m_DifficultyNum->text = DifficultyText(DifficultyNum);
}

// Stepping past either end changes nothing: from hard, Next asks for 3, the clamp gives 2, and the
// equality test then avoids a needless save.
void MatchOptionMenu::SetDifficulty(int level) {
    DifficultyNum = std::clamp(level, 0, 2);
    ShowDifficulty();
    if (!m_DataStorage || m_DataStorage->Difficulty == DifficultyNum) return;
    m_DataStorage->Difficulty = DifficultyNum;
    m_DataStorage->SaveData();
}

void MatchOptionMenu::BtnDifficultyNext() { SetDifficulty(DifficultyNum + 1); }

void MatchOptionMenu::BtnDifficultyPrev() { SetDifficulty(DifficultyNum - 1); }

// Static because the screen object is removed on the way to the coin shop and a new one has to
// find the setup. It lives in memory only and is not part of saved progress.
std::optional<MatchOptionMenu::Kept> MatchOptionMenu::s_Kept;

void MatchOptionMenu::Start() {
    ScoreNum = 0;
    // An index into Times, not minutes: 1 stands for 5 minutes.
    TimeNum = 1;
    // Difficulty is read from saved progress on both paths below. It is not among the kept values
    // because SetDifficulty stores a change immediately.
    DifficultyNum = m_DataStorage ? m_DataStorage->Difficulty : 1;
    ShowDifficulty();
    if (s_Kept) {  // back from the coin shop: the setup as it was left
        TimeNum = s_Kept->time;
        ScoreNum = s_Kept->score;
        BallNum = s_Kept->ball;
        CourtNum = s_Kept->court;
        FloorNum = s_Kept->floor;
        // Used once, so that a later ordinary opening starts from the saved choices again.
        s_Kept.reset();
        Note("back from the coin shop: " + SetupText());
    } else if (m_DataStorage) {  // the saved choices: the items last used or bought
        BallNum = m_DataStorage->m_ChosenBall;
        CourtNum = m_DataStorage->m_ChosenStadium;
        FloorNum = m_DataStorage->m_ChosenFloor;
    }
    ShowScore();
    ShowTime();
    ShowItem(Kind::Ball);
    ShowItem(Kind::Floor);
    ShowItem(Kind::Court);
    // The icons of what the record holds (an owned browsed item, or item 0).
    if (m_GameplayData) {
        // Read after the three ShowItem calls, since those have just written these record fields.
        const std::pair<Kind, int32_t> held[] = {{Kind::Ball, m_GameplayData->m_BallNum},
                                                 {Kind::Court, m_GameplayData->m_FieldNum},
                                                 {Kind::Floor, m_GameplayData->m_FloorNum}};
        for (auto [kind, index] : held) {
            Browser b = For(kind);
            if (ScriptableObjBase* item = Item(kind, index)) {
                if (b.image) b.image->sprite = item->m_Icon;
            } else {
                Note(std::string("the setup record's ") + b.label + " " + std::to_string(index) +
                     " does not exist; its icon is left as browsed");
            }
        }
    }
}

void MatchOptionMenu::Update() {
    // Refreshed each frame, so the balance follows a purchase without PurchaseItem having to touch
    // it.
    if (m_CoinText && m_DataStorage) m_CoinText->text = std::to_string(m_DataStorage->Coins);
}

// --------------------------------------------------------------- browsing

void MatchOptionMenu::BtnNext(const std::string& name) {
    Kind kind;
    if (!KindOf(name, kind)) return;
    Browser b = For(kind);
    // Stops at the last item: with four items, 2 goes to 3 and then stays. The inner max keeps the
    // bound at 0 when the list is empty.
    b.num = std::min(b.num + 1, std::max(0, Count(kind) - 1));
    ShowItem(kind);
}

void MatchOptionMenu::BtnPrev(const std::string& name) {
    Kind kind;
    if (!KindOf(name, kind)) return;
    Browser b = For(kind);
    b.num = std::max(b.num - 1, 0);
    ShowItem(kind);
}

void MatchOptionMenu::BtnTimeNext() {
    // Wraps round, unlike the items: 3, 5, 10 and back to 3 minutes.
    TimeNum = (TimeNum + 1) % static_cast<int>(Times.size());
    ShowTime();
}

void MatchOptionMenu::BtnTimePrev() {
    // Wraps from the first length to the last by a branch, because in C++ the remainder of -1
    // would stay negative.
    TimeNum = TimeNum <= 0 ? static_cast<int>(Times.size()) - 1 : TimeNum - 1;
    ShowTime();
}

void MatchOptionMenu::BtnScoreNext() {
    // From 10 the next stop is 0, no limit, and then 1; BtnScorePrev walks the same ring
    // backwards.
    ScoreNum = ScoreNum >= kMaxScore ? 0 : ScoreNum + 1;
    ShowScore();
}

void MatchOptionMenu::BtnScorePrev() {
    ScoreNum = ScoreNum <= 0 ? kMaxScore : ScoreNum - 1;
    ShowScore();
}

// ----------------------------------------------------------------- buying

const std::string& MatchOptionMenu::Message(int index) const {
    static const std::string none;
    const auto* list = m_UITextContentsContents ? &m_UITextContentsContents->m_Messages : nullptr;
    return list && index >= 0 && index < static_cast<int>(list->size()) ? (*list)[index] : none;
}

const std::string& MatchOptionMenu::Graphic(int index) const {
    static const std::string none;
    const auto* list = m_UIGraphicContents ? &m_UIGraphicContents->m_Graphics : nullptr;
    return list && index >= 0 && index < static_cast<int>(list->size()) ? (*list)[index] : none;
}

const std::string& MatchOptionMenu::PurchaseQuestion() { return UI::PurchaseQuestion(); }

std::function<void()> MatchOptionMenu::ToCoinShop() {
    // The returned callback can run after this screen has gone, so it holds a handle and does
    // nothing once that is empty.
    engine::Ref<MatchOptionMenu> self = this;
    return [self] {
        if (self) self->LeaveForCoinShop(0);
    };
}

void MatchOptionMenu::BtnPurchase(const std::string& name) {
    Kind kind;
    if (!KindOf(name, kind) || !m_DataStorage || !m_Contents) return;
    // Nothing in this class clears the handle. It must read as empty once the box is gone, or
    // later purchases would be blocked.
    if (m_PurchaseBox) return;  // the confirmation of a first tap is still open
    Browser b = For(kind);
    if (!Item(kind, b.num) || Item(kind, b.num)->m_Unlocked) return;  // nothing to buy
    // Fixes the item at the moment of asking. PurchaseItem pays for this index, so browsing on
    // while the box is open can't change what is bought.
    m_TempItemsNum = b.num;
    engine::Ref<MatchOptionMenu> self = this;
    // The confirmation callback copies name and a handle, as the answer arrives after this method
    // has returned.
    UIMessage_A* box = AskToBuy(
        *m_Contents, *m_DataStorage, {m_UITextContentsContents, m_UIGraphicContents}, ShopKind(kind), b.num,
        [self, name] {
            if (self) self->PurchaseItem(name);
        },
        ToCoinShop());
    // Only a purchase confirmation blocks further taps; another kind of box, or none, leaves the
    // handle as it was.
    if (box && box->m_MessageType == kBoxPurchase) m_PurchaseBox = box;
}

// Checks again at the moment of paying: the balance may have changed since
// the question was asked, and an item already owned is never paid twice.
void MatchOptionMenu::PurchaseItem(const std::string& name) {
    Kind kind;
    if (!KindOf(name, kind) || !m_DataStorage) return;
    Browser b = For(kind);
    // Now and Already both go on to redraw the item as owned, but the sound marks only an actual
    // purchase. The other two results return with the browsed item unchanged.
    switch (BuyItem(*m_DataStorage, ShopKind(kind), m_TempItemsNum)) {
        case Bought::NoSuchItem:
            Note(std::string("no ") + b.label + " " + std::to_string(m_TempItemsNum) + " to buy");
            return;
        case Bought::ShortOfCoins:
            ShowNotEnoughCoins({m_UITextContentsContents, m_UIGraphicContents}, ToCoinShop());
            return;
        case Bought::Now:
            SoundGallery::PlaySound("MenuWoosh1");
            break;
        case Bought::Already:
            break;
    }
    // Brings the view back to the item just bought, in case the player had browsed elsewhere
    // meanwhile.
    b.num = m_TempItemsNum;
    ShowItem(kind);
}

// ------------------------------------------------------------- leaving

void MatchOptionMenu::BtnBack() {
    // The mode was set by the main menu's button. With no record wired, Back leads to the squad
    // screen.
    const bool cup =
        m_GameplayData && m_GameplayData->m_MatchMode == ScriptableObjects::MatchModes::OfflineCup;
    UI::SwitchScreen(kScreen, cup ? "OfflineCupUI" : "SquadUI");
}

std::string MatchOptionMenu::SetupText() const {
    // Clamped here as well, so the log text can be built whatever TimeNum holds.
    return std::to_string(Times[std::clamp(TimeNum, 0, static_cast<int>(Times.size()) - 1)]) +
           " min, limit " + std::to_string(ScoreNum) + ", ball " + std::to_string(BallNum) + ", stadium " +
           std::to_string(CourtNum) + ", floor " + std::to_string(FloorNum);
}

// Filled by position, so the order must match the fields of Kept. Browsed indexes are kept even
// when not owned, which brings the player back to the item they lacked coins for.
void MatchOptionMenu::KeepChoices() { s_Kept = Kept{TimeNum, ScoreNum, BallNum, CourtNum, FloorNum}; }

// The setup has to be kept before the screen is removed. The screen name handed to the shop tells
// it what to reopen.
void MatchOptionMenu::LeaveForCoinShop(int tab) {
    KeepChoices();
    UI::OpenCoinShop(tab, kScreen);
    UISystem::RemoveUI(kScreen);
}

void MatchOptionMenu::BtnNext() {
    // Ignores a second tap once a start is under way. The flag is set after the checks below have
    // passed, so a refused attempt can be repeated.
    if (m_Starting) return;
    // These flags come from the latest ShowItem of each kind, so they describe the items now on
    // display.
    if (m_BallTempLocked || m_CourtTempLocked || m_FloorTempLocked) {
        UISystem::ShowMessage("UIMessage_A", kBoxInformation, Message(kMsgLocked), Graphic(kPicLocked));
        return;
    }
    const ScriptableObjBase* court = Item(Kind::Court, CourtNum);
    // The downcast holds because Item takes Kind::Court entries from the stadium list. The scene
    // is checked before anything is saved or removed, so a stadium without one leaves the screen
    // as it was.
    const std::string scene = court ? static_cast<const ScriptableObjects::Stadium*>(court)->m_SceneName : "";
    if (scene.empty() || !world().HasScene(scene)) {
        Note("stadium " + std::to_string(CourtNum) + " has no scene to load (\"" + scene + "\"); staying");
        return;
    }
    m_Starting = true;
    Note("the match: " + SetupText());
    if (m_DataStorage) {  // the next options open on these
        m_DataStorage->m_ChosenBall = BallNum;
        m_DataStorage->m_ChosenStadium = CourtNum;
        m_DataStorage->m_ChosenFloor = FloorNum;
        m_DataStorage->SaveData();
    }
    UISystem::RemoveUI(kScreen);
    if (ScriptableObjects::GameplayData* g = m_GameplayData) {
        // The record takes minutes, not the index: TimeNum 2 is stored as 10. A goal limit of 0 is
        // passed on as it is.
        g->MatchMaxTime = Times[std::clamp(TimeNum, 0, static_cast<int>(Times.size()) - 1)];
        g->MatchMaxScore = std::clamp(ScoreNum, 0, kMaxScore);
        g->m_BallNum = BallNum;
        g->m_FieldNum = CourtNum;
        g->m_FloorNum = FloorNum;
    }
    // Comes last, so the setup record is complete before the match scene is requested.
    world().LoadScene(scene);
}

}  // namespace UI
