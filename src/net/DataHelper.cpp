#include "net/DataHelper.h"

#include <zlib.h>

#include <array>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/message.h>

#include "engine/Settings.h"
#include "engine/Utf8.h"

namespace game {

namespace {

// Scalars that are 0 are not written.
void DropZeroScalars(google::protobuf::Message& m) {
  using google::protobuf::FieldDescriptor;
  const google::protobuf::Reflection* r = m.GetReflection();
  std::vector<const FieldDescriptor*> fields;
  r->ListFields(m, &fields);
  for (const FieldDescriptor* f : fields) {
    if (f->is_repeated()) {
      if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        for (int i = 0; i < r->FieldSize(m, f); ++i) DropZeroScalars(*r->MutableRepeatedMessage(&m, f, i));
      }
      continue;
    }
    bool zero = false;
    switch (f->cpp_type()) {
      case FieldDescriptor::CPPTYPE_INT32: zero = r->GetInt32(m, f) == 0; break;
      case FieldDescriptor::CPPTYPE_INT64: zero = r->GetInt64(m, f) == 0; break;
      case FieldDescriptor::CPPTYPE_UINT32: zero = r->GetUInt32(m, f) == 0; break;
      case FieldDescriptor::CPPTYPE_UINT64: zero = r->GetUInt64(m, f) == 0; break;
      case FieldDescriptor::CPPTYPE_DOUBLE: zero = r->GetDouble(m, f) == 0; break;
      case FieldDescriptor::CPPTYPE_FLOAT: zero = r->GetFloat(m, f) == 0; break;
      case FieldDescriptor::CPPTYPE_BOOL: zero = !r->GetBool(m, f); break;
      case FieldDescriptor::CPPTYPE_ENUM: zero = r->GetEnumValue(m, f) == 0; break;
      case FieldDescriptor::CPPTYPE_MESSAGE: DropZeroScalars(*r->MutableMessage(&m, f)); break;
      case FieldDescriptor::CPPTYPE_STRING: break;
    }
    if (zero) r->ClearField(&m, f);
  }
}

}  // namespace

// The records that have always been written by hand, without their members that are 0.
static bool WrittenWithoutZeros(const google::protobuf::Message& record) {
  const std::string& name = record.GetDescriptor()->full_name();
  return name == "game.SCModGoods" || name == "game.SC_SprUseGoods" || name == "game.CSPropAddPoint";
}

std::vector<std::uint8_t> DataHelper::EncodeRecord(const google::protobuf::Message& record) {
  std::string encoded;
  if (WrittenWithoutZeros(record)) {
    std::unique_ptr<google::protobuf::Message> copy(record.New());
    copy->CopyFrom(record);
    DropZeroScalars(*copy);
    encoded = SerializeDeterministic(*copy);
  } else {
    encoded = SerializeDeterministic(record);
  }
  return std::vector<std::uint8_t>(encoded.begin(), encoded.end());
}

std::string DataHelper::SerializeDeterministic(const google::protobuf::Message& record) {
  std::string out;
  {
    google::protobuf::io::StringOutputStream stream(&out);
    google::protobuf::io::CodedOutputStream coded(&stream);
    coded.SetSerializationDeterministic(true);
    record.SerializePartialToCodedStream(&coded);
  }
  return out;
}

std::vector<std::uint8_t> DataHelper::ObjectToBytes(const google::protobuf::Message& record) {
  std::vector<std::uint8_t> bytes = EncodeRecord(record);
  if (bytes.size() > static_cast<std::size_t>(MinZipBytesSize)) {
    auto packed = Compress(bytes);
    if (packed.size() < bytes.size()) return packed;
  }
  return bytes;
}

bool DataHelper::LooksCompressed(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 2 && bytes[0] == 0x78 && (bytes[1] == 0x9C || bytes[1] == 0xDA);
}

std::size_t DataHelper::InflateCap() {
  auto& s = engine::Settings::Instance();
  constexpr std::size_t kDefault = 4u << 20;
  if (!s.Has("inflateCapBytes")) return kDefault;
  std::int64_t v = s.GetInt("inflateCapBytes");
  return v > 0 ? static_cast<std::size_t>(v) : kDefault;
}

bool DataHelper::DecodeInto(std::span<const std::uint8_t> bytes, int offset, int length,
                            google::protobuf::MessageLite& record) {
  if (offset < 0 || length < 0 || static_cast<std::size_t>(offset) > bytes.size() ||
      static_cast<std::size_t>(length) > bytes.size() - static_cast<std::size_t>(offset))
    throw DecodeError("record range outside its buffer");
  auto range = bytes.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
  if (range.empty()) return false;
  std::optional<std::vector<std::uint8_t>> inflated;
  if (LooksCompressed(range)) inflated = Inflate(range, InflateCap());
  // A plain record is read where it lies, without a copy.
  const std::uint8_t* data = inflated ? inflated->data() : range.data();
  std::size_t size = inflated ? inflated->size() : range.size();
  if (size > static_cast<std::size_t>(INT32_MAX) || !record.ParseFromArray(data, static_cast<int>(size)))
    throw DecodeError("cannot decode " + record.GetTypeName());
  return true;
}

std::optional<std::vector<std::uint8_t>> DataHelper::PrepareRecordBytes(std::span<const std::uint8_t> bytes, int offset,
                                                                        int length) {
  if (offset < 0 || length < 0 || static_cast<std::size_t>(offset) > bytes.size() ||
      static_cast<std::size_t>(length) > bytes.size() - static_cast<std::size_t>(offset))
    throw DecodeError("record range outside its buffer");
  auto range = bytes.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
  if (range.empty()) return std::nullopt;
  if (LooksCompressed(range)) {
    if (auto inflated = Inflate(range, InflateCap())) return inflated;
  }
  return std::vector<std::uint8_t>(range.begin(), range.end());
}

std::vector<std::uint8_t> DataHelper::Compress(std::span<const std::uint8_t> bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::vector<std::uint8_t> out(size);
  if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    throw std::runtime_error("zlib compression failed");
  out.resize(size);
  return out;
}

std::optional<std::vector<std::uint8_t>> DataHelper::Inflate(std::span<const std::uint8_t> bytes, std::size_t cap) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return std::nullopt;
  std::vector<std::uint8_t> out;
  std::uint8_t chunk[16384];
  z.next_in = const_cast<Bytef*>(bytes.data());
  z.avail_in = static_cast<uInt>(bytes.size());
  int rc = Z_OK;
  while (rc == Z_OK) {
    z.next_out = chunk;
    z.avail_out = sizeof chunk;
    rc = inflate(&z, Z_NO_FLUSH);
    std::size_t produced = sizeof chunk - z.avail_out;
    if (out.size() + produced > cap) {
      inflateEnd(&z);
      throw DecodeError("inflated record would pass " + std::to_string(cap) + " bytes");
    }
    out.insert(out.end(), chunk, chunk + produced);
    if (rc == Z_BUF_ERROR && z.avail_in == 0) break;  // input ran out: incomplete
    if (rc == Z_BUF_ERROR) rc = Z_OK;
  }
  inflateEnd(&z);
  if (rc != Z_STREAM_END) return std::nullopt;
  return out;
}

void DataHelper::CopyBytes(std::span<std::uint8_t> destination, int destinationOffset,
                           std::span<const std::uint8_t> source, int sourceOffset, int count) {
  auto fits = [](std::size_t size, int at, int n) {
    return at >= 0 && n >= 0 && static_cast<std::size_t>(at) <= size &&
           static_cast<std::size_t>(n) <= size - static_cast<std::size_t>(at);
  };
  if (!fits(destination.size(), destinationOffset, count) || !fits(source.size(), sourceOffset, count))
    throw std::out_of_range("CopyBytes: range outside its buffer");
  std::copy_n(source.begin() + sourceOffset, count, destination.begin() + destinationOffset);
}

std::string DataHelper::Bytes2HexString(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> DataHelper::HexStringToBytes(std::string_view hex) {
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (hex.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> out;
  out.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int hi = digit(hex[i]), lo = digit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
  return out;
}

namespace {

constexpr std::int8_t kSpace = -2, kBad = -1;
// What each byte is to Base64: its sextet, white space, or neither.
constexpr std::array<std::int8_t, 256> kSextets = [] {
  std::array<std::int8_t, 256> t{};
  t.fill(kBad);
  for (int i = 0; i < 26; ++i) t['A' + i] = static_cast<std::int8_t>(i), t['a' + i] = static_cast<std::int8_t>(26 + i);
  for (int i = 0; i < 10; ++i) t['0' + i] = static_cast<std::int8_t>(52 + i);
  t['+'] = 62;
  t['/'] = 63;
  for (char c : {' ', '\t', '\r', '\n', '\f', '\v'}) t[static_cast<unsigned char>(c)] = kSpace;
  return t;
}();

std::int8_t SextetOf(char c) { return kSextets[static_cast<unsigned char>(c)]; }

}  // namespace

// Counted first, then decoded straight into an output of its final size: no copy of the text.
std::optional<std::vector<std::uint8_t>> DataHelper::FromBase64(std::string_view text) {
  std::size_t symbols = 0;
  for (char c : text) symbols += SextetOf(c) != kSpace;
  if (symbols % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  for (std::size_t i = text.size(); i-- > 0 && padding < symbols;) {
    if (SextetOf(text[i]) == kSpace) continue;
    if (text[i] != '=') break;
    ++padding;
  }
  if (padding > 2) return std::nullopt;
  const std::size_t data = symbols - padding;
  std::vector<std::uint8_t> out(data / 4 * 3 + (data % 4 == 3 ? 2 : data % 4 == 2 ? 1 : 0));
  std::uint8_t* to = out.data();
  std::uint32_t bits = 0;
  std::size_t seen = 0;
  for (std::size_t i = 0; seen < data; ++i) {
    const std::int8_t v = SextetOf(text[i]);
    if (v == kSpace) continue;
    if (v < 0) return std::nullopt;
    bits = (bits << 6) | static_cast<std::uint32_t>(v);
    if (++seen % 4 == 0) {
      *to++ = static_cast<std::uint8_t>(bits >> 16);
      *to++ = static_cast<std::uint8_t>(bits >> 8);
      *to++ = static_cast<std::uint8_t>(bits);
      bits = 0;
    }
  }
  if (data % 4 == 3) {
    *to++ = static_cast<std::uint8_t>(bits >> 10);
    *to++ = static_cast<std::uint8_t>(bits >> 2);
  } else if (data % 4 == 2) {
    *to++ = static_cast<std::uint8_t>(bits >> 4);
  }
  return out;
}

std::string DataHelper::ToBase64(std::span<const std::uint8_t> bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t bits = static_cast<std::uint32_t>(bytes[i]) << 16 | static_cast<std::uint32_t>(bytes[i + 1]) << 8 | bytes[i + 2];
    for (int shift = 18; shift >= 0; shift -= 6) out += kAlphabet[bits >> shift & 63];
  }
  if (const std::size_t rest = bytes.size() - i; rest > 0) {
    std::uint32_t bits = static_cast<std::uint32_t>(bytes[i]) << 16;
    if (rest == 2) bits |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
    out += kAlphabet[bits >> 18 & 63];
    out += kAlphabet[bits >> 12 & 63];
    out += rest == 2 ? kAlphabet[bits >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

std::string DataHelper::DecodeUtf8(std::span<const std::uint8_t> bytes) {
  return engine::utf8::WithReplacements(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<std::string> DataHelper::SplitFields(std::string_view text, char separator) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (;;) {
    std::size_t hit = text.find(separator, at);
    out.emplace_back(text.substr(at, hit == std::string_view::npos ? std::string_view::npos : hit - at));
    if (hit == std::string_view::npos) break;
    at = hit + 1;
  }
  return out;
}

namespace {
std::optional<std::string> Join(const std::vector<std::string>& parts, char separator, std::string_view forbidden) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].find_first_of(forbidden) != std::string::npos) return std::nullopt;
    if (i) out.push_back(separator);
    out += parts[i];
  }
  return out;
}
}  // namespace

std::optional<std::string> DataHelper::JoinFields(const std::vector<std::string>& fields) { return Join(fields, ':', ":"); }
std::optional<std::string> DataHelper::JoinList(const std::vector<std::string>& items) { return Join(items, '|', "|"); }
std::optional<std::string> DataHelper::JoinParts(const std::vector<std::string>& parts) { return Join(parts, '_', "_|"); }

}  // namespace game
