// Stand-ins for the storyboard members the scene calls, until they arrive. Each call is kept so
// that the scene's tests can read what was asked.

#include "autoplay/RBStoryBoard.h"
#include "autoplay/RBStoryBoard_placeholder.h"

namespace game {

namespace {
// Moves one request into a Call and appends it to StoryBoardCalls::Log, in call order; no sprite
// is moved. The entry shares ownership of the sprite, which stays alive while logged, and done is
// stored without being run, so a test can invoke it itself.
void Keep(std::string name, const std::shared_ptr<GSprite>& sprite, std::string path, engine::Vector2 from,
          engine::Vector2 to, std::function<void()> done, Enum::KE_NPC_DOING action, bool skipFirst) {
  StoryBoardCalls::Call call;
  call.Name = std::move(name);
  call.Sprite = sprite;
  call.PathString = std::move(path);
  call.From = from;
  call.To = to;
  call.Done = std::move(done);
  call.Action = action;
  call.SkipFirst = skipFirst;
  StoryBoardCalls::Log.push_back(std::move(call));
}
}  // namespace

// Adds an entry like the others and leaves the earlier ones in Log; the fields that don't apply
// get empty values.
void RBStoryBoard::RemoveAllStoryBoards() {
  Keep("RemoveAllStoryBoards", nullptr, "", {}, {}, nullptr, Enum::KE_NPC_DOING::do_none, false);
}

void RBStoryBoard::AddOrUpdate(const std::shared_ptr<GSprite>& sprite, const std::string& pathString,
                               std::function<void()> done, Enum::KE_NPC_DOING action, bool skipFirst) {
  Keep("AddOrUpdate", sprite, pathString, {}, {}, std::move(done), action, skipFirst);
}

void RBStoryBoard::Add(const std::shared_ptr<GSprite>& sprite, const std::string& pathString,
                       std::function<void()> done, Enum::KE_NPC_DOING action, bool skipFirst) {
  // The two Add overloads log different names, AddPath and AddPoints, so an entry tells which one
  // was called.
  Keep("AddPath", sprite, pathString, {}, {}, std::move(done), action, skipFirst);
}

void RBStoryBoard::Add(const std::shared_ptr<GSprite>& sprite, engine::Vector2 from, engine::Vector2 to,
                       std::function<void()> done, Enum::KE_NPC_DOING action) {
  Keep("AddPoints", sprite, "", from, to, std::move(done), action, false);
}

}  // namespace game
