#include "data/GameplayData.h"
