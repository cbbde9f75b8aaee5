// Frame order, lifecycle hooks, routines, delayed calls, destroy and scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Probes write here through Record. The pointer is set to the fixture's events vector in SetUp and
// is null outside a running test, when Record drops what it is given.
std::vector<std::string>* gEvents = nullptr;

class Probe : public Behaviour {
public:
    // Passing the tag to the constructor makes it known before Awake can run; a probe added
    // without one must be tagged inside a build block, as MakeProbe does.
    explicit Probe(std::string t = "") : tag(std::move(t)) {}
    std::string tag;
    // An entry reads "tag:hook", for example "a:Update", so one shared list shows the order both
    // between objects and between phases.
    void Record(const std::string& e) {
        if (gEvents) gEvents->push_back(tag + ":" + e);
    }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
};

// Events is declared after world and so is destroyed before it. Once TearDown has cleared gEvents,
// a hook that runs while the world goes down cannot write into a dead vector.
struct FrameLoop : ::testing::Test {
    World world;
    std::vector<std::string> events;
    void SetUp() override {
        gEvents = &events;
        world.log.echo = false;
    }
    void TearDown() override { gEvents = nullptr; }
    // The tag is set between BeginBuild and EndBuild so that the Awake and OnEnable entries
    // already carry it. The world keeps the probe; callers get a plain pointer that is good until
    // the object is destroyed.
    Probe* MakeProbe(const std::string& tag) {
        world.BeginBuild();
        auto* p = world.CreateGameObject(tag)->AddComponent<Probe>();
        p->tag = tag;
        world.EndBuild();
        return p;
    }
};

// A probe that also runs a routine each frame and, in its second frame, asks for a
// delayed call and the destruction of another object: both land at the end of the frame.
class OrderProbe : public Probe {
public:
    using Probe::Probe;
    // Not owned. The test must set it before frame 2, when Update hands it to Destroy.
    GameObject* victim = nullptr;
    // Calling the base first puts the Start entry in the list. The routine then runs up to its
    // first co_await inside StartCoroutine, and records nothing there.
    void Start() override {
        Probe::Start();
        StartCoroutine(Co_EveryFrame());
    }
    // The delayed call is asked for before the destruction, yet the expected list has the victim's
    // OnDestroy ahead of "a:delayed": the phase at the end of the frame sets the order, not the
    // order of these two calls.
    void Update() override {
        Probe::Update();
        if (time().frameCount == 2) {
            Invoke([this] { Record("delayed"); }, 0);
            world().Destroy(victim);
        }
    }
    // Waiting comes before recording, so a routine started in frame 1 makes its first entry in
    // frame 2. The loop has no end of its own and lasts as long as its owner lets it.
    Routine Co_EveryFrame() {
        for (;;) {
            co_await NextFrame();
            Record("routine");
        }
    }
};

TEST_F(FrameLoop, HooksRunInDocumentedOrder) {
    world.BeginBuild();
    auto* a = world.CreateGameObject("a")->AddComponent<OrderProbe>("a");
    auto* v = world.CreateGameObject("v")->AddComponent<Probe>("v");
    world.EndBuild();
    a->victim = &v->gameObject();
    // The untagged "render" entry marks where drawing falls, so the list can show that destroys
    // and delayed calls come after it.
    world.hooks.render = [&](World&) { events.push_back("render"); };
    world.Frame(0.02f);
    world.Frame(0.02f);
    world.Frame(0.02f);
    std::vector<std::string> want = {
        "a:Awake", "a:OnEnable", "v:Awake", "v:OnEnable",
        // frame 1: physics step skipped for behaviours that have not started; the routine's
        // first wait does not end in the frame it began
        "a:Start", "v:Start", "a:Update", "v:Update", "a:LateUpdate", "v:LateUpdate", "render",
        // frame 2: routines between Update and LateUpdate; destroys, then delayed calls, after rendering
        "a:FixedUpdate", "v:FixedUpdate", "a:Update", "v:Update", "a:routine", "a:LateUpdate", "v:LateUpdate",
        "render", "v:OnDisable", "v:OnDestroy", "a:delayed",
        // frame 3: the destroyed object is gone
        "a:FixedUpdate", "a:Update", "a:routine", "a:LateUpdate", "render"};
    EXPECT_EQ(events, want);
}

TEST_F(FrameLoop, StableOrderAndObjectsCreatedMidFrameStartNextFrame) {
    MakeProbe("a");
    MakeProbe("b");
    // The four frames of this test add up to 0.004 s, well under one 0.02 s physics step, so no
    // FixedUpdate entries get into the compared window.
    world.Frame(0.001f);
    events.clear();
    class Spawner : public Behaviour {
    public:
        void Update() override {
            // Without this guard a new "c" would be made in each later frame and the window below
            // would hold entries of several.
            if (done) return;
            done = true;
            world().CreateGameObject("c")->AddComponent<Probe>("c");
        }
        bool done = false;
    };
    world.CreateGameObject("s")->AddComponent<Spawner>();
    world.Frame(0.001f);  // spawner starts
    world.Frame(0.001f);  // spawner creates c in Update
    world.Frame(0.001f);  // c starts before its first Update
    auto at = std::find(events.begin(), events.end(), "c:Awake");
    ASSERT_NE(at, events.end());
    // Takes the two entries before c:Awake and ten from it on: two hooks of c and two LateUpdates
    // in the creating frame, then six entries of the next. The c:LateUpdate that follows is just
    // outside the window.
    std::vector<std::string> got(at - 2, at + 10);
    std::vector<std::string> want = {"a:Update",     "b:Update",     "c:Awake",      "c:OnEnable",
                                     "a:LateUpdate", "b:LateUpdate", "c:Start",      "a:Update",
                                     "b:Update",     "c:Update",     "a:LateUpdate", "b:LateUpdate"};
    EXPECT_EQ(got, want);
}

TEST_F(FrameLoop, PhysicsStepsFollowScaledTimeAndStopAtZeroScale) {
    Probe* p = MakeProbe("a");
    // Lets the probe start first. A behaviour that has not started gets no FixedUpdate, so the
    // count below would otherwise come out one short.
    world.Frame(0.001f);
    auto fixedCount = [&] { return std::count(events.begin(), events.end(), std::string("a:FixedUpdate")); };
    events.clear();
    for (int i = 0; i < 50; ++i) world.Frame(0.02f);
    // 50 frames of 0.02 s make one second, which is 50 steps.
    EXPECT_EQ(fixedCount(), 50);
    events.clear();
    world.SetTimeScale(0);
    for (int i = 0; i < 50; ++i) world.Frame(0.02f);
    EXPECT_EQ(fixedCount(), 0);
    events.clear();
    world.SetTimeScale(0.5f);
    for (int i = 0; i < 50; ++i) world.Frame(0.02f);
    // At half scale a frame adds 0.01 s of game time, so a step is due in one frame out of two: 25
    // in 50 frames.
    EXPECT_EQ(fixedCount(), 25);
    (void)p;
}

// A frame of 5 s counts as a third of a second, and the real-time clock takes the capped value
// too, so a long stall cannot make either clock leap.
TEST_F(FrameLoop, FrameDeltaIsCapped) {
    world.Frame(5.0f);
    EXPECT_FLOAT_EQ(world.time.deltaTime, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(world.time.realtimeSinceStartup, 1.0f / 3.0f);
}

// Keeps its own log, apart from the shared events, and stamps each entry with the frame number so
// that a test can tell in which frame a wait ended.
class Sequencer : public Behaviour {
public:
    std::vector<std::string> log;
    Routine Co_Steps() {
        log.push_back("first@" + std::to_string(time().frameCount));
        co_await WaitForSeconds(0.1f);
        log.push_back("after0.1@" + std::to_string(time().frameCount));
        co_await NextFrame();
        log.push_back("next@" + std::to_string(time().frameCount));
        co_await WaitForSecondsRealtime(0.05f);
        log.push_back("real@" + std::to_string(time().frameCount));
    }
};

TEST_F(FrameLoop, RoutineFirstStepRunsInsideStartAndWaitsCountScaledTime) {
    auto* s = world.CreateGameObject("s")->AddComponent<Sequencer>();
    world.Frame(0.025f);  // frame 1
    s->StartCoroutine(s->Co_Steps());
    // No frame has run since StartCoroutine, so the entry must come from inside that call. The
    // ASSERT guards the index on the next line.
    ASSERT_EQ(s->log.size(), 1u);
    EXPECT_EQ(s->log[0], "first@1");
    for (int i = 0; i < 3; ++i) world.Frame(0.025f);  // 0.075 s later: still waiting
    EXPECT_EQ(s->log.size(), 1u);
    world.SetTimeScale(0);
    // Twenty frozen frames take the frame number from 4 to 24 while the wait stays at 0.075 s of
    // its 0.1 s.
    for (int i = 0; i < 20; ++i) world.Frame(0.025f);  // frozen
    EXPECT_EQ(s->log.size(), 1u);
    world.SetTimeScale(1);
    world.Frame(0.025f);  // frame 25: 0.1 s of game time
    ASSERT_EQ(s->log.size(), 2u);
    EXPECT_EQ(s->log[1], "after0.1@25");
    world.Frame(0.025f);
    EXPECT_EQ(s->log.back(), "next@26");
    world.SetTimeScale(0);  // real-time waits ignore the scale
    world.Frame(0.025f);
    world.Frame(0.025f);
    // The real-time wait began in frame 26; frames 27 and 28 add 2 x 0.025 = 0.05 s to it although
    // game time stands still.
    EXPECT_EQ(s->log.back(), "real@28");
}

TEST_F(FrameLoop, StopAllAndDeactivationEndRoutines) {
    auto* s = world.CreateGameObject("s")->AddComponent<Sequencer>();
    world.Frame(0.02f);
    s->StartCoroutine(s->Co_Steps());
    s->StopAllCoroutines();
    for (int i = 0; i < 20; ++i) world.Frame(0.02f);
    // 20 frames are 0.4 s, four times the 0.1 s wait, so a routine that was still alive would have
    // logged a second entry.
    EXPECT_EQ(s->log.size(), 1u);
    s->StartCoroutine(s->Co_Steps());
    s->gameObject().SetActive(false);
    // Switching the object on again does not bring the routine back: what deactivation ended must
    // be started anew.
    s->gameObject().SetActive(true);
    for (int i = 0; i < 20; ++i) world.Frame(0.02f);
    // One "first" entry from each of the two starts; neither got past its wait.
    EXPECT_EQ(s->log.size(), 2u);
    // Ended routines must leave the world's count as well, not just stay silent.
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(FrameLoop, DestroyIsDeferredAndRefsGoEmpty) {
    Probe* p = MakeProbe("a");
    world.Frame(0.02f);
    Ref<Probe> ref = p;
    Ref<GameObject> objRef = &p->gameObject();
    world.Destroy(&p->gameObject());
    EXPECT_TRUE(ref);  // still alive until the end of the frame
    world.Frame(0.02f);
    // Destroying the object empties the reference to its component too, not just the one to the
    // object itself.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);
    EXPECT_EQ(events.back(), "a:OnDestroy");
}

TEST_F(FrameLoop, DelayedCallsUseGameTimeAndDieWithOwner) {
    auto* s = world.CreateGameObject("s")->AddComponent<Sequencer>();
    auto* t = world.CreateGameObject("t")->AddComponent<Sequencer>();
    int fired = 0, dead = 0;
    s->Invoke([&] { ++fired; }, 1.0f);
    t->Invoke([&] { ++dead; }, 1.0f);
    world.Destroy(&t->gameObject());
    // 49 frames reach 0.98 s, just short of the delay. Two more reach 1.02 s, which leaves room
    // for rounding in the sum of many 0.02 s frames.
    for (int i = 0; i < 49; ++i) world.Frame(0.02f);
    EXPECT_EQ(fired, 0);
    world.Frame(0.02f);
    world.Frame(0.02f);
    EXPECT_EQ(fired, 1);
    // The owner was destroyed long before the second was up, so its pending call was dropped with
    // it.
    EXPECT_EQ(dead, 0);
}

TEST_F(FrameLoop, SceneLoadDestroysSceneObjectsAndResetsLevelTime) {
    int built = 0;
    world.RegisterScene("One", [&](World& w) {
        ++built;
        w.CreateGameObject("x");
    });
    // Builds the scene before returning: x can be looked up below with no frame in between.
    world.LoadSceneNow("One");
    auto* keep = world.CreateGameObject("keep");
    keep->dontDestroyOnLoad = true;
    Ref<GameObject> x = world.Find("x");
    world.Frame(0.5f);
    // The 0.5 s frame is capped to a third of a second, hence a bound of 0.3 and not 0.5.
    EXPECT_GT(world.time.timeSinceLevelLoad, 0.3f);
    // This one is a request: x is still there after the call and is replaced in the course of the
    // next frame.
    world.LoadScene("One");
    EXPECT_TRUE(x);
    world.Frame(0.02f);
    EXPECT_FALSE(x);
    EXPECT_EQ(built, 2);
    EXPECT_NE(world.Find("keep"), nullptr);
    // The frame that does the load leaves level time at exactly 0, not at its own 0.02 s.
    EXPECT_FLOAT_EQ(world.time.timeSinceLevelLoad, 0);
    EXPECT_EQ(world.activeSceneName(), "One");
}

TEST_F(FrameLoop, BackgroundLoadWaitsForActivation) {
    world.RegisterScene("Two", [](World& w) { w.CreateGameObject("two"); });
    auto op = world.LoadSceneAsync("Two");
    op->allowSceneActivation = false;
    for (int i = 0; i < 30; ++i) world.Frame(0.02f);
    // A load that is held back stops at 0.9 however many frames pass, so code that waits for 1
    // before allowing activation would wait for ever.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world.Find("two"), nullptr);
    op->allowSceneActivation = true;
    world.Frame(0.02f);
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(world.Find("two"), nullptr);
}

TEST_F(FrameLoop, TemplatesAwakeAfterWholeTreeIsBuilt) {
    world.RegisterTemplate("Pair", [](World& w) {
        auto* root = w.CreateGameObject("root");
        auto* p = root->AddComponent<Probe>();
        // The tag is set after AddComponent, so "root:Awake" in the list shows that hooks wait
        // until the builder has returned.
        p->tag = "root";
        auto* child = w.CreateGameObject("child", &root->transform());
        child->AddComponent<Probe>()->tag = "child";
        return root;
    });
    GameObject* obj = world.Instantiate("Pair", {1, 2, 3});
    ASSERT_NE(obj, nullptr);
    // The child was given no offset of its own, so it stands where Instantiate put the root.
    EXPECT_EQ(obj->transform().Find("child")->position(), Vector3(1, 2, 3));
    std::vector<std::string> want = {"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"};
    EXPECT_EQ(events, want);
    // An unknown name gives null and a log line, so callers have to check the result.
    EXPECT_EQ(world.Instantiate("Missing"), nullptr);
    EXPECT_EQ(world.log.All().back(), "World: no template named Missing");
}

}  // namespace

// The cached lookup answers as FindObjectOfType does after every change that
// one reads: a component added, an object switched off or on, a component or
// an object destroyed.
TEST_F(FrameLoop, CachedLookupFollowsEveryChangeOfWhatItFinds) {
    // Asked before there is a probe, so that an empty answer is kept first and must give way once
    // one is added.
    EXPECT_EQ(world.FindObjectOfTypeCached<Probe>(), nullptr);
    GameObject* first = world.CreateGameObject("First");
    auto* a = first->AddComponent<Probe>("a");
    EXPECT_EQ(world.FindObjectOfTypeCached<Probe>(), a);
    auto* b = world.CreateGameObject("Second")->AddComponent<Probe>("b");
    EXPECT_EQ(world.FindObjectOfTypeCached<Probe>(), a);  // the first made, as FindObjectOfType
    first->SetActive(false);
    EXPECT_EQ(world.FindObjectOfTypeCached<Probe>(), b);
    first->SetActive(true);
    EXPECT_EQ(world.FindObjectOfTypeCached<Probe>(), a);
    // No frame runs before the next lookup: a component marked for destruction is passed over at
    // once, ahead of its removal at the end of the frame.
    world.Destroy(a);
    EXPECT_EQ(world.FindObjectOfTypeCached<Probe>(), b);
    world.Destroy(&b->gameObject());
    world.Frame(0.02f);
    EXPECT_EQ(world.FindObjectOfTypeCached<Probe>(), nullptr);
    EXPECT_EQ(world.FindObjectOfTypeCached<Behaviour>(), nullptr);  // one answer kept per type
}

// The hook loops jump over components that took no hooks while nothing they
// depend on changes; a hook that switches others on or off mid-loop is still
// seen at once by the ones after it, as by a loop that looks at every one.
class Switcher : public Probe {
public:
    using Probe::Probe;
    // Runs once, after the Update entry is recorded, and is then cleared, so the switches are made
    // in a single frame.
    std::function<void()> inUpdate;
    void Update() override {
        Probe::Update();
        if (inUpdate) inUpdate();
        inUpdate = nullptr;
    }
};

TEST_F(FrameLoop, HooksSeeSwitchesMadeByEarlierHooksOfTheSameLoop) {
    world.BeginBuild();
    auto* first = world.CreateGameObject("first")->AddComponent<Switcher>("first");
    world.EndBuild();
    Probe* later = MakeProbe("later");
    Probe* off = MakeProbe("off");
    Probe* disabled = MakeProbe("disabled");
    world.Frame(0.02f);
    later->gameObject().SetActive(false);
    disabled->SetEnabled(false);
    world.Frame(0.02f);
    world.Frame(0.02f);  // the same loops again, nothing changed
    events.clear();
    // All three probes were made after the switcher, so their turn in this Update loop is still to
    // come: two must join it and one must drop out.
    first->inUpdate = [&] {
        later->gameObject().SetActive(true);
        off->gameObject().SetActive(false);
        disabled->SetEnabled(true);
    };
    world.Frame(0.02f);
    auto has = [&](const std::string& e) { return std::count(events.begin(), events.end(), e) > 0; };
    EXPECT_TRUE(has("later:Update"));
    EXPECT_TRUE(has("disabled:Update"));
    EXPECT_FALSE(has("off:Update"));
    EXPECT_TRUE(has("later:LateUpdate"));
    EXPECT_FALSE(has("off:LateUpdate"));
    events.clear();
    world.Frame(0.02f);
    // The frame after shows that the switches last, and that the switcher itself still gets its
    // Update.
    EXPECT_TRUE(has("later:Update") && has("disabled:Update") && has("first:Update"));
    EXPECT_FALSE(has("off:Update"));
}
