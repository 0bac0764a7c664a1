#include <brotli/encode.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app_config.hpp"
#include "page_file_names.hpp"
#include "page_files.hpp"

namespace vessaryn {
namespace {

std::string read_built(const std::string& name) {
  std::ifstream in(std::string(PAGE_DIST_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string body_text(const PageResponse& response) { return {response.body->begin(), response.body->end()}; }

// The script hash computed here, apart from the packer.
std::string expected_script_hash() {
  const std::string script = read_built(std::string(kPageScriptName));
  gchar* hex = g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(script.data()),
                                           script.size());
  guchar digest[32];
  for (int i = 0; i < 32; ++i) digest[i] = static_cast<guchar>(std::stoi(std::string(hex + 2 * i, 2), nullptr, 16));
  g_free(hex);
  gchar* base64 = g_base64_encode(digest, sizeof digest);
  std::string hash = std::string("'sha256-") + base64 + "'";
  g_free(base64);
  return hash;
}

// The security policy of every HTML page, written out in full: the header
// the shell sends (the game script's hash joins script-src) and the <meta>
// each page carries. Any source added, dropped or widened fails here, not only
// a change to a few directives.
std::string expected_header_policy() {
  return "default-src 'self'; script-src 'self' " + expected_script_hash() +
         "; style-src 'self' 'unsafe-inline'; img-src 'self' data: blob:; font-src 'self' data:; "
         "media-src 'self' data: blob:; connect-src 'self' ipc:; object-src 'none'; frame-src 'none'; "
         "base-uri 'none'; form-action 'none'";
}
const char* const kMetaPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self' 'unsafe-inline'; font-src 'self' data:; "
    "img-src 'self' data: blob:; media-src 'self' data: blob:; connect-src 'self' ipc:; object-src 'none'; "
    "base-uri 'none'; form-action 'none'";

// The content of each <meta http-equiv="Content-Security-Policy"> of a page,
// with the quotes the build writes as "&#39;" read back; any other character
// reference stays and fails the comparison.
std::vector<std::string> meta_policies(const std::string& html) {
  static const std::string opening = "http-equiv=\"Content-Security-Policy\" content=\"";
  std::vector<std::string> found;
  for (std::size_t at = html.find(opening); at != std::string::npos; at = html.find(opening, at + 1)) {
    const std::size_t start = at + opening.size();
    std::string text = html.substr(start, html.find('"', start) - start);
    for (std::size_t quote = text.find("&#39;"); quote != std::string::npos; quote = text.find("&#39;", quote + 1))
      text.replace(quote, 5, "'");
    found.push_back(text);
  }
  return found;
}

class BuiltPages : public ::testing::Test {
 protected:
  PageFiles pages{built_page_files(), make_app_config().content_security_policy()};
  const std::string policy = expected_header_policy();
};

TEST_F(BuiltPages, EveryPageHasExactlyThesePolicies) {
  std::size_t html_pages = 0;
  for (std::string_view name : kPageFileNames) {
    if (!name.ends_with(".html")) continue;
    ++html_pages;
    SCOPED_TRACE(name);
    const PageResponse response = pages.serve("/" + std::string(name));
    EXPECT_EQ(response.content_security_policy.value_or("(none)"), policy);
    EXPECT_EQ(meta_policies(read_built(std::string(name))), std::vector<std::string>{kMetaPolicy});
  }
  EXPECT_EQ(html_pages, 4u);
}

TEST_F(BuiltPages, EveryEntryDecompressesToTheBuiltFile) {
  const EmbeddedPages embedded = built_page_files();
  ASSERT_EQ(embedded.files.size(), kPageFileNames.size());
  for (const char* name : kPageFileNames) {
    const auto bytes = pages.lookup(std::string("/") + name);
    ASSERT_TRUE(bytes.has_value()) << name;
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), read_built(name)) << name;
  }
  EXPECT_FALSE(pages.lookup("/missing.html").has_value());
  EXPECT_FALSE(pages.lookup("index.html").has_value());  // keys carry the leading "/"
}

TEST_F(BuiltPages, HashListsHoldOnlyTheScriptHash) {
  const EmbeddedPages embedded = built_page_files();
  ASSERT_EQ(embedded.global_hashes.size(), 1u);
  EXPECT_EQ(embedded.global_hashes[0].kind, CspHash::Kind::Script);
  EXPECT_EQ(embedded.global_hashes[0].value, expected_script_hash());
  std::size_t html_pages = 0;
  for (std::string_view name : kPageFileNames) html_pages += name.ends_with(".html");
  EXPECT_EQ(embedded.page_hashes.size(), html_pages);
  for (const auto& [page, hashes] : embedded.page_hashes) EXPECT_TRUE(hashes.empty()) << page;
}

TEST_F(BuiltPages, ServingTable) {
  struct Case {
    const char* path;
    const char* file;  // the built file whose bytes are served
    const char* type;
    bool policy;
  };
  const Case cases[] = {
      {"/", "index.html", "text/html; charset=utf-8", true},
      {"", "index.html", "text/html; charset=utf-8", true},
      {"/index.html", "index.html", "text/html; charset=utf-8", true},
      {"/terms", "terms.html", "text/html; charset=utf-8", true},
      {"/terms.html/", "terms.html", "text/html; charset=utf-8", true},
      {"/te%72ms.html", "terms.html", "text/html; charset=utf-8", true},
      {"/privacy", "privacy.html", "text/html; charset=utf-8", true},
      {"/contact.html", "contact.html", "text/html; charset=utf-8", true},
      {"/nope", "index.html", "text/html; charset=utf-8", true},
      {"/a/b/c", "index.html", "text/html; charset=utf-8", true},
      {"/%zzterms.html", "index.html", "text/html; charset=utf-8", true},
      {"/terms.html%", "index.html", "text/html; charset=utf-8", true},
      {"/terms.html%7", "index.html", "text/html; charset=utf-8", true},
      {"/game.min.js", "game.min.js", "text/javascript; charset=utf-8", false},
      // The first script, in the head: a missing one would be answered with the start page.
      {"/early.js", "early.js", "text/javascript; charset=utf-8", false},
      {"/game.min.css", "game.min.css", "text/css; charset=utf-8", false},
      {"/site.css", "site.css", "text/css; charset=utf-8", false},
      // The stylesheet's font faces: a missing one would be answered with the start page.
      {"/kindred-regular-latin.woff", "kindred-regular-latin.woff", "font/woff", false},
      {"/kindred-regular-han.woff", "kindred-regular-han.woff", "font/woff", false},
      {"/kindred-bold-kana.woff", "kindred-bold-kana.woff", "font/woff", false},
      {"/kindred-bold-hangul.woff", "kindred-bold-hangul.woff", "font/woff", false},
      // The icon every page names: a missing one would be answered with the start page.
      {"/icon.svg", "icon.svg", "image/svg+xml", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const PageResponse response = pages.serve(c.path);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.content_type, c.type);
    EXPECT_EQ(body_text(response), read_built(c.file));
    if (c.policy) {
      ASSERT_TRUE(response.content_security_policy.has_value());
      EXPECT_EQ(*response.content_security_policy, policy);
    } else {
      EXPECT_FALSE(response.content_security_policy.has_value());
    }
  }
}

// Every HTML page names its icon (else the web view asks for a /favicon.ico that
// would be answered with the start page), and that icon is an embedded drawing.
TEST_F(BuiltPages, EveryPageNamesTheEmbeddedIcon) {
  static const std::string link = "<link rel=\"icon\" href=\"";
  for (std::string_view name : kPageFileNames) {
    if (!name.ends_with(".html")) continue;
    SCOPED_TRACE(name);
    const std::string html = read_built(std::string(name));
    const std::size_t at = html.find(link);
    ASSERT_NE(at, std::string::npos);
    const std::size_t start = at + link.size();
    const std::string href = html.substr(start, html.find('"', start) - start);
    EXPECT_EQ(href, "icon.svg");
    const PageResponse response = pages.serve("/" + href);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.content_type, "image/svg+xml");
    EXPECT_TRUE(body_text(response).starts_with("<svg ")) << body_text(response).substr(0, 40);
  }
}

std::string brotli(const std::string& input) {
  size_t size = BrotliEncoderMaxCompressedSize(input.size());
  std::string out(size, '\0');
  BrotliEncoderCompress(5, 22, BROTLI_MODE_GENERIC, input.size(), reinterpret_cast<const uint8_t*>(input.data()),
                        &size, reinterpret_cast<uint8_t*>(out.data()));
  out.resize(size);
  return out;
}

std::span<const std::uint8_t> bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Decoded on the caller's thread or ahead of time on threads of their own,
// the files come out the same, broken ones included.
TEST(PageFiles, BytesThatDoNotDecodeAreMissing) {
  const std::string good = brotli(std::string(10000, 'a'));
  const std::string truncated = good.substr(0, good.size() / 2);
  const std::string trailing = good + "xyz";
  const std::string garbage = "not brotli at all";
  for (const bool prefetched : {false, true}) {
    SCOPED_TRACE(prefetched ? "prefetched" : "decoded on request");
    EmbeddedPages embedded;
    embedded.files = {{"/good.js", bytes(good)},
                      {"/truncated.js", bytes(truncated)},
                      {"/trailing.js", bytes(trailing)},
                      {"/garbage.js", bytes(garbage)}};
    PageFiles pages(std::move(embedded), "");
    if (prefetched) pages.prefetch();
    EXPECT_EQ(pages.lookup("/good.js")->size(), 10000u);
    EXPECT_FALSE(pages.lookup("/truncated.js").has_value());
    EXPECT_FALSE(pages.lookup("/trailing.js").has_value());
    EXPECT_FALSE(pages.lookup("/garbage.js").has_value());
    // Without a start page an unknown path has nothing to fall back to.
    EXPECT_EQ(pages.serve("/nope").status, 404);
  }
}

TEST(PageFiles, PrefetchedFilesServeTheSameBytesOnEveryRequest) {
  // Text that does not compress much, so the decoder has to grow its output.
  std::string text;
  for (int i = 0; i < 200000; ++i) text += static_cast<char>('a' + (i * 7919 % 26));
  const std::string packed = brotli(text);
  EmbeddedPages embedded;
  embedded.files = {{"/index.html", bytes(packed)}};
  PageFiles original(std::move(embedded), "");
  original.prefetch();
  PageFiles pages = std::move(original);  // the host moves the files after the prefetch starts
  for (int request = 0; request < 3; ++request) {
    SCOPED_TRACE(request);
    EXPECT_EQ(body_text(pages.serve("/")), text);
  }
}

// A file is decompressed once, whether prefetched or first asked for, and
// however many requests follow: every later one is served from the kept bytes.
TEST(PageFiles, EachFileIsDecodedOnce) {
  const std::string script(300000, 's');
  const std::string packed_script = brotli(script);
  const std::string packed_page = brotli("<!doctype html>");
  for (const bool prefetched : {false, true}) {
    SCOPED_TRACE(prefetched ? "prefetched" : "decoded on request");
    EmbeddedPages embedded;
    embedded.files = {{"/index.html", bytes(packed_page)}, {"/game.min.js", bytes(packed_script)}};
    PageFiles pages(std::move(embedded), "");
    std::mutex mutex;
    std::map<std::string, int> decodes;
    pages.on_decode([&](std::string_view key) {
      std::lock_guard lock(mutex);
      ++decodes[std::string(key)];
    });
    if (prefetched) pages.prefetch();
    std::vector<std::thread> requests;
    for (int i = 0; i < 8; ++i)
      requests.emplace_back([&] {
        for (int n = 0; n < 25; ++n) EXPECT_EQ(body_text(pages.serve("/game.min.js")).size(), script.size());
      });
    for (std::thread& request : requests) request.join();
    EXPECT_EQ(body_text(pages.serve("/nope")), "<!doctype html>");
    EXPECT_EQ(decodes, (std::map<std::string, int>{{"/game.min.js", 1}, {"/index.html", 1}}));
  }
}

// Every file says what it is and that its type is not to be guessed; an HTML
// page carries its policy too, a script, a style sheet or a font none.
TEST_F(BuiltPages, ResponseHeaders) {
  using Headers = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(response_headers(pages.serve("/game.min.js")),
            (Headers{{"Content-Type", "text/javascript; charset=utf-8"},
                     {"X-Content-Type-Options", "nosniff"},
                     {"Cache-Control", "no-store"}}));
  EXPECT_EQ(response_headers(pages.serve("/kindred-bold-kana.woff"))[0], (std::pair<std::string, std::string>{"Content-Type", "font/woff"}));
  for (const char* path : {"/", "/no/such/page"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(response_headers(pages.serve(path)), (Headers{{"Content-Type", "text/html; charset=utf-8"},
                                                            {"X-Content-Type-Options", "nosniff"},
                                                            {"Cache-Control", "no-store"},
                                                            {"Content-Security-Policy", policy}}));
  }
}

TEST(PageFiles, PolicySourcesJoinTheirDirectives) {
  const std::vector<CspHash> hashes = {{CspHash::Kind::Script, "'sha256-A'"}, {CspHash::Kind::Style, "'sha256-B'"}};
  EXPECT_EQ(add_policy_sources("default-src 'self'; script-src 'self'; style-src 'self'", hashes),
            "default-src 'self'; script-src 'self' 'sha256-A'; style-src 'self' 'sha256-B'");
  EXPECT_EQ(add_policy_sources("default-src 'none'", hashes), "default-src 'none'");
}

TEST(PageFiles, PercentDecoding) {
  EXPECT_EQ(percent_decode("/a%20b%2Fc"), "/a b/c");
  EXPECT_EQ(percent_decode("/%e5%ad%98"), "/\xe5\xad\x98");
  EXPECT_FALSE(percent_decode("/%").has_value());
  EXPECT_FALSE(percent_decode("/%4").has_value());
  EXPECT_FALSE(percent_decode("/%g0").has_value());
}

}  // namespace
}  // namespace vessaryn
