/*
 * Keeps one framebuffer with a colour renderbuffer that can stand in for the window's own.
 * DrawWindowOffscreen creates it on first use and gives it new storage on each call, and
 * StopDrawingWindowOffscreen deletes it. A framebuffer name of 0 means there is none, which is
 * also GL's name for the window, so WindowFramebuffer can return the field as it is.
 */
#include "engine/gpu/window_framebuffer.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace engine::gpu {
namespace {

// Colour alone: the frame is drawn elsewhere and only copied over the window.
struct Offscreen {
  GLuint framebuffer = 0;
  GLuint colour = 0;
} offscreen;

}  // namespace

unsigned WindowFramebuffer() {
  return offscreen.framebuffer;
}

void DrawWindowOffscreen(int width, int height) {
  if (offscreen.framebuffer == 0) {
    glGenFramebuffers(1, &offscreen.framebuffer);
    glGenRenderbuffers(1, &offscreen.colour);
  }
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindRenderbuffer(GL_RENDERBUFFER, offscreen.colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, offscreen.framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                            offscreen.colour);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    // The scissor test would limit the clear to its box and leave the rest of the new storage
    // undefined.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (scissor) glEnable(GL_SCISSOR_TEST);
  }
  // If the window was bound, drawing moves on to ours; a texture being rendered to stays bound.
  glBindFramebuffer(GL_FRAMEBUFFER, previous == 0 ? offscreen.framebuffer : previous);
  if (!complete) {
    // Resets the names, so WindowFramebuffer gives 0 again after the failure.
    StopDrawingWindowOffscreen();
    throw std::runtime_error("cannot draw a window of " + std::to_string(width) + "x" +
                             std::to_string(height) + " without a display");
  }
}

void StopDrawingWindowOffscreen() {
  if (offscreen.framebuffer == 0) return;

  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  if (static_cast<GLuint>(bound) == offscreen.framebuffer) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &offscreen.framebuffer);
  glDeleteRenderbuffers(1, &offscreen.colour);
  offscreen = {};
}

}  // namespace engine::gpu
