/*
 * Imitates an advert service with a queue of timed callbacks. Initialise, Request and Show put
 * their answers in through After, and Tick advances the clock and runs what is due, so no answer
 * arrives inside the call that asked for it. Request hands out a response id, which Show looks up
 * and uses up. The mode is read at each call, so it can be changed between a request and its show.
 */
#include "engine/platform/RewardedVideo.h"

#include <algorithm>
#include <memory>

namespace engine {

void RewardedVideoProvider::After(double seconds, std::function<void()> fn) {
    // The clock moves only in Tick, so a delay of 0 means the next Tick, not now.
    queue_.push_back({now_ + seconds, std::move(fn)});
}

void RewardedVideoProvider::Initialise(const std::string& appKey,
                                       std::function<void(const std::string&)> onSuccess,
                                       std::function<void(const std::string&)> onFailure) {
    if (appKey.empty()) {
        After(0, [onFailure] {
            if (onFailure) onFailure("no application key");
        });
        return;
    }
    After(0, [onSuccess] {
        if (onSuccess) onSuccess("Simulated");
    });
}

void RewardedVideoProvider::Request(const std::string& zone,
                                    std::function<void(const std::string&)> onResponse,
                                    std::function<void(const std::string&)> onError) {
    if (mode == Mode::RequestError) {
        After(responseDelay, [onError] {
            if (onError) onError("no fill");
        });
        return;
    }
    // Ids are numbered from sim-1, and a refused request takes no number.
    std::string id = "sim-" + std::to_string(nextResponse_++);
    responses_.emplace_back(id, zone);
    After(mode == Mode::Slow ? kSlowResponseDelay : responseDelay, [onResponse, id] {
        if (onResponse) onResponse(id);
    });
}

void RewardedVideoProvider::Show(const std::string& responseId, RewardedVideoCallbacks cb) {
    auto it =
        std::find_if(responses_.begin(), responses_.end(), [&](auto& r) { return r.first == responseId; });
    if (it == responses_.end()) {
        After(0, [cb] {
            if (cb.error) cb.error("unknown response");
        });
        return;
    }
    // Copied before the erase, which destroys the string the iterator points to.
    std::string zone = it->second;
    // An id is good for one Show, even one that then fails: a second try gets "unknown response".
    responses_.erase(it);
    if (mode == Mode::ShowError) {
        After(0, [cb] {
            if (cb.error) cb.error("the advert could not be shown");
        });
        return;
    }
    // The order the game relies on: opened, rewarded (only when it pays), closed.
    After(0, [this, cb, zone] {
        if (cb.opened) cb.opened(zone);
        // Shared because `done` is copied into the player or the queue; every copy has to see the
        // same flag for a repeated call to be ignored.
        auto finished = std::make_shared<bool>(false);
        auto done = [this, cb, zone, finished](bool watched) {
            if (*finished) return;  // one ending per advert
            *finished = true;
            // Queued rather than called directly, so the ending comes from a later Tick even if
            // the player calls `done` straight away, and never before `opened` has returned.
            After(0, [cb, zone, watched] {
                if (watched && cb.rewarded) cb.rewarded(zone);
                if (cb.closed) cb.closed(zone);
            });
        };
        if (player) {
            player(zone, videoLength, done);
        } else {
            // Slow counts as watched too, since it differs from Pay only in loading time. At the
            // default length of 3 seconds the advert ends after 3, or after 1.5 without a reward
            // when closed early.
            bool watched = mode != Mode::CloseEarly;
            After(watched ? videoLength : videoLength / 2, [done, watched] { done(watched); });
        }
    });
}

bool RewardedVideoProvider::ModeFromName(const std::string& name, Mode& out) {
    static const std::pair<const char*, Mode> kNames[] = {{"pay", Mode::Pay},
                                                          {"close-early", Mode::CloseEarly},
                                                          {"request-error", Mode::RequestError},
                                                          {"show-error", Mode::ShowError},
                                                          {"slow", Mode::Slow}};
    for (const auto& [n, m] : kNames)
        if (name == n) {
            out = m;
            return true;
        }
    return false;
}

void RewardedVideoProvider::Tick(float realDelta) {
    now_ += realDelta;
    // Callbacks may queue more; take the due ones in order first.
    std::stable_sort(queue_.begin(), queue_.end(),
                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
    std::vector<std::function<void()>> due;
    // The small slack keeps a callback from waiting another frame when summed frame times fall
    // short of its due time by rounding alone.
    auto split =
        std::find_if(queue_.begin(), queue_.end(), [&](const Pending& p) { return p.due > now_ + 1e-9; });
    // Due callbacks are moved out and erased from the queue before any runs, because one that
    // calls After may reallocate the queue. What they add waits for the next Tick, even at zero
    // delay, so a callback that requeues itself can't loop forever here.
    for (auto it = queue_.begin(); it != split; ++it) due.push_back(std::move(it->fn));
    queue_.erase(queue_.begin(), split);
    for (auto& fn : due) fn();
}

}  // namespace engine
