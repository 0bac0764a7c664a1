/*
 * Asks the GL driver for its renderer name without any window: a surfaceless EGL display, a
 * context made current with no config or surface, one glGetString, then everything torn down in
 * reverse order. Any step that fails leaves the answer empty.
 */
#include "gl_renderer.hpp"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace vessaryn {

std::string read_gl_renderer() {
  // Asked of EGL_NO_DISPLAY, this checks the client extensions, since no display exists yet.
  if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) return "";
  EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) return "";
  EGLint major = 0;
  EGLint minor = 0;
  if (!eglInitialize(display, &major, &minor)) return "";
  std::string renderer;
  if (epoxy_has_egl_extension(display, "EGL_KHR_no_config_context") &&
      epoxy_has_egl_extension(display, "EGL_KHR_surfaceless_context") && eglBindAPI(EGL_OPENGL_ES_API)) {
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context != EGL_NO_CONTEXT) {
      if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        if (const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER))) renderer = name;
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      }
      eglDestroyContext(display, context);
    }
  }
  eglTerminate(display);
  // Drops this thread's EGL state, so the calling thread keeps none afterwards.
  eglReleaseThread();
  return renderer;
}

}  // namespace vessaryn
