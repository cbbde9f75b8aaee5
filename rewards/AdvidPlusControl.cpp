/*
 * Carries a rewarded video from request to payment. RequestVideoAd keeps the reward, marks itself
 * in flight on the scene's control and asks the provider; a response leads through ShowVideoAd to
 * the show, whose callbacks pay with Pay and finish with EndRequest. The provider's callbacks hold
 * a Ref and test it before touching the object, since they can run after it is gone.
 */
#include "rewards/AdvidPlusControl.h"

#include <algorithm>

#include "data/UIGraphicContents.h"
#include "data/UITextContents.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/RewardedVideo.h"
#include "screens/UISystem.h"

engine::Ref<AdvidPlusControl> AdvidPlusControl::m_Current;

void AdvidPlusControl::Awake() { m_Current = this; }

void AdvidPlusControl::Start() {
    m_VideoObjectsList.clear();
    // The key is the name of the video object's game object, so renaming that object changes what
    // Find must be given. With two objects of one name, the later in the list wins.
    for (AdvidVideoObject* v : m_VideoObjects)
        if (v) m_VideoObjectsList[v->gameObject().name] = v;
}

AdvidVideoObject* AdvidPlusControl::Find(const std::string& key) {
    AdvidPlusControl* c = m_Current.get();
    if (!c) return nullptr;
    // A lookup may come before Start has run, so the map is filled here when it is empty. Start
    // clears and refills it with the same entries.
    if (c->m_VideoObjectsList.empty())
        for (AdvidVideoObject* v : c->m_VideoObjects)
            if (v) c->m_VideoObjectsList[v->gameObject().name] = v;
    auto it = c->m_VideoObjectsList.find(key);
    return it == c->m_VideoObjectsList.end() ? nullptr : it->second;
}

bool AdvidPlusControl::RequestInFlight() {
    AdvidPlusControl* c = m_Current.get();
    return c && c->m_RequestInFlight;
}

bool AdvidVideoObject::RequestVideoAd(RewardHandler reward) {
    AdvidPlusControl* control = AdvidPlusControl::m_Current.get();
    // Tested before reward_ is touched, so a refused request leaves the reward of the running one
    // in place.
    if (AdvidPlusControl::RequestInFlight()) {
        world().log.Write("video request ignored: another is in flight");
        return false;
    }
    UISystem::ShowUI("VideoWaitingUI");
    if (!m_Provider) return false;
    reward_ = std::move(reward);
    // Set before the provider is called: if it failed inside Request, EndRequest would run first,
    // and a mark set afterwards would block later requests.
    if (control) control->m_RequestInFlight = this;
    engine::Ref<AdvidVideoObject> self = this;
    m_Provider->Request(
        m_VideoZoneID,
        [self](const std::string& id) {
            if (!self) return;
            self->world().log.Write("on response " + id);
            self->m_VideoResponseID = id;
            self->m_VideoFound = true;
            self->ShowVideoAd();
        },
        [self](const std::string&) {
            UISystem::RemoveUI("VideoWaitingUI");
            if (!self) return;
            // The player asked for a video: say that none came, as for one closed early.
            self->SayNoVideo(5);
            self->EndRequest();
        });
    return true;
}

void AdvidVideoObject::EndRequest() {
    reward_ = nullptr;
    AdvidPlusControl* control = AdvidPlusControl::m_Current.get();
    // Clears the mark when it is this object's own; another object's request stays in flight.
    if (control && control->m_RequestInFlight.get() == this) control->m_RequestInFlight = nullptr;
}

void AdvidVideoObject::ShowVideoAd() { StartCoroutine(Co_ShowWhenFound()); }

// From a response m_VideoFound is already true and the loop ends at once; a direct ShowVideoAd
// waits frame by frame until a response comes.
engine::Routine AdvidVideoObject::Co_ShowWhenFound() {
    while (!m_VideoFound) co_await engine::NextFrame{};
    if (!m_Provider) co_return;
    engine::Ref<AdvidVideoObject> self = this;
    engine::RewardedVideoCallbacks cb;
    cb.opened = [self](const std::string& zone) {
        if (!self) return;
        UISystem::RemoveUI("VideoWaitingUI");
        // Both flags start afresh with each opened advert: closed reads the first to tell a
        // watched advert from one cut short, and the second makes the next show wait for its own
        // response.
        self->m_AdCompleteSeen = false;
        self->m_VideoFound = false;
        self->world().log.Write("onOpenAd " + zone);
    };
    cb.rewarded = [self](const std::string& zone) {
        if (!self) return;
        // The reward has to arrive before the close: closed shows message 4 while this is false,
        // and its EndRequest drops an unpaid reward.
        self->m_AdCompleteSeen = true;
        self->Pay();
        self->world().log.Write("onReward " + zone);
    };
    cb.closed = [self](const std::string& zone) {
        if (!self) return;
        if (!self->m_AdCompleteSeen) {
            UISystem::RemoveUI("VideoWaitingUI");
            self->SayNoVideo(4);
        }
        self->world().log.Write("onCloseAd " + zone);
        self->EndRequest();
    };
    cb.error = [self](const std::string& message) {
        if (!self) return;
        self->world().log.Write("onError " + message);
        self->EndRequest();
    };
    m_Provider->Show(m_VideoResponseID, cb);
}

// A list too short for the index gives an empty string: message 5 needs at least six texts, the
// picture at least four graphics.
void AdvidVideoObject::SayNoVideo(size_t message) {
    const auto* texts = m_UITextContentsContents;
    const auto* pics = m_UIGraphicContents;
    UISystem::ShowMessage("UIMessage_A", 1,
                          texts && texts->m_Messages.size() > message ? texts->m_Messages[message] : "",
                          pics && pics->m_Graphics.size() > 3 ? pics->m_Graphics[3] : "");
}

void AdvidVideoObject::Pay() {
    // Taken out of reward_ before it is called, so a second reward callback for the same advert
    // finds it empty and pays nothing. The explicit nullptr is needed because a moved-from
    // std::function is not guaranteed to be empty.
    RewardHandler reward = std::move(reward_);
    reward_ = nullptr;
    if (reward) reward();
}

// Takes down the waiting screen and nothing else; the request stays in flight and can still pay.
void AdvidVideoObject::StopRequest() { UISystem::RemoveUI("VideoWaitingUI"); }
