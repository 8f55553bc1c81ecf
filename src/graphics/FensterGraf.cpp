// SPDX-License-Identifier: GPL-3.0-or-later
// The display window form: creation, frame loop, key queue, mouse state and
// the standard colours.
#include "graphics/FensterGraf.h"

#include "graphics/Eingabe.h"
#include "platform/Application.h"
#include "platform/Runtime.h"

namespace graf {

FensterState Fenster;
TGrundfenster* Grundfenster = nullptr;

namespace {

using platform::AltKey;
using platform::CtrlKey;
using platform::ShiftKey;

// Key code of a special key, 0 for any other key.
std::uint8_t SpecialKeyCode(int key, platform::ShiftState shift) {
  namespace vk = platform::vk;
  if (key >= vk::F1 && key <= vk::F12) {
    const platform::ShiftState mods = shift & (ShiftKey | CtrlKey | AltKey);
    if (mods == 0) return static_cast<std::uint8_t>(KeyF1 + key - vk::F1);
    if (mods == ShiftKey) return static_cast<std::uint8_t>(KeyShiftF1 + key - vk::F1);
    return 0;
  }
  switch (key) {
    case vk::Left:
      return KeyLeft;
    case vk::Right:
      return KeyRight;
    case vk::Up:
      return KeyUp;
    case vk::Down:
      return KeyDown;
    case vk::Home:
      return KeyHome;
    case vk::End:
      return KeyEnd;
    case vk::PageUp:
      return KeyPageUp;
    case vk::PageDown:
      return KeyPageDown;
    case vk::Insert:
      return KeyInsert;
    case vk::Delete:
      return KeyDelete;
    default:
      return 0;
  }
}

void Enqueue(std::uint8_t code) {
  if (Fenster.KeyBuffer.size() < MaxKeys) Fenster.KeyBuffer.push_back(code);
}

std::int32_t ButtonsOf(platform::ShiftState shift) {
  const bool left = shift & platform::LeftButton, right = shift & platform::RightButton;
  if (left && right) return 3;
  if (left) return 1;
  if (right) return 2;
  return 0;
}

void EndTextScreen() {
  if (!Fenster.TextScreenShown) return;
  ClearScreen();
  Fenster.TextScreenShown = false;
}

}  // namespace

std::string SiblingFileName(const std::string& executablePath, const std::string& extension) {
  const std::size_t slash = executablePath.find_last_of('/');
  const std::string folder =
      slash == std::string::npos ? std::string() : executablePath.substr(0, slash + 1);
  return folder + ProgramNameFromPath(executablePath) + "." + extension;
}

void StartFenster(const std::string& executablePath) {
  Fenster = FensterState{};
  Kern.StartProc = IdleProc;
  Kern.StepProc = IdleProc;
  Fenster.TextFileName = SiblingFileName(executablePath, "txt");
  Fenster.LogoFileName = SiblingFileName(executablePath, "bmp");
}

void TGrundfenster::OnCreate() {
  Kern.DrawCanvas = &platform::DisplayCanvas();
  // The screen's size, or the client size of a window.
  Kern.ScreenWidth = Kern.DrawCanvas->Width();
  Kern.ScreenHeight = Kern.DrawCanvas->Height();
  // The form's own font, until InitGraphics sets the drawing font.
  Kern.DrawCanvas->SetFontName("System");
  Kern.DrawCanvas->SetFontSize(10);
  Kern.CharHeight = Kern.DrawCanvas->TextHeight("T");
  Kern.CharWidth = Kern.DrawCanvas->TextWidth("T");
  Fenster.TitleName = platform::FileNameScreen(Kern.ProgramName);
  platform::SetDisplayTitle(Fenster.TitleName);
  Kern.TextCursorX = Kern.CharWidth;
  Kern.TextCursorY = Kern.CharHeight;
  SetStandardColors();
}

void TGrundfenster::OnTimer() {
  const std::string& name = Fenster.TitleName;
  const std::string title = Kern.StatusText.empty() ? name : name + ": " + Kern.StatusText;
  if (title != platform::DisplayTitle()) platform::SetDisplayTitle(title);
  Kern.StepProc();
  if (Kern.AfterStepProc != nullptr) Kern.AfterStepProc();
}

void TGrundfenster::OnPaint() {}

void TGrundfenster::OnResize() {
  Kern.ScreenWidth = Kern.DrawCanvas->Width();
  Kern.ScreenHeight = Kern.DrawCanvas->Height();
  MeasureCharCellAgain();
  if (Kern.ResizeProc != nullptr) Kern.ResizeProc();
  CentreDialog();  // a question open meanwhile stays in the middle
}

void TGrundfenster::OnKeyDown(int key, platform::ShiftState shift) {
  if ((shift & (ShiftKey | CtrlKey | AltKey)) == CtrlKey && key == 'C') platform::Halt(0);
  const std::uint8_t code = SpecialKeyCode(key, shift);
  if (code != 0) Enqueue(code);
}

void TGrundfenster::OnKeyPressed(char& key) {
  if (key == 13) key = 23;
  Enqueue(static_cast<std::uint8_t>(key));
  EndTextScreen();
}

void TGrundfenster::OnMouseMove(platform::ShiftState shift, int x, int y) {
  Fenster.MouseX = x;
  Fenster.MouseY = y;
  Fenster.MouseButtons = ButtonsOf(shift);
}

void TGrundfenster::OnMouseDown(platform::MouseButton, platform::ShiftState shift, int x, int y) {
  OnMouseMove(shift, x, y);
  EndTextScreen();
}

void CreateGrundfenster() {
  static TGrundfenster form;
  Grundfenster = &form;
  platform::WindowHandlers h;
  h.onCreate = [] { Grundfenster->OnCreate(); };
  h.onTimer = [] { Grundfenster->OnTimer(); };
  h.onPaint = [] { Grundfenster->OnPaint(); };
  h.onResize = [] { Grundfenster->OnResize(); };
  h.onKeyDown = [](int key, platform::ShiftState s) { Grundfenster->OnKeyDown(key, s); };
  h.onKeyPress = [](char& ch) { Grundfenster->OnKeyPressed(ch); };
  h.onMouseMove = [](platform::ShiftState s, int x, int y) { Grundfenster->OnMouseMove(s, x, y); };
  h.onMouseDown = [](platform::MouseButton b, platform::ShiftState s, int x, int y) {
    Grundfenster->OnMouseDown(b, s, x, y);
  };
  platform::CreateDisplayWindow(h);
}

void SetStandardColors() {
  auto& table = Fenster.ColorTable;
  if (!Kern.ColorMode) {
    for (int i = 0; i < 15; ++i) table[i] = platform::MakeColor(0, 0, 0);
    table[15] = platform::MakeColor(255, 255, 255);
    return;
  }
  using platform::MakeColor;
  // Later rows win where several variables hold the same index.
  const std::pair<std::int32_t, platform::Color> rows[] = {
      {Kern.White, MakeColor(255, 255, 255)},
      {Kern.Black, MakeColor(0, 0, 0)},
      {Kern.Blue, MakeColor(0, 0, 255)},
      {Kern.Green, MakeColor(0, 128, 0)},
      {Kern.Red, MakeColor(255, 0, 0)},
      {Kern.Brown, MakeColor(128, 0, 0)},
      {Kern.LightBlue, MakeColor(0, 255, 255)},
      {Kern.LightGreen, MakeColor(0, 255, 0)},
      {Kern.DarkGray, MakeColor(128, 128, 128)},
      {Kern.Yellow, MakeColor(255, 255, 0)},
      {Kern.LightMagenta, MakeColor(255, 0, 255)},
      {Kern.Magenta, MakeColor(128, 0, 128)},
      {Kern.LightGray, MakeColor(192, 192, 192)},
      {Kern.Cyan, MakeColor(0, 0, 128)},
      {Kern.LightCyan, MakeColor(128, 128, 0)},
      {Kern.LightRed, MakeColor(0, 128, 128)}};
  for (const auto& [index, colour] : rows) table[index] = colour;
}

}  // namespace graf
