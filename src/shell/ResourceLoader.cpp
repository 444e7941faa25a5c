/*
 * Turns an address into an archive opened from memory, and an item of an open archive into XML,
 * bytes or text. The synchronous path reads the disk and opens at once, while the asynchronous one
 * goes through a web request and then a second asynchronous step that opens the bytes. Both
 * un-scramble the bytes first when asked, which relies on the key already set in RBResourceCrypto.
 * The item readers share one helper that logs the reason and returns nothing on failure.
 */
#include "shell/ResourceLoader.h"

#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/WebRequest.h"
#include "shell/RBDebug.h"
#include "shell/RBResourceCrypto.h"

namespace game {

namespace {

// Takes the bytes by value because they are decrypted in place and then moved into the archive.
// Exceptions pass through to LoadArchive, which logs them.
std::shared_ptr<engine::Archive> Open(std::vector<std::uint8_t> bytes, bool isScrambled, const std::string& address) {
  if (isScrambled) RBResourceCrypto::Decrypt(bytes);
  return engine::Archive::OpenBytes(std::move(bytes), address);
}

// The item's bytes, or nothing after a debug line.
std::optional<std::vector<std::uint8_t>> ReadItem(const engine::Archive* bundle, std::string_view itemName) {
  // The null test must come first, as Contains is called through the pointer; both cases share one
  // log line.
  if (!bundle || !bundle->Contains(itemName)) {
    RBDebug::LogError("Bundle {0} does not contain item -> {1}", bundle ? bundle->name() : std::string("(null)"), itemName);
    return std::nullopt;
  }
  try {
    return bundle->ReadBytes(itemName);
  } catch (const std::exception& e) {
    RBDebug::LogError(e.what());
    return std::nullopt;
  }
}

}  // namespace

std::shared_ptr<engine::Archive> ResourceLoader::LoadArchive(std::string_view address, bool isScrambled) {
  std::string where(address);
  if (engine::WebRequest::KindOf(address) != engine::WebRequest::AddressKind::Local) {
    engine::Log::Error("LoadArchive: " + where + " is not a local file; web archives load with LoadArchiveAsync");
    return nullptr;
  }
  try {
    return Open(engine::WebRequest::ReadLocal(address), isScrambled, where);
  } catch (const std::exception& e) {
    engine::Log::Error("LoadArchive " + where + " failed: " + e.what());
    return nullptr;
  }
}

void ResourceLoader::LoadArchiveAsync(std::string address, bool isScrambled,
                                      std::function<void(std::shared_ptr<engine::Archive>)> done,
                                      std::function<void(const std::string&)> onError) {
  // Makes onError optional. It holds a copy, since it is called after LoadArchiveAsync has
  // returned.
  auto fail = [onError](const std::string& text) {
    if (onError) onError(text);
  };
  auto request = engine::WebRequest::Get(address);
  request->Send([address, isScrambled, done, fail](engine::WebRequest& r) {
    if (r.isError()) {
      fail(r.error());
      return;
    }
    // Catches what is thrown while the bytes are taken, decrypted or handed over; a failure to
    // open arrives in the callback instead, as a null archive with its text.
    try {
      std::vector<std::uint8_t> bytes = r.TakeBytes();
      if (isScrambled) RBResourceCrypto::Decrypt(bytes);
      engine::Archive::OpenBytesAsync(std::move(bytes), address,
                                      [address, done, fail](std::shared_ptr<engine::Archive> archive, std::string error) {
                                        if (!archive) {
                                          fail("LoadArchiveAsync: the archive is null: " + error);
                                          return;
                                        }
                                        if (done) done(std::move(archive));
                                      });
    } catch (const std::exception& e) {
      fail(e.what());
    }
  });
}

std::unique_ptr<pugi::xml_document> ResourceLoader::LoadXMLFromBundle(const engine::Archive* bundle,
                                                                      std::string_view itemName) {
  auto bytes = ReadItem(bundle, itemName);
  if (!bytes) return nullptr;
  auto doc = std::make_unique<pugi::xml_document>();
  // load_buffer works on its own copy, so the document stays valid after `bytes` is gone.
  auto parsed = doc->load_buffer(bytes->data(), bytes->size());
  // A document without a root element is refused too, so callers can use document_element()
  // directly.
  if (!parsed || !doc->document_element()) {
    RBDebug::LogError("Bundle {0}, item {1}: not XML -> {2}", bundle->name(), itemName, parsed.description());
    return nullptr;
  }
  return doc;
}

std::optional<std::vector<std::uint8_t>> ResourceLoader::LoadBytesFromBundle(const engine::Archive* bundle,
                                                                             std::string_view itemName) {
  return ReadItem(bundle, itemName);
}

std::optional<std::string> ResourceLoader::LoadTextFileFromBundle(const engine::Archive* bundle,
                                                                  std::string_view itemName) {
  auto bytes = ReadItem(bundle, itemName);
  if (!bytes) return std::nullopt;
  // The bytes are passed on without any conversion of encoding. An empty item gives an empty
  // string, which differs from the nullopt of a failed read.
  return std::string(bytes->begin(), bytes->end());
}

engine::SceneObject* ResourceLoader::LoadTemplateFromResources(std::string_view name, engine::SceneObject* parent) {
  return engine::Templates::Instantiate(name, parent);
}

}  // namespace game
