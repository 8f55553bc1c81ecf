// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics kernel: the drawing state every operation of the library reads
// (colour indices, fill and border, text anchoring and cursor, font
// metrics), the palette, lines and fills, text output, files and timing,
// the key-queue reads and the questions of the input dialog.
//
// Colours are colour indices into ColorTable (0 to 255); coordinates are
// screen pixels, origin top-left, y downwards; strings are Windows-1252.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

using Real = long double;  // 80-bit extended on x86-64

namespace graf {

using ProcSlot = void (*)();  // a procedure without arguments and result

// ---- State ---------------------------------------------------------------

struct KernState {
  platform::Canvas* DrawCanvas = nullptr;  // the display window's canvas
  std::int32_t ScreenWidth = 0, ScreenHeight = 0;
  std::int32_t CharWidth = 0, CharHeight = 0;  // size of "T" in the current font
  std::uint8_t TextAlignH = 0, TextAlignV = 0;
  std::int32_t TextBackground = 0;  // colour index, or -1 for none
  std::int32_t TextCursorX = 0, TextCursorY = 0;
  platform::Color FillColor = platform::MakeColor(255, 255, 255);
  platform::PenStyle BorderStyle = platform::PenStyle::Solid;
  std::int32_t BorderColor = 0;
  bool ColorMode = true;    // false: monochrome
  bool GermanTexts = true;  // the input dialog's title in the run's language, else "Input"
  std::string ProgramName;  // the executable's file name, bytes: names the title file and snapshots
  std::string StatusText;   // shown after the program name in the title
  std::string DialogHint;
  std::string CommandHint;  // a short hint on the commands; shown nowhere
  ProcSlot StartProc = nullptr;
  ProcSlot StepProc = nullptr;
  ProcSlot ResizeProc = nullptr;     // after the window took a new size; null: nothing
  ProcSlot AfterStepProc = nullptr;  // after every step procedure; null: nothing

  // Colour index variables; InitPalette gives them 0 to 15.
  std::int32_t Black = 0, Blue = 0, Green = 0, Cyan = 0, Red = 0, Magenta = 0, Brown = 0,
               LightGray = 0, DarkGray = 0, LightBlue = 0, LightGreen = 0, LightCyan = 0,
               LightRed = 0, LightMagenta = 0, Yellow = 0, White = 0;
};

extern KernState Kern;

void StartKernel(const std::string& executablePath);       // module start: defaults, ProgramName
std::string ProgramNameFromPath(const std::string& path);  // file name without folder, extension

// ---- Graphics state, colours and palette --------------------------------

void InitGraphics(bool showTextFile, bool showLogo, const std::string& fontName,
                  std::int32_t fontSize, std::int32_t fontStyle);
void SetFont(const std::string& name, std::int32_t size, std::int32_t style);  // style 1: bold
void SetFontSize(std::int32_t size);
// CharWidth and CharHeight of the current font anew where the text scale
// changed since they were measured (a new layout follows).
void MeasureCharCellAgain();
void ClearScreen();  // window colour over (0, 0)-(ScreenWidth, ScreenHeight); empties StatusText
std::int32_t ScreenMaxX();
std::int32_t ScreenMaxY();
void SetPaletteEntry(std::int32_t index, std::int32_t intensity, std::int32_t red,
                     std::int32_t green, std::int32_t blue);
void InitPalette();  // base palette in all 256 entries, 15 pure white
void IdleProc();     // does nothing

// ---- Lines and fills ------------------------------------------------------

void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
              std::int32_t color);  // end pixel not set; pen colour stays
void SetFill(std::int32_t brightness, std::int32_t fillColor, std::int32_t borderColor);
void FillBar(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
void FillPolygon(std::int32_t count, const platform::Point* points);

// ---- Text -------------------------------------------------------------------

void SetTextAlign(std::uint8_t horizontal, std::uint8_t vertical);
void SetTextBackground(std::int32_t color);  // -1: none
void DrawText(std::int32_t x, std::int32_t y, const std::string& text, std::int32_t color);
void SetTextCursor(std::int32_t x, std::int32_t y);
void WriteText(const std::string& text);          // at the cursor, wrapping at the right edge
void WriteLine(const std::string& text);          // at the cursor, then the next line
std::string FormatReal(Real value, Real format);  // format w.d: width w, d decimals

// ---- Files and timing -------------------------------------------------------

bool FileReadable(const std::string& fileName);
void WaitMs(std::int32_t milliseconds);  // returns once more than that has passed
void SaveScreenRect(const std::string& fileName, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                    std::int32_t y2);  // both corners included
// Existing::Keep throws platform::NameTaken where the name is taken.
void SaveScreenRect(const std::string& fileName, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                    std::int32_t y2, platform::Existing existing);

// ---- Keys -----------------------------------------------------------------------

// The codes of the special keys; F1 to F12 are 1 to 12, with Shift 28 to 39.
// Every other key is its character (Esc 27).
inline constexpr std::int32_t KeyF1 = 1, KeyF2 = 2, KeyLeft = 13, KeyRight = 14, KeyUp = 15,
                              KeyDown = 16, KeyHome = 17, KeyEnd = 18, KeyPageUp = 19,
                              KeyPageDown = 20, KeyInsert = 21, KeyDelete = 22, KeyEsc = 27,
                              KeyShiftF1 = 28;

std::int32_t NextKey();  // oldest key code (1 to 255), 0 when none waits
bool KeyWaiting();

// ---- Questions ----------------------------------------------------------------

void AskString(const std::string& prompt, std::string& answer);
// As AskString, for a question the user may leave: cancel or Esc closes it
// instead of ending the program; false then, the answer as it was.
bool AskStringOrCancel(const std::string& prompt, std::string& answer);
void AskChar(const std::string& prompt, char& answer);
void ParseReal(const std::string& text, Real& value, std::int32_t& errorPosition);

}  // namespace graf
