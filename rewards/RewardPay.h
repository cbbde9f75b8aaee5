#pragma once
// What the reward features share: paying a reward record, and the caller's
// side of a rewarded video (pay at once off Android; on Android request the
// video, or show the no-internet box without a connection).
#include <functional>
#include <string>

namespace ScriptableObjects {
class DataStorage;
class RewardData;
}  // namespace ScriptableObjects
class UITextContents;
class UIGraphicContents;

namespace rewards {

// Adds `amount` (0 or more) to the balance, stopping at the largest balance.
void AddCoins(ScriptableObjects::DataStorage& storage, long long amount);
// Adds `amount` (0 or more) gems, stopping at the largest balance.
void AddGems(ScriptableObjects::DataStorage& storage, long long amount);
// Adds `amount` to the stock of power slot `power` (a slot outside the stock: nothing).
void AddPowers(ScriptableObjects::DataStorage& storage, int power, long long amount);
// A "coin" reward adds its count to the coins with the coin pop-up, a "gem"
// reward to the gems with the gem pop-up, a "power" reward to the stock of its
// power; "nothing" pays nothing. Saving is the caller's.
void PayReward(ScriptableObjects::DataStorage& storage, const ScriptableObjects::RewardData& reward);

// A claimed reward (an achievement's, a day's): paid as PayReward pays it, and
// marked taken. Saving is the caller's.
void PayClaim(ScriptableObjects::DataStorage& storage, ScriptableObjects::RewardData& reward);

// `pay` wrapped as a watched video's reward: the pay and the count of videos
// watched for the achievements, saved in one commit.
std::function<void()> WatchedVideo(ScriptableObjects::DataStorage* storage, std::function<void()> pay);

struct VideoOffer {
    ScriptableObjects::DataStorage* storage = nullptr;
    const UITextContents* texts = nullptr;
    const UIGraphicContents* graphics = nullptr;
    int noInternetPicture = 0;         // picture of the no-internet box
    bool autoCloseNoInternet = false;  // that box closes itself after a second
};
// Off Android: `pay()` at once. On Android with a connection: request the
// video of `key`, which calls `pay` once when it has been watched, whatever
// screen is open then (so `pay` must not rely on the screen that asked).
// Without a connection: the no-internet box (message 0), one at a time.
void OfferVideo(const VideoOffer& offer, const std::string& key, const std::function<void()>& pay);

}  // namespace rewards
