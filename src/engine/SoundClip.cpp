#include "engine/SoundClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// libsndfile reads from our bytes through these.
struct MemoryFile {
  std::span<const std::uint8_t> bytes;
  sf_count_t at = 0;
};

sf_count_t Length(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  sf_count_t size = static_cast<sf_count_t>(f->bytes.size());
  sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f->at : size;
  sf_count_t to = base + offset;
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

sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
sf_count_t Tell(void* user) { return static_cast<MemoryFile*>(user)->at; }

}  // namespace

SoundClip::SoundClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : Asset(std::move(name)), channels_(channels), frequency_(frequency), data_(std::move(samples)) {}

std::shared_ptr<SoundClip> SoundClip::DecodeWav(std::span<const std::uint8_t> wav, std::string name,
                                                std::string_view where) {
  auto fail = [&](const std::string& why) { return AssetError(std::string(where) + ": not a readable WAV sound: " + why); };
  MemoryFile file{wav};
  SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
  SF_INFO info;
  std::memset(&info, 0, sizeof info);
  SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
  if (!sf) throw fail(sf_strerror(nullptr));
  struct Closer {
    SNDFILE* sf;
    ~Closer() { sf_close(sf); }
  } closer{sf};
  if ((info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAV) throw fail("not a WAV file");
  if (info.channels < 1 || info.channels > 8) throw fail(std::to_string(info.channels) + " channels");
  if (info.samplerate < 1) throw fail("no sample rate");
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
