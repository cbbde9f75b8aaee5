#pragma once
// One run of the game: the engine world, the data assets, the scenes, and the
// scripted input, trace and demo driving that the runners share.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/Options.h"
#include "engine/core/World.h"
#include "scenes/GameAssets.h"

namespace engine {
class EventSystem;
}

namespace toop {

class Session {
public:
    explicit Session(const Options& options, std::shared_ptr<const SoundSynth::SoundBank> sounds = nullptr);
    ~Session();

    // Loads content and progress and opens the first scene. On failure error
    // names what is wrong and the run must stop.
    bool Start(std::string& error);
    void Frame(float realDelta);
    // The match has ended and its end screen is up.
    bool MatchOver() const;
    std::string SummaryLine() const;
    // Flushes the trace. False, with error naming the file, when anything the
    // run wrote to it (in any frame) did not reach it; the run must then end
    // with a failure rather than report success over a lost trace.
    bool FinishTrace(std::string& error);
    // The trace could not be written: the run should stop now.
    bool TraceFailed() const { return traceFailed_; }

    engine::World& world() { return world_; }
    GameAssets& assets() { return *assets_; }
    const GameAssets& assets() const { return *assets_; }
    // A script's record line is saving pictures: the windowed runner then
    // steps a fixed 1/60 s per frame, so the pictures make an even film
    // however long saving them takes.
    bool recording() const { return recording_.every > 0; }
    // Set by the windowed runner: a script's screenshot line asks for one.
    std::function<void(const std::string&)> onScreenshot;
    // Lockstep: script lines for the coming frame. Each must be timed after
    // the script clock and no later than where the coming frame takes it, so
    // that the same lines as an --input script replay the same run.
    bool AddFrameScript(const std::string& text, std::string& error);
    // Lockstep: the last frame's trace line, with the script clock it reached ("scriptTime").
    const std::string& LastTraceLine() const { return lastTraceLine_; }
    // Extra input each frame (a window's events), after the script.
    std::function<void(engine::World&)> readPlatformInput;
    // Set by the windowed runner: a script's "window size" line resizes the window.
    std::function<void(int width, int height)> onResize;

private:
    void ReadInput(engine::World& w);
    void ApplyEvent(const ScriptEvent& ev);
    void DriveDemo();
    void Click(const std::string& objectName);
    std::string FirstScene() const;
    // The bindings in force, from the controls file or the defaults, said in the log.
    void LoadControls();
    std::string ResolveDataDir(std::string& error) const;

    Options options_;
    std::unique_ptr<GameAssets> assets_;  // declared first: it outlives the world's objects
    engine::World world_;
    std::vector<ScriptEvent> script_;
    size_t nextEvent_ = 0;
    double scriptClock_ = 0;
    std::string lastTraceLine_;
    int frameScriptLines_ = 0;  // lockstep: lines read so far, for messages
    std::ofstream trace_;
    double clockOffset_ = 0;      // what `clock` script lines moved the date-time by
    engine::Vector2 screenSize_;  // a headless run's screen: --window, then "window size" lines
    engine::Ref<engine::EventSystem> sizedEvents_;  // the event system given it
    bool screenSizeDue_ = false;                    // a script line changed it
    bool followSystemClock_ = false;                // windowed runs without --date-time
    float halfTimeShownAt_ = -1;
    // The script's record line: a numbered picture every `every` frames.
    struct Recording {
        int every = 0;
        std::string prefix;
        int framesSeen = 0, saved = 0;
    } recording_;
    void RecordFrame();
    bool traceFailed_ = false;
    bool soundDeviceSaid_ = false;  // whether the windowed run has sound is known and said
    // Saving that cannot happen (no store file, or a flush that failed) is
    // said once on stderr and, in a window, once on the main menu.
    void WatchSaving();
    std::string dataDir_;  // where progress is saved; empty for a demo, which saves nothing
    bool saveFailureSaid_ = false, saveNoticeDue_ = false;
};

}  // namespace toop
