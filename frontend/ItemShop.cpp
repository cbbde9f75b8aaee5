/*
 * Holds the catalogue lookups and the purchase steps that the selling screens share. AskToBuy only
 * reads: it picks the question or the not-enough-coins box and leaves the payment to the callback
 * it is given. BuyItem does the paying and repeats the checks itself, so it does not depend on a
 * question having been asked. The kind switches treat whatever is not a ball, stadium or floor as
 * a footballer, so a new kind needs its own case in each of them.
 */
#include "frontend/ItemShop.h"

#include <algorithm>

#include "data/AchievementDeeds.h"
#include "data/Contents.h"
#include "data/DataStorage.h"
#include "data/UIGraphicContents.h"
#include "data/UITextContents.h"
#include "engine/core/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/Bidi.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "screens/UIMessage_A.h"
#include "screens/UISystem.h"

using ScriptableObjects::ScriptableObjBase;

namespace UI {

namespace {

// Positions in the message and picture lists of ShopTexts; reordering those lists changes what the
// box shows.
constexpr int kMsgNotEnoughCoins = 2, kPicCoins = 1;
constexpr int kBoxQuestion = 0;

template <class Item>
ScriptableObjBase* At(const std::vector<std::unique_ptr<Item>>& items, int i) {
    return i >= 0 && i < static_cast<int>(items.size()) ? items[i].get() : nullptr;
}

// Returns a reference, so the fallback is a static string that outlives the call. A missing list
// or an index out of range gives that empty text.
const std::string& Listed(const std::vector<std::string>* list, int index) {
    static const std::string none;
    return list && index >= 0 && index < static_cast<int>(list->size()) ? (*list)[index] : none;
}

int OwnedBalls(const ScriptableObjects::Contents& c) {
    return static_cast<int>(
        std::count_if(c.m_Balls.begin(), c.m_Balls.end(), [](const auto& b) { return b->m_Unlocked; }));
}

}  // namespace

// Leaves `kind` untouched when the name is unknown, so the caller must look at the result before
// using it.
bool ItemKindNamed(const std::string& name, ItemKind& kind) {
    if (name == "ball")
        kind = ItemKind::Ball;
    else if (name == "court" || name == "field" || name == "stadium")
        kind = ItemKind::Stadium;
    else if (name == "floor")
        kind = ItemKind::Floor;
    else if (name == "player")
        kind = ItemKind::Footballer;
    else
        return false;
    return true;
}

// Not the inverse of ItemKindNamed: a footballer is labelled "footballer" here, while the name
// accepted there is "player".
const char* ItemKindLabel(ItemKind kind) {
    switch (kind) {
        case ItemKind::Ball:
            return "ball";
        case ItemKind::Stadium:
            return "stadium";
        case ItemKind::Floor:
            return "floor";
        default:
            return "footballer";
    }
}

int ItemCount(const ScriptableObjects::Contents& c, ItemKind kind) {
    switch (kind) {
        case ItemKind::Ball:
            return static_cast<int>(c.m_Balls.size());
        case ItemKind::Stadium:
            return static_cast<int>(c.m_Stadiums.size());
        case ItemKind::Floor:
            return static_cast<int>(c.m_Floors.size());
        default:
            return static_cast<int>(c.m_Players.size());
    }
}

ScriptableObjBase* ShopItem(const ScriptableObjects::Contents& c, ItemKind kind, int index) {
    switch (kind) {
        case ItemKind::Ball:
            return At(c.m_Balls, index);
        case ItemKind::Stadium:
            return At(c.m_Stadiums, index);
        case ItemKind::Floor:
            return At(c.m_Floors, index);
        default:
            return At(c.m_Players, index);
    }
}

bool ItemOwned(const ScriptableObjects::Contents& c, ItemKind kind, int index) {
    const ScriptableObjBase* item = ShopItem(c, kind, index);
    if (!item) return false;
    // m_UnlockedAtStart counts for footballers alone; a ball with that flag is still for sale
    // until m_Unlocked is set.
    return item->m_Unlocked || (kind == ItemKind::Footballer && item->m_UnlockedAtStart);
}

// The pointer leads into the storage itself: writing through it changes the choice at once, but it
// is kept only after SaveData(). Callers must handle the null for footballers.
int32_t* ChosenItem(ScriptableObjects::DataStorage& s, ItemKind kind) {
    switch (kind) {
        case ItemKind::Ball:
            return &s.m_ChosenBall;
        case ItemKind::Stadium:
            return &s.m_ChosenStadium;
        case ItemKind::Floor:
            return &s.m_ChosenFloor;
        default:
            return nullptr;
    }
}

Bought BuyItem(ScriptableObjects::DataStorage& s, ItemKind kind, int index) {
    if (!s.m_Contents) return Bought::NoSuchItem;
    ScriptableObjects::Contents& c = *s.m_Contents;
    ScriptableObjBase* item = ShopItem(c, kind, index);
    if (!item) return Bought::NoSuchItem;
    if (ItemOwned(c, kind, index)) return Bought::Already;
    // Opened before the payment so that coins, item, deeds and choice fall under the same
    // transaction, with SaveData() called while it is still open.
    engine::KeyValueStore::Transaction commit(s.m_Store);
    // Nothing has been changed before this point, so being short of coins leaves the item and the
    // deeds as they were. A negative price counts as 0.
    if (!s.SpendCoins(std::max(0, item->m_PriceInCoin))) return Bought::ShortOfCoins;
    item->m_Unlocked = true;
    namespace deeds = ScriptableObjects::deeds;
    ScriptableObjects::CountDeed(c, deeds::kPurchase);
    // Needs m_Unlocked set first, as it reports the total and not a step: with 3 balls unlocked
    // before, buying another passes 4.
    if (kind == ItemKind::Ball) ScriptableObjects::ReachDeed(c, deeds::kAllBalls, OwnedBalls(c));
    if (kind == ItemKind::Stadium) ScriptableObjects::CountDeed(c, deeds::kNewStadium);
    if (int32_t* chosen = ChosenItem(s, kind)) *chosen = index;
    s.SaveData();
    return Bought::Now;
}

const std::string& PurchaseQuestion() {
    static const std::string text = engine::ToDisplayForm("با سکه می‌خری؟");
    return text;
}

// Returns null when the box cannot be opened, and `toCoinShop` is then dropped without being
// called. An empty `toCoinShop` is allowed: "yes" then does nothing more.
UIMessage_A* ShowNotEnoughCoins(const ShopTexts& t, std::function<void()> toCoinShop) {
    UIMessage_A* box = UISystem::ShowMessage(
        "UIMessage_A", kBoxQuestion, Listed(t.texts ? &t.texts->m_Messages : nullptr, kMsgNotEnoughCoins),
        Listed(t.graphics ? &t.graphics->m_Graphics : nullptr, kPicCoins));
    if (!box) return nullptr;
    box->f_Clicked_Yes = [toCoinShop = std::move(toCoinShop)] {
        if (toCoinShop) toCoinShop();
        return true;
    };
    return box;
}

UIMessage_A* AskToBuy(const ScriptableObjects::Contents& c, const ScriptableObjects::DataStorage& s,
                      const ShopTexts& t, ItemKind kind, int index, std::function<void()> yes,
                      std::function<void()> toCoinShop) {
    const ScriptableObjBase* item = ShopItem(c, kind, index);
    // Null here means there is nothing to sell, so neither box opens and neither callback will
    // run.
    if (!item || ItemOwned(c, kind, index)) return nullptr;
    // The same lower limit as in BuyItem, so the price shown is the price paid.
    const int price = std::max(0, item->m_PriceInCoin);
    // Having exactly the price is enough: at a price of 200, 200 coins lead to the question and
    // 199 to the other box.
    if (s.Coins < price) return ShowNotEnoughCoins(t, std::move(toCoinShop));
    UIMessage_A* box = UISystem::ShowMessage("UIMessage_A", kPurchaseBox, PurchaseQuestion());
    if (!box) return nullptr;
    engine::GameObject* root = &box->gameObject();
    if (engine::Text* title = UISystem::FindText(root, "main-txt")) title->text = item->m_TitleFarsi;
    // The picture, the price pill and the count are switched on here as well as filled. Each part
    // is looked up by name and skipped when the box lacks it, so renaming one in the layout
    // silently drops it.
    if (engine::UIImage* icon = UISystem::FindImage(root, "MessageImageUnlockItems")) {
        icon->sprite = item->m_Icon;
        icon->gameObject().SetActive(true);
    }
    if (engine::UIImage* pill = UISystem::FindImage(root, "CoinAmountObj"))
        pill->gameObject().SetActive(true);
    if (engine::Text* count = UISystem::FindText(root, "CoinCount")) {
        count->text = std::to_string(price);
        count->gameObject().SetActive(true);
    }
    box->f_Clicked_Yes = [yes = std::move(yes)] {
        if (yes) yes();
        return true;
    };
    return box;
}

}  // namespace UI
