// SPDX-License-Identifier: GPL-3.0-or-later
// A picture over the screen, with the screen under it kept whole.
#include "overlay/Overlay.h"

#include <cstdint>

#include "graphics/KernGraf.h"

namespace sim {

namespace {

struct OverlayState {
  OverlayDrawing Drawing = nullptr;  // the picture shown; null: none
  OverlaySaving Saving = nullptr;    // "s" saves it before it goes; null: "s" only takes it away
  std::unique_ptr<platform::Bitmap> Under;  // the whole screen before it was drawn
};

OverlayState Overlay;

constexpr std::int32_t SaveKey = 's';  // the snapshot key of both views

}  // namespace

void ShowOverlay(OverlayDrawing drawing, OverlaySaving saving) {
  platform::Canvas& screen = *graf::Kern.DrawCanvas;
  if (!Overlay.Under) Overlay.Under = std::make_unique<platform::Bitmap>();
  platform::Bitmap& under = *Overlay.Under;
  if (under.Width() != screen.Width() || under.Height() != screen.Height())
    under.SetSize(screen.Width(), screen.Height());
  under.GetCanvas().CopyRect(0, 0, screen, 0, 0, screen.Width(), screen.Height());
  Overlay.Drawing = drawing;
  Overlay.Saving = saving;
  drawing();
}

bool OverlayShown() {
  return Overlay.Drawing != nullptr;
}

OverlayDrawing ShownOverlay() {
  return Overlay.Drawing;
}

bool OverlayTakesKey() {
  if (!OverlayShown()) return false;
  if (graf::KeyWaiting()) {
    if (graf::NextKey() == SaveKey && Overlay.Saving) Overlay.Saving();
    RemoveOverlay();
  }
  return true;
}

void RemoveOverlay() {
  if (!OverlayShown()) return;
  platform::DrawBitmap(*graf::Kern.DrawCanvas, 0, 0, *Overlay.Under);
  Overlay.Drawing = nullptr;
  Overlay.Saving = nullptr;
}

void RedrawOverlay() {
  if (OverlayShown()) ShowOverlay(Overlay.Drawing, Overlay.Saving);
}

platform::Bitmap* OverlayUnder() {
  return Overlay.Under.get();
}

void ResetOverlay() {
  Overlay = OverlayState{};
}

}  // namespace sim
