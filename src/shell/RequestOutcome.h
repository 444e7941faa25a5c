#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Sequence.h"

namespace engine {
class WebRequest;
}

namespace game {

// How the start-up and the downloads judge a finished request: a web answer succeeds only with
// status 200 and no error (a 200 with an error, such as a short body, fails with that error; any
// other status fails as "Error code: N", the transport's own error going to the log); a local file
// succeeds when it was read. Nothing when it succeeded, else the failure's text.
std::optional<std::string> RequestFailure(const engine::WebRequest& request);

// Sends the request and waits, frame by frame, for its completion.
engine::Sequence SendRequest(std::shared_ptr<engine::WebRequest> request);

}  // namespace game
