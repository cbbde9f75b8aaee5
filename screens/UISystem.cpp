/*
 * Opens screens and message boxes as copies of templates under one shared manager, m_Main, without
 * which the calls that open, close or find them do nothing. Each copy joins m_UIStack, has its
 * canvas numbered from its own range and is handed to its entrance; closing destroys the object
 * and drops its entry. Message boxes are also given their text, icon and type on the way. Rewards
 * run as coroutines on the manager, which come back to ShowUI and RemoveUI.
 */
#include "screens/UISystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "screens/MenuFocus.h"
#include "screens/RewardPopups.h"
#include "screens/UIMessage_A.h"
#include "screens/UIMessage_B.h"
#include "screens/UIMessage_C.h"

using engine::GameObject;

engine::Ref<UISystem> UISystem::m_Main;

void UISystem::Awake() {
    m_Main = this;
    m_UIStack.clear();
    // Screens number from 1 and boxes from 100, and closing gives no number back: the first 99
    // numbered screens get 1 to 99, below every box.
    m_LayerOrder = 1;
    m_MessageLayerOrder = 100;
    // Screens need pointers delivered to their buttons.
    engine::EventSystem::Ensure(world());
    // Keys and pads reach the same buttons.
    if (!gameObject().GetComponent<UI::MenuFocus>()) gameObject().AddComponent<UI::MenuFocus>();
}

void UISystem::Start() {
    // ShowUI works through m_Main, so this must come after Awake, which sets it and empties the
    // list.
    if (!m_InitUI.empty()) ShowUI(m_InitUI);
}

// Tells whether a screen can be opened, not whether it is open: the name must be listed in
// m_UIPrefabs and the world must have a template for it.
bool UISystem::FindUIByName(const std::string& uiName) {
    UISystem* ui = m_Main.get();
    if (!ui) return false;
    return std::find(ui->m_UIPrefabs.begin(), ui->m_UIPrefabs.end(), uiName) != ui->m_UIPrefabs.end() &&
           ui->world().HasTemplate(uiName);
}

GameObject* UISystem::OpenCopy(const std::string& uiName) {
    GameObject* copy = world().Instantiate(uiName, {}, {}, &transform());
    if (!copy) return nullptr;
    copy->transform().SetLocalPosition({});
    // The copy takes the template's name because closing by name, FindOpenUIByName and the
    // m_EntranceOf lookup in Enter all compare it; it must be set before Enter runs.
    copy->name = uiName;
    m_UIStack.push_back(copy);
    return copy;
}

GameObject* UISystem::ShowUI(const std::string& uiName) {
    UISystem* ui = m_Main.get();
    if (!ui) return nullptr;
    if (!FindUIByName(uiName)) {
        ui->world().log.Write("UI not found : " + uiName);
        return nullptr;
    }
    GameObject* copy = ui->OpenCopy(uiName);
    if (!copy) return nullptr;
    // The number is taken only when a canvas is found, so a template without one opens and leaves
    // the count as it was.
    if (auto* canvas = copy->GetComponentInChildren<engine::Canvas>())
        canvas->sortingOrder = ui->m_LayerOrder++;
    ui->Enter(*copy, false);
    return copy;
}

void UISystem::Enter(GameObject& copy, bool messageBox) const {
    // An entry for the name wins over the default of either kind, so a listed message box does not
    // use m_MessageEntrance.
    auto it = m_EntranceOf.find(copy.name);
    ScreenEntrances type = it != m_EntranceOf.end() ? it->second
                           : messageBox             ? m_MessageEntrance
                                                    : m_ScreenEntrance;
    ScreenEntrance::Enter(copy, type, m_UIData);
}

// Closes every open copy with this name, message boxes included, since they share the list.
void UISystem::RemoveUI(const std::string& uiName) {
    UISystem* ui = m_Main.get();
    if (!ui) return;
    auto& stack = ui->m_UIStack;
    // Erasing moves the next entry to index i, so i advances only when nothing was erased. With A,
    // A, B open, removing A erases at index 0 twice, then steps past B.
    for (size_t i = 0; i < stack.size();) {
        GameObject* obj = stack[i].get();
        if (obj && obj->name == uiName) {
            ui->world().Destroy(obj);
            stack.erase(stack.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

void UISystem::RemoveUI(GameObject* uiObj) {
    UISystem* ui = m_Main.get();
    // A null uiObj must stop here, as it would match any empty reference in the list and be passed
    // to Destroy.
    if (!ui || !uiObj) return;
    auto& stack = ui->m_UIStack;
    for (size_t i = 0; i < stack.size();) {
        if (stack[i].get() == uiObj) {
            ui->world().Destroy(uiObj);
            stack.erase(stack.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

// The list runs from oldest to newest, so with several copies open the oldest is returned.
GameObject* UISystem::FindOpenUIByName(const std::string& uiName) {
    UISystem* ui = m_Main.get();
    if (!ui) return nullptr;
    for (auto& r : ui->m_UIStack)
        if (r && r->name == uiName) return r.get();
    return nullptr;
}

// Message boxes appear here too, because OpenCopy lists both kinds; empty references are left out.
std::vector<std::string> UISystem::OpenScreenNames() const {
    std::vector<std::string> out;
    for (auto& r : m_UIStack)
        if (r) out.push_back(r->name);
    return out;
}

// ------------------------------------------------------------ message boxes

template <class Box>
Box* UISystem::OpenMessage(const std::string& msgName, int msgType, const std::string& msgText,
                           const std::string& msgIcon) {
    UISystem* ui = m_Main.get();
    if (!ui || !FindUIByName(msgName)) return nullptr;
    GameObject* copy = ui->OpenCopy(msgName);
    if (!copy) return nullptr;
    Box* box = copy->GetComponent<Box>();
    if (!box) {  // a template that is not a box of this kind: nothing stays open
        RemoveUI(copy);
        return nullptr;
    }
    // The text, icon and type must be in place before the box's Start runs: it picks the button
    // panel from the type and hides the image when it has no sprite.
    if (engine::Text* t = box->m_MessageText.get()) t->text = msgText;
    if (engine::UIImage* img = box->m_MessageImage.get()) img->sprite = msgIcon;
    box->m_MessageType = msgType;
    if (auto* canvas = copy->GetComponentInChildren<engine::Canvas>())
        canvas->sortingOrder = ui->m_MessageLayerOrder++;
    ui->Enter(*copy, true);
    return box;
}

UIMessage_A* UISystem::ShowMessage(const std::string& msgName, int msgType, const std::string& msgText,
                                   const std::string& msgIcon) {
    return OpenMessage<UIMessage_A>(msgName, msgType, msgText, msgIcon);
}

UIMessage_B* UISystem::ShowMessage_B(const std::string& msgName, int msgType, const std::string& msgText,
                                     const std::string& msgIcon) {
    return OpenMessage<UIMessage_B>(msgName, msgType, msgText, msgIcon);
}

UIMessage_C* UISystem::ShowMessage_C(const std::string& msgName, int msgType, const std::string& msgText,
                                     const std::string& msgIcon) {
    return OpenMessage<UIMessage_C>(msgName, msgType, msgText, msgIcon);
}

// ----------------------------------------------------------------- lookups

namespace {
template <class T>
T* FindNamed(GameObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    std::vector<T*> all;
    // Inactive objects are searched as well; without them SetImageShown could hide an image but
    // not find it again to show it.
    parent->GetComponentsInChildren<T>(all, true);
    for (T* c : all)
        if (c->gameObject().name == name) return c;
    return nullptr;
}
}  // namespace

engine::UIImage* UISystem::FindImage(GameObject* parent, const std::string& targetName) {
    return FindNamed<engine::UIImage>(parent, targetName);
}

engine::Text* UISystem::FindText(GameObject* parent, const std::string& targetName) {
    return FindNamed<engine::Text>(parent, targetName);
}

void UISystem::SetImageShown(GameObject* parent, const std::string& targetName, bool shown) {
    if (engine::UIImage* img = FindImage(parent, targetName)) img->gameObject().SetActive(shown);
}

// ----------------------------------------------------------------- pop-ups

void UISystem::StartPopup(const std::string& templateName, std::function<void(GameObject&)> fill) {
    UISystem* ui = m_Main.get();
    if (!ui) return;
    // Co_RewardPopup takes the name and the fill function by value, so both live in the coroutine
    // after this call and its caller's strings are gone.
    ui->StartCoroutine(Co_RewardPopup(templateName, std::move(fill)));
}

namespace {
// A template without the named text is left as it is, and the pop-up still shows.
void SetText(GameObject& popup, const std::string& child, const std::string& value) {
    if (engine::Text* t = UISystem::FindText(&popup, child)) t->text = value;
}
}  // namespace

// The kind picks the template and which arguments count: "gem" with count1 5 opens GemRewardUI
// showing "5", while "upgrade" uses only the sprite and title. Any other kind shows nothing.
void UISystem::ShowReward(const std::string& rewardType, int count1, int, const std::string& title,
                          const std::string& sprite) {
    const std::string amount = std::to_string(count1);
    if (rewardType == "coin" || rewardType == "gem" || rewardType == "turn" || rewardType == "wheel") {
        const char* templ = rewardType == "coin"   ? "CoinRewardUI"
                            : rewardType == "gem"  ? "GemRewardUI"
                            : rewardType == "turn" ? "TurnRewardUI"
                                                   : "WheelRewardMsg";
        // The amount is captured by copy because the coroutine keeps the lambda beyond this call.
        StartPopup(templ, [amount](GameObject& p) { SetText(p, "text-amount", amount); });
    } else if (rewardType == "upgrade") {
        ShowUpgradeReward(sprite, title);
    }
}

void UISystem::ShowCoinReward(int count) {
    const std::string amount = std::to_string(count);
    StartPopup("CoinRewardUI", [amount](GameObject& p) { SetText(p, "text-amount", amount); });
}

void UISystem::ShowGemReward(int count) {
    const std::string amount = std::to_string(count);
    StartPopup("GemRewardUI", [amount](GameObject& p) { SetText(p, "text-amount", amount); });
}

void UISystem::ShowCoinGemReward(int coincount, int gemcount) {
    const std::string coins = std::to_string(coincount), gems = std::to_string(gemcount);
    // One pop-up carries both amounts, each in its own named text, so the two rewards do not open
    // on top of each other.
    StartPopup("CoinGemRewardUI", [coins, gems](GameObject& p) {
        SetText(p, "coin-text-amount", coins);
        SetText(p, "gem-text-amount", gems);
    });
}

void UISystem::ShowUpgradeReward(const std::string& img, const std::string& title) {
    StartPopup("UpgradeRewardUI", [img, title](GameObject& p) {
        SetText(p, "text-title", title);
        // The icon is optional in the template; without an image of this name only the title is
        // set.
        if (engine::UIImage* icon = FindImage(&p, "img-icon")) icon->sprite = img;
    });
}
