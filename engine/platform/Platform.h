#pragma once
// What the game asks of the device: which platform it runs on, whether the
// network is reachable, quitting, opening links and Android intents, and the
// display's refresh rate. One object, owned by the app; the desktop build can
// pose as Android (--platform android) to exercise the phone paths.
#include <string>

namespace engine {

class Log;

// An explicit Android intent, as handed to the current activity.
struct AndroidIntent {
    std::string action;   // e.g. "android.intent.action.EDIT"
    std::string data;     // a URI
    std::string package;  // the app that must handle it
};

class Platform {
public:
    enum class Kind { Desktop, Android };
    enum class NetworkReachability {
        NotReachable,
        ReachableViaCarrierDataNetwork,
        ReachableViaLocalAreaNetwork
    };

    Kind kind = Kind::Desktop;
    // There is no network probe on the desktop; tests and options set it.
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    float refreshRate = 60.0f;  // of the display's current mode, in hertz
    float displayDpi = 0;       // the display's dots an inch as the system reports them; 0: not said
    // Frames per second the windowed loop aims at; 0 or less: as fast as the
    // display's swap lets it. Headless runs keep their fixed frame delta.
    int targetFrameRate = -1;
    Log* log = nullptr;

    bool isAndroid() const { return kind == Kind::Android; }

    // Asks the app loop to end after the current frame.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // Without a real phone underneath, both only write a log line.
    void OpenURL(const std::string& url);
    void SendIntent(const AndroidIntent& intent);

    // "desktop" or "android" (the --platform option); false for anything else.
    static bool KindFromName(const std::string& name, Kind& out);

private:
    void LogLine(const std::string& text) const;
    bool quitRequested_ = false;
};

}  // namespace engine
