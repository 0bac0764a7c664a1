#include "web_process_env.hpp"

namespace vessaryn {

std::vector<EnvironmentSetting> web_process_settings() {
  return {
      {"WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1"},
  };
}

std::vector<EnvironmentSetting> settings_to_apply(const std::function<const char*(const char*)>& lookup) {
  std::vector<EnvironmentSetting> out;
  for (EnvironmentSetting& setting : web_process_settings()) {
    // Set, even to an empty value, means the user chose: theirs stays.
    if (lookup(setting.name.c_str()) == nullptr) out.push_back(std::move(setting));
  }
  return out;
}

}  // namespace vessaryn
