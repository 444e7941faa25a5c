#pragma once

#include "engine/Component.h"

namespace engine {

// The post-processing steps a renderer would run, each only its enabled flag while headless: the
// camera's post-processing layer, the camera's light mobile effect, and the bloom of the render
// pipeline's post-processing volume.
class PostProcessLayer : public Component {};
class MobilePostProcessing : public Component {};
class Bloom : public Component {};

}  // namespace engine
