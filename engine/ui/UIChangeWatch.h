#pragma once
// Tells cheaply whether the interface may lay out, place or take presses
// differently from when it was last looked at, so that code which reads the
// frame snapshot (UITree.h) over and over builds it again only then. Its
// fingerprint covers what the snapshot and its hit-tests read: the screen's
// size, every element's anchors, pivot, size, position, scale and turn,
// which graphics, buttons, canvases, masks and groups are on, the groups'
// values, the buttons' interactable, the canvases' orders, and the length and
// size of each text (what a layout measures). Position, scale and turn count
// only for what could take a press: buttons and what lies under them,
// graphics that take presses, and what holds any of these (a spinning
// decoration changes nothing). The objects to look at are gathered again
// only when the world's hierarchy changed. Left out: the layouts' own
// settings, a text's letters at an unchanged length, colours.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UITree.h"

namespace engine {

class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class RectMask2D;
class RectTransform;
class Text;
class Transform;

class UIChangeWatch {
public:
    // Equal fingerprints: nothing the snapshot depends on changed between them.
    uint64_t Fingerprint(World& world, Vector2 screenPixels);

private:
    struct Watched {
        const Transform* transform = nullptr;
        const RectTransform* rect = nullptr;
        const Graphic* graphic = nullptr;
        const Button* button = nullptr;
        const CanvasGroup* group = nullptr;
        const Canvas* canvas = nullptr;
        const RectMask2D* mask = nullptr;
        const Text* text = nullptr;
        int parent = -1;  // index in the list, which is in hierarchy order
    };
    void Gather(const GameObject& obj, int parent);

    RootCanvasCache canvases_;
    uint64_t gatheredAt_ = 0;  // the hierarchy version the list was gathered at
    std::vector<Watched> watched_;
    std::vector<uint8_t> placed_;  // per object: does where it sits matter (worked out each time)
};

}  // namespace engine
