// Settings of the web view's processes that WebKitGTK reads from their
// environment only (there is no API for them). The web processes inherit the
// environment of this process, so these are set here before the web view
// starts its processes; a value the user has set already is left alone, so a
// player or a developer can still choose otherwise.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vessaryn {

struct EnvironmentSetting {
  std::string name;
  std::string value;
};

// What the web processes run with:
// - the page's content is painted into its layers on the CPU (by a pool of
//   threads), not through GL. The page is a window of flat 2D layers; painted
//   through GL, the first paint of each new kind of content (gradients, blurs,
//   shadows, text, rounded clips) compiles GL shaders on the page's own thread,
//   which under a software GL (no GPU, virtual machines, remote desktops) costs
//   more than half a second of every first start. Compositing the layers and
//   WebGL (the 3D pack) still use GL.
std::vector<EnvironmentSetting> web_process_settings();

// The settings of web_process_settings() that are still to be set, given a
// lookup of the current environment (nullptr for an unset name).
std::vector<EnvironmentSetting> settings_to_apply(const std::function<const char*(const char*)>& lookup);

// Whether the window's GL renderer is worth reading to choose how the page's
// layers reach the screen: not when the user already chose, with WebKit's own
// WEBKIT_DISABLE_COMPOSITING_MODE or WEBKIT_FORCE_COMPOSITING_MODE (set, even
// empty), which WebKit then follows.
bool wants_gl_renderer(const std::function<const char*(const char*)>& lookup);

// Whether GL_RENDERER names a renderer that draws on the CPU (Mesa's llvmpipe
// and softpipe, SwiftShader, Windows' basic render driver under WSL): what a
// machine without a working GPU driver, a virtual machine or a remote desktop
// has. An empty name (none could be read) is not one.
bool is_software_renderer(std::string_view gl_renderer);

}  // namespace vessaryn
