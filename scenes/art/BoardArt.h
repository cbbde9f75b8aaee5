#pragma once
// Advertising boards around the pitch: panels on the enclosure's boards, each
// showing one of the made-up sponsors of "art.boards", padded round corners.
#include "engine/core/World.h"
#include "engine/render/Matrix4.h"
#include "engine/render/Mesh.h"
#include "scenes/StadiumLayouts.h"

namespace toop::art {

constexpr int kBoardDesigns = 8;
// Registers "art.boards": eight 4:1 panels stacked bottom to top.
void RegisterBoardTexture();
// A board of width x height in its own frame (front facing -z, bottom on
// y = 0) showing design `design`: its frame goes to `frames` (plain, lit),
// its printed face to `faces` (uv into "art.boards").
void AppendBoard(engine::MeshData& frames, engine::MeshData& faces, const engine::Matrix4& placement,
                 float width, float height, int design);

void BuildBoards(engine::World& w, const StadiumLayout& layout, engine::Transform* parent);

}  // namespace toop::art
