/*
 * Defines the shared reference that Awake sets and Presenter() reads.
 */
#include "match/MatchPresenter.h"

namespace Gameplay {
engine::Ref<MatchPresenter> MatchPresenter::m_Main;
}
