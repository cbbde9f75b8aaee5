#pragma once
// The rewarded-video advertising interface and a simulated provider. The real
// SDK is not part of the desktop build: the simulated one answers every call
// a little later, on the main thread, the way the SDK's callbacks arrive.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct RewardedVideoCallbacks {
    std::function<void(const std::string& zone)> opened, rewarded, closed;
    std::function<void(const std::string& message)> error;
};

class RewardedVideoProvider {
public:
    // How the simulated user watches: to the end (pays) or closes early.
    bool watchToEnd = true;
    bool fillRequests = true;       // false: every request fails with "no fill"
    float responseDelay = 0.5f;     // seconds of real time
    float videoLength = 1.0f;

    void Initialise(const std::string& appKey, std::function<void(const std::string&)> onSuccess,
                    std::function<void(const std::string&)> onFailure);
    void Request(const std::string& zone, std::function<void(const std::string& responseId)> onResponse,
                 std::function<void(const std::string& message)> onError);
    void Show(const std::string& responseId, RewardedVideoCallbacks callbacks);
    // Delivers the callbacks that are due; called once per frame with real time.
    void Tick(float realDelta);
    size_t pending() const { return queue_.size(); }

private:
    struct Pending { double due; std::function<void()> fn; };
    void After(double seconds, std::function<void()> fn);
    std::vector<Pending> queue_;
    double now_ = 0;
    int nextResponse_ = 1;
    std::vector<std::pair<std::string, std::string>> responses_;  // response id -> zone
};

}  // namespace engine
