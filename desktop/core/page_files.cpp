/*
 * Serves the game's pages from brotli-compressed files held in memory. Each file is decoded at
 * most once: the first caller of `decoded` stores a `shared_future` in the shared `Decoded` cache
 * under its mutex, and later callers get the same future. `prefetch` starts every decode on its
 * own thread, while `kept` decodes in place on demand. `serve` maps a request path to a stored
 * file, falling back to the start page. It sets the content type and, for HTML, a content security
 * policy extended with the file's hashes.
 */
#include "page_files.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <memory>

namespace vessaryn {

PageFiles::PageFiles(EmbeddedPages pages, std::string configured_policy)
    : pages_(std::move(pages)),
      configured_policy_(std::move(configured_policy)),
      decoded_(std::make_shared<Decoded>()) {}

namespace {

// One brotli stream, decoded straight into the growing result.
std::optional<std::vector<std::uint8_t>> decode(std::span<const std::uint8_t> compressed) {
  std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
  if (!decoder) return std::nullopt;
  // The output buffer starts at twice the input, at least 4096 bytes, and doubles whenever the
  // decoder runs out of room. A 1,000-byte input starts at 4096, then 8192.
  std::vector<std::uint8_t> out(std::max<size_t>(compressed.size() * 2, 4096));
  size_t written = 0;
  const std::uint8_t* next_in = compressed.data();
  size_t available_in = compressed.size();
  for (;;) {
    std::uint8_t* next_out = out.data() + written;
    size_t available_out = out.size() - written;
    const BrotliDecoderResult result =
        BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
    // The decoder reports the space left, so the count written is derived from it.
    written = out.size() - available_out;
    if (result == BROTLI_DECODER_RESULT_SUCCESS) {
      if (available_in != 0) return std::nullopt;  // trailing bytes after the stream
      out.resize(written);
      return out;
    }
    // All input is given at once, so a request for more input means the stream was cut short.
    if (result != BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) return std::nullopt;  // error, or the stream ends early
    out.resize(out.size() * 2);
  }
}

}  // namespace

const EmbeddedFile* PageFiles::find(std::string_view key) const {
  for (const EmbeddedFile& file : pages_.files)
    if (file.key == key) return &file;
  return nullptr;
}

void PageFiles::on_decode(std::function<void(std::string_view key)> observer) {
  std::lock_guard lock(decoded_->mutex);
  decoded_->observer = std::move(observer);
}

// The one decode of a file: started by its first caller (on a thread of its
// own for the prefetch, else in place when waited for), shared by every caller.
std::shared_future<PageBytes> PageFiles::decoded(const EmbeddedFile& file, bool in_background) const {
  std::lock_guard lock(decoded_->mutex);
  // A cached future is returned even when its decode failed, so a failed file is never decoded
  // again.
  if (auto found = decoded_->files.find(file.key); found != decoded_->files.end()) return found->second;
  // The observer is the one set at this moment; a later `on_decode` does not reach a decode
  // already queued.
  auto work = [compressed = file.compressed, key = file.key, observer = decoded_->observer] {
    if (observer) observer(key);
    std::optional<std::vector<std::uint8_t>> bytes = decode(compressed);
    // A failed decode yields a null `PageBytes`, which `serve` treats as no such file.
    return bytes ? page_bytes(std::move(*bytes)) : PageBytes();
  };
  // The lock is released before any `get`, so a deferred decode never runs under the mutex.
  auto future = std::async(in_background ? std::launch::async : std::launch::deferred, std::move(work)).share();
  decoded_->files.emplace(std::string(file.key), future);
  return future;
}

void PageFiles::prefetch() {
  for (const EmbeddedFile& file : pages_.files) decoded(file, true);
}

PageBytes PageFiles::kept(std::string_view key) const {
  const EmbeddedFile* file = find(key);
  if (!file) return nullptr;
  // A deferred decode runs in the first get(); the other callers wait for it.
  return decoded(*file, false).get();
}

std::optional<std::vector<std::uint8_t>> PageFiles::lookup(std::string_view key) const {
  PageBytes bytes = kept(key);
  if (!bytes) return std::nullopt;
  // Copies the shared bytes into the returned vector.
  return *bytes;
}

PageBytes page_bytes(std::vector<std::uint8_t> bytes) {
  return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}

std::vector<CspHash> PageFiles::hashes_for(std::string_view key) const {
  // Global hashes come first, then the file's own.
  std::vector<CspHash> hashes = pages_.global_hashes;
  if (auto own = pages_.page_hashes.find(std::string(key)); own != pages_.page_hashes.end())
    hashes.insert(hashes.end(), own->second.begin(), own->second.end());
  return hashes;
}

std::string PageFiles::policy_for(std::string_view key) const {
  return add_policy_sources(configured_policy_, hashes_for(key));
}

PageResponse PageFiles::serve(std::string_view request_path) const {
  std::string path(request_path);
  // One trailing slash is removed: "/docs/" is looked up as "/docs", "/docs.html" and
  // "/docs/index.html".
  if (!path.empty() && path.back() == '/') path.pop_back();
  std::optional<std::string> decoded = percent_decode(path);
  // A malformed escape names no file; it falls through to the start page.
  std::string key = decoded.value_or("\x01");
  if (key.empty()) key = "/index.html";
  if (key.front() != '/') key.insert(key.begin(), '/');

  PageBytes body;
  // The start page comes last, so an unknown path gets the start page and the answer is 404 only
  // when that page is missing.
  for (const std::string& candidate : {key, key + ".html", key + "/index.html", std::string("/index.html")}) {
    body = kept(candidate);
    if (body) {
      key = candidate;
      break;
    }
  }
  PageResponse response;
  if (!body) {
    response.status = 404;
    response.content_type = "text/plain; charset=utf-8";
    return response;
  }
  response.body = std::move(body);
  response.content_type = content_type_for(key);
  // A policy is sent only for ".html" files and only when one is configured.
  if (key.size() >= 5 && key.compare(key.size() - 5, 5, ".html") == 0 && !configured_policy_.empty())
    response.content_security_policy = policy_for(key);
  return response;
}

std::vector<std::pair<std::string, std::string>> response_headers(const PageResponse& response) {
  std::vector<std::pair<std::string, std::string>> headers = {
      {"Content-Type", response.content_type},
      {"X-Content-Type-Options", "nosniff"},
      {"Cache-Control", "no-store"},
  };
  if (response.content_security_policy) headers.emplace_back("Content-Security-Policy", *response.content_security_policy);
  return headers;
}

std::optional<std::string> percent_decode(std::string_view text) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // `i + 2` must be a valid index, so "%" or "%4" at the end fails.
    if (i + 2 >= text.size()) return std::nullopt;  // "%" or "%4" at the end
    const int high = hex(text[i + 1]);
    const int low = hex(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    // A decoded byte may be any value, '/' included; the key is then matched exactly as decoded.
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

std::string content_type_for(std::string_view key) {
  struct Type {
    std::string_view suffix, type;
  };
  static constexpr Type types[] = {
      {".html", "text/html; charset=utf-8"}, {".js", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},   {".json", "application/json"},
      {".png", "image/png"},                 {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"},              {".woff", "font/woff"},
      {".woff2", "font/woff2"},              {".txt", "text/plain; charset=utf-8"},
  };
  // The first suffix that matches wins. No listed suffix ends another, so the order of the table
  // does not change the answer.
  for (const Type& t : types)
    if (key.size() >= t.suffix.size() && key.substr(key.size() - t.suffix.size()) == t.suffix)
      return std::string(t.type);
  return "application/octet-stream";
}

std::string add_policy_sources(std::string_view policy, const std::vector<CspHash>& hashes) {
  std::string out;
  size_t start = 0;
  // Using `<=` also handles the text after the last ';'. An empty piece, as from "a;", is dropped
  // below.
  while (start <= policy.size()) {
    size_t end = policy.find(';', start);
    if (end == std::string_view::npos) end = policy.size();
    std::string_view directive = policy.substr(start, end - start);
    while (!directive.empty() && directive.front() == ' ') directive.remove_prefix(1);
    std::string text(directive);
    // The directive name is its first word, compared exactly.
    const std::string_view name = directive.substr(0, directive.find(' '));
    for (const CspHash& hash : hashes) {
      const bool wanted = (hash.kind == CspHash::Kind::Script && name == "script-src") ||
                          (hash.kind == CspHash::Kind::Style && name == "style-src");
      // "script-src 'self'" with a script hash H becomes "script-src 'self' H". A policy with no
      // script-src or style-src gets no hashes at all.
      if (wanted) text += " " + hash.value;
    }
    if (!text.empty()) {
      if (!out.empty()) out += "; ";
      out += text;
    }
    start = end + 1;
  }
  return out;
}

}  // namespace vessaryn
