#pragma once
// The engine instance of a run: objects, the frame loop, routines, delayed
// calls, templates and scenes. Data assets are plain objects owned by the
// application; scene loads destroy every scene object and leave them alone.
//
// Frame order (World::Frame):
//   1. advance time (delta capped at a third of a second, scaled by timeScale)
//   2. read input (FrameHooks::readInput)
//   3. physics steps, as many as whole fixed steps of scaled time have
//      gathered (none at time scale 0); each: FixedUpdate hooks, simulate,
//      contact callbacks
//   4. Start hooks of behaviours created before this frame
//   5. Update hooks
//   6. routines
//   7. LateUpdate hooks
//   8. render (FrameHooks::render)
//   9. end of frame: deferred destroys, due delayed calls, scene switch
// Hooks of one kind run in the order the components were created. Update,
// FixedUpdate and LateUpdate reach a component only after its Start.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

class PhysicsWorld;
class Input;
class Behaviour;

using TemplateFn = std::function<GameObject*(World&)>;
using SceneBuilder = std::function<void(World&)>;

// Progress of a scene loaded in the background.
struct AsyncOperation {
    float progress = 0;  // reaches 0.9 when ready, 1 when activated
    bool isDone = false;
    bool allowSceneActivation = true;
    std::string sceneName;
};

struct FrameHooks {
    std::function<void(World&)> readInput;
    std::function<void(World&)> render;
};

class World {
public:
    World();
    ~World();

    Time time;
    Log log;
    Random random;

private:
    std::unique_ptr<Input> inputOwned_;  // held apart, so that this header needs no input header

public:
    Input& input;
    FrameHooks hooks;
    std::unique_ptr<PhysicsWorld> physics;
    // How far scaled time has gone towards the next physics step, 0..1.
    float fixedStepFraction() const {
        return time.fixedDeltaTime > 0 ? static_cast<float>(fixedAccumulator_ / time.fixedDeltaTime) : 0.0f;
    }
    // False in a lean headless run: components skip what only a window shows
    // (poses of bones no rule reads, look-abouts, hover, labels, particles).
    // Nothing a rule reads may depend on it.
    bool presentation = true;

    // --- objects ---
    GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr);
    void Destroy(GameObject* obj, float delay = 0);
    void Destroy(Component* c);
    GameObject* Find(const std::string& name) const;        // active objects only
    GameObject* FindWithTag(const std::string& tag) const;  // active objects only
    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : components_)
            if (!c->destroyed_ && c->gameObject().activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    // The same answer, for a lookup made every frame: searched again only once
    // the hierarchy has changed (what FindObjectOfType reads changes with it).
    template <class T>
    T* FindObjectOfTypeCached() const {
        static const char key = 0;  // one per type
        for (CachedFind& f : cachedFinds_)
            if (f.key == &key) {
                if (f.version != hierarchyVersion_) f = {&key, hierarchyVersion_, FindObjectOfType<T>()};
                return static_cast<T*>(f.found);
            }
        cachedFinds_.push_back({&key, hierarchyVersion_, FindObjectOfType<T>()});
        return static_cast<T*>(cachedFinds_.back().found);
    }
    std::vector<GameObject*> RootObjects() const;

    // --- templates ---
    void RegisterTemplate(const std::string& name, TemplateFn fn);
    bool HasTemplate(const std::string& name) const { return templates_.count(name) > 0; }
    // Builds the named template; Awake of its components runs after the whole
    // tree is built. Returns nullptr (and logs) for an unknown name.
    GameObject* Instantiate(const std::string& name, Vector3 position = {}, Quaternion rotation = {},
                            Transform* parent = nullptr);
    // Groups object creation so that Awake runs once everything exists.
    void BeginBuild() { ++building_; }
    void EndBuild();

    // --- scenes ---
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return scenes_.count(name) > 0; }
    // Switches at the end of the current frame.
    void LoadScene(const std::string& name);
    // Loads over a few frames; activates at the end of the frame in which it is
    // ready and allowSceneActivation is set.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Switches now (start-up, tests).
    void LoadSceneNow(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }

    // --- frame ---
    void Frame(float realDelta);
    void SetTimeScale(float s) { time.timeScale = s < 0 ? 0 : s; }

    // --- routines and delayed calls (used through Behaviour) ---
    RoutineHandle StartRoutine(Behaviour* owner, Routine r);
    void StopRoutine(RoutineHandle h);
    void StopRoutinesOf(const Behaviour* owner);
    void StopRoutinesOf(const GameObject* obj);
    bool IsRoutineRunning(RoutineHandle h) const;
    size_t routineCount() const;
    void Invoke(Component* owner, std::function<void()> fn, float delay);
    void CancelInvokes(const Component* owner);

    // Internal, called by GameObject and Component.
    void RegisterComponent(Component* c);
    // The hierarchy changed: an object was switched, moved to another parent,
    // destroyed, or given a component. Answers cached against
    // hierarchyVersion() (activeInHierarchy, the interface's canvases) are
    // worked out again.
    void HierarchyChanged() { ++hierarchyVersion_; }
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    void UpdateEnabledState(Component* c);

private:
    struct RoutineState;
    struct HookList {
        std::vector<Component*> components;
        // next[i]: the first component from i on that took hooks when the
        // skips were made, for these versions.
        std::vector<uint32_t> next;
        uint64_t skipsHierarchy = ~0ull, skipsState = ~0ull;
    };
    struct DelayedCall {
        Ref<Component> owner;
        bool hasOwner = false;
        std::function<void()> fn;
        double due = 0;
        uint64_t order = 0;
    };

    // Whether a started component takes this frame's hooks (active, enabled, alive).
    bool TakesHooks(Component* c);
    bool ActiveCached(Component* c);
    // Calls one frame hook on the components of its list, then drops those
    // found not to override it.
    void RunHook(HookList& hooks, void (Component::*hook)(), uint8_t hookBit);
    void StepPhysics();
    void RunStarts();
    void RunRoutines();
    void EndOfFrame();
    void FlushDestroys();
    void DestroyNow(GameObject* obj);
    void SwitchScene(const std::string& name);
    bool Resume(RoutineState& r);
    bool WaitOver(const RoutineState& r) const;
    void CompactRoutines();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // In creation order, as components_: the components that (as far as is
    // known) override each frame hook, and those not yet started.
    HookList fixedUpdates_, updates_, lateUpdates_;
    // Grows whenever a component is added, woken, started, switched on or
    // off, or a hook list changes: with hierarchyVersion, all TakesHooks reads.
    uint64_t hookStateVersion_ = 0;
    // The versions at which RunStarts last found nothing to start.
    uint64_t nothingToStartHierarchy_ = ~0ull, nothingToStartState_ = ~0ull;
    std::vector<Component*> unstarted_;
    std::vector<Component*> pendingAwake_;
    std::vector<GameObject*> destroyQueue_;
    bool destroyedSinceFlush_ = false;  // an object was destroyed since the lists were last swept
    int building_ = 0;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    uint64_t nextRoutineId_ = 1;
    std::vector<DelayedCall> delayed_;
    uint64_t nextDelayedOrder_ = 0;
    std::map<std::string, TemplateFn> templates_;
    std::map<std::string, SceneBuilder> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    int asyncFramesLeft_ = 0;
    double fixedAccumulator_ = 0;
    double gameTime_ = 0, realTime_ = 0, levelTime_ = 0;
    uint64_t hierarchyVersion_ = 1;
    struct CachedFind {
        const void* key;
        uint64_t version;
        void* found;
    };
    mutable std::vector<CachedFind> cachedFinds_;
};

}  // namespace engine
