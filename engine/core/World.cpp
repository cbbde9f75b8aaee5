/*
 * Owns the objects of a running game and drives them frame by frame. Frame advances the clocks,
 * then runs input, fixed steps, Start, Update, routines, LateUpdate and rendering, and ends with
 * destruction, delayed calls and scene switches. Destroying an object or loading a scene is
 * normally only queued, so that hooks do not lose objects under them. Two counters,
 * hierarchyVersion_ and hookStateVersion_, tell the cached skip tables when activity or component
 * state has changed; code that changes either must raise its counter.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {
// Frame deltas are floats: five frames of 0.02 s add up to a hair under 0.1 s.
// Waits and delayed calls that are due within this much count as due.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

// Owns the coroutine frame and frees it on destruction. The raw owner pointer is used only for
// comparing, since owner reads as null once its target is gone; running marks a frame that is
// executing and must not be freed yet.
struct World::RoutineState {
    uint64_t id = 0;
    Ref<Behaviour> owner;
    const Behaviour* ownerRaw = nullptr;
    Routine::Handle handle;
    RoutineWait wait;
    bool finished = false;
    bool running = false;
    ~RoutineState() {
        if (handle) handle.destroy();
    }
};

World::World()
    : inputOwned_(std::make_unique<Input>()),
      input(*inputOwned_),
      physics(std::make_unique<PhysicsWorld>(*this)) {}

World::~World() {
    // Coroutine frames go first, while the objects their locals may refer to are still alive.
    routines_.clear();
    // Destroy scene objects while physics still exists.
    for (auto& o : objects_) o->destroyed_ = true;
    HierarchyChanged();
    // All objects are flagged by now, so RootObjects called from an OnDestroy returns an empty
    // list.
    for (auto& o : objects_)
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            if (c->awoken_) c->OnDestroy();
        }
    objects_.clear();
    physics.reset();
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateGameObject(const std::string& name, Transform* parent) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(this, name));
    GameObject* raw = obj.get();
    // The transform is marked as woken and started by hand, because it does not pass through
    // RegisterComponent here.
    raw->transform_->awoken_ = true;
    raw->transform_->started_ = true;
    objects_.push_back(std::move(obj));
    if (parent) raw->transform().SetParent(parent, false);
    return raw;
}

void World::Destroy(GameObject* obj, float delay) {
    if (!obj) return;
    if (delay > 0) {
        // The weak reference makes the later call harmless if the object has gone in the meantime.
        // The call has no owner, so cancelling a component's calls leaves it in place.
        Ref<GameObject> target = obj;
        Invoke(
            nullptr,
            [this, target] {
                if (target) Destroy(target.get());
            },
            delay);
        return;
    }
    // Only queues the object, once however often it is asked for; FlushDestroys does the work.
    if (std::find(destroyQueue_.begin(), destroyQueue_.end(), obj) == destroyQueue_.end())
        destroyQueue_.push_back(obj);
}

void World::Destroy(Component* c) {
    if (!c || c->destroyed_) return;
    // Set before the callbacks, so a Destroy of the same component from within them returns at the
    // top.
    c->destroyed_ = true;
    HierarchyChanged();  // lookups and hooks skip it from now on
    if (c->enabledNotified_) {
        c->enabledNotified_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    CancelInvokes(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) StopRoutinesOf(b);
    // Freed with its object; hooks skip it from now on.
}

GameObject* World::Find(const std::string& name) const {
    for (auto& o : objects_)
        if (o->name == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (o->tag == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->transform().parent() && !o->destroyed_) out.push_back(o.get());
    return out;
}

// Puts the component in every hook list without asking which hooks it has; RunHook later drops
// those marked in lacksHooks_. During a build, waking is put off until EndBuild.
void World::RegisterComponent(Component* c) {
    ++hookStateVersion_;
    components_.push_back(c);
    for (auto* list :
         {&fixedUpdates_.components, &updates_.components, &lateUpdates_.components, &unstarted_})
        list->push_back(c);
    if (building_ > 0)
        pendingAwake_.push_back(c);
    else
        UpdateEnabledState(c);
}

void World::UpdateEnabledState(Component* c) {
    ++hookStateVersion_;  // it may be woken, switched on or off
    if (c->destroyed_) return;
    bool active = c->gameObject_->activeInHierarchy();
    if (!c->awoken_) {
        // A component under an inactive object is not woken until the object first becomes active;
        // its enabled flag does not matter for Awake.
        if (!active || building_ > 0) return;
        c->awoken_ = true;
        c->Awake();
        // Awake may have destroyed the component, which must then not be enabled.
        if (c->destroyed_) return;
    }
    // Comparing the wanted state with the one last reported makes OnEnable and OnDisable
    // alternate, however often this is called. The flag changes before the callback, so a nested
    // call does not report the same change again.
    bool want = active && c->enabled_;
    if (want && !c->enabledNotified_) {
        c->enabledNotified_ = true;
        c->OnEnable();
    } else if (!want && c->enabledNotified_) {
        c->enabledNotified_ = false;
        c->OnDisable();
    }
}

void World::EndBuild() {
    // Builds nest; only the outermost end wakes the components.
    if (--building_ > 0) return;
    std::vector<Component*> pending;
    // The list is emptied first because an Awake may start another build, which fills and drains
    // pendingAwake_ itself.
    pending.swap(pendingAwake_);
    for (Component* c : pending) UpdateEnabledState(c);
}

// -------------------------------------------------------------- templates

void World::RegisterTemplate(const std::string& name, TemplateFn fn) { templates_[name] = std::move(fn); }

GameObject* World::Instantiate(const std::string& name, Vector3 position, Quaternion rotation,
                               Transform* parent) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        log.Write("World: no template named " + name);
        return nullptr;
    }
    // The build bracket delays Awake until the parent and pose are set, so Awake sees the final
    // placement. Position and rotation are world values, hence applied after parenting.
    BeginBuild();
    GameObject* obj = it->second(*this);
    if (obj) {
        if (parent) obj->transform().SetParent(parent, false);
        obj->transform().SetPosition(position);
        obj->transform().SetRotation(rotation);
    }
    EndBuild();
    return obj;
}

// ----------------------------------------------------------------- scenes

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes_[name] = std::move(builder);
}

// Takes effect at the end of the frame; a second request before then replaces the first.
void World::LoadScene(const std::string& name) { pendingScene_ = name; }

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name) {
    pendingAsync_ = std::make_shared<AsyncOperation>();
    pendingAsync_->sceneName = name;
    asyncFramesLeft_ = 10;  // a background load takes a few frames
    return pendingAsync_;
}

void World::LoadSceneNow(const std::string& name) { SwitchScene(name); }

void World::SwitchScene(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        log.Write("World: no scene named " + name);
        return;
    }
    // Only roots are examined: children share the fate of their root, whatever their own
    // dontDestroyOnLoad says. An unknown scene name has returned above, leaving the current scene
    // untouched.
    for (auto& o : objects_)
        if (!o->transform().parent() && !o->dontDestroyOnLoad) Destroy(o.get());
    // The old scene is gone before the new one is built, so its objects cannot be found by the
    // builder.
    FlushDestroys();
    activeScene_ = name;
    levelTime_ = 0;
    time.timeSinceLevelLoad = 0;
    BeginBuild();
    it->second(*this);
    EndBuild();
}

// ------------------------------------------------------------------ frame

void World::Frame(float realDelta) {
    // A long stall is cut short: a real delta of 2 seconds advances the game by a third of a
    // second at most, which also bounds the number of fixed steps.
    float unscaled = std::clamp(realDelta, 0.0f, Time::kMaxFrameDelta);
    time.unscaledDeltaTime = unscaled;
    time.deltaTime = unscaled * time.timeScale;
    gameTime_ += time.deltaTime;
    realTime_ += unscaled;
    // A runner that follows a real clock sets it again.
    time.dateTime = ClampDateTime(time.dateTime + unscaled);
    levelTime_ += time.deltaTime;
    time.time = static_cast<float>(gameTime_);
    time.realtimeSinceStartup = static_cast<float>(realTime_);
    time.timeSinceLevelLoad = static_cast<float>(levelTime_);
    ++time.frameCount;

    input.BeginFrame();
    if (hooks.readInput) hooks.readInput(*this);

    StepPhysics();
    RunStarts();
    RunHook(updates_, &Component::Update, Component::kUpdateHook);
    RunRoutines();
    RunHook(lateUpdates_, &Component::LateUpdate, Component::kLateUpdateHook);
    if (hooks.render) hooks.render(*this);
    EndOfFrame();
}

inline bool World::ActiveCached(Component* c) {
    // Walks the parents at most once per hierarchy version; later calls reuse the stored answer.
    if (c->activeCacheVersion_ != hierarchyVersion_) {
        c->activeCache_ = c->gameObject_->activeInHierarchy();
        c->activeCacheVersion_ = hierarchyVersion_;
    }
    return c->activeCache_;
}

inline bool World::TakesHooks(Component* c) {
    if (!c->started_ || !c->enabled_ || c->destroyed_) return false;
    return ActiveCached(c);
}

// next[i] holds the first index from i on that takes hooks, with n as the end mark. With four
// components of which only index 2 takes hooks, next is {2, 2, 2, 4, 4}: the loop jumps from 0 to
// 2, calls it, then jumps from 3 to 4 and stops.
void World::RunHook(HookList& hooks, void (Component::*hook)(), uint8_t hookBit) {
    std::vector<Component*>& list = hooks.components;
    // Components added while this runs wait for the next frame (and their Start).
    const size_t n = list.size();
    // While nothing TakesHooks reads has changed, the components that took no
    // hooks when the skips were made take none now: jump over them.
    if (hooks.skipsHierarchy != hierarchyVersion_ || hooks.skipsState != hookStateVersion_ ||
        hooks.next.size() != n + 1) {
        hooks.next.resize(n + 1);
        hooks.next[n] = static_cast<uint32_t>(n);
        // Filled from the back, since each skipped entry copies the answer of the one after it.
        for (size_t i = n; i-- > 0;)
            hooks.next[i] = TakesHooks(list[i]) ? static_cast<uint32_t>(i) : hooks.next[i + 1];
        hooks.skipsHierarchy = hierarchyVersion_;
        hooks.skipsState = hookStateVersion_;
    }
    bool skipping = true;
    bool found = false;
    for (size_t i = 0; i < n; ++i) {
        if (skipping) {
            if (hierarchyVersion_ == hooks.skipsHierarchy && hookStateVersion_ == hooks.skipsState) {
                i = hooks.next[i];
                if (i >= n) break;
            } else {
                skipping = false;  // a hook changed what they read: look at every one from here
            }
        }
        // Read by index because a hook may add components and make the vector reallocate.
        Component* c = list[i];
        if (!TakesHooks(c)) continue;
        (c->*hook)();
        found |= (c->lacksHooks_ & hookBit) != 0;
    }
    if (found) {
        // Removal waits until the loop is over so that indices do not shift under it. The version
        // is then raised, as the skip tables describe the longer list.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [hookBit](Component* c) { return (c->lacksHooks_ & hookBit) != 0; }),
                   list.end());
        ++hookStateVersion_;
    }
}

void World::StepPhysics() {
    if (time.timeScale <= 0) return;
    // Time left over carries into later frames: a 0.05 s frame with a 0.02 s step runs two steps
    // and keeps 0.01 s. The step must be above zero for the loop to end.
    fixedAccumulator_ += time.deltaTime;
    const float step = time.fixedDeltaTime;
    float frameDelta = time.deltaTime;
    // A tiny tolerance keeps 0.02 s of gathered float time from missing a step.
    while (fixedAccumulator_ + 1e-7 >= step) {
        fixedAccumulator_ -= step;
        time.inFixedStep = true;
        // Hooks in a fixed step see the step as deltaTime; the frame's own value is put back
        // afterwards for Update.
        time.deltaTime = step;
        time.fixedTime += step;
        RunHook(fixedUpdates_, &Component::FixedUpdate, Component::kFixedUpdateHook);
        physics->Step(step);
        time.inFixedStep = false;
        time.deltaTime = frameDelta;
    }
}

void World::RunStarts() {
    // Nothing can start while nothing a start depends on has changed since a
    // look found nothing to start.
    if (nothingToStartHierarchy_ == hierarchyVersion_ && nothingToStartState_ == hookStateVersion_) return;
    // Components made by a Start wait for the next frame.
    const size_t n = unstarted_.size();
    bool any = false;
    for (size_t i = 0; i < n; ++i) {
        Component* c = unstarted_[i];
        if (c->awoken_ && !c->started_ && c->enabled_ && !c->destroyed_ && ActiveCached(c)) {
            // Set before Start runs, so it cannot be started twice, and the raised version lets
            // the Update pass of this same frame include it.
            c->started_ = true;
            ++hookStateVersion_;
            c->Start();
            any = true;
        }
    }
    if (!any) {
        // Remembered only after a pass that started nothing, because a Start may have made others
        // ready.
        nothingToStartHierarchy_ = hierarchyVersion_;
        nothingToStartState_ = hookStateVersion_;
        return;
    }
    unstarted_.erase(
        std::remove_if(unstarted_.begin(), unstarted_.end(), [](Component* c) { return c->started_; }),
        unstarted_.end());
}

void World::EndOfFrame() {
    FlushDestroys();
    // Due delayed calls, in the order they were made.
    std::vector<DelayedCall> due;
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        if (it->due <= gameTime_ + kTimeTolerance) {
            // Due calls are moved out before any runs, since a call may add or cancel others in
            // delayed_. One added with zero delay therefore waits for the next frame.
            due.push_back(std::move(*it));
            it = delayed_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& d : due)
        if (!d.hasOwner || d.owner) d.fn();
    // Carries out destructions the delayed calls asked for, before a scene switch.
    FlushDestroys();

    if (pendingAsync_) {
        auto& op = *pendingAsync_;
        if (asyncFramesLeft_ > 0) {
            --asyncFramesLeft_;
            // Climbs by 0.09 a frame to 0.9 and stays there until activation is allowed; 1 is set
            // only after the switch.
            op.progress = 0.9f * (1.0f - asyncFramesLeft_ / 10.0f);
        }
        if (asyncFramesLeft_ == 0 && op.allowSceneActivation) {
            // Keeps the operation alive while the member is cleared, so that a new load requested
            // by the scene builder is not lost.
            auto keep = pendingAsync_;
            pendingAsync_.reset();
            // The finished background load overrides a LoadScene still waiting; one requested by
            // the builder itself is handled just below.
            pendingScene_.clear();
            SwitchScene(keep->sceneName);
            keep->progress = 1;
            keep->isDone = true;
        }
    }
    if (!pendingScene_.empty()) {
        std::string name;
        // Emptied before the switch, so a request made while building survives to the next frame.
        name.swap(pendingScene_);
        SwitchScene(name);
    }
}

void World::FlushDestroys() {
    // Repeats because an OnDestroy may queue further objects.
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> queue;
        queue.swap(destroyQueue_);
        for (GameObject* o : queue)
            if (ObjectTable::Instance().Get(o->id()) == o) DestroyNow(o);
    }
    CompactRoutines();
    if (!destroyedSinceFlush_) return;  // nothing to sweep out of the lists
    destroyedSinceFlush_ = false;
    ++hookStateVersion_;
    // Drop freed components from the hook lists.
    for (auto* list : {&components_, &fixedUpdates_.components, &updates_.components,
                       &lateUpdates_.components, &unstarted_})
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [](Component* c) { return c->gameObject_->destroyed_; }),
                    list->end());
    // The component lists are swept while the objects still exist, because the test reads each
    // component's gameObject_.
    pendingAwake_.erase(std::remove_if(pendingAwake_.begin(), pendingAwake_.end(),
                                       [](Component* c) { return c->gameObject_->destroyed_; }),
                        pendingAwake_.end());
    auto dead = std::remove_if(objects_.begin(), objects_.end(),
                               [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
    std::vector<std::unique_ptr<GameObject>> graveyard(std::make_move_iterator(dead),
                                                       std::make_move_iterator(objects_.end()));
    objects_.erase(dead, objects_.end());
    // Children first, so that a parent never outlives pointers from its children.
    for (auto it = graveyard.rbegin(); it != graveyard.rend(); ++it) it->reset();
}

void World::DestroyNow(GameObject* obj) {
    if (obj->destroyed_) return;
    // Children go first.
    std::vector<Transform*> children = obj->transform().children();
    // Works on a copy, since each child detaches itself from this object's list at the end of its
    // own DestroyNow.
    for (Transform* c : children) DestroyNow(&c->gameObject());
    for (auto& c : obj->components_) {
        // A component destroyed on its own has already had its callbacks.
        if (c->destroyed_) continue;
        if (c->enabledNotified_) {
            c->enabledNotified_ = false;
            c->OnDisable();
        }
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) StopRoutinesOf(b);
        CancelInvokes(c.get());
    }
    obj->destroyed_ = true;
    destroyedSinceFlush_ = true;
    HierarchyChanged();
    // Detaching removes the pointer a surviving parent would otherwise keep.
    obj->transform().SetParent(nullptr, false);
}

// --------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Behaviour* owner, Routine r) {
    auto state = std::make_unique<RoutineState>();
    state->id = nextRoutineId_++;
    state->owner = owner;
    state->ownerRaw = owner;
    // Ownership of the coroutine moves into the state, so the early returns below free it without
    // running any of its body.
    state->handle = r.Release();
    if (!state->handle) return {};
    if (!owner || !owner->isActiveAndEnabled()) return {};  // an inactive owner cannot start one
    RoutineState* raw = state.get();
    // Listed before its first step, so the routine can already be found or stopped from inside
    // that step.
    routines_.push_back(std::move(state));
    RoutineHandle h{raw->id};
    Resume(*raw);
    return h;
}

bool World::Resume(RoutineState& r) {
    // Shields the frame from CompactRoutines if the routine stops itself while executing.
    r.running = true;
    r.handle.promise().waitRequested = false;
    r.handle.resume();
    r.running = false;
    if (r.handle.done()) {
        r.finished = true;
        return false;
    }
    auto& p = r.handle.promise();
    r.wait = p.wait;
    // Turns the request into a deadline: a 0.5 s wait made at game time 12 is stored as 12.5.
    r.wait.requestedFrame = time.frameCount;
    if (r.wait.kind == RoutineWait::Kind::Seconds)
        r.wait.amount = static_cast<float>(gameTime_ + r.wait.amount);
    if (r.wait.kind == RoutineWait::Kind::RealSeconds)
        r.wait.amount = static_cast<float>(realTime_ + r.wait.amount);
    return true;
}

bool World::WaitOver(const RoutineState& r) const {
    // Even a zero wait or a condition already true takes until the next frame.
    if (time.frameCount <= r.wait.requestedFrame) return false;
    switch (r.wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Seconds:
            return gameTime_ + kTimeTolerance >= r.wait.amount;
        case RoutineWait::Kind::RealSeconds:
            return realTime_ + kTimeTolerance >= r.wait.amount;
        case RoutineWait::Kind::Until:
            // An empty condition counts as not met, so such a wait does not end by itself.
            return r.wait.condition && r.wait.condition();
        case RoutineWait::Kind::Routine:
            // A finished or unknown routine is not running, so waiting for it ends on the next
            // frame.
            return !IsRoutineRunning(r.wait.other);
    }
    return true;
}

void World::RunRoutines() {
    // Routines started while this runs have had their first step already.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState& r = *routines_[i];
        if (r.finished) continue;
        Behaviour* owner = r.owner.get();
        // Deactivating the object ends the routine for good instead of pausing it. Merely
        // disabling the owner does not, though a disabled owner cannot start a new one.
        if (!owner || owner->destroyed_ || !owner->gameObject().activeInHierarchy()) {
            r.finished = true;
            continue;
        }
        if (WaitOver(r)) Resume(r);
    }
    CompactRoutines();
}

// Stopping a routine only marks it; the frames are freed here, apart from one still executing.
void World::CompactRoutines() {
    routines_.erase(
        std::remove_if(routines_.begin(), routines_.end(),
                       [](const std::unique_ptr<RoutineState>& r) { return r->finished && !r->running; }),
        routines_.end());
}

void World::StopRoutine(RoutineHandle h) {
    for (auto& r : routines_)
        if (r->id == h.id) r->finished = true;
}

void World::StopRoutinesOf(const Behaviour* owner) {
    for (auto& r : routines_)
        if (r->ownerRaw == owner) r->finished = true;
}

void World::StopRoutinesOf(const GameObject* obj) {
    for (auto& r : routines_) {
        // Routines whose owner no longer exists are ended as well.
        Behaviour* b = r->owner.get();
        if (!b || &b->gameObject() == obj) r->finished = true;
    }
}

bool World::IsRoutineRunning(RoutineHandle h) const {
    for (auto& r : routines_)
        if (r->id == h.id) return !r->finished;
    return false;
}

size_t World::routineCount() const {
    return std::count_if(routines_.begin(), routines_.end(), [](auto& r) { return !r->finished; });
}

// ---------------------------------------------------------- delayed calls

void World::Invoke(Component* owner, std::function<void()> fn, float delay) {
    DelayedCall d;
    d.owner = owner;
    // Recorded separately because a null owner later could mean either no owner or one that has
    // died; only the second drops the call.
    d.hasOwner = owner != nullptr;
    d.fn = std::move(fn);
    // Counted in scaled game time, so a time scale of 0 holds the call back.
    d.due = gameTime_ + delay;
    d.order = nextDelayedOrder_++;
    delayed_.push_back(std::move(d));
}

void World::CancelInvokes(const Component* owner) {
    delayed_.erase(
        std::remove_if(delayed_.begin(), delayed_.end(),
                       [owner](const DelayedCall& d) { return d.hasOwner && d.owner.get() == owner; }),
        delayed_.end());
}

// -------------------------------------------------------------- Behaviour

RoutineHandle Behaviour::StartCoroutine(Routine r) { return world().StartRoutine(this, std::move(r)); }
void Behaviour::StopCoroutine(RoutineHandle h) { world().StopRoutine(h); }
void Behaviour::StopAllCoroutines() { world().StopRoutinesOf(this); }
bool Behaviour::IsRunning(RoutineHandle h) const { return world().IsRoutineRunning(h); }
// Passing this as the owner ties the call to the behaviour, so it is skipped once the behaviour is
// gone.
void Behaviour::Invoke(std::function<void()> fn, float delay) { world().Invoke(this, std::move(fn), delay); }
void Behaviour::CancelInvoke() { world().CancelInvokes(this); }
const Time& Behaviour::time() const { return world().time; }

}  // namespace engine
