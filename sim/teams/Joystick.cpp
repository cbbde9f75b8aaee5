/*
 * Lays out the touch controls and turns pointer positions into a stick direction and button
 * states. Joystick fits sizes and positions to the screen and writes the rest position into the
 * stick. The stick and the buttons then poll the pointers on their own, both through
 * JoystickPointers, and leave their results in public fields. Pointers come in screen pixels and
 * are scaled to canvas units before they are compared with or given to a rectangle.
 */
#include "teams/Joystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

using engine::Vector2;
using engine::Vector3;

engine::Ref<Joystick> Joystick::GeneralJoystick;

std::vector<Vector3> JoystickPointers(const engine::World& world, bool touchPlatform,
                                      bool mouseOnlyWhenHeld) {
    // On the touch platform the list may be empty. On the desktop it holds one point, and the flag
    // decides whether an unheld mouse still reports its real position.
    const auto& in = world.input;
    std::vector<Vector3> out;
    if (touchPlatform) {
        for (const auto& t : in.touches()) out.push_back({t.position.x, t.position.y, 0});
        if (out.empty() && in.GetMouseButton(0))
            out.push_back({in.mousePosition().x, in.mousePosition().y, 0});
        return out;
    }
    if (!mouseOnlyWhenHeld || in.GetMouseButton(0))
        out.push_back({in.mousePosition().x, in.mousePosition().y, 0});
    else
        out.push_back({3000, -1000, 0});  // off every screen
    return out;
}

void Joystick::SetShown(bool on) {
    // The wish is stored even on the desktop, where the controls stay inactive, so IsShown tells
    // what the match asked for and not what is drawn. The write count rises even when the value
    // does not change.
    m_Shown = on;
    ++m_ShowWrites;
    if (m_Controls) m_Controls->SetActive(on && m_TouchPlatform);
}

void Joystick::Update() {
    const Vector2 screen = engine::EventSystem::ScreenPixels(world());
    if (screen.x != m_LaidOutFor.x || screen.y != m_LaidOutFor.y) LayOut(screen);
    // Said when the controls are seen, and again when the screen changes them.
    if (m_TouchPlatform && m_Shown) {
        // The text is compared with the last one written, so a layout that reads the same is not
        // logged again.
        std::string said = DescribeTouchLayout(m_Sizes, m_Layout);
        if (said != m_Said) world().log.Write(m_Said = std::move(said));
    }
}

void Joystick::LayOut(Vector2 screen) {
    m_LaidOutFor = screen;
    m_Layout = LayoutTouchControls(m_Sizes, screen, m_DisplayDpi);
    const TouchLayout& l = m_Layout;
    // Takes a null component or one without a RectTransform and then does nothing, so a partly
    // wired set of controls can still be laid out.
    auto size = [](engine::Component* c, float d) {
        if (auto* rt = c ? c->gameObject().GetComponent<engine::RectTransform>() : nullptr)
            rt->SetSizeWithCurrentAnchors({d, d});
    };
    // Index i ties together the button from Button(i), its centre in the layout and its caption,
    // so the three must keep one order.
    for (int i = 0; i < 4; ++i) {
        JoystickButton* b = Button(i);
        if (!b) continue;
        size(b, l.buttonDiameter);
        if (auto* rt = b->gameObject().GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition(l.buttonCentres[static_cast<size_t>(i)]);
        // The caption's largest size follows the button: a diameter of 200 gives 46.
        if (engine::Text* caption = JoyButtonTexts[static_cast<size_t>(i)])
            caption->maxSize = 0.23f * l.buttonDiameter;
    }
    if (LeftStick) {
        size(LeftStick->Back, l.stickDiameter);
        size(LeftStick->Stick, l.knobDiameter);
        // Only the stored rest position changes here. The stick moves its images there in its own
        // update, when no finger is on its part.
        LeftStick->m_RestPosition = l.stickRest;
    }
}

JoystickButton* Joystick::Button(int i) const {
    switch (i) {
        case 0:
            return ButtonA;
        case 1:
            return ButtonB;
        case 2:
            return ButtonC;
        case 3:
            return ButtonD;
        default:
            return nullptr;
    }
}

void Joystick_Stick::Place(engine::UIImage* image, Vector2 canvasPoint) {
    if (!image) return;
    if (auto* rt = image->gameObject().GetComponent<engine::RectTransform>())
        rt->SetAnchoredPosition(canvasPoint);
}

void Joystick_Stick::Update() {
    Vector2 screen = engine::EventSystem::ScreenPixels(world());
    Vector2 canvas = m_MainRect ? Vector2{m_MainRect->rect().width, m_MainRect->rect().height}
                                : engine::Canvas::CanvasSizeFor(screen);
    const Vector3* finger = nullptr;
    // The list is kept in a local because finger points into it until the end of the method.
    auto pointers = JoystickPointers(world(), m_TouchPlatform, true);
    // The stick takes the first pointer in the left 60 percent of the screen, x below 1152 on a
    // width of 1920. No finger identity is kept: if another pointer there comes first in the next
    // frame, the stick follows that one with the old origin.
    for (const Vector3& p : pointers)
        if (p.x < 0.6f * screen.x) {
            finger = &p;
            break;
        }
    if (!finger) {
        m_PrevTouch = false;
        StickDirection = {};
        Place(Back, m_RestPosition);
        Place(Stick, m_RestPosition);
        return;
    }
    // The stick floats: the point where the finger first lands becomes the origin, and directions
    // are measured from it until no pointer is left in the area.
    if (!m_PrevTouch) {
        m_PrevTouch = true;
        m_OriginPosition = *finger;
    }
    auto toCanvas = [&](const Vector3& p) {
        return Vector2{p.x / screen.x * canvas.x, p.y / screen.y * canvas.y};
    };
    Place(Back, toCanvas(m_OriginPosition));
    if (Stick) Stick->gameObject().SetActive(true);
    Place(Stick, toCanvas(*finger));
    // Normalizing drops the length, so the stick gives a direction and not a strength.
    StickDirection = ((*finger - m_OriginPosition) / screen.y).normalized();
    // Once the finger is over a fifth of the screen height away, 216 pixels at 1080, the origin
    // trails after it, so turning back needs less travel. A frame of 0.02 s closes a tenth of the
    // gap, and the clamp keeps a long frame from overshooting the finger.
    if (engine::Distance(*finger, m_OriginPosition) > screen.y / 5) {
        float t = engine::Mathf::Clamp01(5 * time().deltaTime);
        m_OriginPosition = m_OriginPosition + (*finger - m_OriginPosition) * t;
    }
}

void JoystickButton::Update() {
    // The results hold for one frame and are cleared first, so an early return reports no press.
    // PreHold is left alone because it carries the touch over from the frame before.
    Pressed = false;
    Hold = false;
    HitPosition = {};
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    if (!rt) return;
    Vector2 screen = engine::EventSystem::ScreenPixels(world());
    Vector2 canvas = engine::Canvas::CanvasSizeFor(screen);
    engine::Rect r = rt->canvasRect();
    bool hit = false;
    for (const Vector3& p : JoystickPointers(world(), m_TouchPlatform, false)) {
        Vector2 c{p.x / screen.x * canvas.x, p.y / screen.y * canvas.y};
        if (r.Contains(c)) {
            hit = true;
            HitPosition = {c.x, c.y, 0};
            break;
        }
    }
    const std::string& name = gameObject().name;
    if (hit) {
        const auto& in = world().input;
        bool touches = m_TouchPlatform && in.touchCount() > 0;
        if (touches) {
            // Touches give no press edge here, so PreHold makes one: Pressed is true only in the
            // first frame a touch is inside. A finger that slides onto the button counts as a
            // press too.
            if (!PreHold) {
                Pressed = true;
                world().log.Write(name + "- Pressed");
            }
            Hold = PreHold = true;
            world().log.Write(name + "- Hold");
        } else {
            // The mouse has its own edge. Dragging a held mouse onto the button gives Hold without
            // Pressed, and hovering gives neither.
            Pressed = in.GetMouseButtonDown(0);
            if (Pressed) world().log.Write(name + "- Pressed");
            Hold = in.GetMouseButton(0);
            if (Hold) world().log.Write(name + "- Hold");
        }
    } else {
        Hold = PreHold = false;
    }
    transform().SetLocalScale(Hold ? Vector3{0.9f, 0.9f, 1} : Vector3::one());
}
