/*
 * Turns a route text or a pair of world positions into a queue of points and hands it to the
 * sprite's StartMove with the action and the completion callback. Texts go through ParsePath,
 * which takes the whole text or nothing; position pairs go through the current scene's FindPath. A
 * request that fails a check returns before StartMove, so the sprite is left alone and the
 * callback is dropped uncalled.
 */
#include "autoplay/RBStoryBoard.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/ParseInteger.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

// Empty parts are kept, so "5_7|" gives "5_7" and "", and ParsePath then rejects the text. The
// parts are views into text and last only as long as its characters.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t from = 0;;) {
    std::size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

}  // namespace

std::optional<std::deque<engine::Vector2>> RBStoryBoard::ParsePath(std::string_view path, bool skipFirst) {
  if (path.empty()) return std::nullopt;
  std::vector<std::string_view> items = Split(path, '|');
  if (items.size() < 2) return std::nullopt;
  std::deque<engine::Vector2> points;
  // The skipped item is not parsed but still counts towards the two required: "1_2|3_4" with
  // skipFirst gives just (3, 4).
  for (std::size_t i = skipFirst ? 1 : 0; i < items.size(); ++i) {
    std::vector<std::string_view> fields = Split(items[i], '_');
    if (fields.size() < 2) return std::nullopt;
    std::optional<int> x = engine::ParseInteger<int>(fields[0]);
    std::optional<int> y = engine::ParseInteger<int>(fields[1]);
    if (!x || !y) return std::nullopt;
    points.push_back({static_cast<float>(*x), static_cast<float>(*y)});
  }
  return points;
}

void RBStoryBoard::AddOrUpdate(const std::shared_ptr<GSprite>& sprite, std::string_view path,
                               std::function<void()> done, Enum::KE_NPC_DOING action, bool skipFirst) {
  if (!sprite) return;
  std::optional<std::deque<engine::Vector2>> points = ParsePath(path, skipFirst);
  if (!points) return;
  sprite->StartMove(std::move(*points), action, std::move(done));
}

void RBStoryBoard::Add(const std::shared_ptr<GSprite>& sprite, std::string_view path, std::function<void()> done,
                       Enum::KE_NPC_DOING action, bool skipFirst) {
  if (!sprite) return;
  std::optional<std::deque<engine::Vector2>> points = ParsePath(path, skipFirst);
  if (!points) return;
  // With skipFirst the sprite's real position takes the place of the text's first point; without
  // it, it comes before that point.
  points->push_front(sprite->PositionInVector2());
  sprite->StartMove(std::move(*points), action, std::move(done));
}

void RBStoryBoard::Add(const std::shared_ptr<GSprite>& sprite, engine::Vector2 from, engine::Vector2 to,
                       std::function<void()> done, Enum::KE_NPC_DOING action) {
  // Compares the squared length, so a position within about 0.00001 of the origin counts as zero.
  auto zero = [](engine::Vector2 v) { return v.x * v.x + v.y * v.y < 1e-10f; };
  if (!sprite || zero(from) || zero(to)) return;
  std::shared_ptr<GScene> scene = Global::Data ? Global::Data->GameScene : nullptr;
  if (!scene) return;
  std::vector<engine::Vector2> route = scene->FindPath(sprite.get(), from, to);
  if (route.size() < 2) return;
  sprite->StartMove(std::deque<engine::Vector2>(route.begin(), route.end()), action, std::move(done));
}

}  // namespace game
