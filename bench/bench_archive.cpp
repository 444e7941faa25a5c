// Un-scrambling a block against copying it, and reading every entry of an archive through the
// engine's Archive against libzip's bare read loop over the same file.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <zip.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "Pack.h"
#include "engine/Archive.h"
#include "shell/RBResourceCrypto.h"

namespace {

constexpr std::size_t kBlock = 8 * 1024 * 1024;

std::vector<std::uint8_t> RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> bytes(n);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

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
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBlock));
}
BENCHMARK(BM_Unscramble_Baseline);

// About 50 MiB: 50 entries of 1 MiB, half of each random, half repeated text, deflated by the
// project's pack tool. Made once per run in a temporary folder.
const std::filesystem::path& TestArchive() {
  static const std::filesystem::path path = [] {
    auto dir = std::filesystem::temp_directory_path() / ("bench_archive_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "src");
    for (int i = 0; i < 50; ++i) {
      auto bytes = RandomBytes(512 * 1024, static_cast<unsigned>(i));
      std::string text;
      while (text.size() < 512 * 1024) text += "Sông Mây " + std::to_string(text.size()) + " ";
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
