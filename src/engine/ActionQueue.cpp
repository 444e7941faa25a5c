#include "engine/ActionQueue.h"

#include <new>
#include <thread>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr std::uint32_t kBlockEntries = 256;

std::atomic<unsigned> gNextLane{0};

// Spins a while, then gives the processor up. A pause costs from 10 to 140 cycles by processor, so
// the spin is short enough for the slowest to leave the wait soon to a preempted producer, and long
// enough for one a few instructions from done.
constexpr int kSpinsBeforeYield = 64;

void Pause(int& waits) {
  if (++waits > kSpinsBeforeYield) {
    std::this_thread::yield();
  } else {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }
}
}  // namespace

// A line of its own, so the drainer reading one entry does not take the next from its producer.
struct alignas(64) ActionQueue::Entry {
  std::atomic<std::uint64_t> ticket{0};  // its ticket + 1 once the action is in; 0 when empty
  // Raw, so that the producer only writes the line: assigning would read it first.
  alignas(Action) unsigned char storage[sizeof(Action)];
  Action* action() { return std::launder(reinterpret_cast<Action*>(storage)); }
};

struct ActionQueue::Block {
  Entry entries[kBlockEntries];
  alignas(64) std::atomic<Block*> next{nullptr};  // the lane's next block
  Block* spareNext = nullptr;
  ~Block() {
    for (Entry& e : entries) {
      if (e.ticket.load(std::memory_order_relaxed) != 0) e.action()->~Action();
    }
  }
};

struct alignas(64) ActionQueue::Lane {
  std::atomic<bool> busy{false};  // held by the one producer writing the lane
  Block* write = nullptr;         // under busy
  std::uint32_t used = kBlockEntries;
  std::atomic<Block*> first{nullptr};
  // Blocks the drainer is done with, handed back; only the lane's holder takes from it.
  alignas(64) std::atomic<Block*> spare{nullptr};
};

struct ActionQueue::Cursor {
  Block* block = nullptr;
  std::uint32_t index = 0;
};

ActionQueue::ActionQueue() : lanes_(new Lane[kLanes]), cursors_(new Cursor[kLanes]) {}

ActionQueue::~ActionQueue() = default;

ActionQueue::Lane& ActionQueue::TakeLane() {
  thread_local const unsigned preferred = gNextLane.fetch_add(1, std::memory_order_relaxed);
  int waits = 0;
  for (unsigned i = preferred;; ++i) {
    Lane& lane = lanes_[i % kLanes];
    if (!lane.busy.load(std::memory_order_relaxed) && !lane.busy.exchange(true, std::memory_order_acquire)) {
      const std::uint32_t bit = std::uint32_t{1} << (i % kLanes);
      if (!(usedLanes_.load(std::memory_order_relaxed) & bit)) usedLanes_.fetch_or(bit, std::memory_order_release);
      return lane;
    }
    if (i - preferred >= kLanes) Pause(waits);
  }
}

void ActionQueue::NextBlock(Lane& lane) {
  // The drainer only ever adds to the spare stack, so a lone taker cannot see a top come back.
  Block* b = lane.spare.load(std::memory_order_acquire);
  while (b && !lane.spare.compare_exchange_weak(b, b->spareNext, std::memory_order_acquire, std::memory_order_acquire)) {
  }
  if (!b) {
    auto fresh = std::make_unique<Block>();
    b = fresh.get();
    std::lock_guard lock(blocksMutex_);
    blocks_.push_back(std::move(fresh));
  }
  b->next.store(nullptr, std::memory_order_relaxed);
  if (lane.write) {
    lane.write->next.store(b, std::memory_order_release);
  } else {
    lane.first.store(b, std::memory_order_release);
  }
  lane.write = b;
  lane.used = 0;
}

void ActionQueue::Enqueue(Action action) {
  Lane& lane = TakeLane();
  struct Hold {
    Lane& lane;
    ~Hold() { lane.busy.store(false, std::memory_order_release); }
  } hold{lane};
  // Room first: once a ticket is taken, nothing may fail before its action is in.
  if (lane.used == kBlockEntries) NextBlock(lane);
  Entry& e = lane.write->entries[lane.used++];
  // The action goes in before the ticket is taken: the drainer waits on a ticket taken and not yet
  // published, and a producer preempted in that gap stalls it for a time slice, which on a busy
  // machine is most of a drain. So the gap is the one store after the increment.
  ::new (static_cast<void*>(e.storage)) Action(std::move(action));
  // The queue's order is fixed here; the lane is ours, so its tickets rise along it.
  const std::uint64_t ticket = ticket_.fetch_add(1, std::memory_order_acq_rel);
  e.ticket.store(ticket + 1, std::memory_order_release);
}

bool ActionQueue::Empty() const {
  return ticket_.load(std::memory_order_acquire) == readPos_.load(std::memory_order_acquire);
}

// The lane's oldest entry not yet run, or null when the lane has none written.
ActionQueue::Entry* ActionQueue::Head(unsigned lane) {
  Cursor& c = cursors_[lane];
  if (!c.block && !(c.block = lanes_[lane].first.load(std::memory_order_acquire))) return nullptr;
  if (c.index == kBlockEntries) {
    Block* next = c.block->next.load(std::memory_order_acquire);
    if (!next) return nullptr;
    // Every entry of the old block has run: back to the lane's producers with it.
    Block* spent = c.block;
    std::atomic<Block*>& spare = lanes_[lane].spare;
    spent->spareNext = spare.load(std::memory_order_relaxed);
    while (!spare.compare_exchange_weak(spent->spareNext, spent, std::memory_order_release, std::memory_order_relaxed)) {
    }
    c.block = next;
    c.index = 0;
  }
  return &c.block->entries[c.index];
}

// Tickets rise along each lane and all below this one have run, so it is at the head of its lane.
// Also tells whether some lane holds a later one: then this one is handed out and coming.
ActionQueue::Entry* ActionQueue::Find(std::uint64_t ticket, bool& later) {
  later = false;
  const std::uint32_t used = usedLanes_.load(std::memory_order_acquire);
  for (unsigned k = 0; k < kLanes; ++k) {
    const unsigned lane = (lastLane_ + k) % kLanes;
    if (!(used >> lane & 1)) continue;
    Entry* e = Head(lane);
    if (!e) continue;
    const std::uint64_t held = e->ticket.load(std::memory_order_acquire);
    if (held == ticket + 1) {
      lastLane_ = lane;
      return e;
    }
    if (held > ticket + 1) later = true;
  }
  return nullptr;
}

// Empty is every lane's head empty: an Enqueue that has returned is at the head of its lane or
// behind one that is. The ticket counter, which every producer takes in turn, is never read here.
std::size_t ActionQueue::Drain() {
  std::size_t ran = 0;
  for (int waits = 0;;) {
    const std::uint64_t pos = readPos_.load(std::memory_order_relaxed);
    bool later;
    Entry* e = Find(pos, later);
    if (!e) {
      if (!later) break;
      // The ticket is handed out and its action not in yet: its producer is a few instructions
      // from done, unless it was preempted there.
      Pause(waits);
      continue;
    }
    waits = 0;
    Action action = std::move(*e->action());
    e->action()->~Action();
    e->ticket.store(0, std::memory_order_relaxed);
    ++cursors_[lastLane_].index;
    readPos_.store(pos + 1, std::memory_order_release);
    if (!action) continue;
    ++ran;
    try {
      action();
    } catch (...) {
      Log::Exception(std::current_exception(), "queued action failed");
    }
  }
  return ran;
}

}  // namespace engine
