#pragma once
// Routines: timed sequences written as C++20 coroutines returning Routine.
//
//   Routine Co_Blink() { Show(); co_await WaitForSeconds(0.5f); Hide(); }
//   StartCoroutine(Co_Blink());
//
// Starting one runs it at once up to its first wait. Waits count scaled game
// time (a time scale of 0 freezes them) except WaitForSecondsRealtime. A wait
// never ends in the frame it began. The owner's deactivation or destruction
// ends the routine.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};

// Identifies a started routine; zero means none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};
// Awaiting a started routine waits for it to finish.
struct WaitRoutine {
    RoutineHandle routine;
};

struct RoutineWait {
    enum class Kind { NextFrame, Seconds, RealSeconds, Until, Routine } kind = Kind::NextFrame;
    float amount = 0;  // duration when requested, absolute time once scheduled
    std::function<bool()> condition;
    RoutineHandle other;
    int requestedFrame = 0;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        bool waitRequested = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(WaitForSeconds w) {
            return Request(RoutineWait::Kind::Seconds, w.seconds);
        }
        std::suspend_always await_transform(WaitForSecondsRealtime w) {
            return Request(RoutineWait::Kind::RealSeconds, w.seconds);
        }
        std::suspend_always await_transform(NextFrame) { return Request(RoutineWait::Kind::NextFrame, 0); }
        std::suspend_always await_transform(WaitUntil w) {
            Request(RoutineWait::Kind::Until, 0);
            wait.condition = std::move(w.condition);
            return {};
        }
        std::suspend_always await_transform(WaitRoutine w) {
            Request(RoutineWait::Kind::Routine, 0);
            wait.other = w.routine;
            return {};
        }

    private:
        std::suspend_always Request(RoutineWait::Kind k, float amount) {
            wait = RoutineWait{};
            wait.kind = k;
            wait.amount = amount;
            waitRequested = true;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(h_, nullptr); }

private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = nullptr;
    }
    Handle h_ = nullptr;
};

}  // namespace engine
