// The reassembler fed the stream in chunks whose sizes come from the input's first bytes, with the
// first dispatch behind it. The same stream written in one go must give the same packets.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "engine/Log.h"
#include "net/CommandTable.h"
#include "net/DataHelper.h"
#include "net/NetTestSupport.h"
#include "net/TCPCmdHandler.h"
#include "net/TCPInPacket.h"

namespace {

using game::PayloadKind;

// Two Receivers, each with its own session and reassembler, take the same bytes: one in many small
// writes, the other in a single write. Their listener copies each finished packet into a list, and
// in the chunked one also passes it through ProcessServerCmd and holds the raised events against
// the command table. At the end both must agree on whether the stream broke and on the packets'
// ids, payloads and order.
struct Packet {
  int id;
  std::vector<std::uint8_t> payload;
  bool operator==(const Packet&) const = default;
};

bool ValidUtf8(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    // A lead byte needs n more bytes after it, which also keeps the loop below inside the string:
    // E2 82 at the end has n = 2 but only 2 bytes left, so it fails.
    if (n < 0 || s.size() - i <= static_cast<std::size_t>(n)) return false;
    for (int k = 1; k <= n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += static_cast<std::size_t>(n) + 1;
  }
  return true;
}

// Empty fields keep their separators: "a", "", "b" join to "a::b".
std::string Join(const std::vector<std::string>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) out.push_back(':');
    out += fields[i];
  }
  return out;
}

// What one dispatch raised must match the command's kind and the payload.
void CheckDispatch(int id, std::span<const std::uint8_t> payload, const std::vector<game::SocketConnectEventArgs>& raised) {
  const game::CommandInfo* info = game::FindCommand(id);
  // An id the table does not know counts as None, so it must raise nothing.
  PayloadKind kind = info ? info->received : PayloadKind::None;
  FuzzCheck(raised.size() <= 1, "one packet raised more than one event");
  if (kind == PayloadKind::None || kind == PayloadKind::Session) {
    FuzzCheck(raised.empty(), "a command the client never receives was dispatched");
    return;
  }
  // Silence is accepted only for a Line whose decoded text splits into fewer than two fields.
  if (raised.empty()) {
    FuzzCheck(kind == PayloadKind::Line, "a received command raised nothing");
    FuzzCheck(game::DataHelper::SplitFields(game::DataHelper::DecodeUtf8(payload)).size() < 2,
              "a line of two or more fields was dropped");
    return;
  }
  const auto& e = raised.front();
  FuzzCheck(e.CmdID == id, "event carries another command id");
  FuzzCheck(e.NetSocketType == game::NetSocketTypes::SOCKT_CMD, "event is not a received command");
  if (kind == PayloadKind::Bytes) {
    FuzzCheck(e.fields.empty(), "binary command raised text fields");
    // Both ends are given for both ranges, so a shortened or lengthened payload fails too.
    FuzzCheck(std::equal(e.bytesData.begin(), e.bytesData.end(), payload.begin(), payload.end()),
              "binary payload changed on its way");
    return;
  }
  FuzzCheck(e.bytesData.empty(), "text command raised bytes");
  FuzzCheck(!e.fields.empty(), "text command raised no field");
  FuzzCheck(kind != PayloadKind::Line || e.fields.size() >= 2, "line of fewer than two fields");
  for (const auto& f : e.fields) {
    FuzzCheck(f.find(':') == std::string::npos, "field holds the separator");
    FuzzCheck(ValidUtf8(f), "field is not valid UTF-8");
  }
  // As no field holds a colon, equal text means the fields are exactly its split.
  FuzzCheck(Join(e.fields) == game::DataHelper::DecodeUtf8(payload), "fields do not join back to the text");
}

// The listener captures this, so a Receiver must stay where it was built. The session is declared
// before the reassembler because members are initialised in that order.
struct Receiver {
  std::shared_ptr<game::SessionData> session = std::make_shared<game::SessionData>();
  game::TCPInPacket in{131072, session};
  game::testing::RecordingTarget target;
  std::vector<Packet> packets;
  bool dispatch = false;

  explicit Receiver(bool withDispatch) : dispatch(withDispatch) {
    in.SetListener([this](game::TCPInPacket& p) {
      auto bytes = p.GetPacketBytes();
      FuzzCheck(static_cast<int>(bytes.size()) == p.PacketDataSize(), "payload size differs from its span");
      FuzzCheck(p.PacketCmdID() >= 0 && p.PacketCmdID() <= 0xFFFF, "command id outside 16 bits");
      FuzzCheck(p.PacketCmdID() != game::SessionData::OffsetChgCmdId &&
                    p.PacketCmdID() != game::SessionData::GenerateKeyCmdId,
                "a session command reached the listener");
      packets.push_back({p.PacketCmdID(), {bytes.begin(), bytes.end()}});
      if (!dispatch) return true;
      // Leaves only this packet's events for CheckDispatch to count.
      target.events.clear();
      bool more = game::TCPCmdHandler::ProcessServerCmd(target, p.PacketCmdID(), bytes);
      FuzzCheck(more, "dispatch stopped the stream");
      CheckDispatch(p.PacketCmdID(), bytes, target.events);
      return more;
    });
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEcho(false);  // a broken stream logs one line per input
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // One to eight sizes: a first byte of 0x0A gives (10 & 7) + 1 = 3.
  std::size_t sizeCount = (data[0] & 7u) + 1;
  if (size < 1 + sizeCount) return 0;
  std::span<const std::uint8_t> sizes(data + 1, sizeCount);
  std::span<const std::uint8_t> stream(data + 1 + sizeCount, size - 1 - sizeCount);

  Receiver chunked(true);
  std::size_t at = 0, turn = 0, idle = 0;
  bool ok = true;
  while (at < stream.size()) {
    // The sizes are used in rotation, each a byte, so a normal write carries at most 255 bytes.
    std::size_t n = std::min<std::size_t>(sizes[turn++ % sizeCount], stream.size() - at);
    idle = n == 0 ? idle + 1 : 0;
    // A full round of zero-length writes proves that no size can advance the stream, and the loop
    // would never end. With sizes 0, 0 the third turn writes everything left.
    if (idle > sizeCount) n = stream.size() - at;  // every size is zero: the rest at once
    bool wrote = chunked.in.WriteData(stream, static_cast<int>(at), static_cast<int>(n));
    FuzzCheck(wrote == !chunked.in.Broken(), "WriteData's result disagrees with the stream state");
    // Writing goes on after a break, so this can see that the failure lasts.
    FuzzCheck(ok || !wrote, "a broken stream accepted bytes again");
    ok = wrote;
    at += n;
  }

  Receiver whole(false);
  bool wholeOk = whole.in.WriteData(stream, 0, static_cast<int>(stream.size()));
  FuzzCheck(wholeOk == ok, "chunking changed whether the stream broke");
  FuzzCheck(whole.packets == chunked.packets, "chunking changed the packets");
  return 0;
}
