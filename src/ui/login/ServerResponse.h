#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// One entry of the data web service's answer.
struct DataItem {
  int ERROR = 0;
  std::string MESSAGE;
};

// The data web service's JSON answer; a key that is absent keeps its default.
struct ServerResponse {
  std::string Status;
  std::vector<DataItem> Data;
  std::string Email;
  std::string Token;
};

void from_json(const nlohmann::json& j, DataItem& item);
void to_json(nlohmann::json& j, const DataItem& item);
void from_json(const nlohmann::json& j, ServerResponse& response);
void to_json(nlohmann::json& j, const ServerResponse& response);

}  // namespace game
