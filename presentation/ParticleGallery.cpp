/*
 * Holds the shared gallery reference, which Awake sets.
 */
#include "presentation/ParticleGallery.h"

engine::Ref<ParticleGallery> ParticleGallery::m_Main;
