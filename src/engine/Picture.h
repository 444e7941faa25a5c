#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"

namespace engine {

// A decoded PNG: 8-bit RGBA, rows from the top, no padding. The texture sprites are cut from.
class Picture final : public Asset {
 public:
  // Larger sides are refused before anything is allocated.
  static constexpr int kMaxSide = 8192;

  Picture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

  // Raises AssetError, naming `where`, when the bytes are not a PNG libpng can read, or a chunk claims more
  // bytes than there are.
  static std::shared_ptr<Picture> DecodePng(std::span<const std::uint8_t> png, std::string name, std::string_view where);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& rgba() const { return rgba_; }
  // The archive it was loaded from, set by whoever loaded it; empty for a picture made in memory.
  const std::string& archiveName() const { return archiveName_; }
  void SetArchiveName(std::string name) { archiveName_ = std::move(name); }

 protected:
  void ReleasePayload() override { std::vector<std::uint8_t>().swap(rgba_); }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;
  std::string archiveName_;
};

}  // namespace engine
