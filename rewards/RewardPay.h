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
// A "coin" reward adds its count to the balance and shows the coin pop-up; a
// "gem" reward shows the gem pop-up only (gems are not kept); "nothing" pays
// nothing. Saving is the caller's.
void PayReward(ScriptableObjects::DataStorage& storage, const ScriptableObjects::RewardData& reward);

// A claimed reward (an achievement's, a day's): coins are added with the coin
// pop-up, anything else is announced with the gem pop-up; the reward is marked
// taken. Saving is the caller's.
void PayClaim(ScriptableObjects::DataStorage& storage, ScriptableObjects::RewardData& reward);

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
