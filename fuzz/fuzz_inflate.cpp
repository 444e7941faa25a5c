// Inflate with a small cap taken from the input, checked against zlib's one-shot uncompress.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "FuzzCheck.h"
#include "net/DataHelper.h"

namespace {

// zlib's own answer for the stream with `room` bytes of output.
int Uncompress(std::span<const std::uint8_t> in, std::size_t room, std::vector<std::uint8_t>& out) {
  out.assign(room + 1, 0);  // never a zero-sized buffer
  uLongf size = static_cast<uLongf>(room);
  uLong used = static_cast<uLong>(in.size());
  int rc = uncompress2(out.data(), &size, in.data(), &used);
  out.resize(size);
  return rc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  std::size_t cap = (static_cast<std::size_t>(data[0]) << 8 | data[1]) % (32 * 1024 + 1);
  std::span<const std::uint8_t> stream(data + 2, size - 2);

  std::optional<std::vector<std::uint8_t>> got;
  bool tooBig = false;
  try {
    got = game::DataHelper::Inflate(stream, cap);
  } catch (const game::DecodeError&) {
    tooBig = true;
  }

  std::vector<std::uint8_t> want;
  if (tooBig) {
    // Output past the cap: zlib cannot finish the stream in cap bytes.
    FuzzCheck(Uncompress(stream, cap, want) != Z_OK, "refused a stream that fits the cap");
  } else if (got) {
    FuzzCheck(got->size() <= cap, "inflated past the cap");
    FuzzCheck(Uncompress(stream, cap, want) == Z_OK, "inflated a stream zlib calls bad");
    FuzzCheck(want == *got, "inflated bytes differ from zlib's");
  } else {
    FuzzCheck(Uncompress(stream, cap, want) != Z_OK, "gave nothing for a stream that fits the cap");
  }
  return 0;
}
