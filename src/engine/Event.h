#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback. Invoking runs the handlers subscribed at that moment, in subscription order;
// subscribing or unsubscribing from inside a handler takes effect from the next invocation.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;
  using List = std::vector<std::pair<Token, Handler>>;

  Token Subscribe(Handler handler) {
    auto next = std::make_shared<List>(handlers_ ? *handlers_ : List{});
    Token token = ++lastToken_;
    next->emplace_back(token, std::move(handler));
    handlers_ = std::move(next);
    return token;
  }

  bool Unsubscribe(Token token) {
    if (!handlers_) return false;
    auto next = std::make_shared<List>(*handlers_);
    auto it = std::find_if(next->begin(), next->end(), [&](const auto& h) { return h.first == token; });
    if (it == next->end()) return false;
    next->erase(it);
    handlers_ = next->empty() ? nullptr : std::move(next);
    return true;
  }

  void Clear() { handlers_.reset(); }
  bool HasSubscribers() const { return handlers_ && !handlers_->empty(); }

  // The handlers as of now; holding it keeps them alive while the event itself may go away.
  std::shared_ptr<const List> Snapshot() const { return handlers_; }

  void Invoke(Args... args) const {
    auto list = Snapshot();
    if (!list) return;
    for (const auto& [token, handler] : *list) {
      if (handler) handler(args...);
    }
  }

 private:
  std::shared_ptr<const List> handlers_;
  Token lastToken_ = 0;
};

}  // namespace engine
