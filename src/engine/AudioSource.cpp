/*
 * Advances playback by frame time, with no sound output. Sources enter a shared list when
 * constructed and leave it when destroyed; Update moves each position, and Audible walks the list.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"

namespace engine {

namespace {

// Made sources, in the order they were made; main thread only.
std::vector<AudioSource*>& Sources() {
  static std::vector<AudioSource*> sources;
  return sources;
}

}  // namespace

AudioSource::AudioSource() { Sources().push_back(this); }

AudioSource::~AudioSource() {
  auto& all = Sources();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void AudioSource::Play() {
  position_ = 0;
  carry_ = 0;
  paused_ = false;
  playing_ = clip.get() != nullptr && isActiveAndEnabled();
  startFrame_ = Time::frameCount();
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
  carry_ = 0;
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

float AudioSource::time() const {
  const SoundClip* c = clip.get();
  return c && c->frequency() > 0 ? static_cast<float>(position_) / static_cast<float>(c->frequency()) : 0.f;
}

void AudioSource::Update() {
  if (!playing_) return;
  const SoundClip* c = clip.get();
  if (!c) {
    Stop();
    return;
  }
  if (paused_ || Time::frameCount() <= startFrame_) return;
  double moved = static_cast<double>(Time::deltaTime()) * c->frequency() + carry_;
  auto whole = static_cast<std::int64_t>(std::floor(moved));
  // At 8000 Hz a frame of 0.0166 s gives 132.8: 132 are moved and 0.8 is kept, so the next gives
  // 133.6. Without the carry, playback would lag.
  carry_ = moved - static_cast<double>(whole);
  std::int64_t length = c->samples();
  position_ += whole;
  if (position_ < length) return;
  // The remainder keeps the overshoot: position 35 in a clip of 16 becomes 3. An empty clip must
  // stop, as it would divide by zero.
  if (loop && length > 0) {
    position_ %= length;
  } else {
    Stop();
  }
}

std::vector<AudioSource::Heard> AudioSource::Audible() {
  std::vector<Heard> heard;
  for (const AudioSource* s : Sources()) {
    if (!s->isPlaying()) continue;
    const SoundClip* c = s->clip.get();
    // A source still counts as playing until its Update notices that the clip is gone.
    if (!c) continue;
    heard.push_back({s, c->name(), s->position_, s->volume});
  }
  return heard;
}

}  // namespace engine
