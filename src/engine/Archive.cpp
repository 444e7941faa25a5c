/*
 * Opens zip archives from memory or from a file through libzip and turns their entries into bytes,
 * text, XML or decoded assets. Reads by name go through ReadLocked, which checks the name, the
 * size and the CRC; Load builds assets on top of it and remembers them weakly, so that Unload can
 * destroy them. One mutex guards the zip handle and the list of assets given out. The asynchronous
 * forms make the same calls on the application's workers and deliver the result on the main thread
 * through the completion queue. Once the payload is released the handle is null, and lookups find
 * nothing.
 */
#include "engine/Archive.h"

#include <zip.h>

#include <sys/stat.h>

#include <fstream>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Picture.h"
#include "engine/SafePath.h"
#include "engine/SoundClip.h"
#include "engine/SpriteSheet.h"
#include "engine/TextAsset.h"

namespace engine {

namespace {

// zip_open reports a bare code, so an error object is made just to word it. The text is copied
// before zip_error_fini, because it belongs to that object.
std::string ZipMessage(int code) {
  zip_error_t e;
  zip_error_init_with_code(&e, code);
  std::string text = zip_error_strerror(&e);
  zip_error_fini(&e);
  return text;
}

// Called by ReadLocked under the archive's mutex, after the name check and before the lookup, so
// it also sees names the archive does not hold.
std::function<void(std::string_view)> gReadHook;

// Runs `work` on the application's workers and `then` with its result on the completion queue.
// Whatever the work throws, `then` still runs, with what `failed` makes of the failure, after an
// error line saying what failed: whoever waits on `then` must not wait for ever.
template <class R>
void InBackground(std::string what, std::function<R()> work, std::function<R(const std::string& why)> failed,
                  std::function<void(R)> then) {
  Application* app = Application::Current();
  if (!app) throw std::logic_error("archive: an asynchronous load needs a running application");
  // The bare pointer holds inside the job, because the application stops its workers before its
  // queue goes.
  app->jobs().Schedule([app, what = std::move(what), work = std::move(work), failed = std::move(failed),
                        then = std::move(then)]() mutable {
    // Declared outside the try so that success and failure both fill it; R therefore needs a
    // default constructor.
    R result;
    try {
      result = work();
    } catch (...) {
      std::string why = Log::Describe(std::current_exception());
      Log::Error(what + " failed: " + why);
      result = failed(why);
    }
    // mutable lets the result be moved on into `then`. R must still be copyable, since an Action
    // is a std::function and that takes only copyable callables.
    app->PostToMainThread([then = std::move(then), result = std::move(result)]() mutable {
      if (then) then(std::move(result));
    });
  });
}

}  // namespace

Archive::Archive(Private, std::string name, zip* handle, std::vector<std::uint8_t> bytes)
    : Asset(std::move(name)), zip_(handle), bytes_(std::move(bytes)) {}

Archive::~Archive() {
  // Null after ReleasePayload, which has then discarded the handle already. The body runs before
  // the members are destroyed, so bytes_ is still there while libzip lets go of it.
  if (zip_) zip_discard(zip_);
}

std::shared_ptr<Archive> Archive::OpenBytes(std::vector<std::uint8_t> bytes, std::string name) {
  // libzip takes nothing at all for an archive without entries; a cut download is not one.
  if (bytes.empty()) throw ArchiveError("archive " + name + " cannot be opened: it is empty");
  zip_error_t error;
  zip_error_init(&error);
  // The buffer stays with the archive, so libzip reads it without a copy.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (!source) {
    std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw ArchiveError("archive " + name + ": " + why);
  }
  zip_t* handle = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!handle) {
    std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    // Only a successful open takes the source over; after a failed one it is still ours to free.
    zip_source_free(source);
    throw ArchiveError("archive " + name + " cannot be opened: " + why);
  }
  zip_error_fini(&error);
  // Moving a vector hands on its heap block, so the address libzip was given stays good inside the
  // archive. A copy here would leave libzip reading freed memory.
  return std::make_shared<Archive>(Private{}, std::move(name), handle, std::move(bytes));
}

std::shared_ptr<Archive> Archive::OpenFile(const std::filesystem::path& path) {
  std::error_code ec;
  // A missing or unreadable file passes this check and is left to zip_open, which gives the proper
  // reason.
  if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 && !ec)
    throw ArchiveError("archive " + path.string() + " cannot be opened: it is empty");
  int code = 0;
  zip_t* handle = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!handle) throw ArchiveError("archive " + path.string() + " cannot be opened: " + ZipMessage(code));
  return std::make_shared<Archive>(Private{}, path.string(), handle, std::vector<std::uint8_t>{});
}

void Archive::OpenBytesAsync(std::vector<std::uint8_t> bytes, std::string name, OpenDone done) {
  using Result = std::pair<std::shared_ptr<Archive>, std::string>;
  // The work is a std::function: its captures are const when it runs, and it may be copied. Behind
  // a shared pointer the bytes can still be moved out, and a copy of the function does not copy
  // the archive.
  auto owned = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
  std::string what = "archive " + name + ": the background open";
  InBackground<Result>(
      std::move(what),
      [owned, name = std::move(name)]() -> Result {
        // A failed open is an ordinary answer: it goes to `done` as text and never reaches
        // InBackground's catch, which would log it as well.
        try {
          return {OpenBytes(std::move(*owned), name), {}};
        } catch (const std::exception& e) {
          return {nullptr, e.what()};
        }
      },
      [](const std::string& why) { return Result{nullptr, why}; },
      [done = std::move(done)](Result r) {
        if (done) done(std::move(r.first), std::move(r.second));
      });
}

void Archive::OpenFileAsync(std::filesystem::path path, OpenDone done) {
  using Result = std::pair<std::shared_ptr<Archive>, std::string>;
  // Worded before the path is moved into the work below.
  std::string what = "archive " + path.string() + ": the background open";
  InBackground<Result>(
      std::move(what),
      [path = std::move(path)]() -> Result {
        try {
          return {OpenFile(path), {}};
        } catch (const std::exception& e) {
          return {nullptr, e.what()};
        }
      },
      [](const std::string& why) { return Result{nullptr, why}; },
      [done = std::move(done)](Result r) {
        if (done) done(std::move(r.first), std::move(r.second));
      });
}

void SetArchiveReadHookForTesting(std::function<void(std::string_view entry)> hook) { gReadHook = std::move(hook); }

std::string Archive::Where(std::string_view entry) const { return "archive " + name() + ", entry " + std::string(entry); }

std::vector<std::string> Archive::EntryNames() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  if (!zip_) return names;
  zip_int64_t n = zip_get_num_entries(zip_, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* entry = zip_get_name(zip_, static_cast<zip_uint64_t>(i), 0);
    if (entry) names.emplace_back(entry);
  }
  return names;
}

bool Archive::Contains(std::string_view entry) const {
  // An unsafe name is simply not contained; reading the same name throws.
  if (!IsSafeRelativeName(entry)) return false;
  std::lock_guard lock(mutex_);
  // The copy supplies the terminating zero that libzip needs and a string_view does not promise.
  return zip_ && zip_name_locate(zip_, std::string(entry).c_str(), 0) >= 0;
}

std::optional<std::vector<std::uint8_t>> Archive::ReadBytes(std::string_view entry) const {
  std::lock_guard lock(mutex_);
  return ReadLocked(entry);
}

// The caller holds mutex_, which lets Load read two entries under one lock. An absent entry or a
// released archive gives nullopt; a refused name, an oversized entry or a damaged one throws.
std::optional<std::vector<std::uint8_t>> Archive::ReadLocked(std::string_view entry) const {
  if (!IsSafeRelativeName(entry)) throw ArchiveError(Where(entry) + ": the name is refused (absolute or outside the archive)");
  if (!zip_) return std::nullopt;
  if (gReadHook) gReadHook(entry);
  std::string key(entry);
  zip_int64_t index = zip_name_locate(zip_, key.c_str(), 0);
  if (index < 0) return std::nullopt;
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
    throw ArchiveError(Where(entry) + ": " + zip_strerror(zip_));
  // Checked before the buffer is allocated, so a huge size stated in the directory costs no
  // memory.
  if (st.size > kMaxEntryBytes)
    throw ArchiveError(Where(entry) + ": " + std::to_string(st.size) + " bytes is more than the archive reader takes");
  zip_file_t* file = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
  if (!file) throw ArchiveError(Where(entry) + ": " + zip_strerror(zip_));
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.size));
  // An empty entry skips this read, as there is no buffer to fill, but still gets the one-byte
  // read below.
  zip_int64_t got = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
  // Reading past the end lets libzip check the CRC and notice data beyond the stated size.
  std::uint8_t extra;
  // 0 at a proper end, 1 when there is more data, negative on an error such as a wrong CRC. With
  // 10 bytes stated, got 10 and more 1 is a mismatch; so is got 8, where this read is skipped.
  zip_int64_t more = got == static_cast<zip_int64_t>(bytes.size()) ? zip_fread(file, &extra, 1) : 0;
  // Fetched before zip_fclose, which frees the file together with its error.
  std::string why = got < 0 || more < 0 ? zip_file_strerror(file) : std::string();
  zip_fclose(file);
  if (got < 0 || more < 0) throw ArchiveError(Where(entry) + ": " + why);
  if (got != static_cast<zip_int64_t>(bytes.size()) || more != 0)
    throw ArchiveError(Where(entry) + ": its size does not match the archive's directory");
  return bytes;
}

// Works in two passes: every name is checked before the first write, so a refused entry leaves the
// folder as it was. A failure in the second pass leaves behind what was written up to then. The
// lock is held throughout, so other reads wait.
void Archive::ExtractTo(const std::filesystem::path& folder) const {
  namespace fs = std::filesystem;
  std::lock_guard lock(mutex_);
  if (!zip_) throw ArchiveError("archive " + name() + " is closed");
  zip_int64_t n = zip_get_num_entries(zip_, 0);
  std::vector<std::string> names;
  for (zip_int64_t i = 0; i < n; ++i) {
    auto index = static_cast<zip_uint64_t>(i);
    const char* entry = zip_get_name(zip_, index, 0);
    if (!entry) throw ArchiveError("archive " + name() + ": entry " + std::to_string(i) + ": " + zip_strerror(zip_));
    std::string stored = entry;
    if (!LandsInside(folder, stored))
      throw ArchiveError(Where(stored) + ": it would land outside " + folder.string() + "; nothing was unpacked");
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // For entries made on Unix the upper 16 bits are the file mode: 0xA1FF0000 shifted down is
    // 0xA1FF, and its type bits 0xA000 mean a symbolic link.
    if (zip_file_get_external_attributes(zip_, index, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX &&
        ((attributes >> 16) & S_IFMT) == S_IFLNK)
      throw ArchiveError(Where(stored) + ": it is a link; nothing was unpacked");
    // Makes backslash names split into folders and end in '/' where they mean a folder: "a\b\"
    // becomes "a/b/".
    for (char& c : stored) {
      if (c == '\\') c = '/';
    }
    names.push_back(std::move(stored));
  }
  std::vector<char> block(64 * 1024);
  // The first pass adds one name for each entry or throws, so a position in names is also the
  // entry's index in the zip.
  for (zip_uint64_t index = 0; index < names.size(); ++index) {
    const std::string& entry = names[index];
    // Going through u8string makes the path read the name as UTF-8, whatever the platform's narrow
    // encoding is.
    fs::path target = folder / fs::path(std::u8string(entry.begin(), entry.end()));
    std::error_code ec;
    if (entry.back() == '/') {
      fs::create_directories(target, ec);
      if (ec) throw ArchiveError(Where(entry) + ": cannot make " + target.string() + ": " + ec.message());
      continue;
    }
    fs::create_directories(target.parent_path(), ec);
    if (ec) throw ArchiveError(Where(entry) + ": cannot make " + target.parent_path().string() + ": " + ec.message());
    zip_file_t* file = zip_fopen_index(zip_, index, 0);
    if (!file) throw ArchiveError(Where(entry) + ": " + zip_strerror(zip_));
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    // Stays 0 if the file could not be opened for writing: the loop is then skipped, and the
    // stream check after the close reports it.
    zip_int64_t got = 0;
    while (out && (got = zip_fread(file, block.data(), block.size())) > 0) out.write(block.data(), got);
    // libzip checks the CRC when the read reaches the end.
    std::string why = got < 0 ? zip_file_strerror(file) : std::string();
    zip_fclose(file);
    if (got < 0) throw ArchiveError(Where(entry) + ": " + why);
    // Closing flushes the last buffered bytes, so a write that fails only then is still caught by
    // the check below.
    out.close();
    if (!out) throw ArchiveError(Where(entry) + ": cannot write " + target.string());
  }
}

std::optional<std::string> Archive::ReadText(std::string_view entry) const {
  auto bytes = ReadBytes(entry);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

std::unique_ptr<pugi::xml_document> Archive::ReadXml(std::string_view entry) const {
  auto bytes = ReadBytes(entry);
  if (!bytes) return nullptr;
  auto doc = std::make_unique<pugi::xml_document>();
  // load_buffer parses a copy of its own, so the document outlives bytes.
  auto parsed = doc->load_buffer(bytes->data(), bytes->size());
  if (!parsed)
    throw ArchiveError(Where(entry) + ": XML error at byte " + std::to_string(parsed.offset) + ": " + parsed.description());
  return doc;
}

// An empty result means the entry is absent, could not be read, or the archive was unloaded
// meanwhile. An entry that was read but cannot be decoded comes back as a TextAsset with its raw
// bytes, so callers must check the type they get.
std::vector<std::shared_ptr<Asset>> Archive::Load(std::string_view name, AssetKind kind, bool all) {
  ++assetLoads_;
  std::string entry(name);
  if (kind == AssetKind::Sprite) entry += ".png";
  if (kind == AssetKind::Sound) entry += ".wav";
  std::vector<std::shared_ptr<Asset>> out;
  std::optional<std::vector<std::uint8_t>> bytes, sheet;
  std::string sheetEntry = std::string(name) + ".sheet.xml";
  try {
    // One lock covers the picture and its sheet, so an unload cannot fall between them. It ends
    // before the decoding, which would otherwise hold up other readers.
    std::lock_guard lock(mutex_);
    bytes = ReadLocked(entry);
    if (bytes && kind == AssetKind::Sprite) sheet = ReadLocked(sheetEntry);
  } catch (const ArchiveError& e) {
    Log::Error(e.what());
    return out;
  }
  if (!bytes) return out;
  try {
    switch (kind) {
      case AssetKind::Raw:
        out.push_back(std::make_shared<TextAsset>(std::string(name), std::move(*bytes)));
        break;
      case AssetKind::Sound:
        out.push_back(SoundClip::DecodeWav(*bytes, std::string(name), Where(entry)));
        break;
      case AssetKind::Sprite: {
        auto picture = Picture::DecodePng(*bytes, std::string(name), Where(entry));
        picture->SetArchiveName(this->name());
        std::vector<SheetFrame> frames;
        if (sheet) {
          std::string_view text(reinterpret_cast<const char*>(sheet->data()), sheet->size());
          frames = SpriteSheet::Parse(text, picture->width(), picture->height(), Where(sheetEntry));
        } else {
          // Without a sheet the whole picture is one sprite: a 64 by 32 picture gives the frame 0,
          // 0, 64, 32.
          frames.push_back({std::string(name), {0, 0, picture->width(), picture->height()}});
        }
        if (!all) frames.resize(1);
        for (auto& s : SpriteSheet::Cut(picture, frames)) out.push_back(std::move(s));
        break;
      }
    }
  } catch (const AssetError& e) {
    Log::Error(e.what());
    // Drops whatever was added before the failure, so that the raw bytes are the only result.
    out.clear();
    out.push_back(std::make_shared<TextAsset>(std::string(name), std::move(*bytes)));
  }
  std::lock_guard lock(mutex_);
  if (!zip_) return {};  // unloaded meanwhile: what was taken goes with it
  // Assets nobody holds any more are dropped here, or the list would grow with every load.
  std::erase_if(given_, [](const auto& w) { return w.expired(); });
  for (const auto& a : out) given_.push_back(a);
  return out;
}

std::shared_ptr<Asset> Archive::LoadAsset(std::string_view name, AssetKind kind) {
  auto all = Load(name, kind, false);
  return all.empty() ? nullptr : all.front();
}

std::vector<std::shared_ptr<Asset>> Archive::LoadAssetWithSubAssets(std::string_view name, AssetKind kind) {
  return Load(name, kind, true);
}

void Archive::LoadAssetAsync(std::string name, AssetKind kind, std::function<void(std::shared_ptr<Asset>)> done) {
  using Result = std::shared_ptr<Asset>;
  // Written with this-> because the parameter hides the method. The work holds a shared pointer to
  // the archive, so it stays alive until the load is done.
  std::string what = "archive " + this->name() + ", asset " + name + ": the background load";
  InBackground<Result>(
      std::move(what), [self = shared_from_this(), name = std::move(name), kind] { return self->LoadAsset(name, kind); },
      [](const std::string&) { return Result(); }, std::move(done));
}

void Archive::LoadAssetWithSubAssetsAsync(std::string name, AssetKind kind,
                                          std::function<void(std::vector<std::shared_ptr<Asset>>)> done) {
  using Result = std::vector<std::shared_ptr<Asset>>;
  std::string what = "archive " + this->name() + ", asset " + name + ": the background load";
  InBackground<Result>(
      std::move(what),
      [self = shared_from_this(), name = std::move(name), kind] { return self->LoadAssetWithSubAssets(name, kind); },
      [](const std::string&) { return Result(); }, std::move(done));
}

// With false, assets already given out live on and are merely forgotten; with true, those still
// held somewhere are destroyed too.
void Archive::Unload(bool unloadAllLoadedObjects) {
  std::vector<std::shared_ptr<Asset>> taken;
  {
    std::lock_guard lock(mutex_);
    if (unloadAllLoadedObjects) {
      for (auto& w : given_) {
        if (auto a = w.lock()) taken.push_back(std::move(a));
      }
    }
    given_.clear();
  }
  // Done after the lock is released, so that whatever Destroy sets off can take the archive's
  // mutex.
  for (auto& a : taken) a->Destroy();
  Destroy();
}

void Archive::ReleasePayload() {
  std::lock_guard lock(mutex_);
  // Comes before the bytes are freed, because libzip may be reading from them. Swapping with an
  // empty vector really returns the memory, where clear() would keep the capacity.
  if (zip_) zip_discard(zip_);
  zip_ = nullptr;
  std::vector<std::uint8_t>().swap(bytes_);
}

}  // namespace engine
