// Un-scrambling a block against copying it, reading every entry of an archive through the engine's
// Archive against libzip's bare read loop over the same file, and unpacking it into a folder.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "Pack.h"
#include "engine/Archive.h"
#include "shell/RBResourceCrypto.h"
#include "shell/RBZipFileManager.h"

namespace {

// Shared by the un-scramble and copy benchmarks, so their bytes per second compare directly.
constexpr std::size_t kBlock = 8 * 1024 * 1024;

// Keeps the low eight bits of each generator output. The mt19937 sequence is fixed by the
// standard, so a given seed yields the same bytes in every run.
std::vector<std::uint8_t> RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> bytes(n);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

// The key, 256 characters made of "5A" repeated 128 times, and the random block are prepared
// before the loop, so neither counts in the time. The block is not refilled between rounds: each
// call gets the same buffer again.
void BM_Unscramble(benchmark::State& state) {
  std::string key;
  for (int i = 0; i < 128; ++i) key += "5A";
  game::RBResourceCrypto::SetKey(key);
  auto block = RandomBytes(kBlock, 1);
  for (auto _ : state) {
    game::RBResourceCrypto::Decrypt(block);
    benchmark::DoNotOptimize(block.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBlock));
}
BENCHMARK(BM_Unscramble);

void BM_Unscramble_Baseline(benchmark::State& state) {
  auto from = RandomBytes(kBlock, 1);
  std::vector<std::uint8_t> to(kBlock);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kBlock);
    // Makes the copy observable. Without this and the clobber below, the compiler could drop a
    // memcpy whose result nobody reads.
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBlock));
}
BENCHMARK(BM_Unscramble_Baseline);

// About 50 MiB: 50 entries of 1 MiB, half of each random, half repeated text, deflated by the
// project's pack tool. Made once per run in a temporary folder.
const std::filesystem::path& TestArchive() {
  // The lambda runs on the first call and later calls return the stored path. The benchmarks call
  // this before their timed loops, so building the archive is not measured. The process id keeps
  // simultaneous runs in separate folders.
  static const std::filesystem::path path = [] {
    auto dir = std::filesystem::temp_directory_path() / ("bench_archive_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "src");
    for (int i = 0; i < 50; ++i) {
      // The entry number is the seed, so the random halves differ between entries yet repeat from
      // run to run.
      auto bytes = RandomBytes(512 * 1024, static_cast<unsigned>(i));
      std::string text;
      while (text.size() < 512 * 1024) text += "Sông Mây " + std::to_string(text.size()) + " ";
      // The loop above stops after passing 512 KiB, so the excess is cut to make each entry
      // exactly 1 MiB.
      text.resize(512 * 1024);
      std::ofstream out(dir / "src" / ("entry" + std::to_string(i) + ".bin"), std::ios::binary);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      out << text;
    }
    pack::PackFolder(dir / "src", dir / "big.rpk", false);
    std::filesystem::remove_all(dir / "src");
    return dir / "big.rpk";
  }();
  return path;
}

// The destructor runs at program exit and also removes the unpacked folder, which lies under the
// same parent. It rebuilds the path instead of calling TestArchive(), whose static path is already
// destroyed by then, or would be built just to be deleted. The folder name must match the one made
// there. The error_code overload keeps a failed removal from throwing out of the destructor.
struct Cleanup {
  ~Cleanup() {
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("bench_archive_" + std::to_string(getpid())), ec);
  }
} cleanup;

void BM_ReadArchive(benchmark::State& state) {
  const auto& path = TestArchive();
  std::size_t total = 0;
  for (auto _ : state) {
    auto archive = engine::Archive::OpenFile(path);
    // Restarted each round so that it ends as the size of one pass, which is then multiplied by
    // the iterations.
    total = 0;
    for (const auto& name : archive->EntryNames()) {
      auto bytes = archive->ReadBytes(name);
      total += bytes->size();
      benchmark::DoNotOptimize(bytes->data());
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * total));
}
BENCHMARK(BM_ReadArchive)->Unit(benchmark::kMillisecond);

void BM_ReadArchive_Baseline(benchmark::State& state) {
  const auto& path = TestArchive();
  std::vector<char> buffer(2 * 1024 * 1024);
  std::size_t total = 0;
  for (auto _ : state) {
    int error = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!za) {
      state.SkipWithError("cannot open the archive");
      return;
    }
    total = 0;
    zip_int64_t n = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
      zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
      // A 1 MiB entry fits the 2 MiB buffer, but reading goes on until zero at the end or a
      // negative value on error, hence the signed type.
      for (zip_int64_t got; (got = zip_fread(f, buffer.data(), buffer.size())) > 0;) total += static_cast<std::size_t>(got);
      zip_fclose(f);
      benchmark::DoNotOptimize(buffer.data());
    }
    zip_discard(za);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * total));
}
BENCHMARK(BM_ReadArchive_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A downloaded packed update unpacked into the data folder, against libzip reading each entry
// whole and writing it with one call. Both write into a folder emptied before each round.
const std::filesystem::path& UnpackFolder() {
  static const std::filesystem::path path = TestArchive().parent_path() / "unpacked";
  return path;
}

void BM_UnZipFile(benchmark::State& state) {
  const auto& path = TestArchive();
  for (auto _ : state) {
    state.PauseTiming();
    // Deleting the previous round's output happens with the clock stopped.
    std::filesystem::remove_all(UnpackFolder());
    state.ResumeTiming();
    if (!game::RBZipFileManager::UnZipFile(path.string(), UnpackFolder().string())) {
      state.SkipWithError("cannot unpack the archive");
      return;
    }
  }
  // 50 entries of 1 MiB give 52,428,800 unpacked bytes a round. This must change along with the
  // entry count or size in TestArchive().
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 50 * 1024 * 1024);
}
BENCHMARK(BM_UnZipFile)->Unit(benchmark::kMillisecond);

void BM_UnZipFile_Baseline(benchmark::State& state) {
  const auto& path = TestArchive();
  // Kept across rounds, so after the first 1 MiB entry the resize needs no new allocation.
  std::vector<char> buffer;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(UnpackFolder());
    state.ResumeTiming();
    int error = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!za) {
      state.SkipWithError("cannot open the archive");
      return;
    }
    zip_int64_t n = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
      zip_stat_t st;
      zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st);
      std::filesystem::path out = UnpackFolder() / st.name;
      // The first entry of a round recreates the removed folder; for later entries in it the call
      // finds it present.
      std::filesystem::create_directories(out.parent_path());
      buffer.resize(st.size);
      zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
      zip_fread(f, buffer.data(), st.size);
      zip_fclose(f);
      std::FILE* file = std::fopen(out.c_str(), "wb");
      std::fwrite(buffer.data(), 1, buffer.size(), file);
      std::fclose(file);
    }
    // Closes the archive without writing anything back. The entry name from zip_stat belongs to
    // the archive, so it is used before this point.
    zip_discard(za);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 50 * 1024 * 1024);
}
BENCHMARK(BM_UnZipFile_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
