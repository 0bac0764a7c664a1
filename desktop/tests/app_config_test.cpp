/*
 * Checks the fixed configuration: identity, version parts and window sizes, the content security
 * policy text, which version strings parse, and how app URLs and the data and cache folders are
 * formed.
 */
#include <gtest/gtest.h>

#include <set>

#include "app_config.hpp"

namespace vessaryn {
namespace {

TEST(AppConfig, IdentityAndWindow) {
  const AppConfig config = make_app_config();
  EXPECT_EQ(config.product_name, "Vessaryn");
  EXPECT_EQ(config.version, "0.1.0-rc.6");
  EXPECT_EQ(config.identifier, "app.lumenfold.kindredvault");
  EXPECT_EQ(config.package_name, "vessaryn");
  EXPECT_EQ(config.package_version.major, 0);
  EXPECT_EQ(config.package_version.minor, 1);
  EXPECT_EQ(config.package_version.patch, 0);
  EXPECT_EQ(config.package_version.pre_release, "rc.6");
  EXPECT_EQ(config.package_version.build, "");

  const WindowConfig& window = config.window;
  EXPECT_EQ(window.label, "main");
  EXPECT_EQ(window.title, "Vessaryn");
  EXPECT_EQ(window.address, "index.html");
  EXPECT_EQ(window.width, 900);
  EXPECT_EQ(window.height, 820);
  EXPECT_EQ(window.min_width, 360);
  EXPECT_EQ(window.min_height, 520);
  EXPECT_TRUE(window.resizable && window.maximizable && window.minimizable && window.closable);
  EXPECT_FALSE(window.developer_tools);
}

TEST(AppConfig, ContentSecurityPolicyText) {
  const AppConfig config = make_app_config();
  const std::string policy = config.content_security_policy();
  // What keeps the page shut: our own scripts only, no plugins, frames, base
  // changes or form posts; directives stand apart, "; " between them.
  for (const char* directive : {"default-src 'self'; ", "; script-src 'self'; ", "; object-src 'none'; ",
                                "; frame-src 'none'; ", "; base-uri 'none'; ", "; form-action 'none'"}) {
    // The surrounding "; " pin each directive's whole value, so a text like "script-src 'self'
    // 'unsafe-inline'" would not match. form-action has no trailing separator, so it may end the
    // policy.
    EXPECT_NE(policy.find(directive), std::string::npos) << directive;
  }
  EXPECT_EQ(policy.find("unsafe-eval"), std::string::npos);
  // Each kind of source is named once.
  std::set<std::string> names;
  // A directive's kind is its text up to the first space; the insert fails on a second directive
  // of the same kind.
  for (const std::string& directive : config.csp_directives)
    EXPECT_TRUE(names.insert(directive.substr(0, directive.find(' '))).second) << directive;
}

TEST(AppConfig, SemanticVersions) {
  struct Case {
    const char* text;
    bool valid;
  };
  // The rejected cases are a missing part, a leading zero in a number or in a numeric pre-release
  // part, an empty pre-release or an empty identifier inside one, a prefix before the number,
  // empty text and a fourth part.
  const Case cases[] = {
      {"0.1.0-rc.6", true}, {"1.2.3", true},     {"1.0.0+build.7", true}, {"1.0.0-alpha-1.0", true},
      {"1.2", false},       {"01.2.3", false},   {"1.2.3-01", false},     {"1.2.3-", false},
      {"1.2.3-rc..1", false}, {"v1.2.3", false}, {"", false},             {"1.2.3.4", false},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_semantic_version(c.text).has_value(), c.valid) << c.text;
}

TEST(AppConfig, OriginAndFolders) {
  const AppConfig config = make_app_config();
  EXPECT_EQ(app_url("index.html"), "kindredvault://app/index.html");
  EXPECT_TRUE(is_app_url("kindredvault://app/index.html"));
  EXPECT_TRUE(is_app_url("kindredvault://app"));
  // The host must be exactly app, followed by a path or nothing, so a longer host sharing its
  // prefix is refused.
  EXPECT_FALSE(is_app_url("kindredvault://app.example/index.html"));
  EXPECT_FALSE(is_app_url("kindredvault://apple/"));
  EXPECT_FALSE(is_app_url("https://app/index.html"));
  EXPECT_FALSE(is_app_url("file:///home/player/save.json"));
  // Each folder is the given base with the identifier appended.
  EXPECT_EQ(data_folder("/home/p/.local/share", config), "/home/p/.local/share/app.lumenfold.kindredvault");
  EXPECT_EQ(cache_folder("/home/p/.cache", config), "/home/p/.cache/app.lumenfold.kindredvault");
}

}  // namespace
}  // namespace vessaryn
