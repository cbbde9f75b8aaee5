#pragma once
// Rewarded videos: one video object per request key, which requests an
// advert, shows the waiting screen while it loads, shows it and pays every
// subscribed screen when it has been watched.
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

    // A handler is known by its owner and a name, so that the same pair
    // subscribed again replaces the earlier one and can be removed.
    void Subscribe(const void* owner, const std::string& method, RewardHandler fn);
    void Unsubscribe(const void* owner, const std::string& method);
    size_t subscriberCount() const { return handlers_.size(); }

    void RequestVideoAd();
    void ShowVideoAd();
    void StopRequest();

private:
    struct Handler {
        const void* owner;
        std::string method;
        RewardHandler fn;
    };
    engine::Routine Co_ShowWhenFound();
    void Pay();
    std::vector<Handler> handlers_;
};

class AdvidPlusControl : public engine::Behaviour {
public:
    static engine::Ref<AdvidPlusControl> m_Current;
    std::vector<AdvidVideoObject*> m_VideoObjects;
    std::map<std::string, AdvidVideoObject*> m_VideoObjectsList;
    void Awake() override;
    void Start() override;
    // The video object of a key, or nullptr.
    static AdvidVideoObject* Find(const std::string& key);
};
