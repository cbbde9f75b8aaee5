/*
 * Counts an advert down and reports once, through the callback given to Play, whether it was
 * watched. A set done_ means an advert is running.
 */
#include "rewards/AdvertScreen.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "screens/UISystem.h"

namespace {
constexpr float kViewerCloseDelay = 0.5f;  // a viewer closes a finished advert after this long
}

void AdvertScreen::Play(float length, Viewer viewer, std::function<void(bool)> done) {
    m_Length = length > 0 ? length : 0;
    m_Viewer = viewer;
    m_Elapsed = 0;
    done_ = std::move(done);
}

void AdvertScreen::Update() {
    if (!done_) return;
    // Unscaled time keeps the countdown going while game time is paused.
    m_Elapsed += world().time.unscaledDeltaTime;
    if (engine::Text* t = m_CountdownText.get()) {
        int left = static_cast<int>(std::ceil(std::max(0.0f, m_Length - m_Elapsed)));
        t->text = left > 0 ? std::to_string(left) : "×";
    }
    // For a 10 second advert, ClosesEarly reports false at 5 seconds and WatchesToEnd reports true
    // at 10.5.
    if (m_Viewer == Viewer::ClosesEarly && m_Elapsed >= m_Length / 2)
        Finish(false);
    else if (m_Viewer == Viewer::WatchesToEnd && m_Elapsed >= m_Length + kViewerCloseDelay)
        Finish(true);
}

void AdvertScreen::BtnCloseAdvert() { Finish(m_Elapsed >= m_Length); }

void AdvertScreen::Finish(bool watched) {
    if (!done_) return;
    // Emptied before the screen goes, so a repeated Finish returns early.
    auto done = std::move(done_);
    done_ = nullptr;
    UISystem::RemoveUI(&gameObject());
    done(watched);
}
