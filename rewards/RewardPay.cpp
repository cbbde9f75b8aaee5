#include "rewards/RewardPay.h"

#include <algorithm>

#include "data/Contents.h"
#include "data/DataStorage.h"
#include "data/UIGraphicContents.h"
#include "data/UITextContents.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "frontend/UIMessage_A.h"
#include "frontend/UISystem.h"
#include "rewards/AdvidPlusControl.h"

namespace rewards {

void AddCoins(ScriptableObjects::DataStorage& s, long long amount) { s.AddCoins(std::max(amount, 0LL)); }

void PayReward(ScriptableObjects::DataStorage& s, const ScriptableObjects::RewardData& r) {
    if (r.m_Type == "coin") {
        AddCoins(s, r.m_Count);
        UISystem::ShowCoinReward(r.m_Count);
    } else if (r.m_Type == "gem") {
        UISystem::ShowReward("gem", r.m_Count, 0, "", "");
    }
}

void PayClaim(ScriptableObjects::DataStorage& s, ScriptableObjects::RewardData& r) {
    if (r.m_Type == "coin") {
        AddCoins(s, r.m_Count);
        UISystem::ShowCoinReward(r.m_Count);
    } else {
        UISystem::ShowGemReward(r.m_Count);
    }
    r.m_Aquired = true;
}

namespace {
// The no-internet box an offer opened last: a second tap while it is open opens no second one.
engine::Ref<engine::GameObject> g_NoInternetBox;
}  // namespace

void OfferVideo(const VideoOffer& o, const std::string& key, const std::function<void()>& pay) {
    const engine::Platform* p = o.storage ? o.storage->m_Platform : nullptr;
    if (!p || !p->isAndroid()) {
        if (pay) pay();
        return;
    }
    if (o.storage->CheckInternet()) {
        if (AdvidVideoObject* video = AdvidPlusControl::Find(key)) video->RequestVideoAd(pay);
        return;
    }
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
