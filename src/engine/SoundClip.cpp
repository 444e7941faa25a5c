/*
 * Decodes WAV bytes into interleaved float samples and copies runs of samples into and out of a
 * clip. DecodeWav has EssentialChunks rebuild a reduced WAV, lets libsndfile pull that through the
 * MemoryFile callbacks, checks the reported layout and only then allocates and reads the samples.
 * GetData and SetData both go through RangeStart, which turns a frame offset into an index into
 * the interleaved values, so they accept the same ranges.
 */
#include "engine/SoundClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace engine {

namespace {

// libsndfile reads from our bytes through these.
struct MemoryFile {
  // A view only: the bytes must outlive the libsndfile handle that reads through it.
  std::span<const std::uint8_t> bytes;
  // Stays within 0 and bytes.size(): Seek refuses a target outside and Read advances by no more
  // than what is left. Read relies on this, since a negative remainder would give std::clamp an
  // upper bound below its lower one.
  sf_count_t at = 0;
};

sf_count_t Length(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  sf_count_t size = static_cast<sf_count_t>(f->bytes.size());
  sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f->at : size;
  sf_count_t to = base + offset;
  // A refused seek leaves the position where it was. The end itself is a valid target; a Read from
  // there returns 0.
  if (to < 0 || to > size) return -1;
  f->at = to;
  return to;
}

sf_count_t Read(void* out, sf_count_t count, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  sf_count_t left = static_cast<sf_count_t>(f->bytes.size()) - f->at;
  sf_count_t n = std::clamp<sf_count_t>(count, 0, left);
  if (n > 0) std::memcpy(out, f->bytes.data() + f->at, static_cast<std::size_t>(n));
  f->at += n;
  return n;
}

// Fills the write slot of SF_VIRTUAL_IO; the file is opened with SFM_READ, and this reports
// nothing written.
sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
sf_count_t Tell(void* user) { return static_cast<MemoryFile*>(user)->at; }

std::uint32_t ReadLE32(const std::uint8_t* p) {
  // Each byte is widened to unsigned before its shift, because a bare uint8_t would promote to
  // signed int and a top byte of 0x80 or more would land on the sign bit. Bytes 10 01 00 00 (hex)
  // give 0x110, which is 272.
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

void AppendChunk(std::vector<std::uint8_t>& out, const std::uint8_t* id, std::span<const std::uint8_t> body) {
  out.insert(out.end(), id, id + 4);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(body.size() >> (8 * i)));
  out.insert(out.end(), body.begin(), body.end());
}

// libsndfile parses every chunk it knows, and its reader of LIST chunks loops for ever on an entry
// whose size wraps its 32-bit count (libsndfile 1.2). Only the format, the frame count and the
// samples matter here, so it is given a WAV of those chunks alone: "fmt " and "fact" as found
// (each padded to even size), then "data", cut to the bytes there are as libsndfile would.
// Nothing when the bytes hold no such RIFF layout.
std::optional<std::vector<std::uint8_t>> EssentialChunks(std::span<const std::uint8_t> wav) {
  if (wav.size() < 12 || std::memcmp(wav.data(), "RIFF", 4) != 0 || std::memcmp(wav.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  std::vector<std::uint8_t> out(wav.begin(), wav.begin() + 12);
  bool format = false;
  // Goes on only while a whole 8-byte chunk header remains, so the id and size reads below stay
  // inside the bytes.
  for (std::size_t at = 12; at + 8 <= wav.size();) {
    const std::uint8_t* id = wav.data() + at;
    std::uint64_t size = ReadLE32(id + 4);
    std::size_t body = at + 8, left = wav.size() - body;
    // Tested before the size check further down, so an overlong "data" chunk is shortened while
    // any other overlong chunk refuses the file. A "data" chunk claiming 100 bytes with 8 left is
    // written with size 8.
    if (std::memcmp(id, "data", 4) == 0) {
      if (!format) return std::nullopt;
      AppendChunk(out, id, wav.subspan(body, static_cast<std::size_t>(std::min<std::uint64_t>(size, left))));
      // The 12 header bytes were copied with the source's RIFF size, which no longer fits once
      // chunks are dropped. The field counts what follows its own 8 bytes: 12 of header, 24 for a
      // 16-byte "fmt " chunk and 16 for 8 bytes of data make 52, so 44 is stored.
      std::uint32_t riff = static_cast<std::uint32_t>(out.size() - 8);
      for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>(riff >> (8 * i));
      return out;
    }
    if (size > left) return std::nullopt;
    bool isFormat = std::memcmp(id, "fmt ", 4) == 0;
    if (isFormat || std::memcmp(id, "fact", 4) == 0) {
      AppendChunk(out, id, wav.subspan(body, static_cast<std::size_t>(size)));
      if (size % 2) out.push_back(0);
      format = format || isFormat;
    }
    // Chunks start on even offsets, so a body of 3 bytes moves on by 4. The sum is 64-bit and
    // cannot wrap for a 32-bit size; if the last pad byte is absent, at ends one past the bytes
    // and the loop stops.
    at = body + static_cast<std::size_t>(size + size % 2);
  }
  return std::nullopt;
}

}  // namespace

SoundClip::SoundClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : Asset(std::move(name)), channels_(channels), frequency_(frequency), data_(std::move(samples)) {}

std::shared_ptr<SoundClip> SoundClip::Create(std::string name, std::int64_t samples, int channels, int frequency) {
  if (channels < 1 || frequency < 1 || samples < 0 || samples * channels > kMaxSamples) return nullptr;
  return std::make_shared<SoundClip>(std::move(name), channels, frequency,
                                     std::vector<float>(static_cast<std::size_t>(samples * channels), 0.f));
}

namespace {

// Where a run of `count` values from frame `offset` starts in `size` values, if it fits.
std::optional<std::size_t> RangeStart(std::int64_t offset, std::size_t count, std::size_t size, int channels) {
  // Dividing the size avoids multiplying an unchecked offset, and passing this test keeps size -
  // start below from wrapping. With 8 values in 2 channels, offset 3 starts at index 6 and leaves
  // room for 2 values; offset 4 starts at 8, where only an empty run fits.
  if (offset < 0 || channels < 1 || offset > static_cast<std::int64_t>(size) / channels) return std::nullopt;
  std::size_t start = static_cast<std::size_t>(offset) * static_cast<std::size_t>(channels);
  if (count > size - start) return std::nullopt;
  return start;
}

}  // namespace

bool SoundClip::GetData(std::span<float> out, std::int64_t offset) const {
  auto start = RangeStart(offset, out.size(), data_.size(), channels_);
  if (!start) return false;
  std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(*start), out.size(), out.begin());
  return true;
}

bool SoundClip::SetData(std::span<const float> values, std::int64_t offset) {
  auto start = RangeStart(offset, values.size(), data_.size(), channels_);
  if (!start) return false;
  std::copy(values.begin(), values.end(), data_.begin() + static_cast<std::ptrdiff_t>(*start));
  return true;
}

std::shared_ptr<SoundClip> SoundClip::DecodeWav(std::span<const std::uint8_t> wav, std::string name,
                                                std::string_view where) {
  auto fail = [&](const std::string& why) { return AssetError(std::string(where) + ": not a readable WAV sound: " + why); };
  std::optional<std::vector<std::uint8_t>> essential = EssentialChunks(wav);
  if (!essential) throw fail("no RIFF layout of a format chunk and then a data chunk");
  MemoryFile file{*essential};
  SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
  SF_INFO info;
  // libsndfile expects the format field to be zero when a file is opened for reading.
  std::memset(&info, 0, sizeof info);
  SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
  // There is no handle after a failed open, so the null argument asks for the error of that open.
  if (!sf) throw fail(sf_strerror(nullptr));
  // Closes the handle on each throw below as well as on success. It is declared after essential
  // and file, so it is destroyed first, while the bytes behind the callbacks still exist.
  struct Closer {
    SNDFILE* sf;
    ~Closer() { sf_close(sf); }
  } closer{sf};
  if ((info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAV) throw fail("not a WAV file");
  if (info.channels < 1 || info.channels > 8) throw fail(std::to_string(info.channels) + " channels");
  if (info.samplerate < 1) throw fail("no sample rate");
  // Has to come before the allocation, and divides so that frames times channels cannot overflow:
  // in stereo the limit is 33554432 / 2 = 16777216 frames.
  if (info.frames < 0 || info.frames > kMaxSamples / info.channels) throw fail("too long");
  std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
  sf_count_t got = sf_readf_float(sf, samples.data(), info.frames);
  if (got != info.frames)
    throw fail("cut short: " + std::to_string(got) + " of " + std::to_string(info.frames) + " frames");
  // Integer samples come scaled into [-1, 1); floating-point ones come as stored, whatever they are.
  for (float& s : samples) s = std::isnan(s) ? 0.f : std::clamp(s, -1.f, 1.f);
  return std::make_shared<SoundClip>(std::move(name), info.channels, info.samplerate, std::move(samples));
}

}  // namespace engine
