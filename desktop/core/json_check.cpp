/*
 * Checks JSON syntax in one pass without recursion. `run` alternates between expecting a value and
 * handling what follows it. An explicit stack of open brackets decides whether a ',', ']' or '}'
 * may come next. The helper methods each read one token and move the shared position `i_` past it,
 * answering false at the first byte that does not fit.
 */
#include "json_check.hpp"

#include <vector>

namespace vessaryn {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

class Checker {
 public:
  explicit Checker(std::string_view text) : s_(text) {}

  bool run() {
    // Containers open on the stack: '[' or '{'. After a value, the top decides
    // what may follow.
    std::vector<char> stack;
    skip_space();
    for (;;) {
      // Expecting a value.
      if (at_end()) return false;
      const char c = s_[i_];
      // An empty container closes at once. Otherwise an object first needs a member name before
      // the loop goes back to expecting a value.
      if (c == '[' || c == '{') {
        stack.push_back(c);
        ++i_;
        skip_space();
        if (at_end()) return false;
        if (c == '[' && s_[i_] == ']') {
          ++i_;
          stack.pop_back();
        } else if (c == '{' && s_[i_] == '}') {
          ++i_;
          stack.pop_back();
        } else {
          if (c == '{' && !member_name()) return false;
          continue;  // the first element's value
        }
      } else if (!scalar()) {
        return false;
      }
      // After a value: close containers or move to the next element.
      for (;;) {
        skip_space();
        // With no container open, only trailing whitespace may remain, so "1 2" fails.
        if (stack.empty()) return at_end();
        if (at_end()) return false;
        const char next = s_[i_++];
        const char open = stack.back();
        if (next == ',') {
          skip_space();
          // After a comma a value must follow, so "[1,]" fails when the closing bracket reaches
          // `scalar`.
          if (open == '{' && !member_name()) return false;
          break;  // expect the next value
        }
        if ((open == '[' && next == ']') || (open == '{' && next == '}')) {
          stack.pop_back();
          continue;
        }
        return false;
      }
    }
  }

 private:
  bool at_end() const { return i_ >= s_.size(); }
  void skip_space() {
    while (!at_end() && is_space(s_[i_])) ++i_;
  }

  // `"name"` `:`, leaving the position at the value.
  bool member_name() {
    if (at_end() || s_[i_] != '"' || !string()) return false;
    skip_space();
    if (at_end() || s_[i_] != ':') return false;
    ++i_;
    skip_space();
    return true;
  }

  bool scalar() {
    // Every path into `scalar` first checks `at_end`, so `s_[i_]` is in range.
    const char c = s_[i_];
    if (c == '"') return string();
    if (c == '-' || is_digit(c)) return number();
    // `substr` stops at the end of the text, so a cut-off "tru" does not match.
    return literal("true") || literal("false") || literal("null");
  }

  bool literal(std::string_view word) {
    if (s_.substr(i_, word.size()) != word) return false;
    i_ += word.size();
    return true;
  }

  bool string() {
    // `scalar` and `member_name` call this only at a '"'.
    ++i_;  // opening quote
    while (!at_end()) {
      const unsigned char c = static_cast<unsigned char>(s_[i_++]);
      if (c == '"') return true;
      if (c < 0x20) return false;  // control characters must be escaped
      if (c != '\\') continue;
      if (at_end()) return false;
      const char e = s_[i_++];
      if (e == 'u') {
        // Exactly four hex digits are needed; surrogate pairs are not matched up.
        for (int k = 0; k < 4; ++k)
          if (at_end() || !is_hex(s_[i_++])) return false;
      } else if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' && e != 'r' && e != 't') {
        return false;
      }
    }
    return false;
  }

  bool digits() {
    const std::size_t start = i_;
    while (!at_end() && is_digit(s_[i_])) ++i_;
    return i_ > start;
  }

  bool number() {
    // A lone "-" fails at the end check, and "-a" fails in `digits`.
    if (s_[i_] == '-') ++i_;
    if (at_end()) return false;
    // A leading zero ends the integer part, so in "01" the '1' is left for `run`, which rejects
    // it.
    if (s_[i_] == '0') {
      ++i_;
    } else if (!digits()) {
      return false;
    }
    if (!at_end() && s_[i_] == '.') {
      ++i_;
      if (!digits()) return false;
    }
    if (!at_end() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      ++i_;
      if (!at_end() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
      // An exponent needs at least one digit: "1e" fails and "1e+5" passes.
      if (!digits()) return false;
    }
    return true;
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

}  // namespace

bool is_json_text(std::string_view text) { return Checker(text).run(); }

}  // namespace vessaryn
