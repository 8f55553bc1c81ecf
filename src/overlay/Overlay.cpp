// SPDX-License-Identifier: GPL-3.0-or-later
// A picture over the screen, with the screen under it kept whole.
#include "overlay/Overlay.h"

#include "graphics/KernGraf.h"

namespace sim {

OverlayState Overlay;

void ShowOverlay(OverlayDrawing drawing) {
  platform::Canvas& screen = *graf::Kern.DrawCanvas;
  if (!Overlay.Under) Overlay.Under = std::make_unique<platform::Bitmap>();
  platform::Bitmap& under = *Overlay.Under;
  if (under.Width() != screen.Width() || under.Height() != screen.Height())
    under.SetSize(screen.Width(), screen.Height());
  under.GetCanvas().CopyRect(0, 0, screen, 0, 0, screen.Width(), screen.Height());
  Overlay.Drawing = drawing;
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
    graf::NextKey();
    RemoveOverlay();
  }
  return true;
}

void RemoveOverlay() {
  if (!OverlayShown()) return;
  platform::DrawBitmap(*graf::Kern.DrawCanvas, 0, 0, *Overlay.Under);
  Overlay.Drawing = nullptr;
}

void RedrawOverlay() {
  if (OverlayShown()) ShowOverlay(Overlay.Drawing);
}

}  // namespace sim
