/*
 * Tests the choices made for the web process from its environment: whether CPU painting is
 * applied, whether the GL renderer is read, and which renderer names count as drawing on the CPU.
 * Each environment is a map, seen through a lookup that answers as getenv does.
 */
#include "web_process_env.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace vessaryn {
namespace {

using Environment = std::map<std::string, std::string>;

// A lookup of `environment` as getenv answers: nullptr for an unset name.
std::function<const char*(const char*)> lookup_in(const Environment& environment) {
  // The lambda holds a reference to the map, so the map must outlive the returned function; each
  // test uses it only within the loop pass that owns the case.
  return [&environment](const char* name) -> const char* {
    auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  };
}

TEST(WebProcessEnv, PaintsOnTheCpuUnlessTheUserChoseOtherwise) {
  struct Case {
    const char* what;
    Environment environment;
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
    const auto applied = settings_to_apply(lookup_in(c.environment));
    bool cpu = false;
    // Only the CPU rendering entry is checked; other entries in the result are allowed and
    // ignored, but this one must carry the value "1".
    for (const EnvironmentSetting& setting : applied) {
      if (setting.name == "WEBKIT_SKIA_ENABLE_CPU_RENDERING") {
        cpu = true;
        EXPECT_EQ(setting.value, "1");
      }
    }
    EXPECT_EQ(cpu, c.applied);
  }
}

TEST(WebProcessEnv, ReadsTheGlRendererUnlessTheUserChoseHowLayersAreComposed) {
  struct Case {
    const char* what;
    Environment environment;
    bool wanted;
  };
  const Case cases[] = {
      {"nothing set", {{"WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1"}}, true},
      {"compositing turned off", {{"WEBKIT_DISABLE_COMPOSITING_MODE", "1"}}, false},
      {"compositing forced", {{"WEBKIT_FORCE_COMPOSITING_MODE", "1"}}, false},
      {"set but empty", {{"WEBKIT_FORCE_COMPOSITING_MODE", ""}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(wants_gl_renderer(lookup_in(c.environment)), c.wanted);
  }
}

TEST(WebProcessEnv, TellsRenderersThatDrawOnTheCpuFromGpus) {
  struct Case {
    const char* renderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Google SwiftShader", true},
      {"D3D12 (Microsoft Basic Render Driver)", true},
      {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"virgl (Intel(R) UHD Graphics 630)", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.renderer);
    EXPECT_EQ(is_software_renderer(c.renderer), c.software);
  }
}

}  // namespace
}  // namespace vessaryn
