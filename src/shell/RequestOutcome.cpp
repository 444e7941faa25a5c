#include "shell/RequestOutcome.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/WebRequest.h"

namespace game {

std::optional<std::string> RequestFailure(const engine::WebRequest& request) {
  // Local files have no status: being read is their success.
  if (engine::WebRequest::KindOf(request.url()) != engine::WebRequest::AddressKind::Web) {
    if (request.isError()) return request.error();
    return std::nullopt;
  }
  long status = request.responseCode();
  if (status == 200) {
    if (request.isError()) return request.error();
    return std::nullopt;
  }
  if (request.isError()) engine::Log::Error(request.error());
  return fmt::format("Error code: {}", status);
}

engine::Sequence SendRequest(std::shared_ptr<engine::WebRequest> request) {
  request->Send();
  // Polled rather than awaited with a predicate: g++ 12 destroys a capturing predicate's copy
  // twice when the awaited temporary ends.
  while (!request->isDone()) co_await engine::NextFrame{};
}

}  // namespace game
