#pragma once

#include <string_view>

namespace vessaryn {

// True when `text` is exactly one JSON text as RFC 8259 defines it: optional
// whitespace (space, tab, line feed, carriage return), one value, optional
// whitespace. Only the syntax is checked; no document is built. Iterative, so
// any depth of nesting is fine. A lone surrogate escape ("\ud800") is valid
// syntax. The input is taken as UTF-8; bytes are not otherwise validated.
bool is_json_text(std::string_view text);

}  // namespace vessaryn
