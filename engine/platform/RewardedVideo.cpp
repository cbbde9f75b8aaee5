#include "engine/platform/RewardedVideo.h"

#include <algorithm>

namespace engine {

void RewardedVideoProvider::After(double seconds, std::function<void()> fn) {
    queue_.push_back({now_ + seconds, std::move(fn)});
}

void RewardedVideoProvider::Initialise(const std::string& appKey, std::function<void(const std::string&)> onSuccess,
                                       std::function<void(const std::string&)> onFailure) {
    if (appKey.empty()) {
        After(0, [onFailure] { if (onFailure) onFailure("no application key"); });
        return;
    }
    After(0, [onSuccess] { if (onSuccess) onSuccess("Simulated"); });
}

void RewardedVideoProvider::Request(const std::string& zone, std::function<void(const std::string&)> onResponse,
                                    std::function<void(const std::string&)> onError) {
    if (!fillRequests) {
        After(responseDelay, [onError] { if (onError) onError("no fill"); });
        return;
    }
    std::string id = "sim-" + std::to_string(nextResponse_++);
    responses_.emplace_back(id, zone);
    After(responseDelay, [onResponse, id] { if (onResponse) onResponse(id); });
}

void RewardedVideoProvider::Show(const std::string& responseId, RewardedVideoCallbacks cb) {
    auto it = std::find_if(responses_.begin(), responses_.end(), [&](auto& r) { return r.first == responseId; });
    if (it == responses_.end()) {
        After(0, [cb] { if (cb.error) cb.error("unknown response"); });
        return;
    }
    std::string zone = it->second;
    responses_.erase(it);
    // The order the game relies on: opened, rewarded (only when it pays), closed.
    After(0, [cb, zone] { if (cb.opened) cb.opened(zone); });
    if (watchToEnd) After(videoLength, [cb, zone] { if (cb.rewarded) cb.rewarded(zone); });
    After(videoLength + 0.01, [cb, zone] { if (cb.closed) cb.closed(zone); });
}

void RewardedVideoProvider::Tick(float realDelta) {
    now_ += realDelta;
    // Callbacks may queue more; take the due ones in order first.
    std::stable_sort(queue_.begin(), queue_.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
    std::vector<std::function<void()>> due;
    auto split = std::find_if(queue_.begin(), queue_.end(), [&](const Pending& p) { return p.due > now_ + 1e-9; });
    for (auto it = queue_.begin(); it != split; ++it) due.push_back(std::move(it->fn));
    queue_.erase(queue_.begin(), split);
    for (auto& fn : due) fn();
}

}  // namespace engine
