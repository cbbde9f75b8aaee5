/*
 * Flattens the active objects under the root canvases into one list and hashes their state into a
 * 64-bit number. Fingerprint refills the list through Gather when the world's hierarchy version
 * differs from the stored one, marks in two passes whose placement counts, then feeds the values
 * to Hash in list order. The list keeps plain pointers between calls, so it relies on that version
 * moving whenever objects or components come or go.
 */
#include "engine/ui/UIChangeWatch.h"

#include <cstring>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// FNV-1a over 32-bit words.
struct Hash {
    uint64_t h = 1469598103934665603ull;
    void Word(uint32_t w) { h = (h ^ w) * 1099511628211ull; }
    // Hashes the bits, not the value: 0.0 and -0.0 compare equal but count as a change.
    void Float(float f) {
        uint32_t w;
        std::memcpy(&w, &f, sizeof w);
        Word(w);
    }
    void Vec(Vector2 v) {
        Float(v.x);
        Float(v.y);
    }
};

}  // namespace

// Walks depth first. An inactive or destroyed object is left out with everything under it;
// `parent` is an index into watched_, or -1 for a root.
void UIChangeWatch::Gather(const GameObject& obj, int parent) {
    if (!obj.activeSelf() || obj.destroyed()) return;
    Watched w;
    w.transform = &obj.transform();
    w.parent = parent;
    for (const auto& c : obj.components()) {
        const Component* comp = c.get();
        if (auto* r = dynamic_cast<const RectTransform*>(comp))
            w.rect = r;
        else if (auto* b = dynamic_cast<const Button*>(comp))
            w.button = b;
        else if (auto* g = dynamic_cast<const CanvasGroup*>(comp))
            w.group = g;
        else if (auto* cv = dynamic_cast<const Canvas*>(comp))
            w.canvas = cv;
        else if (auto* m = dynamic_cast<const RectMask2D*>(comp))
            w.mask = m;
        else if (auto* gr = dynamic_cast<const Graphic*>(comp)) {
            w.graphic = gr;
            // Stays null for a graphic that is not a Text.
            w.text = dynamic_cast<const Text*>(gr);
        }
    }
    // Taken before the push, so it is this object's own index. A parent thus always has a lower
    // index than its children, which both passes in Fingerprint need.
    const int here = static_cast<int>(watched_.size());
    watched_.push_back(w);
    for (const Transform* ch : obj.transform().children()) Gather(ch->gameObject(), here);
}

uint64_t UIChangeWatch::Fingerprint(World& world, Vector2 screenPixels) {
    if (gatheredAt_ != world.hierarchyVersion()) {
        watched_.clear();
        for (Canvas* c : RootCanvases(world, canvases_)) Gather(c->gameObject(), -1);
        gatheredAt_ = world.hierarchyVersion();
    }
    // Under a button (parents come first), then what holds any of it (children come after).
    const size_t n = watched_.size();
    placed_.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const Watched& w = watched_[i];
        const bool underButton = w.parent >= 0 && (placed_[w.parent] & 2);
        // Bit 2 means a button or under one, bit 1 that placement counts. A button gets 3 and so
        // does its label; a plain decoration beside it gets 0.
        placed_[i] = (w.button || underButton ? 2 : 0) |
                     (w.button || underButton || (w.graphic && w.graphic->raycastTarget) ? 1 : 0);
    }
    // Going backwards finishes children before their parent, so bit 1 climbs to the root in one
    // pass.
    for (size_t i = n; i-- > 0;)
        if (watched_[i].parent >= 0 && (placed_[i] & 1)) placed_[watched_[i].parent] |= 1;
    Hash h;
    h.Word(static_cast<uint32_t>(gatheredAt_));
    h.Word(static_cast<uint32_t>(gatheredAt_ >> 32));
    h.Vec(screenPixels);
    for (size_t i = 0; i < n; ++i) {
        const Watched& w = watched_[i];
        if (placed_[i] & 1) {
            const Vector3 p = w.transform->localPosition(), s = w.transform->localScale();
            const Quaternion q = w.transform->localRotation();
            h.Float(p.x);
            h.Float(p.y);
            h.Float(s.x);
            h.Float(s.y);
            h.Float(q.x);
            h.Float(q.y);
            h.Float(q.z);
            h.Float(q.w);
        }
        // Hashed whatever placed_ says, unlike the transform above.
        if (const RectTransform* r = w.rect) {
            h.Vec(r->anchorMin);
            h.Vec(r->anchorMax);
            h.Vec(r->pivot);
            h.Vec(r->sizeDelta);
        }
        // One word of switches a watched object, then the values behind them.
        uint32_t on = 0;
        // Each switch has its own bit: an enabled graphic that takes presses gives 3, and an
        // enabled but not interactable button on it makes 7.
        if (const Graphic* g = w.graphic) on |= (g->enabled() ? 1u : 0u) | (g->raycastTarget ? 2u : 0u);
        if (const Button* b = w.button) on |= (b->enabled() ? 4u : 0u) | (b->interactable ? 8u : 0u);
        if (const Canvas* c = w.canvas) on |= (c->enabled() ? 16u : 0u) | (c->overrideSorting ? 32u : 0u);
        if (const RectMask2D* m = w.mask) on |= m->enabled() ? 64u : 0u;
        if (const CanvasGroup* g = w.group)
            on |= (g->enabled() ? 128u : 0u) | (g->interactable ? 256u : 0u) |
                  (g->blocksRaycasts ? 512u : 0u) | (g->ignoreParentGroups ? 1024u : 0u);
        h.Word(on);
        if (w.group) h.Float(w.group->alpha);
        if (w.canvas) h.Word(static_cast<uint32_t>(w.canvas->sortingOrder));
        if (const Text* t = w.text) {
            h.Word(static_cast<uint32_t>(t->text.size()));
            h.Float(t->fontSize);
        }
    }
    return h.h;
}

}  // namespace engine
