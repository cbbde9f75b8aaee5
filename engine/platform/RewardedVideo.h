#pragma once
// The rewarded-video advertising interface and a simulated provider. The real
// SDK is not part of the desktop build: the simulated one answers every call
// a little later, on the main thread, the way the SDK's callbacks arrive.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct RewardedVideoCallbacks {
    std::function<void(const std::string&zone)> opened, rewarded, closed;
    std::function<void(const std::string& message)> error;
};

class RewardedVideoProvider {
public:
    // What the simulated network and user do with a video:
    //   Pay: loads, plays to the end, pays, closes;  CloseEarly: closed before it pays;
    //   RequestError: no advert fills the request;  ShowError: loads but cannot be shown;
    //   Slow: like Pay, but loading takes kSlowResponseDelay.
    enum class Mode { Pay, CloseEarly, RequestError, ShowError, Slow };
    static constexpr float kSlowResponseDelay = 6.0f;

    Mode mode = Mode::Pay;
    float responseDelay = 0.5f;  // seconds of real time
    float videoLength = 3.0f;    // seconds the advert plays
    // Shows the advert to the user once it has opened; the player calls `done`
    // with whether it was watched to the end (the rewarded callback) before it
    // closed. Without a player the simulated user behaves as `mode` says.
    std::function<void(const std::string& zone, float length, std::function<void(bool watched)> done)> player;

    // "pay", "close-early", "request-error", "show-error", "slow"; false for anything else.
    static bool ModeFromName(const std::string& name, Mode& out);

    void Initialise(const std::string& appKey, std::function<void(const std::string&)> onSuccess,
                    std::function<void(const std::string&)> onFailure);
    void Request(const std::string& zone, std::function<void(const std::string& responseId)> onResponse,
                 std::function<void(const std::string& message)> onError);
    void Show(const std::string& responseId, RewardedVideoCallbacks callbacks);
    // Delivers the callbacks that are due; called once per frame with real time.
    void Tick(float realDelta);
    size_t pending() const { return queue_.size(); }

private:
    struct Pending {
        double due;
        std::function<void()> fn;
    };
    void After(double seconds, std::function<void()> fn);
    std::vector<Pending> queue_;
    double now_ = 0;
    int nextResponse_ = 1;
    std::vector<std::pair<std::string, std::string>> responses_;  // response id -> zone
};

}  // namespace engine
