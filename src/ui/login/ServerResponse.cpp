/*
 * Converts the web service's answer from and to JSON through the from_json and to_json functions
 * that nlohmann::json finds by argument type.
 */
#include "ui/login/ServerResponse.h"

namespace game {

void from_json(const nlohmann::json& j, DataItem& item) {
  // The default covers an absent key only; a null or a string here throws the library's
  // type_error, as does a j that is not an object.
  item.ERROR = j.value("ERROR", 0);
  item.MESSAGE = j.value("MESSAGE", std::string());
}

void to_json(nlohmann::json& j, const DataItem& item) { j = {{"ERROR", item.ERROR}, {"MESSAGE", item.MESSAGE}}; }

void from_json(const nlohmann::json& j, ServerResponse& response) {
  response.Status = j.value("Status", std::string());
  response.Data = j.value("Data", std::vector<DataItem>());
  response.Email = j.value("Email", std::string());
  response.Token = j.value("Token", std::string());
}

void to_json(nlohmann::json& j, const ServerResponse& response) {
  j = {{"Status", response.Status}, {"Data", response.Data}, {"Email", response.Email}, {"Token", response.Token}};
}

}  // namespace game
