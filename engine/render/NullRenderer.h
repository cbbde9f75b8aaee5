#pragma once
// The headless renderer: no window, no GL, no work. Its overlay does not even
// record, so UI drawing costs nothing either.
#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    NullRenderer() { overlay_.recording = false; }
    void Render(World&) override {}
    bool SaveScreenshot(const std::string&, std::string* error = nullptr) override {
        if (error) *error = "no picture to save: the run is headless";
        return false;
    }
    Overlay2D& overlay() override { return overlay_; }
    bool headless() const override { return true; }

private:
    Overlay2D overlay_;
};

}  // namespace engine
