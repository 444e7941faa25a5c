#include "engine/Microphone.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/Clock.h"

namespace engine {

namespace {

struct Recording {
  Microphone::SampleSource source;
  std::weak_ptr<SoundClip> clip;
  bool recording = false;
  bool loop = false;
  double startTime = 0;
  std::int64_t written = 0;  // frames written since the start, wraps not taken off
};

Recording& State() {
  static Recording state;
  return state;
}

}  // namespace

void Microphone::SetSampleSource(SampleSource source) { State().source = std::move(source); }

bool Microphone::HasSource() { return static_cast<bool>(State().source); }

std::shared_ptr<SoundClip> Microphone::Start(std::string_view, bool loop, int seconds, int frequency) {
  Recording& r = State();
  r.recording = false;
  if (!r.source || seconds < 1 || frequency < 1) return nullptr;
  auto clip = SoundClip::Create("Microphone", static_cast<std::int64_t>(seconds) * frequency, 1, frequency);
  if (!clip) return nullptr;
  r.clip = clip;
  r.recording = true;
  r.loop = loop;
  r.startTime = Time::time();
  r.written = 0;
  return clip;
}

void Microphone::Advance() {
  Recording& r = State();
  if (!r.recording) return;
  auto clip = r.clip.lock();
  if (!clip || clip->destroyed() || !r.source) {
    r.recording = false;
    return;
  }
  const std::int64_t length = clip->samples();
  auto due = static_cast<std::int64_t>(std::floor((Time::time() - r.startTime) * clip->frequency()));
  if (!r.loop && due > length) due = length;
  std::vector<float> one(1);
  // A looping recording keeps only the last lap.
  if (r.loop && due - r.written > length) r.written = due - length;
  for (; r.written < due; ++r.written) {
    one[0] = r.source(r.written);
    clip->SetData(one, length > 0 ? r.written % length : 0);
  }
  if (!r.loop && r.written >= length) r.recording = false;
}

void Microphone::End(std::string_view) {
  Advance();
  State().recording = false;
}

bool Microphone::IsRecording(std::string_view) {
  Advance();
  return State().recording;
}

std::int64_t Microphone::GetPosition(std::string_view) {
  Advance();
  const Recording& r = State();
  auto clip = r.clip.lock();
  if (!clip || clip->samples() == 0) return 0;
  return r.loop ? r.written % clip->samples() : r.written;
}

}  // namespace engine
