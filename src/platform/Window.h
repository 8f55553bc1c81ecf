// SPDX-License-Identifier: GPL-3.0-or-later
// The display window: one borderless top-level window covering the screen
// (or, when asked for, a decorated resizable window whose canvas follows its
// client size), white, with a cross-hair cursor, that shows its canvas. Its timer ticks
// every millisecond from the moment the window exists. What is drawn on the
// canvas appears once control returns to the event loop; only the changed
// area is repainted.
#pragma once

#include <functional>
#include <string>

#include "platform/Canvas.h"

#if !defined(__EMSCRIPTEN__)
class QWidget;
#endif

namespace platform {

// Modifier keys and mouse buttons held during an event.
using ShiftState = unsigned;
constexpr ShiftState ShiftKey = 1, AltKey = 2, CtrlKey = 4;
constexpr ShiftState LeftButton = 8, RightButton = 16, MiddleButton = 32;

enum class MouseButton { Left, Right, Middle };

// Virtual key codes of the key-down event; letters are their capitals 'A' to 'Z'.
namespace vk {
constexpr int PageUp = 0x21, PageDown = 0x22, End = 0x23, Home = 0x24;
constexpr int Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28;
constexpr int Insert = 0x2D, Delete = 0x2E;
constexpr int F1 = 0x70, F12 = 0x7B;  // F1 + n - 1 is Fn
}  // namespace vk

struct WindowHandlers {
  std::function<void()> onCreate;
  std::function<void()> onTimer;  // an Error escaping it goes to ReportError
  std::function<void()> onPaint;
  std::function<void()> onResize;  // the canvas has the new client size, the old picture top-left
  std::function<void(int key, ShiftState shift)> onKeyDown;
  std::function<void(char& ch)>
      onKeyPress;  // Windows-1252 code, never 0; the handler may change it
  std::function<void(ShiftState shift, int x, int y)> onMouseMove;
  std::function<void(MouseButton button, ShiftState shift, int x, int y)> onMouseDown;
};

// Names of the two mouse surfaces laid over the client area.
inline constexpr const char* UpperMouseSurface = "GrafikBMP";
inline constexpr const char* LowerMouseSurface = "grGrafikBMP";

// Before CreateDisplayWindow: a decorated, resizable window titled as the
// display is, of this client size, instead of the full-screen one; 0 x 0:
// full screen again. The user cannot make it smaller than 640 x 480.
void SetWindowedDisplay(int clientWidth, int clientHeight);
void CreateDisplayWindow(const WindowHandlers& handlers);  // shows it; runs onCreate
bool DisplayWindowExists();

Canvas& DisplayCanvas();
bool DisplayActive();    // the display window is the active window
void ActivateDisplay();  // make it the active window again (after a dialog)
int ClientWidth();
int ClientHeight();
Point ClientOrigin();               // top-left of the client area on the screen
const std::string& DisplayTitle();  // as last set
void SetDisplayTitle(const std::string& title);
Color WindowColor();            // background colour (white)
void FlushDisplay();            // repaint what was drawn since the last flush
void DelayNextTick(double ms);  // the next timer tick after about ms, or at the next event
// Tells the page around the program which view is active, the keys it takes
// (one per line: the key as KeyboardEvent.key names it, a tab, an icon, a
// tab, the text, UTF-8) and the way its time runs (+1 or -1). Nothing on the
// desktop, where the keyboard is the only control.
void AnnounceView(const std::string& view, const std::string& keys, int direction);

#if !defined(__EMSCRIPTEN__)
QWidget* DisplayWidget();  // platform layer and tests only
#endif
void StopTicks();  // the timer stops for good: the program is ending

}  // namespace platform
