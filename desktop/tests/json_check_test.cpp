#include <gtest/gtest.h>

#include <string>

#include "commands.hpp"
#include "json_check.hpp"

namespace vessaryn {
namespace {

TEST(JsonCheck, AcceptsAndRefuses) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    bool valid;
  };
  const Case cases[] = {
      {"", false},
      {" \t\r\n", false},
      {"1 2", false},
      {"[1,]", false},
      {"{\"a\":1,}", false},
      {"\f{}", false},            // form feed is not JSON whitespace
      {"\xEF\xBB\xBF{}", false},  // a byte-order mark is not whitespace either
      {"{}\0x"s, false},          // nothing may follow the value, not even after a NUL
      {"\"a\0b\""s, false},       // raw control characters inside a string
      {"01", false},
      {"1.", false},
      {".5", false},
      {"-", false},
      {"1e", false},
      {"+1", false},
      {"tru", false},
      {"nul", false},
      {"[1 2]", false},
      {"{1:2}", false},
      {"{\"a\" 1}", false},
      {"\"\\x\"", false},
      {"\"\\u12G4\"", false},
      {"\"open", false},
      {"[", false},
      {"]", false},
      {"{\"a\":[1,{\"b\":null}]", false},
      {"42", true},
      {" {} \r\n", true},
      {"-0.5e+10", true},
      {"[1,2,3]", true},
      {"\"text\"", true},
      {"\"\\ud800\"", true},  // lone surrogate escapes: JSON.stringify makes them, the grammar allows them
      {"{\"a\":{\"b\":[true,false,null,\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"]}}", true},
      {"\"存档\"", true},
  };
  for (const Case& c : cases) EXPECT_EQ(is_json_text(c.text), c.valid) << "text: " << c.text;
}

TEST(JsonCheck, DeepNestingNeedsNoStack) {
  const std::size_t depth = 1'000'000;
  std::string deep(depth, '[');
  deep += std::string(depth, ']');
  EXPECT_TRUE(is_json_text(deep));
  deep.pop_back();
  EXPECT_FALSE(is_json_text(deep));
  EXPECT_FALSE(is_json_text(std::string(64u << 20, '[')));
}

TEST(ExportText, SizeIsCheckedBeforeSyntax) {
  std::string at_limit = "\"" + std::string(kExportLimitBytes - 2, 'a') + "\"";
  EXPECT_EQ(check_export_text(at_limit), std::nullopt);
  at_limit.insert(1, "a");
  EXPECT_EQ(check_export_text(at_limit), "存档文件超过 64 MiB。");
  EXPECT_EQ(check_export_text(std::string(kExportLimitBytes + 1, '[')), "存档文件超过 64 MiB。");
  EXPECT_EQ(check_export_text("[1,]"), "存档不是有效的 JSON 文件。");
}

}  // namespace
}  // namespace vessaryn
