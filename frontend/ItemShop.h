#pragma once
// Buying balls, stadiums, floors and footballers with coins, the same way on
// every screen that sells them (the match options, the stadium screen, the
// store): a question first, then the payment, the item, its achievements and
// the choice of a bought ball, stadium or floor, saved in one commit.
#include <cstdint>
#include <functional>
#include <string>

namespace ScriptableObjects {
class Contents;
class DataStorage;
class ScriptableObjBase;
}  // namespace ScriptableObjects
class UIGraphicContents;
class UIMessage_A;
class UITextContents;

namespace UI {

enum class ItemKind { Ball, Stadium, Floor, Footballer };
constexpr int kPurchaseBox = 5;  // the purchase panel of the box kind A

// "ball", "court", "field" or "stadium", "floor", "player": false for another name.
bool ItemKindNamed(const std::string& name, ItemKind& kind);
const char* ItemKindLabel(ItemKind kind);  // "ball", "stadium", "floor", "footballer"
int ItemCount(const ScriptableObjects::Contents& contents, ItemKind kind);
ScriptableObjects::ScriptableObjBase* ShopItem(const ScriptableObjects::Contents& contents, ItemKind kind,
                                               int index);
// Balls, stadiums and floors are owned once bought (m_Unlocked); a footballer
// also when owned from the start.
bool ItemOwned(const ScriptableObjects::Contents& contents, ItemKind kind, int index);
// The saved choice of that kind (the item the match options open on); none for footballers.
int32_t* ChosenItem(ScriptableObjects::DataStorage& storage, ItemKind kind);

enum class Bought { Now, Already, ShortOfCoins, NoSuchItem };
// Pays for item `index` and keeps it: the purchase counted for the achievements
// (a ball towards all balls, a stadium as a new stadium), a ball, stadium or
// floor becomes the saved choice; one commit. Nothing is paid for an item owned.
Bought BuyItem(ScriptableObjects::DataStorage& storage, ItemKind kind, int index);

struct ShopTexts {
    const UITextContents* texts = nullptr;
    const UIGraphicContents* graphics = nullptr;
};
// The purchase question with the item's title, picture and price; `yes` runs
// on its "yes". Short of coins, the not-enough-coins box instead, whose "yes"
// runs `toCoinShop`. Returns the box opened (null when none could be).
UIMessage_A* AskToBuy(const ScriptableObjects::Contents& contents,
                      const ScriptableObjects::DataStorage& storage, const ShopTexts& texts, ItemKind kind,
                      int index, std::function<void()> yes, std::function<void()> toCoinShop);
// The not-enough-coins box alone, its "yes" running `toCoinShop`.
UIMessage_A* ShowNotEnoughCoins(const ShopTexts& texts, std::function<void()> toCoinShop);
const std::string& PurchaseQuestion();

}  // namespace UI
