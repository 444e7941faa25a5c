#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"

namespace engine {

// An entry taken as it is: its bytes, readable as text.
class TextAsset final : public Asset {
 public:
  TextAsset(std::string name, std::vector<std::uint8_t> bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::string_view text() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }

 protected:
  void ReleasePayload() override { std::vector<std::uint8_t>().swap(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
