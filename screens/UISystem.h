#pragma once
// The screen manager: opens copies of screen templates by name, keeps them in
// opening order, and closes them by name or object; on top of that, message
// boxes that answer through handlers, and short reward pop-ups.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "uianim/ScreenEntrance.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine
class UIData;
class UIGraphicContents;
class UIMessage_A;
class UIMessage_B;
class UIMessage_C;

class UISystem : public engine::Behaviour {
public:
    static engine::Ref<UISystem> m_Main;

    std::vector<std::string> m_UIPrefabs;  // names of the screen templates this manager knows
    UIGraphicContents* m_Graphics = nullptr;
    std::vector<engine::Ref<engine::GameObject>> m_UIStack;
    int m_LayerOrder = 1;
    int m_MessageLayerOrder = 100;
    std::string m_InitUI;

    // Entrances (uianim/ScreenEntrance.h): every screen and box opened here
    // comes on with one. A template's root may carry its own ScreenEntrance;
    // otherwise the scene's choice for that name; otherwise the default.
    UIData* m_UIData = nullptr;  // the shared curves
    ScreenEntrances m_ScreenEntrance = ScreenEntrances::SlideInLeft;
    ScreenEntrances m_MessageEntrance = ScreenEntrances::Grow;
    std::map<std::string, ScreenEntrances> m_EntranceOf;

    void Awake() override;
    void Start() override;

    static engine::GameObject* ShowUI(const std::string& uiName);
    static void RemoveUI(const std::string& uiName);
    static void RemoveUI(engine::GameObject* uiObj);
    static bool FindUIByName(const std::string& uiName);
    static engine::GameObject* FindOpenUIByName(const std::string& uiName);

    // Message boxes from the templates "UIMessage_A", "UIMessage_B" and
    // "UIMessage_C"; `msgIcon` is a sprite name ("" for none). None when the
    // template is missing (nothing is logged).
    static UIMessage_A* ShowMessage(const std::string& msgName, int msgType, const std::string& msgText = "",
                                    const std::string& msgIcon = "");
    static UIMessage_B* ShowMessage_B(const std::string& msgName, int msgType,
                                      const std::string& msgText = "", const std::string& msgIcon = "");
    static UIMessage_C* ShowMessage_C(const std::string& msgName, int msgType,
                                      const std::string& msgText = "", const std::string& msgIcon = "");

    // The first image (text) under `parent`, itself and inactive objects
    // included, whose object is named `targetName`.
    static engine::UIImage* FindImage(engine::GameObject* parent, const std::string& targetName);
    static engine::Text* FindText(engine::GameObject* parent, const std::string& targetName);
    // Shows or hides the object of the image FindImage finds (nothing when there is none).
    static void SetImageShown(engine::GameObject* parent, const std::string& targetName, bool shown);

    // Reward pop-ups: shown for 3 seconds of game time above screens and boxes.
    // Kinds: "coin", "gem", "upgrade", "turn", "wheel"; `count2` is not used.
    static void ShowReward(const std::string& rewardType, int count1, int count2, const std::string& title,
                           const std::string& sprite);
    static void ShowCoinReward(int count);
    static void ShowGemReward(int count);
    static void ShowCoinGemReward(int coincount, int gemcount);
    static void ShowUpgradeReward(const std::string& img, const std::string& title);

    // Names of the open screens, oldest first (for the trace).
    std::vector<std::string> OpenScreenNames() const;

private:
    // Copy of the template as a child of the manager, named and listed.
    engine::GameObject* OpenCopy(const std::string& name);
    void Enter(engine::GameObject& copy, bool messageBox) const;
    template <class Box>
    static Box* OpenMessage(const std::string& msgName, int msgType, const std::string& msgText,
                            const std::string& msgIcon);
    static void StartPopup(const std::string& templateName, std::function<void(engine::GameObject&)> fill);
};
