#pragma once
// Which GL context is alive. Each context the Window makes gets a new serial;
// GPU handles remember the serial they were made under, so that a texture
// freed after its window closed (or in a headless run) makes no GL call.
#include <cstdint>

namespace engine::gl {

uint64_t CurrentContextSerial();  // 0 while no context exists
void ContextCreated();
void ContextDestroyed();

}  // namespace engine::gl
