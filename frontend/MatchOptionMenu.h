#pragma once
// "MatchOptionsMenuUI": length, goal limit, ball, stadium and floor of the
// coming match; balls, stadiums and floors not yet owned are bought here with
// coins. Browsing writes the setup record at once (an item not owned as 0);
// Next writes the rest and loads the chosen stadium's scene.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine
namespace ScriptableObjects {
class Contents;
class DataStorage;
class GameplayData;
class ScriptableObjBase;
}  // namespace ScriptableObjects
class UIGraphicContents;
class UIMessage_A;
class UITextContents;

namespace UI {

enum class ItemKind;

class MatchOptionMenu : public engine::Behaviour {
public:
    int TimeNum = 1;
    std::array<int, 3> Times = {3, 5, 10};
    int ScoreNum = 0;
    int BallNum = 0, CourtNum = 0, FloorNum = 0;
    bool m_BallTempLocked = false, m_CourtTempLocked = false, m_FloorTempLocked = false;
    engine::Text* m_TimeNum = nullptr;
    engine::Text* m_ScoreNum = nullptr;
    int DifficultyNum = 1;  // 0 easy, 1 normal, 2 hard: the saved progress's "Difficulty"
    engine::Text* m_DifficultyNum = nullptr;
    engine::UIImage* m_BallImage = nullptr;
    engine::UIImage* m_CourtImage = nullptr;
    engine::UIImage* m_FloorImage = nullptr;
    engine::Text* m_BallTxt = nullptr;
    engine::Text* m_CourtTxt = nullptr;
    engine::Text* m_FloorTxt = nullptr;
    engine::UIImage* m_BtnBallActivation = nullptr;
    engine::UIImage* m_BtnCourtActivation = nullptr;
    engine::UIImage* m_BtnFloorActivation = nullptr;
    int m_TempItemsNum = 0;
    ScriptableObjects::Contents* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ScriptableObjects::GameplayData* m_GameplayData = nullptr;
    UIGraphicContents* m_UIGraphicContents = nullptr;
    UITextContents* m_UITextContentsContents = nullptr;
    // Shown with the buy button while an item is not owned: its price, and a lock over its picture.
    engine::Text* m_BallPrice = nullptr;
    engine::Text* m_CourtPrice = nullptr;
    engine::Text* m_FloorPrice = nullptr;
    engine::GameObject* m_BallLock = nullptr;
    engine::GameObject* m_CourtLock = nullptr;
    engine::GameObject* m_FloorLock = nullptr;
    engine::Text* m_CoinText = nullptr;  // the user's balance

    void Start() override;
    void Update() override;

    // name: "ball", "court" or "floor"; forward stops at the last item, back at 0.
    void BtnNext(const std::string& name);
    void BtnPrev(const std::string& name);
    void BtnTimeNext();
    void BtnTimePrev();
    void BtnScoreNext();
    void BtnScorePrev();
    // The computer's level, kept in saved progress at once; no wrap-around.
    void BtnDifficultyNext();
    void BtnDifficultyPrev();
    // name: "ball", "field" or "floor": asks to buy the browsed item.
    void BtnPurchase(const std::string& name);
    // The confirmation's "yes": pays for item m_TempItemsNum of that kind.
    void PurchaseItem(const std::string& name);
    void BtnBack();
    // Starts the match, unless a browsed item is not owned; the ball, stadium
    // and floor become the saved choices the next options open on.
    void BtnNext();
    // Keeps the length, limit and items shown, for the next opening of the
    // screen (coming back from the coin shop).
    void KeepChoices();
    // The coin shop on `tab` in place of this screen, which its close reopens as left.
    void LeaveForCoinShop(int tab);

    // Texts of the length and the goal limit, in display form.
    static std::string LengthText(int minutes);
    static std::string LimitText(int goals);
    static std::string DifficultyText(int level);
    static const std::string& PurchaseQuestion();

private:
    enum class Kind { Ball, Court, Floor };
    struct Browser {  // the fields of one kind of item
        int& num;
        bool& locked;
        engine::UIImage* image;
        engine::Text* title;
        engine::UIImage* buyButton;
        engine::Text* price;
        engine::GameObject* lock;
        int32_t& record;  // its index in the setup record
        const char* label;
    };
    struct Kept {
        int time, score, ball, court, floor;
    };
    static std::optional<Kept> s_Kept;  // the setup left for the coin shop
    static ItemKind ShopKind(Kind kind);
    std::function<void()> ToCoinShop();
    std::string SetupText() const;  // "3 min, limit 2, ball 1, stadium 0, floor 0", for the log
    Browser For(Kind kind);
    bool KindOf(const std::string& name, Kind& kind);
    int Count(Kind kind) const;
    ScriptableObjects::ScriptableObjBase* Item(Kind kind, int index) const;
    void ShowItem(Kind kind);
    void ShowTime();
    void ShowScore();
    void ShowDifficulty();
    void SetDifficulty(int level);
    const std::string& Message(int index) const;
    const std::string& Graphic(int index) const;
    void Note(const std::string& line);

    int32_t m_UnwiredRecord = 0;             // stands in for the record's fields when none is wired
    engine::Ref<UIMessage_A> m_PurchaseBox;  // the open confirmation: a second tap opens no other
    bool m_Starting = false;
};

}  // namespace UI
