#pragma once
// Reads the pointers every frame (mouse and touches from engine::Input) and
// delivers them to the interface: a press goes to the topmost element under
// the pointer (see UITree.h) and from there to the nearest button above it;
// the button is pressed when the same pointer comes up on it. A pointer that
// moves further than the drag threshold inside a scroll view drags the view
// instead. One event system per scene; it also knows the screen's size in
// pixels (the app sets it from the window; headless runs keep the default)
// and collects the immediate-mode drawing of the frame.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UITree.h"

namespace engine {

class Button;
class ScrollRect;

class EventSystem : public Behaviour {
public:
    static constexpr Vector2 kDefaultScreen{1280, 720};

    Vector2 screenPixels = kDefaultScreen;
    float dragThreshold = 10;  // pixels a press may wander before it becomes a drag

    // The scene's event system (the first active one), or nullptr.
    static EventSystem* Find(const World& world);
    // The scene's event system, made on an object of its own when missing.
    static EventSystem& Ensure(World& world);
    // The screen's size as the scene's event system knows it.
    static Vector2 ScreenPixels(const World& world);

    void Update() override { Process(); }
    // Handles this frame's pointers; later calls in the same frame do nothing.
    void Process();

    // Whether the mouse or any touch is over an element that takes presses.
    bool IsPointerOverUI();
    bool IsPointerOverUI(Vector2 screenPoint);
    // The object of the topmost element that takes presses at the point.
    GameObject* Raycast(Vector2 screenPoint);
    // This frame's snapshot of the interface (built on first use in a frame).
    const UIFrame& frame();

    // A wheel turn (steps; +y away from the user), for the next Process.
    void Scroll(Vector2 steps) { wheel_ = wheel_ + steps; }

    // Immediate-mode drawing: a texture (TextureLibrary name) stretched over a
    // rectangle in screen pixels measured from the top-left corner, as the
    // older menus lay themselves out. Drawn above every canvas, this frame only.
    void DrawTexture(const Rect& topLeftRect, const std::string& texture, Color tint = Color::white());
    // The quads drawn this frame with DrawTexture, on the screen as it is now
    // (bottom-left origin, like the rest).
    std::vector<UIQuad> immediateQuads() const;

private:
    struct Pointer {
        int id = 0;  // -1: the mouse, otherwise a finger
        Vector2 pressPosition, lastPosition;
        Ref<Button> press;
        Ref<ScrollRect> drag;
        bool dragging = false;
    };

    void PointerDown(int id, Vector2 p);
    void PointerMove(int id, Vector2 p);
    void PointerUp(int id, Vector2 p, bool cancelled);
    Pointer* Find(int id);
    void UpdateHover();
    Button* ButtonAt(Vector2 p);

    UIFrame frame_;
    int frameBuiltAt_ = -1;
    RootCanvasCache canvasCache_;
    int processedAt_ = -1;
    std::vector<Pointer> pointers_;
    Ref<Button> hovered_;
    // Where the hover was last worked out, and against which hierarchy.
    Vector2 hoverMouse_;
    uint64_t hoverVersion_ = 0;
    Vector2 wheel_;
    struct ImmediateTexture {
        Rect topLeftRect;
        std::string texture;
        Color tint;
    };
    std::vector<ImmediateTexture> immediate_;
    int immediateFrame_ = -1;
};

}  // namespace engine
