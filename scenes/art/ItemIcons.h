#pragma once
// The pictures of the catalogue's items and of the message boxes, 128 px
// with a transparent background. Each painter takes the name content uses, so
// that unknown names of a kind still get a fitting picture.
#include <memory>
#include <string>

#include "data/Contents.h"
#include "engine/render/Texture.h"
#include "scenes/StadiumLayouts.h"

namespace toop::art {

std::shared_ptr<engine::Texture> PaintBallIcon(int ballIndex);
std::shared_ptr<engine::Texture> PaintFloorIcon(const std::string& floorTexture);
std::shared_ptr<engine::Texture> PaintStadiumIcon(const StadiumLayout& layout);
std::shared_ptr<engine::Texture> PaintWeatherIcon(const std::string& iconName);
// Achievements, rewards and message pictures: the symbol follows words in
// the name ("coin", "gem", "chest", "cup", "wheel", "video", "locked", ...).
std::shared_ptr<engine::Texture> PaintAchievementIcon(const std::string& iconName);
std::shared_ptr<engine::Texture> PaintRewardIcon(const std::string& iconName);
std::shared_ptr<engine::Texture> PaintMessagePicture(const std::string& pictureName);
// A club's badge in its kit colours with the club's emblem.
std::shared_ptr<engine::Texture> PaintClubLogo(const ScriptableObjects::Kit& kit, int kitIndex);
// A footballer's head and shoulders in its skin and hair, wearing `kit`'s
// shirt (a neutral shirt when it has no club).
std::shared_ptr<engine::Texture> PaintPortrait(const ScriptableObjects::Player& player,
                                               const ScriptableObjects::Kit* kit);

}  // namespace toop::art
