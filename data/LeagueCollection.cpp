#include "data/LeagueCollection.h"
