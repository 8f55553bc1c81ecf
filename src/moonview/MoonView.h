// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon in the program's window: its disc at an instant as seen
// from the Earth's centre, celestial north up and east left, drawn by the
// disc picture the simulation draws with (grid turned by the axis' position
// angle, the disc centre and the mean centre, the night side, the loop of
// the disc centre over an anomalistic month), a few named features where they lie,
// the loop enlarged beside the disc and the read-outs. The steering keys
// step the instant: a step is an hour at first. From an observer's place
// the disc is the one seen from there, with where the Moon stands in the
// sky, the day's rise, transit and set, and, turned zenith up, the horizon.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ephem/Horizon.h"
#include "ephem/Moon.h"
#include "ephem/Place.h"
#include "ephem/RiseSet.h"
#include "math/Mathe.h"
#include "moonview/MoonDisc.h"

namespace sim {

// ---- The view ----------------------------------------------------------------------

struct MoonViewState {
  ephem::Instant At;                     // the instant shown
  ephem::MoonState Moon;                 // at At
  std::vector<ephem::MoonSample> Month;  // AnomalisticMonth around At, At in the middle
  Real StepHours = 1;                    // a step; Page Up/Page Down walk through MoonSteps
  std::int32_t Direction = 1;            // +1 forwards, -1 backwards in time
  std::int32_t FrameDelay = 128;         // wait per running step [ms]
  bool WaitForKey = true;                // one step per key (on) or running (off)
  bool Paused = false;                   // no step until a key is pressed
  std::string BaseName;                  // prefix of the snapshot files
  std::int32_t MaxX = 0, MaxY = 0;       // the screen [pixels]
  std::int32_t DiscX = 0, DiscY = 0, DiscRadius = 0;     // layout [pixels]
  std::int32_t LoopLeft = 0, LoopTop = 0, LoopSize = 0;  // the enlarged loop's square
  std::int32_t HeadShift = 0;  // the key lines' rows beyond two push what is under them [pixels]
  double DueAt = 0;            // planned instant of the next running step [ms]
  bool Planned = false;
  MoonDisc Disc;  // as last drawn

  // Seen from a place (--place, the "o" key): Moon is then the topocentric
  // Moon, the loop stays the geocentric month's.
  bool HasPlace = false;
  ephem::Place Place;
  std::string PlaceAnswer;              // the place as last typed or given
  ephem::SkyPosition Sky;               // at At, from Place
  std::vector<ephem::MoonEvent> Today;  // rise, transit and set in the local day of At
  ephem::Instant TodayStart;            // that day's local midnight; Day 0: none yet
  bool UpAtDayStart = false;            // the Moon risen at that midnight
  bool ZenithUp = false;                // "h": the zenith up (turned by q), not celestial north
  bool ShowLoop = true;                 // the enlarged loop beside the disc (not in a low window)
};

extern MoonViewState MoonView;

constexpr int MonthSamples = 221;  // the loop: every three hours

void EnterMoonView();    // the procedures of the window for the real Moon
void StartMoonView();    // the start procedure: the instant of the command line, the first screen
void StepMoonView();     // the step procedure: keys, running steps
void MoonViewResized();  // laid out and drawn anew for the new size
// The rest of the start: instant, pace, layout, first screen; the pace a
// running step waits [ms]; stepping: one step per key, whatever the options.
void ShowMoonViewAt(ephem::Instant at, std::int32_t frameDelay, bool stepping = false);
void SetMoonInstant(ephem::Instant at);   // the ephemeris at the instant and its month
void DrawMoonScreen();                    // the whole screen for MoonView
std::vector<std::string> MoonKeyLines();  // the key lines' rows as the screen shows them

// The Moon seen from the place from now on; the screen is laid out for its read-outs.
void SetMoonPlace(const ephem::Place& place);

}  // namespace sim
