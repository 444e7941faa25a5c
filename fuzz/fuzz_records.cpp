// Binary payloads: the range check, the zlib rule and the three record types on arbitrary bytes.
// DecodeError is the only way a bad payload may fail; anything else escaping is a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "FuzzCheck.h"
#include "engine/Settings.h"
#include "net/DataHelper.h"
#include "net/proto/CodecRecords.pb.h"

namespace {

using game::DataHelper;
using game::DecodeError;

constexpr std::size_t kCap = 64 * 1024;  // small, so a stream that grows past it is cheap to find

// Known members read the same after the client's own encoding; zeros come back absent.
void CheckReencodes(const google::protobuf::Message& m, const google::protobuf::Message& back) {
  const auto* d = m.GetDescriptor();
  const auto* r = m.GetReflection();
  for (int i = 0; i < d->field_count(); ++i) {
    const auto* f = d->field(i);
    FuzzCheck(f->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT32 ||
                  f->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT64,
              "a record member of a type this target does not compare");
    std::int64_t a = f->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT32 ? r->GetInt32(m, f) : r->GetInt64(m, f);
    std::int64_t b = f->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT32 ? r->GetInt32(back, f)
                                                                                       : r->GetInt64(back, f);
    FuzzCheck(a == b, "a member changed through encode and decode");
    FuzzCheck(r->HasField(back, f) == (a != 0), "a zero member was written, or a non-zero one left out");
  }
}

template <class T>
void Decode(std::span<const std::uint8_t> buffer, int offset, int length,
            const std::optional<std::optional<std::vector<std::uint8_t>>>& prepared) {
  std::optional<T> record;
  try {
    record = DataHelper::BytesToObject<T>(buffer, offset, length);
  } catch (const DecodeError&) {
    FuzzCheck(!prepared || *prepared, "a payload with nothing to decode raised an error");
    return;
  }
  FuzzCheck(prepared.has_value(), "a payload whose bytes could not be prepared decoded");
  FuzzCheck(record.has_value() == prepared->has_value(), "an empty payload gave a record, or a full one none");
  // Unknown members travel verbatim and may make any bytes; the round trip is about known ones.
  if (!record || !record->GetReflection()->GetUnknownFields(*record).empty()) return;
  auto bytes = DataHelper::ObjectToBytes(*record);
  std::optional<T> back;
  try {
    back = DataHelper::BytesToObject<T>(bytes, 0, static_cast<int>(bytes.size()));
  } catch (const DecodeError&) {
    FuzzCheck(false, "the client's own record failed to decode");
  }
  FuzzCheck(back.has_value() == !bytes.empty(), "the client's own bytes gave no record, or none gave one");
  if (!back) back.emplace();  // no bytes: every member was zero
  CheckReencodes(*record, *back);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Settings::Instance().LoadTexts(R"({"inflateCapBytes": 65536})");
  FuzzCheck(DataHelper::InflateCap() == kCap, "the cap setting was not read");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  // The first byte picks the record; the next two move the range around the buffer's edges.
  std::uint8_t pick = data[0];
  std::span<const std::uint8_t> buffer(data + 3, size - 3);
  int offset = 0;
  int length = static_cast<int>(buffer.size());
  if (pick & 4) {
    offset = data[1] % 16 - 1;
    length = static_cast<int>(buffer.size()) - std::max(offset, 0) - data[2] % 4 + 1;
  }
  bool inRange = offset >= 0 && length >= 0 && static_cast<std::size_t>(offset) + static_cast<std::size_t>(length) <= buffer.size();

  std::optional<std::optional<std::vector<std::uint8_t>>> prepared;
  try {
    prepared = DataHelper::PrepareRecordBytes(buffer, offset, length);
  } catch (const DecodeError&) {
  }
  if (!inRange) FuzzCheck(!prepared, "a range outside its buffer was read");
  if (prepared && inRange) {
    auto range = buffer.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
    FuzzCheck(prepared->has_value() == !range.empty(), "an empty range gave bytes, or a full one none");
    if (*prepared) {
      const auto& got = **prepared;
      bool same = std::equal(got.begin(), got.end(), range.begin(), range.end());
      FuzzCheck(same || DataHelper::LooksCompressed(range), "plain bytes changed");
      FuzzCheck(same || got.size() <= kCap, "inflated past the cap");
    }
  }
  if (!prepared && inRange)
    FuzzCheck(DataHelper::LooksCompressed(buffer.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length))),
              "an error from bytes in range that carry no zlib stream");

  switch (pick & 3) {
    case 0: Decode<game::SCModGoods>(buffer, offset, length, prepared); break;
    case 1: Decode<game::CSPropAddPoint>(buffer, offset, length, prepared); break;
    case 2: Decode<game::SC_SprUseGoods>(buffer, offset, length, prepared); break;
    default:
      Decode<game::SCModGoods>(buffer, offset, length, prepared);
      Decode<game::CSPropAddPoint>(buffer, offset, length, prepared);
      Decode<game::SC_SprUseGoods>(buffer, offset, length, prepared);
      break;
  }
  return 0;
}
