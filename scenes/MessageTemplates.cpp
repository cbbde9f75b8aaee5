// Message boxes and reward pop-ups: a dimmed backdrop, a rounded dark panel
// with a soft shadow, the picture on top, the message in the middle and a row
// of buttons at the bottom (the first answer on the right, as Persian reads).
#include "scenes/MessageTemplates.h"

#include <map>

#include "engine/core/World.h"
#include "engine/render/TextureLibrary.h"
#include "engine/text/Bidi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIShapes.h"
#include "scenes/GameAssets.h"
#include "scenes/ScreenKit.h"
#include "scenes/ScreenMotion.h"
#include "scenes/art/InterfaceIcons.h"
#include "screens/UIMessage_A.h"
#include "screens/UIMessage_B.h"
#include "screens/UIMessage_C.h"
#include "uianim/ScreenEntrance.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::World;

namespace toop {

namespace {

// Pop-ups pass its address to kit::Window; the message boxes leave that argument out and get the
// window's default rim.
const Color kPopupRim{1.0f, 0.8f, 0.3f, 1.0f};
// Bound by reference, so the colour is read when a box is built and not copied here during static
// initialisation.
const Color& kTextColour = kit::kText;
const Color& kGoldText = kit::kGold;

// The look of one answer button. The icon must be "" and not null when there is none, because
// ActionButton reads its first character.
struct ActionLook {
    const char* label;  // logical Persian
    Color colour;
    const char* icon;  // "" for none
};

// Keyed by the action string that ActionButton also uses as the button's object name and passes to
// BtnClick. A new action in a panel list needs an entry here first.
const std::map<std::string, ActionLook>& Looks() {
    static const std::map<std::string, ActionLook> looks = {
        {"yes", {"بله", {0.2f, 0.7f, 0.4f}, ""}},
        {"no", {"خیر", {0.86f, 0.3f, 0.3f}, ""}},
        {"ok", {"باشه", {0.2f, 0.7f, 0.4f}, ""}},
        {"cancel", {"انصراف", {0.4f, 0.46f, 0.6f}, ""}},
        {"exit", {"بستن", {0.4f, 0.46f, 0.6f}, ""}},
        {"watchvideo", {"تماشای ویدئو", {0.98f, 0.58f, 0.16f}, "ui.icon.play"}},
        {"updategame", {"به‌روزرسانی", {0.25f, 0.55f, 0.95f}, ""}},
    };
    return looks;
}

// The pictures the message list names, painted in code.
const std::map<std::string, std::string>& MessagePictures() {
    // Maps a sprite name from the message list to the icon name that art::PaintInterfaceIcon
    // takes. RegisterMessageTemplates skips sprites that have no entry.
    static const std::map<std::string, std::string> pictures = {
        {"msg-no-internet", "nosignal"}, {"msg-coins", "coin"},    {"msg-video-closed", "videoclosed"},
        {"msg-reward-wheel", "wheel"},   {"msg-gift-box", "gift"}, {"msg-star-player", "star"},
        {"msg-coin-purse", "purse"},     {"msg-locked", "lock"},   {"msg-training", "ball"},
    };
    return pictures;
}

// The picture hangs from the middle of the parent's top edge, so a negative y moves it down into
// the window. Its box is square and preserveAspect keeps other shapes undistorted inside it.
engine::UIImage* Picture(World& w, const char* name, engine::Transform* parent, Vector2 pos, float size,
                         bool active) {
    GameObject* obj = engine::CreateUIObject(w, name, parent, {0.5f, 1}, {size, size}, pos);
    engine::UIImage* img = engine::AddImage(obj);
    img->preserveAspect = true;
    img->raycastTarget = false;
    obj->SetActive(active);
    return img;
}

// Builds one answer and wires it to report its own action. The lambda copies both the action and
// the handler, since it is called long after these references have ended.
GameObject* ActionButton(World& w, engine::Transform* row, const std::string& action,
                         std::function<void(const std::string&)> click) {
    // at() throws for an action that Looks() does not hold, so a misspelt panel entry shows up
    // when the template is built, not when it is registered.
    const ActionLook& look = Looks().at(action);
    // An icon makes the button 300 wide instead of 220 and raises the label's right margin from 10
    // to 70, which keeps the text off the icon at that end.
    const bool wide = look.icon[0] != '\0';
    GameObject* b = engine::CreateUIObject(w, action, row, {0.5f, 0.5f}, {wide ? 300.0f : 220.0f, 84});
    kit::Sliced(b, "ui.button", look.colour);
    engine::AddButton(b, [click, action] { click(action); });
    GameObject* label =
        engine::CreateStretched(w, "Label", &b->transform(), wide ? 20 : 10, 6, wide ? 70 : 10, 6);
    // The table keeps Persian in logical order, so it is converted to display order here. Capping
    // maxSize at 32 lets bestFit shrink a long label but never enlarge a short one.
    engine::AddText(label, engine::ToDisplayForm(look.label), 32, kTextColour)->bestFit = true;
    label->GetComponent<engine::Text>()->maxSize = 32;
    if (wide) {
        GameObject* icon = engine::CreateUIObject(w, "Icon", &b->transform(), {1, 0.5f}, {52, 52}, {-44, 0});
        engine::AddImage(icon, look.icon)->raycastTarget = false;
    }
    return b;
}

// One row of buttons per panel, all at the bottom of the window.
template <class Box>
void ButtonPanels(World& w, GameObject* win, Box* box, const std::vector<std::vector<std::string>>& panels) {
    // The handler holds a Ref instead of a bare pointer and checks it on each press, so a press
    // that arrives once the box is gone does nothing.
    engine::Ref<Box> ref = box;
    auto click = [ref](const std::string& action) {
        if (Box* b = ref.get()) b->BtnClick(action);
    };
    // List i becomes the object "Panel" + i and is pushed as the next entry of m_ButtonPanels, so
    // the order of the lists fixes each row's index. The rows share one place and are left active
    // here.
    for (size_t i = 0; i < panels.size(); ++i) {
        GameObject* row =
            engine::CreateStretched(w, "Panel" + std::to_string(i), &win->transform(), 40, 34, 40, 0);
        // Putting both vertical anchors on the bottom edge ends the vertical stretch but keeps the
        // side margins of 40. sizeDelta.y is then the height itself, and with the pivot at the
        // row's foot the row spans from 34 to 118 above the window's bottom edge.
        engine::RectOf(row).anchorMax = {1, 0};
        engine::RectOf(row).sizeDelta.y = 84;
        engine::RectOf(row).pivot = {0.5f, 0};
        engine::RectOf(row).SetAnchoredPosition({0, 34});
        auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
        layout->childAlignment = engine::TextAnchor::MiddleCenter;
        layout->spacing = 28;
        layout->reverseArrangement = true;  // the first answer on the right
        for (const std::string& action : panels[i]) ActionButton(w, &row->transform(), action, click);
        box->m_ButtonPanels.push_back(row);
    }
}

// The parts every box has: returns the window; fills text and picture fields.
template <class Box>
GameObject* BoxBody(World& w, GameObject* root, Box* box) {
    // Made before the window so that it lies behind it and dims only what is under the box.
    GameObject* backdrop = engine::CreateStretched(w, "Backdrop", &root->transform());
    engine::AddImage(backdrop, {},
                     Color{0.02f, 0.03f, 0.08f, 0.6f});  // takes presses meant for screens below
    GameObject* win = kit::Window(w, &root->transform(), {860, 540}, {0, -20});
    // Only this picture is stored in the box. The two fade pictures share its place, are slightly
    // larger (150 against 136) and start inactive.
    box->m_MessageImage = Picture(w, "MessageImage", &win->transform(), {0, -96}, 136, true);
    Picture(w, "MessageImageFade_1", &win->transform(), {0, -96}, 150, false);
    Picture(w, "MessageImageFade_2", &win->transform(), {0, -96}, 150, false);
    GameObject* text =
        engine::CreateUIObject(w, "MessageText", &win->transform(), {0.5f, 0.5f}, {740, 150}, {0, -10});
    engine::Text* t = engine::AddText(text, "", 34, kTextColour);
    // The message is filled in later and its length is unknown here, so the size may move between
    // 20 and 40 to suit the 740 by 150 area.
    t->bestFit = true;
    t->minSize = 20;
    t->maxSize = 40;
    t->lineSpacing = 1.05f;
    box->m_MessageText = t;
    return win;
}

// Adds the extra parts of a box that can sell something. None of them is stored in a field of the
// box, so their object names are the only handle left here and must not change lightly.
void PurchaseParts(World& w, GameObject* win) {
    Picture(w, "MessageImageUnlockItems", &win->transform(), {0, -96}, 150, false);
    GameObject* title =
        engine::CreateUIObject(w, "main-txt", &win->transform(), {0.5f, 1}, {700, 50}, {0, -196});
    engine::AddText(title, "", 36, kGoldText);
    GameObject* pill =
        engine::CreateUIObject(w, "CoinAmountObj", &win->transform(), {0.5f, 0}, {230, 64}, {0, 160});
    kit::Sliced(pill, "ui.button", Color{0.07f, 0.1f, 0.18f})->raycastTarget = false;
    GameObject* coin =
        engine::CreateUIObject(w, "CoinIcon", &pill->transform(), {1, 0.5f}, {48, 48}, {-38, 0});
    engine::AddImage(coin, "ui.icon.coin")->raycastTarget = false;
    GameObject* count = engine::CreateStretched(w, "CoinCount", &pill->transform(), 16, 4, 70, 4);
    engine::AddText(count, "", 34, kGoldText);
    // Hidden at first, as its count is still empty and would show a bare coin.
    pill->SetActive(false);
}

// Registers a builder for one box type. The lambda captures copies because the name and panel
// lists passed in are temporaries that end with the registration call. Box is added to the root
// before the body and the buttons, since both write into its fields.
template <class Box>
void RegisterBox(World& world, const std::string& name, const std::vector<std::vector<std::string>>& panels,
                 bool purchase) {
    world.RegisterTemplate(name, [name, panels, purchase](World& w) {
        GameObject* root = engine::CreateCanvasRoot(w, name);
        Box* box = root->AddComponent<Box>();
        GameObject* win = BoxBody(w, root, box);
        if (purchase) PurchaseParts(w, win);
        ButtonPanels(w, win, box, panels);
        return root;
    });
}

// ------------------------------------------------------------------ pop-ups

// A pop-up only announces: presses go to the screens below it.
void LetPressesThrough(GameObject* obj) {
    std::vector<engine::Graphic*> all;
    obj->GetComponentsInChildren<engine::Graphic>(all, true);
    for (engine::Graphic* g : all) g->raycastTarget = false;
}

// Both members are bare pointers that the template's lambda copies without the characters, so they
// must point at string literals or at text that lives as long as the template.
struct PopupRow {
    const char* textName;  // the child the pop-up operation fills
    const char* icon;
};

// Registers a builder for a pop-up with a title, an optional picture and a row per amount. The
// title is captured as a bare pointer too, so the same lifetime rule holds for it.
void RegisterPopup(World& world, const std::string& name, const char* title, std::vector<PopupRow> rows,
                   bool pictureSlot) {
    world.RegisterTemplate(name, [=](World& w) {
        GameObject* root = engine::CreateCanvasRoot(w, name);
        motion::EnterWith(root, ScreenEntrances::Grow);  // a prize pops up
        // The title area takes 150 and each row or picture slot 96, so one amount gives a window
        // 246 high and two give 342.
        const float height = 150 + 96 * static_cast<float>(rows.size() + (pictureSlot ? 1 : 0));
        GameObject* win = kit::Window(w, &root->transform(), {520, height}, {0, 170}, &kPopupRim);
        GameObject* head =
            engine::CreateUIObject(w, "Title", &win->transform(), {0.5f, 1}, {460, 60}, {0, -52});
        engine::AddText(head, engine::ToDisplayForm(title), 36, kTextColour);
        // Runs down from the window's top edge. Without a picture the rows are placed at -140 and
        // -236; their 84 height within the 96 step leaves a gap of 12. A picture uses up one step
        // first.
        float y = -130;
        if (pictureSlot) {
            Picture(w, "img-icon", &win->transform(), {0, y + 44}, 96, true);
            y -= 96;
        }
        for (const PopupRow& r : rows) {
            GameObject* row =
                engine::CreateUIObject(w, "Row", &win->transform(), {0.5f, 1}, {400, 84}, {0, y - 10});
            GameObject* icon =
                engine::CreateUIObject(w, "Icon", &row->transform(), {1, 0.5f}, {80, 80}, {-40, 0});
            engine::AddImage(icon, r.icon)->raycastTarget = false;
            GameObject* amount = engine::CreateStretched(w, r.textName, &row->transform(), 0, 0, 100, 0);
            engine::AddText(amount, "", 60, kGoldText, engine::TextAnchor::MiddleCenter);
            y -= 96;
        }
        // Runs last, because it only reaches graphics that are already in the tree; one added
        // after it would need its raycastTarget cleared separately.
        LetPressesThrough(root);
        return root;
    });
}

}  // namespace

// These nine names must match the ones registered below, so a new box or pop-up has to be added in
// both places.
std::vector<std::string> MessageTemplateNames() {
    return {"UIMessage_A",     "UIMessage_B",     "UIMessage_C",  "CoinRewardUI",  "GemRewardUI",
            "CoinGemRewardUI", "UpgradeRewardUI", "TurnRewardUI", "WheelRewardMsg"};
}

void RegisterMessageTemplates(World& world, GameAssets& assets) {
    // The templates name sprites such as "ui.button" and "ui.icon.coin", so these registrations
    // come before any box can be built.
    engine::RegisterInterfaceTextures();
    art::RegisterInterfaceIcons();
    for (const std::string& sprite : assets.graphics.m_Graphics) {
        auto it = MessagePictures().find(sprite);
        // A picture the library already has wins over the painted one.
        if (it == MessagePictures().end() || engine::TextureLibrary::Has(sprite)) continue;
        const std::string icon = it->second;
        engine::TextureLibrary::Register(sprite, [icon] { return art::PaintInterfaceIcon(icon); });
    }
    // The only box with the purchase parts. Rows 0 and 5 offer the same answers but are separate
    // entries of m_ButtonPanels, so merging them would change the indices.
    RegisterBox<UIMessage_A>(
        world, "UIMessage_A",
        {{"yes", "exit"}, {"exit"}, {"ok"}, {"yes", "no"}, {"ok", "cancel"}, {"yes", "exit"}}, true);
    // Add new rows at the end: one inserted in the middle would renumber all rows after it.
    RegisterBox<UIMessage_B>(world, "UIMessage_B",
                             {{"watchvideo", "exit"},
                              {"ok"},
                              {"updategame", "exit"},
                              {"watchvideo", "no"},
                              {"ok", "no"},
                              {"exit"},
                              {"watchvideo", "ok", "exit"}},
                             false);
    RegisterBox<UIMessage_C>(world, "UIMessage_C",
                             {{"yes", "no"}, {"ok"}, {"watchvideo", "cancel"}, {"exit"}}, false);
    RegisterPopup(world, "CoinRewardUI", "سکه گرفتی!", {{"text-amount", "ui.icon.coin"}}, false);
    RegisterPopup(world, "GemRewardUI", "الماس گرفتی!", {{"text-amount", "ui.icon.gem"}}, false);
    // Two amounts in one tree need different child names, hence the coin- and gem- prefixes.
    RegisterPopup(world, "CoinGemRewardUI", "جایزه گرفتی!",
                  {{"coin-text-amount", "ui.icon.coin"}, {"gem-text-amount", "ui.icon.gem"}}, false);
    RegisterPopup(world, "TurnRewardUI", "چرخش جایزه گرفتی!", {{"text-amount", "ui.icon.wheel"}}, false);
    RegisterPopup(world, "WheelRewardMsg", "جایزه چرخ شانس", {{"text-amount", "ui.icon.coin"}}, false);
    // The upgrade pop-up shows a title instead of an amount.
    world.RegisterTemplate("UpgradeRewardUI", [](World& w) {
        // Written out by hand because RegisterPopup's rows pair an icon with an amount. The height
        // is fixed at 330, with the picture hung from the top and the title placed from the bottom
        // edge.
        GameObject* root = engine::CreateCanvasRoot(w, "UpgradeRewardUI");
        motion::EnterWith(root, ScreenEntrances::Grow);
        GameObject* win = kit::Window(w, &root->transform(), {560, 330}, {0, 170}, &kPopupRim);
        GameObject* head =
            engine::CreateUIObject(w, "Title", &win->transform(), {0.5f, 1}, {500, 60}, {0, -52});
        engine::AddText(head, engine::ToDisplayForm("ارتقا گرفتی!"), 36, kTextColour);
        Picture(w, "img-icon", &win->transform(), {0, -160}, 110, true);
        GameObject* title =
            engine::CreateUIObject(w, "text-title", &win->transform(), {0.5f, 0}, {500, 70}, {0, 56});
        engine::AddText(title, "", 40, kGoldText);
        LetPressesThrough(root);
        return root;
    });
}

}  // namespace toop
