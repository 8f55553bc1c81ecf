// SPDX-License-Identifier: GPL-3.0-or-later
// The display window in the browser: the page's canvas element shows the
// screen image; keys and resizes come from the page as events, which the
// event loop takes between its turns.
#include "platform/Window.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform-portable/KeyDelivery.h"
#include "platform-portable/PageCopy.h"
#include "platform-web/Display.h"
#include "platform-web/PixelImage.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "platform/TextScale.h"

// The page's side (libration-page.js keeps these on Module.page).
EM_JS(void, JsPresent, (const void* rgba, int width, int height, const int* rects, int count),
      { Module.page.present(HEAPU8, rgba, width, height, rects, count); });
EM_JS(int, JsClientWidth, (), { return Module.page.clientWidth(); });
EM_JS(int, JsClientHeight, (), { return Module.page.clientHeight(); });
// The canvas's pixels per layout pixel: the device's pixels where the page
// holds them (a text scale of its own), 1 where it shows CSS pixels.
EM_JS(double, JsPixelScale, (), { return Module.page.pixelScale(); });
EM_JS(void, JsSetTitle, (const char* utf8), { Module.page.setTitle(UTF8ToString(utf8)); });
// An event: 0 none; 1 key (virtual key, shift state, letter, backtab, typed
// text in the buffer); 2 resize.
EM_JS(int, JsTakeEvent, (int* values, char* typed, int typedSize), {
  const event = Module.page.takeEvent();
  if (!event) return 0;
  if (event[0] == 1) {
    for (let i = 0; i < 4; ++i) HEAP32[(values >> 2) + i] = event[1 + i];
    stringToUTF8(event[5], typed, typedSize);
  }
  return event[0];
});
EM_JS(void, JsAnnounceView, (const char* view, const char* keys, int direction),
      { Module.page.announceView(UTF8ToString(view), UTF8ToString(keys), direction); });
EM_ASYNC_JS(void, JsWait, (double ms), { await Module.page.wait(ms); });

// The page's text scale (its zoom times its pixel scale); the next resize
// event lays the screen out with it.
extern "C" EMSCRIPTEN_KEEPALIVE void libration_set_text_scale(double scale) {
  platform::SetTextScale(scale);
}

namespace platform {

namespace {

constexpr int kMinWidth = 640, kMinHeight = 480;  // the smallest screen the layout is made for
constexpr double kRefreshMs = 1000.0 / 60;        // presents at most this often

std::optional<std::pair<int, int>> windowedSize;

struct DisplayForm {
  WindowHandlers handlers;
  PixelImage image;
  std::unique_ptr<Canvas> canvas;
  PageCopy copy;           // what the page shows, in its byte order
  std::vector<int> rects;  // reused by Present
  double nextTick = 0;     // every millisecond, unless a tick delays the next
  bool ticking = true;
  double lastPresent = -1e300;
  // A tick that waits (a question, a sleep) lets turns run meanwhile; the
  // timer does not tick again inside its own tick, as on the desktop.
  bool inTick = false;
  double laidOutScale = 1;  // the text scale of the last layout

  // Sends the page only the tiles whose pixels changed; a frame without
  // any still counts as presented.
  void Present() {
    const std::vector<DirtyRect> areas = canvas->TakeDirtyAreas();
    if (areas.empty()) return;
    lastPresent = MonotonicMs();
    const std::vector<DirtyRect> sent =
        copy.Update(image.pixels.data(), image.width, image.height, areas);
    rects.clear();
    for (const DirtyRect& a : sent)
      rects.insert(rects.end(), {a.left, a.top, a.right - a.left, a.bottom - a.top});
    JsPresent(copy.Bytes(), image.width, image.height, rects.data(), int(sent.size()));
  }

  // The canvas follows the page's size, never below the smallest layout;
  // a size asked for stays. A new text scale lays the screen out anew at
  // its size.
  void Resized() {
    const bool rescaled = laidOutScale != TextScale();
    laidOutScale = TextScale();
    const int width = windowedSize ? image.width : std::max(JsClientWidth(), kMinWidth);
    const int height = windowedSize ? image.height : std::max(JsClientHeight(), kMinHeight);
    const bool resized = width != image.width || height != image.height;
    if (!resized && !rescaled) return;
    if (resized) {
      PixelImage resized(width, height, ToRawPixel(MakeColor(255, 255, 255)));
      for (int y = 0; y < std::min(height, image.height); ++y)
        std::copy_n(image.pixels.data() + std::size_t(y) * image.width,
                    std::min(width, image.width), resized.pixels.data() + std::size_t(y) * width);
      canvas->ReplaceImage(std::move(resized));
    }
    Guarded([&] {
      if (handlers.onResize) handlers.onResize();
    });
  }
};

DisplayForm* form = nullptr;
std::string displayTitle;
bool dialogOpen = false;

}  // namespace

}  // namespace platform

// The height of a line in the canvas's font at these points and the text
// scale as it stands [canvas pixels], or 0 before the screen opens: how large
// the page shows the program's texts.
extern "C" EMSCRIPTEN_KEEPALIVE int libration_line_height(int points) {
  if (platform::form == nullptr) return 0;
  platform::Canvas& canvas = *platform::form->canvas;
  const int was = canvas.FontSize();
  canvas.SetFontSize(points);
  const int height = canvas.TextHeight("T");
  canvas.SetFontSize(was);
  return height;
}

namespace platform {

namespace web {

void DisplayTurn() {
  if (form == nullptr) return;
  int values[4];
  char typed[8];
  for (int kind; (kind = JsTakeEvent(values, typed, sizeof typed)) != 0;) {
    if (kind == 1) {
      KeyPressed key;
      key.virtualKey = values[0];
      key.shift = ShiftState(values[1]);
      key.letter = values[2];
      key.backtab = values[3] != 0;
      key.typed = typed;
      form->nextTick = std::min(form->nextTick, MonotonicMs());  // a delayed tick comes at once
      DeliverKey(form->handlers, key);
      form->Present();
    } else if (kind == 2) {
      form->Resized();
      form->Present();
    }
  }
  const double now = MonotonicMs();
  if (form->ticking && !form->inTick && now >= form->nextTick) {
    // Ticks keep their millisecond schedule: a tick that ran long (a frame
    // drawn) is followed by the next at once, so that a frame's wait starts
    // in time; after a longer stretch the schedule starts afresh.
    const double scheduled = form->nextTick + 1;
    form->nextTick = scheduled >= now - 1 ? scheduled : now;
    form->inTick = true;
    Guarded([&] {
      if (form->handlers.onTimer) form->handlers.onTimer();
    });
    form->inTick = false;
  }
  if (form->canvas->HasChanges() && MonotonicMs() >= form->lastPresent + kRefreshMs)
    form->Present();
}

void SetDialogOpen(bool open) {
  dialogOpen = open;
}

void PresentNow() {
  if (form != nullptr) form->Present();
}

double NextTickAt() {
  if (form == nullptr || !form->ticking || form->inTick)
    return std::numeric_limits<double>::infinity();
  return form->nextTick;
}

void WaitForBrowser(double monotonicMs) {
  // What was drawn shows while the program waits longer than a refresh.
  if (form != nullptr && form->canvas->HasChanges() &&
      (monotonicMs - MonotonicMs() > kRefreshMs || MonotonicMs() >= form->lastPresent + kRefreshMs))
    form->Present();
  JsWait(std::max(0.0, monotonicMs - MonotonicMs()));
}

}  // namespace web

void SetWindowedDisplay(int clientWidth, int clientHeight) {
  if (clientWidth > 0 && clientHeight > 0)
    windowedSize.emplace(clientWidth, clientHeight);
  else
    windowedSize.reset();
}

void CreateDisplayWindow(const WindowHandlers& handlers) {
  delete form;
  form = new DisplayForm;
  form->handlers = handlers;
  SetTextScale(TextScale() * JsPixelScale());
  form->laidOutScale = TextScale();
  const int width = windowedSize ? windowedSize->first : std::max(JsClientWidth(), kMinWidth);
  const int height = windowedSize ? windowedSize->second : std::max(JsClientHeight(), kMinHeight);
  form->image = PixelImage(width, height, ToRawPixel(MakeColor(255, 255, 255)));
  form->canvas = std::make_unique<Canvas>(&form->image);
  form->nextTick = MonotonicMs() + 1;
  if (form->handlers.onCreate) form->handlers.onCreate();
  form->Present();
}

bool DisplayWindowExists() {
  return form != nullptr;
}
Canvas& DisplayCanvas() {
  return *form->canvas;
}
bool DisplayActive() {
  return form != nullptr && !dialogOpen;
}
void ActivateDisplay() {}

int ClientWidth() {
  return form->image.width;
}
int ClientHeight() {
  return form->image.height;
}
Point ClientOrigin() {
  return {0, 0};
}

const std::string& DisplayTitle() {
  return displayTitle;
}
void SetDisplayTitle(const std::string& title) {
  displayTitle = title;
  JsSetTitle(Cp1252ToUtf8(title).c_str());
}

Color WindowColor() {
  return MakeColor(255, 255, 255);
}

void FlushDisplay() {
  web::PresentNow();
}

void DelayNextTick(double ms) {
  if (form == nullptr || !(ms >= 2)) return;
  form->nextTick = MonotonicMs() + ms;
}

void AnnounceView(const std::string& view, const std::string& keys, int direction) {
  JsAnnounceView(view.c_str(), keys.c_str(), direction);
}

void StopTicks() {
  if (form != nullptr) form->ticking = false;
}

}  // namespace platform
