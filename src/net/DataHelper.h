#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/message_lite.h>

#include "engine/ParseInteger.h"

namespace game {

class DecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Payload helpers: the text conventions, the protobuf records with the zlib rule, and byte helpers.
class DataHelper {
 public:
  // A record longer than this is sent compressed when that is shorter.
  static constexpr int MinZipBytesSize = 256;

  // The record's bytes (map entries in key order), compressed by the rule above. The three
  // records of the goods and attribute-point replies are written without their members that
  // are 0; every other record is written as it was filled.
  static std::vector<std::uint8_t> ObjectToBytes(const google::protobuf::Message& record);
  // The same without the compression rule.
  static std::vector<std::uint8_t> EncodeRecord(const google::protobuf::Message& record);
  // The record's protobuf bytes with map entries in key order, so equal records give equal bytes.
  static std::string SerializeDeterministic(const google::protobuf::Message& record);
  // Decodes a record of type T from the byte range; an empty range gives nothing. A payload that
  // starts with a zlib header is inflated first (unless its stream is invalid or incomplete: then
  // it is read as it is); a bad record, a range outside the buffer or an inflated size above the
  // cap raise DecodeError.
  template <class T>
  static std::optional<T> BytesToObject(std::span<const std::uint8_t> bytes, int offset, int length) {
    T record;
    if (!DecodeInto(bytes, offset, length, record)) return std::nullopt;
    return record;
  }
  // The same into a given record; false for an empty range.
  static bool DecodeInto(std::span<const std::uint8_t> bytes, int offset, int length, google::protobuf::MessageLite& record);
  // The bytes a record is read from: checked, and inflated when they carry a zlib stream.
  static std::optional<std::vector<std::uint8_t>> PrepareRecordBytes(std::span<const std::uint8_t> bytes, int offset,
                                                                     int length);

  // zlib stream at the default level (header 78 9C).
  static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes);
  // The inflated bytes, nothing when the stream is invalid or incomplete; DecodeError when the
  // inflated size would pass `cap`.
  static std::optional<std::vector<std::uint8_t>> Inflate(std::span<const std::uint8_t> bytes, std::size_t cap);
  static std::size_t InflateCap();  // the setting "inflateCapBytes"
  static bool LooksCompressed(std::span<const std::uint8_t> bytes);

  // Bounds-checked copy; raises std::out_of_range instead of writing past either buffer.
  static void CopyBytes(std::span<std::uint8_t> destination, int destinationOffset, std::span<const std::uint8_t> source,
                        int sourceOffset, int count);
  static std::string Bytes2HexString(std::span<const std::uint8_t> bytes);
  // Two hexadecimal digits per byte, either case; nothing for an odd length or another character.
  static std::optional<std::vector<std::uint8_t>> HexStringToBytes(std::string_view hex);
  // Standard Base64 ("+", "/", "=" padding to a multiple of four); white space is skipped.
  // Nothing for any other character, a bad length or misplaced padding.
  static std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text);
  // Standard Base64 with padding, no line breaks.
  static std::string ToBase64(std::span<const std::uint8_t> bytes);

  // A number field: the client's integer grammar (engine/ParseInteger.h); never throws.
  template <class Int>
  static std::optional<Int> ParseInteger(std::string_view text) {
    return engine::ParseInteger<Int>(text);
  }

  // Text payloads: UTF-8 with bad bytes replaced; split at every ':' with empty fields kept.
  static std::string DecodeUtf8(std::span<const std::uint8_t> bytes);
  static std::vector<std::string> SplitFields(std::string_view text, char separator = ':');
  // Joins fields with ':' (items with '|', parts with '_'); nothing when one holds its separator
  // (or, for parts, a '|'), since the format has no escaping.
  static std::optional<std::string> JoinFields(const std::vector<std::string>& fields);
  static std::optional<std::string> JoinList(const std::vector<std::string>& items);
  static std::optional<std::string> JoinParts(const std::vector<std::string>& parts);
};

}  // namespace game
