/*
 * Chooses environment settings for the web processes that the user has not set, and judges from
 * the GL renderer's name whether drawing runs on the CPU.
 */
#include "web_process_env.hpp"

#include <algorithm>
#include <cctype>

namespace vessaryn {

std::vector<EnvironmentSetting> web_process_settings() {
  return {
      {"WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1"},
  };
}

std::vector<EnvironmentSetting> settings_to_apply(const std::function<const char*(const char*)>& lookup) {
  std::vector<EnvironmentSetting> out;
  // The vector returned by web_process_settings() is a temporary kept alive for the loop, so its
  // entries may be moved out.
  for (EnvironmentSetting& setting : web_process_settings()) {
    // Set, even to an empty value, means the user chose: theirs stays.
    if (lookup(setting.name.c_str()) == nullptr) out.push_back(std::move(setting));
  }
  return out;
}

bool wants_gl_renderer(const std::function<const char*(const char*)>& lookup) {
  // Either variable being set, even to an empty value, means no.
  return lookup("WEBKIT_DISABLE_COMPOSITING_MODE") == nullptr && lookup("WEBKIT_FORCE_COMPOSITING_MODE") == nullptr;
}

bool is_software_renderer(std::string_view gl_renderer) {
  // Lowercased first: "Zink (LLVMpipe ...)" contains "llvmpipe" and counts as software, while an
  // empty name contains no entry and does not.
  std::string name(gl_renderer);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Zink over lavapipe names itself "zink (llvmpipe ...)": found by the first.
  static constexpr std::string_view kSoftware[] = {"llvmpipe", "softpipe", "software rasterizer", "swiftshader",
                                                   "basic render driver"};
  return std::any_of(std::begin(kSoftware), std::end(kSoftware),
                     [&](std::string_view part) { return name.find(part) != std::string::npos; });
}

}  // namespace vessaryn
