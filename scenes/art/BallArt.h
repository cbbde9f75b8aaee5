#pragma once
// The looks of the four balls: a low-poly panelled ball, its blob shadow and
// its shot trail.
#include "engine/core/World.h"
#include "engine/render/Mesh.h"

namespace toop::art {

// The panelled ball of look `ballIndex` (0 = "Ball1" .. 3 = "Ball4").
engine::MeshData BuildBallMesh(int ballIndex, float radius);

// Dresses a ball made from a ball template: adds the visible model (a child
// "BallModel" sized to the ball's sphere collider), a BlobShadow on its
// "Shadow" child and a TrailRenderer on its "Trail" child (the ball switches
// the trail's object on while a shot flies).
void AddBallLook(engine::World& w, engine::GameObject* ball, int ballIndex);

}  // namespace toop::art
