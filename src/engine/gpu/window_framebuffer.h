#pragma once

// Where the window's pictures go, and are read back from. That is the window's own framebuffer,
// except without a display: there the window's surface keeps the size it was made with, however the
// window grows, and the pictures go into a framebuffer of ours that follows the window's size.
namespace engine::gpu {

// The framebuffer that stands for the window: 0, or ours while there is one.
unsigned WindowFramebuffer();

// Makes or sizes our framebuffer for the window. Its picture is black after each change of size.
void DrawWindowOffscreen(int width, int height);
// Back to the window's own framebuffer; while the context still exists.
void StopDrawingWindowOffscreen();

}  // namespace engine::gpu
