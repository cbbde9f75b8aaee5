#pragma once
// A component with game logic: adds routines and delayed calls to Component.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

struct Time;

class Behaviour : public Component {
public:
    RoutineHandle StartCoroutine(Routine r);
    void StopCoroutine(RoutineHandle h);
    // Ends every routine started on this behaviour.
    void StopAllCoroutines();
    bool IsRunning(RoutineHandle h) const;

    // Calls fn after delay seconds of game time, at the end of that frame,
    // unless this behaviour has been destroyed by then.
    void Invoke(std::function<void()> fn, float delay);
    void CancelInvoke();

    const Time& time() const;
};

}  // namespace engine
