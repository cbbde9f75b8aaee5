#include "app/Session.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "app/ContentPath.h"
#include "app/MatchTrace.h"
#include "app/SetupOverrides.h"
#include "data/ContentLoader.h"
#include "data/ControlsFile.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "footballers/FootballerTuning.h"
#include "match/Ball.h"
#include "match/GameControl.h"
#include "match/PowerEffects.h"
#include "scenes/ContentReferences.h"
#include "scenes/Scenes.h"
#include "scenes/art/ArtTextures.h"
#include "screens/ButtonPath.h"
#include "screens/UISystem.h"
#include "teams/Difficulty.h"
#include "teams/TeamControl.h"

using Gameplay::GameControl;
using Gameplay::GameStates;

namespace toop {

namespace {
// A fixed date-time for headless runs, so that timers are reproducible: 2026-01-01 00:00 UTC.
constexpr double kHeadlessDateTime = 1767225600.0;

double SystemDateTime() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
constexpr float kUntakenKickOffSeconds = 5.0f;
// The notice that saving cannot happen: message box A's "ok" panel with its text in messages.json.
constexpr int kNoticePanel = 2;
constexpr size_t kCannotSaveMessage = 90;
}  // namespace

Session::Session(const Options& options, std::shared_ptr<const SoundSynth::SoundBank> sounds)
    : options_(options), assets_(std::make_unique<GameAssets>()) {
    // (assets_ is constructed before world_, see the member order)
    world_.random.Seed(options.seed);
    screenSize_ = {static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)};
    // The log goes to the trace; stderr gets it only when asked for.
    world_.log.echo = options.verbose;
    world_.presentation = !options.headless || options.fullPresentation;
    assets_->sounds = sounds ? std::move(sounds)
                             : std::make_shared<const SoundSynth::SoundBank>(SoundSynth::MakeSoundBank());
    if (!options.headless) {
        // The device opens on a worker while the first frames are drawn.
        assets_->audio = std::make_unique<engine::AudioSystem>(engine::AudioBackend::Sdl, &world_.log);
        // Sounds are made on a worker while the first frames are drawn, music first.
        const SoundSynth::SoundBank& b = *assets_->sounds;
        std::vector<engine::ClipPtr> clips = b.musics;
        clips.insert(clips.end(), b.gallery.begin(), b.gallery.end());
        for (const engine::ClipPtr& c : {b.kick, b.bounce, b.fall, b.crowd}) clips.push_back(c);
        assets_->audio->Prepare(std::move(clips));
    }
    world_.hooks.readInput = [this](engine::World& w) { ReadInput(w); };
}

Session::~Session() {
    // Scene objects go before the data assets they point at.
    world_.hooks = {};
}

std::string Session::ResolveDataDir(std::string& error) const {
    if (!options_.dataDir.empty()) return options_.dataDir;
    (void)error;
    return engine::KeyValueStore::DefaultDirectory();
}

bool Session::Start(std::string& error) {
    // A headless run, or one given a start, runs its own clock from there
    // (the world advances it by real time); a windowed run follows the system clock.
    followSystemClock_ = !options_.dateTime && !options_.headless;
    world_.time.dateTime = options_.dateTime   ? *options_.dateTime
                           : options_.headless ? kHeadlessDateTime
                                               : SystemDateTime();
    if (!options_.inputFile.empty() && !LoadInputScript(options_.inputFile, script_, error)) return false;
    std::string contentDir = FindContentDir(options_.contentDir, error);
    if (contentDir.empty()) return false;
    try {
        ScriptableObjects::LoadContent(contentDir, assets_->contents, assets_->gameplay, assets_->texts,
                                       assets_->graphics);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    art::RegisterArtTextures(assets_->contents, &assets_->graphics);
    auto inContent = [&](const char* file) { return (std::filesystem::path(contentDir) / file).string(); };
    error = ContentReferenceError(assets_->contents, assets_->graphics, inContent("catalogue.json"),
                                  inContent("messages.json"));
    if (!error.empty()) return false;
    try {
        assets_->touchSizes = LoadTouchSizes(contentDir);
        Gameplay::SetDifficultyTable(Gameplay::LoadDifficultyTable(contentDir));
        Gameplay::SetPowerEffects(Gameplay::LoadPowerEffects(contentDir));
        Gameplay::SetFootballerTuning(Gameplay::LoadFootballerTuning(contentDir));
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    Gameplay::DifficultyLevel level{};
    if (Gameplay::DifficultyFromName(options_.difficulty, level))
        Gameplay::SetDifficultyOverride(level);
    else
        Gameplay::SetDifficultyOverride(std::nullopt);
    for (auto& [field, value] : options_.sets)
        if (!ApplySetupField(assets_->gameplay, assets_->contents, field, value, error)) return false;

    if (options_.demo) {
        // The computer plays both sides: nothing the user owns may change. The
        // store stays in memory, so the demo starts from a first start's
        // progress and what its end screen pays or saves ends with the run.
        world_.log.Write(
            "runner: a demo keeps no progress (the store is in memory only; no file is read or written)");
    } else {
        dataDir_ = ResolveDataDir(error);
        if (dataDir_.empty()) return false;
        // A store that cannot be opened runs in memory only (logged, and said
        // by WatchSaving): the game still plays.
        assets_->store.Open(engine::KeyValueStore::PathInDirectory(dataDir_), world_.log);
    }
    engine::Platform::KindFromName(options_.platform, assets_->platform.kind);
    if (options_.dpi) assets_->platform.displayDpi = static_cast<float>(*options_.dpi);
    LoadControls();
    assets_->platform.internetReachability =
        options_.network == "none" ? engine::Platform::NetworkReachability::NotReachable
        : options_.network == "carrier"
            ? engine::Platform::NetworkReachability::ReachableViaCarrierDataNetwork
            : engine::Platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    engine::RewardedVideoProvider::ModeFromName(options_.ads, assets_->ads.mode);
    RegisterGame(world_, *assets_);

    std::string scene = FirstScene();
    if (!world_.HasScene(scene)) {
        error = "option --scene: no scene named '" + scene + "'";
        return false;
    }
    if (!options_.traceFile.empty()) {
        trace_.open(options_.traceFile, std::ios::binary | std::ios::trunc);
        if (!trace_) {
            error = "option --trace: cannot write " + options_.traceFile;
            return false;
        }
    }
    world_.LoadSceneNow(scene);
    return true;
}

void Session::LoadControls() {
    // A headless run or a demo plays the same whatever the user's controls
    // file says, and touches it only when --config-dir names one.
    if (options_.configDir.empty() && (options_.headless || options_.demo)) {
        assets_->controls = ScriptableObjects::ControlBindings{};
        world_.log.Write("controls: the defaults (a " +
                         std::string(options_.headless ? "headless run" : "demo") +
                         " reads no controls file unless --config-dir names its folder): " +
                         ScriptableObjects::ControlsSummary(assets_->controls));
        return;
    }
    // Bad entries are logged and keep their defaults: the game always starts.
    ScriptableObjects::LoadControls(
        options_.configDir.empty() ? ScriptableObjects::DefaultConfigDirectory() : options_.configDir,
        assets_->controls, world_.log);
    world_.log.Write("controls: " + assets_->controls.m_FilePath + ": " +
                     ScriptableObjects::ControlsSummary(assets_->controls));
}

bool Session::FinishTrace(std::string& error) {
    if (!trace_.is_open()) return true;
    if (!traceFailed_) trace_.flush();
    if (traceFailed_ || !trace_) {
        const int err = errno;
        error = "option --trace: writing " + options_.traceFile + " failed" +
                (err ? std::string(" (") + std::strerror(err) + ")" : std::string());
        trace_.close();
        return false;
    }
    trace_.close();
    if (trace_.fail()) {
        error = "option --trace: closing " + options_.traceFile + " failed";
        return false;
    }
    return true;
}

std::string Session::FirstScene() const {
    if (!options_.scene.empty()) return options_.scene;
    if (options_.headless || options_.demo) return "Court1";
    return "Splash";
}

void Session::Frame(float realDelta) {
    world_.Frame(realDelta);
    assets_->audio->Advance(world_.time.unscaledDeltaTime);
    if (!soundDeviceSaid_ && !options_.headless && !assets_->audio->opening()) {
        soundDeviceSaid_ = true;
        // Said once even when quiet: a player without sound should know why.
        if (assets_->audio->backend() != engine::AudioBackend::Sdl && !options_.verbose)
            std::fprintf(stderr, "toop: no sound device, playing silently (--verbose says why)\n");
    }
    assets_->ads.Tick(world_.time.unscaledDeltaTime);
    WatchSaving();
    if (options_.lockstep) {
        std::string line = TraceFrame(world_, world_.log.TakeFrameLines());
        if (trace_.is_open() && !traceFailed_) {
            trace_ << line << '\n';
            if (!trace_) traceFailed_ = true;
        }
        char clock[48];
        std::snprintf(clock, sizeof clock, ",\"scriptTime\":%.6f}", scriptClock_);
        line.pop_back();  // the object's closing brace
        lastTraceLine_ = line + clock;
    } else if (trace_.is_open() && !traceFailed_) {
        trace_ << TraceFrame(world_, world_.log.TakeFrameLines()) << '\n';
        if (!trace_) traceFailed_ = true;
    } else {
        world_.log.TakeFrameLines();
    }
}

void Session::WatchSaving() {
    const engine::KeyValueStore& store = assets_->store;
    if (!saveFailureSaid_ && !dataDir_.empty() && (!store.IsOpen() || store.LastFlushFailed())) {
        saveFailureSaid_ = true;
        saveNoticeDue_ = !options_.headless;
        std::fprintf(stderr,
                     "toop: progress cannot be saved in %s; it is kept in memory and lost at exit%s\n",
                     dataDir_.c_str(), options_.verbose ? "" : " (--verbose says why)");
    }
    // On screen once, on the main menu, where a player looks at coins and squad.
    if (saveNoticeDue_ && UISystem::FindOpenUIByName("MainMenuUI")) {
        saveNoticeDue_ = false;
        const std::vector<std::string>& texts = assets_->texts.m_Messages;
        UISystem::ShowMessage("UIMessage_A", kNoticePanel, texts.at(kCannotSaveMessage));
        world_.log.Write("runner: told the player that progress cannot be saved");
    }
}

void Session::ReadInput(engine::World& w) {
    // The script clock follows game time, and real time while the game is
    // paused, so that a script can press the pause menu's buttons.
    scriptClock_ += w.time.timeScale > 0 ? w.time.deltaTime : w.time.unscaledDeltaTime;
    while (nextEvent_ < script_.size() && script_[nextEvent_].time <= scriptClock_ + 1e-9)
        ApplyEvent(script_[nextEvent_++]);
    if (followSystemClock_) w.time.dateTime = engine::ClampDateTime(SystemDateTime() + clockOffset_);
    RecordFrame();
    // A window's size comes from its renderer; a headless screen is --window's,
    // then a script's, given to each scene's event system once.
    if (engine::EventSystem* es = onResize ? nullptr : engine::EventSystem::Find(w);
        es && (es != sizedEvents_.get() || screenSizeDue_)) {
        es->screenPixels = screenSize_;
        sizedEvents_ = es;
        screenSizeDue_ = false;
    }
    if (readPlatformInput) readPlatformInput(w);
    if (options_.demo || options_.autopilot) {
        // A demo is played by the computer on both sides. Set every frame, so
        // that a match scene loaded later gets it before its sides start.
        if (GameControl* gc = GameControl::m_Main.get()) gc->m_Autopilot = true;
        DriveDemo();
    }
}

bool Session::AddFrameScript(const std::string& text, std::string& error) {
    std::vector<ScriptEvent> events;
    if (!ParseInputScript(text, "stdin", events, error)) return false;
    const engine::Time& t = world_.time;
    // Where the coming frame takes the script clock (see ReadInput).
    const double next = scriptClock_ + (t.timeScale > 0 ? options_.dt * t.timeScale : options_.dt);
    for (ScriptEvent& ev : events) {
        if (!(ev.time > scriptClock_ + 1e-9 && ev.time <= next + 1e-9)) {
            char why[160];
            std::snprintf(why, sizeof why,
                          "stdin line %d: time %.6f is not in this frame (after %.6f, up to %.6f)",
                          frameScriptLines_ + ev.line, ev.time, scriptClock_, next);
            error = why;
            return false;
        }
        script_.push_back(ev);
    }
    frameScriptLines_ += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return true;
}

void Session::ApplyEvent(const ScriptEvent& ev) {
    auto& in = world_.input;
    switch (ev.kind) {
        case ScriptEvent::Kind::Key:
            in.SetKey(ev.key, ev.down);
            break;
        case ScriptEvent::Kind::Mouse:
            in.SetMousePosition(ev.point);
            if (ev.action != "move") in.SetMouseButton(0, ev.down);
            break;
        case ScriptEvent::Kind::Touch:
            in.SetTouch(ev.touchId, ev.point,
                        ev.action == "down" ? engine::TouchPhase::Began
                        : ev.action == "up" ? engine::TouchPhase::Ended
                                            : engine::TouchPhase::Moved);
            break;
        case ScriptEvent::Kind::Click:
            Click(ev.text);
            break;
        case ScriptEvent::Kind::Pad:
            if (ev.action == "plug") {
                if (!in.ConnectGamepadAt(ev.pad))
                    world_.log.Write("pad: slot " + std::to_string(ev.pad + 1) + " is taken");
            } else if (ev.action == "unplug") {
                in.DisconnectGamepad(ev.pad);
            } else if (ev.action == "stick") {
                in.SetGamepadStick(ev.point, ev.pad);
            } else {
                in.SetGamepadButton(ev.padButton, ev.down, ev.pad);
            }
            break;
        case ScriptEvent::Kind::Window:
            if (ev.text != "size") {
                in.SetFocusLost();
            } else if (onResize) {
                onResize(static_cast<int>(ev.point.x), static_cast<int>(ev.point.y));
            } else {
                screenSize_ = ev.point;
                screenSizeDue_ = true;
            }
            break;
        case ScriptEvent::Kind::Show:
            if (!UISystem::m_Main || !UISystem::ShowUI(ev.text))
                world_.log.Write("show: no screen " + ev.text);
            break;
        case ScriptEvent::Kind::Clock: {
            // However many lines move it, the clock stops at the ends of its range.
            const double moved = engine::ClampDateTime(world_.time.dateTime + ev.seconds);
            if (moved != world_.time.dateTime + ev.seconds)
                world_.log.Write("clock: stopped at " + std::string(moved > 0 ? "the end" : "the start") +
                                 " of its range, " + std::to_string(static_cast<long long>(moved)));
            clockOffset_ += moved - world_.time.dateTime;
            world_.time.dateTime = moved;
            break;
        }
        case ScriptEvent::Kind::Ball:
            if (GameControl* gc = GameControl::m_Main.get()) {
                gc->ReleaseBall();
                if (Gameplay::Ball* ball = Gameplay::Ball::MainBall.get()) {
                    ball->transform().SetPosition(ev.position);
                    if (ball->m_RigidBody) {
                        ball->m_RigidBody->SetVelocity(ev.velocity);
                        ball->m_RigidBody->SetAngularVelocity({});
                    }
                }
            }
            break;
        case ScriptEvent::Kind::State:
            if (GameControl* gc = GameControl::m_Main.get()) gc->StartState(GameStates::Play);
            break;
        case ScriptEvent::Kind::Record:
            recording_ = {};
            if (ev.everyFrames > 0 && !onScreenshot) {
                world_.log.Write("runner: record " + ev.text + " skipped (no window)");
            } else if (ev.everyFrames > 0) {
                recording_.every = ev.everyFrames;
                recording_.prefix = ev.text;
                std::error_code ec;
                std::filesystem::path dir = std::filesystem::path(ev.text).parent_path();
                if (!dir.empty()) std::filesystem::create_directories(dir, ec);
            }
            break;
        case ScriptEvent::Kind::Screenshot:
            if (onScreenshot)
                onScreenshot(ev.text);
            else
                world_.log.Write("runner: screenshot " + ev.text + " skipped (no window)");
            break;
    }
}

void Session::RecordFrame() {
    if (recording_.every <= 0 || !onScreenshot) return;
    if (recording_.framesSeen++ % recording_.every != 0) return;
    char number[32];
    std::snprintf(number, sizeof number, "-%04d.png", ++recording_.saved);
    onScreenshot(recording_.prefix + number);
}

void Session::Click(const std::string& path) {
    if (UISystem::m_Main)
        UI::ClickButtonPath(path);
    else
        world_.log.Write("click: no button " + path);
}

// Where the game would wait for the user, a demo or autopilot run goes on as
// a user's tap would: the intro ends and the half-time screen is continued
// after about two seconds.
void Session::DriveDemo() {
    GameControl* gc = GameControl::m_Main.get();
    if (!gc) return;
    float now = world_.time.time;
    if (gc->GameState == GameStates::MatchIntro && world_.time.timeSinceLevelLoad > 2.0f) {
        gc->EndMatchIntro();
    } else if (gc->GameState == GameStates::MatchHalf && UISystem::FindOpenUIByName("HighlightsMenuUI")) {
        if (halfTimeShownAt_ < 0) halfTimeShownAt_ = now;
        if (now - halfTimeShownAt_ >= 2.0f) {
            Click("BtnResume");
            halfTimeShownAt_ = -1;
        }
    } else if (gc->GameState == GameStates::ReadyToStart &&
               now - gc->StateStartTime > kUntakenKickOffSeconds) {
        // Nobody has taken the kick-off: play on as the kick would, so that a
        // demo never stands still.
        gc->ReleaseBall();
        gc->StartState(GameStates::Play);
    }
}

bool Session::MatchOver() const {
    GameControl* gc = GameControl::m_Main.get();
    return gc && gc->GameState == GameStates::End && UISystem::FindOpenUIByName("MatchEndMenuUI");
}

std::string Session::SummaryLine() const { return Summary(world_); }

}  // namespace toop
