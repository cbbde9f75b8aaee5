/*
 * Builds a full-screen card on its own canvas, with a phone drawn from two plain shapes and two
 * bands of text, and hands the card and the phone's rect to UI::PortraitCard. That behaviour sits
 * on the root and not on the card, so hiding the card leaves the behaviour's own object active.
 * The wording is picked once, from the touch flag, when the card is built.
 */
#include "scenes/PortraitCardTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/text/Bidi.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "frontend/PortraitCard.h"
#include "scenes/ScreenKit.h"

namespace toop {

namespace {

// The card's words; kept whole, as clang-format would break them by bytes.
// clang-format off
const char* const kPhoneTitle = "گوشی را بچرخانید";
const char* const kPhoneBody = "این بازی روی صفحهٔ افقی بازی می‌شود؛ گوشی را افقی نگه دارید.";
const char* const kWindowTitle = "پنجره را پهن‌تر کنید";
const char* const kWindowBody = "این بازی روی صفحهٔ افقی بازی می‌شود؛ پنجره را پهن‌تر از بلندی‌اش کنید.";
// clang-format on

engine::Text* Words(engine::World& w, engine::Transform* card, const char* name, const char* logical,
                    float size, float bottom, float top, engine::Color c) {
    // Bands across the card's whole width, at fixed heights of the 900-unit canvas.
    engine::GameObject* obj = engine::CreateStretched(w, name, card, 30, bottom, 30, 900 - top);
    engine::Text* t = engine::AddText(obj, engine::ToDisplayForm(logical), size, c);
    t->bestFit = true;
    // Best fit may shrink the words to their band but not grow them past the size asked for.
    t->maxSize = size;
    t->raycastTarget = false;
    return t;
}

}  // namespace

void AddPortraitCard(engine::World& w, bool touch) {
    engine::GameObject* root = engine::CreateCanvasRoot(w, "PortraitCard", kPortraitCardSortingOrder);
    auto* behaviour = root->AddComponent<UI::PortraitCard>();
    engine::GameObject* card = engine::CreateStretched(w, "Card", &root->transform());
    engine::AddImage(card, "", {0.07f, 0.12f, 0.1f, 0.97f});  // takes every press
    behaviour->m_Card = card;
    engine::GameObject* phone =
        engine::CreateUIObject(w, "Phone", &card->transform(), {0.5f, 0.5f}, {120, 210}, {0, 170});
    kit::Sliced(phone, "ui.button", {0.92f, 0.94f, 0.96f, 1});
    phone->GetComponent<engine::UIImage>()->raycastTarget = false;
    // Insets of 12 at the sides and 26 at top and bottom leave a 96 by 158 screen inside the 120
    // by 210 body. As a child of the phone, it follows that rect.
    engine::GameObject* glass = engine::CreateStretched(w, "Glass", &phone->transform(), 12, 26, 12, 26);
    engine::AddImage(glass, "", {0.2f, 0.62f, 0.32f, 1})->raycastTarget = false;
    behaviour->m_Phone = &engine::RectOf(phone);
    // The title's band from 300 to 390 becomes a bottom margin of 300 and a top margin of 510. The
    // body's band ends at 280, 20 below it.
    Words(w, &card->transform(), "Title", touch ? kPhoneTitle : kWindowTitle, 52, 300, 390, kit::kGold);
    Words(w, &card->transform(), "Body", touch ? kPhoneBody : kWindowBody, 32, 150, 280, kit::kText);
    card->SetActive(false);  // until the screen is too narrow
}

}  // namespace toop
