#pragma once
// Rewarded videos: one video object per request key, which requests an
// advert, shows the waiting screen while it loads, shows it and, when it has
// been watched, pays the reward the request carried: once, whatever screen is
// open by then (the reward works on saved progress, not on the screen that
// asked). One request is in flight at a time in a scene, whichever button asks.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class RewardedVideoProvider;
}
class UITextContents;
class UIGraphicContents;

using RewardHandler = std::function<void()>;

class AdvidVideoObject : public engine::Behaviour {
public:
    std::string m_VideoZoneID;
    std::string m_VideoResponseID;
    bool m_VideoFound = false;
    const UIGraphicContents* m_UIGraphicContents = nullptr;
    const UITextContents* m_UITextContentsContents = nullptr;
    bool m_AdCompleteSeen = true;
    engine::RewardedVideoProvider* m_Provider = nullptr;

    // Requests an advert that pays `reward` when watched to the end. False,
    // nothing asked (logged), while another request of the scene is in flight:
    // from the request until the advert closes or fails.
    bool RequestVideoAd(RewardHandler reward);
    void ShowVideoAd();
    void StopRequest();

private:
    engine::Routine Co_ShowWhenFound();
    void Pay();
    // The box that says no video was seen to its end: message 4 (closed early) or 5 (none came).
    void SayNoVideo(size_t message);
    void EndRequest();
    RewardHandler reward_;  // the request in flight's, paid once
};

class AdvidPlusControl : public engine::Behaviour {
public:
    static engine::Ref<AdvidPlusControl> m_Current;
    std::vector<AdvidVideoObject*> m_VideoObjects;
    std::map<std::string, AdvidVideoObject*> m_VideoObjectsList;
    engine::Ref<AdvidVideoObject> m_RequestInFlight;  // the video object whose request is in flight
    void Awake() override;
    void Start() override;
    // The video object of a key, or nullptr.
    static AdvidVideoObject* Find(const std::string& key);
    // A video request of the scene is in flight.
    static bool RequestInFlight();
};
