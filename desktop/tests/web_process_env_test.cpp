#include "web_process_env.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vessaryn {
namespace {

TEST(WebProcessEnv, PaintsOnTheCpuUnlessTheUserChoseOtherwise) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> environment;
    bool applied;
  };
  const Case cases[] = {
      {"nothing set", {}, true},
      {"unrelated names set", {{"WEBKIT_DISABLE_DMABUF_RENDERER", "1"}, {"HOME", "/home/p"}}, true},
      {"the user turned it off", {{"WEBKIT_SKIA_ENABLE_CPU_RENDERING", "0"}}, false},
      {"set but empty", {{"WEBKIT_SKIA_ENABLE_CPU_RENDERING", ""}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto applied = settings_to_apply([&](const char* name) -> const char* {
      auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    });
    bool cpu = false;
    for (const EnvironmentSetting& setting : applied) {
      if (setting.name == "WEBKIT_SKIA_ENABLE_CPU_RENDERING") {
        cpu = true;
        EXPECT_EQ(setting.value, "1");
      }
    }
    EXPECT_EQ(cpu, c.applied);
  }
}

}  // namespace
}  // namespace vessaryn
