// SPDX-License-Identifier: GPL-3.0-or-later
// The display window: its frame loop (title and step procedure on every
// timer tick), the key queue and mouse state fed by its events, the colour
// table, and the operations that work on the whole screen (standard
// colours, saving and loading pictures, the text page).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "graphics/KernGraf.h"
#include "platform/Window.h"

namespace graf {

struct FensterState {
  bool Started = false;  // the drawing program has finished its start procedure
  std::string TextFileName, LogoFileName;
  std::deque<std::uint8_t> KeyBuffer;  // at most MaxKeys key codes, oldest first
  bool TextScreenShown = false;
  std::int32_t MouseX = 0, MouseY = 0, MouseButtons = 0;  // buttons: 1 left, 2 right, 3 both
  std::array<platform::Color, 256> ColorTable{};
  std::string TitleName;  // the program's name as the title shows it, from the window's creation
};

extern FensterState Fenster;
constexpr std::size_t MaxKeys = 255;

void StartFenster(const std::string& executablePath);  // module start: slots, file names
std::string SiblingFileName(const std::string& executablePath, const std::string& extension);

// The display window form; its handlers are bound to the platform window.
class TGrundfenster {
 public:
  void OnCreate();
  void OnTimer();
  void OnPaint();
  void OnResize();
  void OnKeyDown(int key, platform::ShiftState shift);
  void OnKeyPressed(char& key);
  void OnMouseMove(platform::ShiftState shift, int x, int y);
  void OnMouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y);
};

extern TGrundfenster* Grundfenster;
void CreateGrundfenster();  // creates and shows the window; runs OnCreate

void SetStandardColors();
namespace fenster {
// Saves the screen pixels (x1, y1)-(x2, y2), both corners included, as a BMP
// file: 1-bit when ColorMode is false. Written whole or not at all; with
// Existing::Keep never over a file of that name (platform::NameTaken).
void SaveScreenRect(const std::string& fileName, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                    std::int32_t y2);
void SaveScreenRect(const std::string& fileName, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                    std::int32_t y2, platform::Existing existing);
}  // namespace fenster
void LoadBitmapAt(const std::string& fileName, std::int32_t x, std::int32_t y);
void ShowTextFile(const std::string& fileName, std::int32_t fontSize);

}  // namespace graf
