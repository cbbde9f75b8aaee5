#pragma once
// The renderer's gallery: a small stadium built in code (striped pitch with
// white lines, goals, a stand, low-poly figures with blob shadows, a ball with
// a shot trail, a particle burst and a few overlay widgets) that shows
// everything the renderer draws, for the render tests and for judging the
// look by eye.

namespace engine {
class World;
class Renderer;
}  // namespace engine

namespace toop::art {

// The scene's name for --scene (its overlay widgets are drawn by the render tests only).
inline constexpr const char* kGalleryStadiumScene = "GalleryStadium";

// Fills the world; the camera is tagged "MainCamera" and frames the pitch
// from above the -z touch line, as the match camera does.
void BuildGalleryStadium(engine::World& world);
// Submits the gallery's overlay widgets (call every frame before Render).
void DrawGalleryOverlay(engine::Renderer& renderer);

}  // namespace toop::art
