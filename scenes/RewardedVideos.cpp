/*
 * Connects a scene's rewarded videos to the advertising provider held in the assets: one call
 * creates a video object per request key, the other starts the provider with its application key.
 */
#include "scenes/RewardedVideos.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "rewards/AdvidPlusControl.h"

namespace toop {

namespace {
// Advert zones of the request keys (configuration of the advertising account).
std::string ZoneOf(const std::string& key) {
    // Three keys have a zone of their own and any other key falls through to the last one.
    // "Advid_DailyReward", which BuildMainMenu requests, takes that path, and so would a misspelt
    // key, without an error.
    if (key == "Advid_FreeCoin") return "5d1e0a4c8b7f2e3a9c6d0b1f";
    if (key == "Advid_RandomLuckBall") return "5d1e0a4c8b7f2e3a9c6d0b20";
    if (key == "Advid_RewardWheel") return "5d1e0a4c8b7f2e3a9c6d0b21";
    return "5d1e0a4c8b7f2e3a9c6d0b22";
}
constexpr const char* kDefaultAppKey =
    "qfzkhwmbtrdlcxpvnsgjoyaeuiqfzkhwmbtrdlcxpvnsgjoyaeuiqfzkhwmbtrdlcxpvns";
}  // namespace

void InitialiseAdvertising(engine::World& w, GameAssets& a) {
    const char* setting = std::getenv("TOOP_ADS_APP_KEY");
    // The null test comes before the first character is read. A setting that exists but is empty
    // counts as unset and selects the default key.
    std::string key = setting && *setting ? setting : kDefaultAppKey;
    // Both callbacks hold this pointer, so the world must still exist whenever the provider
    // reports.
    engine::Log* log = &w.log;
    a.ads.Initialise(
        key, [log](const std::string& network) { log->Write(network + " Initialized Successfully."); },
        [log](const std::string& error) { log->Write(error); });
}

void AddRewardedVideos(engine::World& w, GameAssets& a, const std::vector<std::string>& keys) {
    engine::GameObject* root = w.CreateGameObject("AdvidPlusControl");
    auto* control = root->AddComponent<AdvidPlusControl>();
    for (const std::string& key : keys) {
        engine::GameObject* obj = w.CreateGameObject(key, &root->transform());
        auto* video = obj->AddComponent<AdvidVideoObject>();
        video->m_VideoZoneID = ZoneOf(key);
        video->m_Provider = &a.ads;
        video->m_UIGraphicContents = &a.graphics;
        video->m_UITextContentsContents = &a.texts;
        control->m_VideoObjects.push_back(video);
    }
}

}  // namespace toop
