/*
 * Checks the credential stores from the outside: tests make calls, step a TestLoop so that posted
 * answers run, and look at what the answers left in local variables. Several probes and backends
 * block on a promise the test holds, which lets it decide what happens before and after a late
 * answer. Two guards replace the session bus through environment variables, so they are created
 * before the store that will look for it. Answer variables mostly start with a value the test does
 * not expect, so an answer that never came cannot pass for a right one.
 */
#include "engine/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"

namespace {

using namespace std::chrono_literals;
using engine::testsupport::StepUntil;

// No session bus to be found: no address, an empty runtime folder, no display to start one for.
class NoSessionBus {
 public:
  // All three variables are saved before the first is changed, since the destructor restores from
  // these copies.
  NoSessionBus() {
    Save("DBUS_SESSION_BUS_ADDRESS");
    Save("XDG_RUNTIME_DIR");
    Save("DISPLAY");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("DISPLAY");
    setenv("XDG_RUNTIME_DIR", runtime_.path().c_str(), 1);
  }
  // Runs before runtime_ is destroyed, so XDG_RUNTIME_DIR no longer names that folder when its
  // TempFolder goes.
  ~NoSessionBus() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        // A variable that did not exist before is removed again; setting it to an empty string
        // would leave a different environment.
        unsetenv(name.c_str());
      }
    }
  }

 private:
  // Copies the value, because the pointer getenv returns may not survive a later setenv or
  // unsetenv. A missing variable is kept as nullopt, apart from one that is set but empty.
  void Save(const char* name) {
    const char* v = std::getenv(name);
    saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
  }
  engine::TempFolder runtime_{"no_session_bus"};
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// A session bus that takes the connection and never says a word; closing it lets go whoever waits.
class SilentSessionBus : public NoSessionBus {
 public:
  // The base constructor has already saved the real address and cleared it, so the address set
  // here is undone by the base destructor.
  SilentSessionBus() {
    std::string path = (folder_.path() / "bus").string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure starts zeroed and the last byte is never written, so the path stays
    // null-terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_GE(listener_, 0);
    EXPECT_EQ(bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Nothing ever calls accept: the kernel completes connections from the backlog, so a client
    // connects and then waits for a reply to its handshake that does not come.
    EXPECT_EQ(listen(listener_, 8), 0);
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + path).c_str(), 1);
  }
  ~SilentSessionBus() {
    if (listener_ >= 0) close(listener_);
  }

 private:
  engine::TempFolder folder_{"silent_bus"};
  int listener_ = -1;
};

TEST(CredentialStoreTest, MemoryStoreAnswersOnTheNextDrainNeverInline) {
  engine::TestLoop loop;
  auto store = engine::MakeMemoryCredentialStore();
  std::optional<std::string> found;
  int answers = 0;
  bool stored = false, removed = false, removedAgain = true;
  store->Store("an", "s3cret", [&](bool ok) { stored = ok; ++answers; });
  store->Find("an", [&](std::optional<std::string> s) { found = s; ++answers; });
  // Both calls have returned but the loop has not stepped, so an answer counted here would have
  // run inline.
  EXPECT_EQ(answers, 0);
  loop.Step();
  EXPECT_EQ(answers, 2);
  EXPECT_TRUE(stored);
  // Store changes the map at once and posts only its answer, so the Find made before the step
  // already copied the secret.
  EXPECT_EQ(found, "s3cret");
  store->Remove("an", [&](bool ok) { removed = ok; });
  store->Remove("an", [&](bool ok) { removedAgain = ok; });
  store->Find("an", [&](std::optional<std::string> s) { found = s; });
  loop.Step();
  EXPECT_TRUE(removed);
  // The second Remove finds the entry erased by the first, and so answers false.
  EXPECT_FALSE(removedAgain);
  EXPECT_EQ(found, std::nullopt);
}

TEST(CredentialStoreTest, TheDefaultStoreKeepsNothing) {
  NoSessionBus noBus;
  engine::TestLoop loop;
  // Drops the store an earlier test may have left, so that Current() builds the default one and
  // its probe sees this environment.
  engine::CredentialStore::SetCurrent(nullptr);
  auto& store = engine::CredentialStore::Current();
  bool stored = true;
  std::optional<std::string> found = "x";
  int answers = 0;
  store.Store("an", "s", [&](bool ok) { stored = ok; ++answers; });
  store.Find("an", [&](std::optional<std::string> s) { found = s; ++answers; });
  // One step may not be enough: the calls are held until the probe's thread has posted its result
  // back to the loop.
  ASSERT_TRUE(StepUntil(loop, [&] { return answers == 2; }, 3s));
  EXPECT_FALSE(stored);
  EXPECT_EQ(found, std::nullopt);
}

// The probe runs where the main thread does not wait for it: a bus that never answers leaves the
// first call unanswered, not the frame loop stuck, until the probe gives up; then it is nothing.
TEST(CredentialStoreTest, TheFirstUseDoesNotWaitForASessionBusThatNeverAnswers) {
  SilentSessionBus bus;
  engine::TestLoop loop;
  engine::CapturedLog log("credential_silent_bus");
  engine::CredentialStore::SetCurrent(nullptr);
  auto start = std::chrono::steady_clock::now();
  int answers = 0;
  std::optional<std::string> found = "unset";
  engine::CredentialStore::Current().Find("an", [&](std::optional<std::string> s) { found = s; ++answers; });
  // The probe may take 2000 ms, so returning within 200 ms shows that neither Current() nor Find
  // waited for it.
  EXPECT_LE(std::chrono::steady_clock::now() - start, 200ms);
  // The condition is never true, so this keeps the loop stepping for the whole 500 ms, long enough
  // for an early answer to show.
  StepUntil(loop, [] { return false; }, 500ms);
  EXPECT_EQ(answers, 0);
  ASSERT_TRUE(StepUntil(loop, [&] { return answers > 0; }, engine::kSecretServiceProbeLimit + 1s));
  // The answer must come from the probe giving up, not sooner; the 100 ms is slack for timing,
  // making the lower bound 1900 ms.
  EXPECT_GE(std::chrono::steady_clock::now() - start, engine::kSecretServiceProbeLimit - 100ms);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(found, std::nullopt);
  auto text = log.Text("Warning");
  auto first = text.find("no Secret Service answers");
  EXPECT_NE(first, std::string::npos) << text;
  // Searching on from just past the first match proves that the warning was logged once.
  EXPECT_EQ(text.find("no Secret Service answers", first + 1), std::string::npos) << text;
  // Later tests then start from a fresh default store instead of one that has settled on keeping
  // nothing.
  engine::CredentialStore::SetCurrent(nullptr);
}

// Whatever the probe says, the calls made before it did go, in order, to the store its answer
// picks, and nothing is answered before; a call after goes straight there.
TEST(CredentialStoreTest, CallsMadeWhileTheProbeRunsGoInOrderToTheStoreItsAnswerPicks) {
  engine::TestLoop loop;
  for (bool answered : {true, false}) {
    SCOPED_TRACE(answered);
    std::promise<bool> answer;
    // The probe is kept in a std::function, which needs a copyable callable. A shared_future can
    // be copied into it, a plain future cannot, and the copy keeps the result alive for the
    // probe's detached thread.
    std::shared_future<bool> said = answer.get_future().share();
    std::optional<bool> pickedFor;
    auto store = engine::MakeProbedCredentialStore([said] { return said.get(); }, [&](bool a) {
      pickedFor = a;
      return a ? engine::MakeMemoryCredentialStore() : engine::MakeNoCredentialStore();
    });
    std::vector<std::string> order;
    std::optional<std::string> found = "unset";
    bool stored = !answered;
    store->Store("an", "s3cret", [&](bool ok) { stored = ok; order.push_back("store"); });
    store->Find("an", [&](std::optional<std::string> s) { found = s; order.push_back("find"); });
    // The probe is still blocked in get(), so during these 200 ms no store may be picked and no
    // call answered.
    StepUntil(loop, [] { return false; }, 200ms);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(pickedFor, std::nullopt);

    // Unblocks the probe; its thread records the result and posts the hand-over, which runs in the
    // steps below.
    answer.set_value(answered);
    ASSERT_TRUE(StepUntil(loop, [&] { return order.size() == 2; }, 3s));
    EXPECT_EQ(pickedFor, answered);
    EXPECT_EQ(order, (std::vector<std::string>{"store", "find"}));
    EXPECT_EQ(stored, answered);
    // The memory store finds the secret only because the held Store reached it before the held
    // Find. The store that keeps nothing answers nullopt in either order.
    EXPECT_EQ(found, answered ? std::optional<std::string>("s3cret") : std::nullopt);

    bool removed = !answered;
    store->Remove("an", [&](bool ok) { removed = ok; order.push_back("remove"); });
    // A single step is enough now: the store is already picked, so the call is passed on at once
    // and only its answer is waiting in the queue.
    loop.Step();
    EXPECT_EQ(order.size(), 3u);
    EXPECT_EQ(removed, answered);
  }
}

// Let go before its probe has answered, it answers the calls it holds as nothing, once.
TEST(CredentialStoreTest, AProbedStoreLetGoEarlyAnswersTheCallsItHoldsAsNothing) {
  engine::TestLoop loop;
  std::promise<bool> answer;
  std::shared_future<bool> said = answer.get_future().share();
  int picks = 0;
  auto store = engine::MakeProbedCredentialStore([said] { return said.get(); }, [&](bool) {
    ++picks;
    return engine::MakeMemoryCredentialStore();
  });
  int answers = 0;
  std::optional<std::string> found = "unset";
  store->Find("an", [&](std::optional<std::string> s) { found = s; ++answers; });
  // The destructor passes the held Find to a store that keeps nothing, which posts its answer; it
  // is delivered by the steps below.
  store.reset();
  // Only now does the probe return. Its thread holds a weak pointer to the state that went with
  // the store, so the hand-over it posts does nothing.
  answer.set_value(true);
  StepUntil(loop, [] { return false; }, 300ms);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(found, std::nullopt);
  // The pick function never ran, so no store was made for an owner that had gone.
  EXPECT_EQ(picks, 0);
}

// Every kind of call against a backend that answers at once, fails or throws.
TEST(CredentialStoreTest, AWorkerStoreAnswersWhatItsBackendSaysOnTheMainThread) {
  engine::TestLoop loop;
  engine::CredentialBackend backend;
  const auto mainThread = std::this_thread::get_id();
  // Atomic because the backend writes it from the store's thread while the test reads it on the
  // main one.
  std::atomic<bool> ranOnMainThread{false};
  backend.find = [&](const std::string& account) -> std::optional<std::string> {
    if (std::this_thread::get_id() == mainThread) ranOnMainThread = true;
    if (account == "throws") throw std::runtime_error("broken");
    if (account == "an") return "s3cret";
    return std::nullopt;
  };
  backend.store = [](const std::string& account, const std::string&) { return account == "an"; };
  backend.remove = [](const std::string& account) { return account == "an"; };
  // The default limit of five seconds is longer than the 3 s wait below, so the answers seen come
  // from the backend and not from the time limit.
  auto store = engine::MakeWorkerCredentialStore(backend);

  struct Case {
    std::string account;
    std::optional<std::string> found;
    bool stored;
  };
  // For "throws" only find throws; store and remove simply return false, as they do for "other".
  // The exception becomes nullopt.
  const std::vector<Case> cases = {{"an", "s3cret", true}, {"other", std::nullopt, false}, {"throws", std::nullopt, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.account);
    int answers = 0;
    std::optional<std::string> found = "unset";
    bool stored = !c.stored, removed = !c.stored;
    store->Find(c.account, [&](std::optional<std::string> s) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      found = s;
      ++answers;
    });
    store->Store(c.account, "x", [&](bool ok) { stored = ok; ++answers; });
    store->Remove(c.account, [&](bool ok) { removed = ok; ++answers; });
    EXPECT_EQ(answers, 0);
    ASSERT_TRUE(StepUntil(loop, [&] { return answers == 3; }, 3s));
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(removed, c.stored);
  }
  EXPECT_FALSE(ranOnMainThread);
}

// A slow Store then a Find: the Find sees what was stored, so the calls did not overlap.
TEST(CredentialStoreTest, AWorkerStoreRunsItsCallsOneAtATimeInOrder) {
  engine::TestLoop loop;
  // The backend lambdas copy these shared pointers, so the state lives as long as the store's
  // thread may use it. The map needs no lock of its own while calls run one at a time, which is
  // what this test checks.
  auto kept = std::make_shared<std::map<std::string, std::string>>();
  auto inCall = std::make_shared<std::atomic<int>>(0);
  auto overlapped = std::make_shared<std::atomic<bool>>(false);
  auto enter = [inCall, overlapped] {
    // fetch_add returns the count before the addition, so anything above 0 means another call was
    // still inside.
    if (inCall->fetch_add(1) > 0) *overlapped = true;
  };
  engine::CredentialBackend backend;
  backend.store = [=](const std::string& account, const std::string& secret) {
    enter();
    // Holds the first Store open long enough for a Find running beside it to enter and be noticed.
    std::this_thread::sleep_for(50ms);
    (*kept)[account] = secret;
    --*inCall;
    return true;
  };
  backend.find = [=](const std::string& account) -> std::optional<std::string> {
    enter();
    auto it = kept->find(account);
    std::optional<std::string> found;
    if (it != kept->end()) found = it->second;
    --*inCall;
    return found;
  };
  auto store = engine::MakeWorkerCredentialStore(backend);
  std::vector<std::string> order;
  std::optional<std::string> found;
  store->Store("an", "v1", [&](bool) { order.push_back("store v1"); });
  store->Find("an", [&](std::optional<std::string> s) { found = s; order.push_back("find"); });
  store->Store("an", "v2", [&](bool) { order.push_back("store v2"); });
  ASSERT_TRUE(StepUntil(loop, [&] { return order.size() == 3; }, 3s));
  EXPECT_EQ(order, (std::vector<std::string>{"store v1", "find", "store v2"}));
  // The Find sits between two Stores: v1 shows that it waited for the first and did not see the
  // second.
  EXPECT_EQ(found, "v1");
  EXPECT_FALSE(overlapped->load());
}

// A backend that does not come back: nothing after five seconds, and its late answer is dropped.
TEST(CredentialStoreTest, AnAnswerNotBackInFiveSecondsIsNothingAndTheLateOneIsDropped) {
  engine::TestLoop loop;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  auto returned = std::make_shared<std::atomic<bool>>(false);
  engine::CredentialBackend backend;
  backend.find = [released, returned](const std::string&) -> std::optional<std::string> {
    // Blocks the store's thread until the test releases it, far beyond the limit, so the first
    // answer can only come from the deadline.
    released.wait();
    *returned = true;
    return "late";
  };
  auto store = engine::MakeWorkerCredentialStore(backend);
  int answers = 0;
  std::optional<std::string> found = "unset";
  auto start = std::chrono::steady_clock::now();
  store->Find("an", [&](std::optional<std::string> s) { found = s; ++answers; });
  ASSERT_TRUE(StepUntil(loop, [&] { return answers > 0; }, 8s));
  auto waited = std::chrono::steady_clock::now() - start;
  // The limit is 5000 ms; the window allows 100 ms below it and 1500 ms above for scheduling.
  EXPECT_GE(waited, 4900ms);
  EXPECT_LE(waited, 6500ms);
  EXPECT_EQ(found, std::nullopt);

  release.set_value();
  ASSERT_TRUE(StepUntil(loop, [&] { return returned->load(); }, 3s));
  // The flag is set just before the backend returns, so the loop keeps stepping a while longer to
  // give the late answer a chance to arrive. It finds the call already settled and is dropped.
  StepUntil(loop, [] { return false; }, 500ms);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(found, std::nullopt);
}

// A backend that does not come back holds neither the application's workers nor its shutdown.
TEST(CredentialStoreTest, ABackendThatDoesNotComeBackHoldsNeitherTheWorkersNorShutdown) {
  engine::ApplicationConfig config;
  // With a single worker, a backend call running on it would leave no thread for the job scheduled
  // below.
  config.workerThreads = 1;
  auto loop = std::make_unique<engine::TestLoop>(config);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  auto entered = std::make_shared<std::atomic<bool>>(false);
  engine::CredentialBackend backend;
  backend.find = [released, entered](const std::string&) -> std::optional<std::string> {
    *entered = true;
    // The wait is bounded, so the call ends after 3 s even if the test stops before it reaches the
    // release.
    released.wait_for(3s);
    return "late";
  };
  auto store = engine::MakeWorkerCredentialStore(backend);
  int answers = 0;
  store->Find("an", [&](std::optional<std::string>) { ++answers; });
  // The test goes on only once the backend is really inside its call; otherwise the job and the
  // shutdown could pass without meeting a blocked backend.
  ASSERT_TRUE(StepUntil(*loop, [&] { return entered->load(); }, 2s));
  engine::JobHandle job = loop->app().jobs().Schedule([] {});
  EXPECT_TRUE(StepUntil(*loop, [&] { return job.IsCompleted(); }, 1s));

  auto start = std::chrono::steady_clock::now();
  loop.reset();
  // The backend may stay blocked for up to 3 s, so a shutdown that waited for it would miss this
  // 500 ms bound.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
  // Letting the store go fires the deadline still waiting, but the application is gone, so its
  // answer is dropped and the count stays 0.
  store.reset();
  EXPECT_EQ(answers, 0);
  release.set_value();
}

// Time limits and late answers landing while application after application goes: none reaches a
// queue that is gone (the sanitizers would say). The calls take from half the limit to one and a
// half times it, and each application goes from at once to past the limit after its call.
TEST(CredentialStoreTest, ATimeLimitFiringAsTheApplicationGoesIsSafe) {
  auto round = std::make_shared<std::atomic<int>>(0);
  engine::CredentialBackend backend;
  backend.find = [round](const std::string&) -> std::optional<std::string> {
    // Gives 500 to 1500 microseconds in steps of 50, around the 1 ms limit: a remainder of 0
    // returns well before it, 10 right at it, and 20 well after.
    std::this_thread::sleep_for(std::chrono::microseconds(500 + 50 * (*round % 21)));
    return "late";
  };
  // One store serves all the applications below; each Find takes the link of the application
  // running when it is called.
  auto store = engine::MakeWorkerCredentialStore(backend, 1ms);
  engine::ApplicationConfig config;
  config.workerThreads = 1;
  for (int i = 0; i < 300; ++i) {
    *round = i;
    auto loop = std::make_unique<engine::TestLoop>(config);
    store->Find("an", [](std::optional<std::string>) {});
    // Pauses 0 to 1500 microseconds. The remainders by 21 and by 16 repeat together only after 336
    // rounds, so the 300 rounds never use the same pair twice.
    std::this_thread::sleep_for(std::chrono::microseconds(100 * (i % 16)));
    loop.reset();
  }
}

// A store let go with a call still out answers it as nothing, once.
TEST(CredentialStoreTest, AStoreLetGoAnswersItsCallsStillOutAsNothing) {
  engine::TestLoop loop;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  auto returned = std::make_shared<std::atomic<bool>>(false);
  engine::CredentialBackend backend;
  backend.remove = [released, returned](const std::string&) {
    released.wait();
    *returned = true;
    return true;
  };
  auto store = engine::MakeWorkerCredentialStore(backend);
  int answers = 0;
  bool removed = true;
  store->Remove("an", [&](bool ok) { removed = ok; ++answers; });
  // Fires the deadline still waiting, which posts false. The blocked call has its own share of the
  // backend and carries on without the store.
  store.reset();
  release.set_value();
  ASSERT_TRUE(StepUntil(loop, [&] { return returned->load(); }, 3s));
  StepUntil(loop, [] { return false; }, 500ms);
  EXPECT_EQ(answers, 1);
  // The backend returns true once released, so false shows that the answer given at the store's
  // end was the one kept.
  EXPECT_FALSE(removed);
}

// Without a session bus the probe says so in time, the client's store keeps nothing (one log line),
// and the Secret Service store itself answers nothing in time.
TEST(CredentialStoreTest, WithoutASecretServiceThereIsNoneInTime) {
  NoSessionBus noBus;
  engine::TestLoop loop;
  engine::CapturedLog log("credential_no_bus");

  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(engine::SecretServiceAnswers(2s));
  // The probe is called directly here and blocks the test; half a second is allowed on top of its
  // 2 s limit.
  EXPECT_LE(std::chrono::steady_clock::now() - start, 2500ms);

  engine::CredentialStore::SetCurrent(nullptr);
  start = std::chrono::steady_clock::now();
  auto& current = engine::CredentialStore::Current();
  EXPECT_LE(std::chrono::steady_clock::now() - start, 2500ms);
  // A second call returns the same store, so no further probe is started.
  EXPECT_EQ(&engine::CredentialStore::Current(), &current);
  bool stored = true, storeAnswered = false;
  current.Store("an", "s", [&](bool ok) { stored = ok; storeAnswered = true; });
  ASSERT_TRUE(StepUntil(loop, [&] { return storeAnswered; }, 3s));
  EXPECT_FALSE(stored);
  auto text = log.Text("Warning");
  auto first = text.find("no Secret Service answers");
  EXPECT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find("no Secret Service answers", first + 1), std::string::npos) << text;

  // Goes straight to the libsecret calls without the probe that would normally have ruled them
  // out.
  auto secret = engine::MakeSecretServiceCredentialStore();
  int answers = 0;
  std::optional<std::string> found = "unset";
  bool put = true, removed = true;
  start = std::chrono::steady_clock::now();
  secret->Find("an", [&](std::optional<std::string> s) { found = s; ++answers; });
  secret->Store("an", "s3cret", [&](bool ok) { put = ok; ++answers; });
  secret->Remove("an", [&](bool ok) { removed = ok; ++answers; });
  ASSERT_TRUE(StepUntil(loop, [&] { return answers == 3; }, 8s));
  // Each call's five seconds run from when it was made, not from its turn, so even three blocked
  // calls are all answered after about five seconds and not fifteen.
  EXPECT_LE(std::chrono::steady_clock::now() - start, 6s);
  EXPECT_EQ(found, std::nullopt);
  EXPECT_FALSE(put);
  EXPECT_FALSE(removed);
  EXPECT_EQ(text.find("s3cret"), std::string::npos);
  // The log is read again because the earlier copy predates these calls; a failed store may be
  // reported, but never with the secret in it.
  EXPECT_EQ(log.Text("Warning").find("s3cret"), std::string::npos) << log.Text("Warning");
  engine::CredentialStore::SetCurrent(nullptr);
}

}  // namespace
