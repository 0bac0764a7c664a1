// Reads the name of the GL renderer this machine gives a new GL context.
#pragma once

#include <string>

namespace vessaryn {

// GL_RENDERER of an OpenGL ES context on the default EGL device (Mesa's
// surfaceless platform: no window or display needed, so it may run on any
// thread), or "" when none could be made. Loading the GL driver makes this
// take some 40 to 70 ms on a software renderer: run it beside other start-up work.
std::string read_gl_renderer();

}  // namespace vessaryn
