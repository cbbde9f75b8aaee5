/*
 * Holds the storage for the shared reference that Awake sets.
 */
#include "teams/Joystick.h"

engine::Ref<Joystick> Joystick::GeneralJoystick;
