/*
 * Pays reward records into the storage's balances and runs the asking side of a rewarded video.
 * The Add functions change balances alone; PayReward picks one by the record's type and adds the
 * pop-up. OfferVideo first wraps the caller's pay in WatchedVideo, so paying at once and paying
 * after a video take the same path: pay, count the deed, save.
 */
#include "rewards/RewardPay.h"

#include <algorithm>

#include "data/AchievementDeeds.h"
#include "data/CoinArithmetic.h"
#include "data/Contents.h"
#include "data/DataStorage.h"
#include "data/UIGraphicContents.h"
#include "data/UITextContents.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/store/KeyValueStore.h"
#include "rewards/AdvidPlusControl.h"
#include "screens/UIMessage_A.h"
#include "screens/UISystem.h"

namespace rewards {

void AddCoins(ScriptableObjects::DataStorage& s, long long amount) { s.AddCoins(std::max(amount, 0LL)); }

void AddGems(ScriptableObjects::DataStorage& s, long long amount) { s.AddGems(std::max(amount, 0LL)); }

// Unlike coins and gems, the stock is a table that may be absent. The slot is checked against its
// size before indexing: with 4 slots, 0 to 3 are paid, while -1 and 4 change nothing.
void AddPowers(ScriptableObjects::DataStorage& s, int power, long long amount) {
    if (!s.PowerCounts || power < 0 || power >= static_cast<int>(s.PowerCounts->size())) return;
    int32_t& stock = (*s.PowerCounts)[power];
    stock = ScriptableObjects::CoinsAfter(stock, std::max(amount, 0LL));
}

void PayReward(ScriptableObjects::DataStorage& s, const ScriptableObjects::RewardData& r) {
    if (r.m_Type == "coin") {
        AddCoins(s, r.m_Count);
        UISystem::ShowCoinReward(r.m_Count);
    } else if (r.m_Type == "gem") {
        AddGems(s, r.m_Count);
        UISystem::ShowGemReward(r.m_Count);
    } else if (r.m_Type == "power") {
        AddPowers(s, r.m_Power, r.m_Count);
        UISystem::ShowUpgradeReward(r.m_Icon, r.m_TitleFarsi);
    }
}

void PayClaim(ScriptableObjects::DataStorage& s, ScriptableObjects::RewardData& r) {
    // Goes through PayReward whether or not the record is already marked, so the caller must check
    // m_Aquired before calling.
    PayReward(s, r);
    r.m_Aquired = true;
}

std::function<void()> WatchedVideo(ScriptableObjects::DataStorage* s, std::function<void()> pay) {
    return [s, pay = std::move(pay)] {
        // Declared before the pay so that it spans everything up to the end of the lambda: the
        // balance change and the deed count belong to the same transaction.
        engine::KeyValueStore::Transaction commit(s ? s->m_Store : nullptr);
        if (pay) pay();
        if (!s || !s->m_Contents) return;
        ScriptableObjects::CountDeed(*s->m_Contents, ScriptableObjects::deeds::kVideo);
        s->SaveData();
    };
}

namespace {
// The no-internet box an offer opened last: a second tap while it is open opens no second one.
engine::Ref<engine::GameObject> g_NoInternetBox;
}  // namespace

void OfferVideo(const VideoOffer& o, const std::string& key, const std::function<void()>& reward) {
    const std::function<void()> pay = WatchedVideo(o.storage, reward);
    const engine::Platform* p = o.storage ? o.storage->m_Platform : nullptr;
    // Without a storage or platform the offer counts as off Android, so the reward is paid at
    // once.
    if (!p || !p->isAndroid()) {
        if (pay) pay();
        return;
    }
    if (o.storage->CheckInternet()) {
        // A key with no video object leaves the tap without effect: nothing is requested and
        // nothing is paid.
        if (AdvidVideoObject* video = AdvidPlusControl::Find(key)) video->RequestVideoAd(pay);
        return;
    }
    // A box that exists but is hidden counts as closed, so the next tap opens a new one.
    if (g_NoInternetBox && g_NoInternetBox->activeInHierarchy()) return;
    const std::string text = o.texts && !o.texts->m_Messages.empty() ? o.texts->m_Messages[0] : "";
    const std::string pic =
        o.graphics && static_cast<int>(o.graphics->m_Graphics.size()) > o.noInternetPicture
            ? o.graphics->m_Graphics[o.noInternetPicture]
            : "";
    UIMessage_A* box = UISystem::ShowMessage("UIMessage_A", 1, text, pic);
    if (!box) return;
    g_NoInternetBox = &box->gameObject();
    if (o.autoCloseNoInternet) box->AutoCloseMessage(1);
}

}  // namespace rewards
