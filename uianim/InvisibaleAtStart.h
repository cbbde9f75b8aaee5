#pragma once
// The older twin of InvisibleAtStart, kept under its own name for the scenes
// that carry it; it does the same.
#include "uianim/InvisibleAtStart.h"

class InvisibaleAtStart : public InvisibleAtStart {};
