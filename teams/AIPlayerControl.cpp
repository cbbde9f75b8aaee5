#include "teams/AIPlayerControl.h"

namespace Gameplay {

void AIPlayerControl::StartJob(Jobs job, float delay) {
    Job = job;
    JobDelay = delay;
}

}  // namespace Gameplay
