#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vessaryn {

// Standard alphabet with "=" padding (RFC 4648 section 4), one line.
std::string base64_encode(const std::uint8_t* data, std::size_t size);

}  // namespace vessaryn
