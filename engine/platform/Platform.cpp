/*
 * Answers device requests on a build with no device: quitting sets a flag for the app loop to
 * poll, while links and intents end as log lines.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"

namespace engine {

void Platform::Quit() {
    quitRequested_ = true;
    LogLine("quit requested");
}

void Platform::OpenURL(const std::string& url) { LogLine("open URL " + url); }

void Platform::SendIntent(const AndroidIntent& intent) {
    LogLine("send intent action=" + intent.action + " data=" + intent.data + " package=" + intent.package);
}

// The match is exact, case included, and an unknown name leaves `out` as it was.
bool Platform::KindFromName(const std::string& name, Kind& out) {
    if (name == "desktop")
        out = Kind::Desktop;
    else if (name == "android")
        out = Kind::Android;
    else
        return false;
    return true;
}

void Platform::LogLine(const std::string& text) const {
    // The log is optional; without one the line is dropped.
    if (log) log->Write("Platform: " + text);
}

}  // namespace engine
