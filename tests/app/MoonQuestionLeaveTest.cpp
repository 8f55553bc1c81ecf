// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's questions for the instant ("t") and the place ("o") may be
// left: cancel or Esc closes the question, keeps the instant, the place and
// the screen, and the view goes on taking keys.
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QTest>
#include <string>

#include "app/ProgramFixture.h"
#include "ephem/Time.h"
#include "graphics/DialogDriver.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "moonview/MoonView.h"
#include "moonview/MoonVisit.h"

namespace {

using sim::MoonView;

struct Leaving {
  const char* name;
  Qt::Key questionKey;
  char questionText;
  bool byButton;  // the cancel button, else Esc
};

class MoonQuestionLeaveTest : public simtest::ProgramFixture,
                              public testing::WithParamInterface<Leaving> {
 protected:
  MoonQuestionLeaveTest() : ProgramFixture("libration-leave-") {}
};

TEST_P(MoonQuestionLeaveTest, CancelClosesTheQuestionAndKeepsTheView) {
  const Leaving& c = GetParam();
  ASSERT_TRUE(StartProgram({"--moon", "2026-12-22T18:00", "--place", "52.52,13.4"},
                           [] { return graf::Fenster.Started; }));
  Settle();
  const ephem::Instant at = MoonView.At;
  const std::string place = MoonView.PlaceAnswer;
  const QImage before = graf::Kern.DrawCanvas->Image()->copy();

  graftest::DialogDriver driver;
  bool asked = false;
  driver.Then([&](QDialog& d) {
    asked = true;
    graftest::PressKey(d, Qt::Key_Delete);
    graftest::TypeText(d, "1999-01-01");  // typed, then left: not taken
    if (c.byButton)
      graftest::ClickButton(d, "EscBtn");
    else
      graftest::PressKey(d, Qt::Key_Escape);
  });
  Key(c.questionKey, c.questionText);
  ASSERT_TRUE(QTest::qWaitFor([&] { return asked && !sim::MoonQuestionOpen(); }, 5000));
  Settle();
  ASSERT_TRUE(WaitTicks(1));
  EXPECT_EQ(MoonView.At, at);
  EXPECT_EQ(MoonView.PlaceAnswer, place);
  EXPECT_TRUE(*graf::Kern.DrawCanvas->Image() == before) << "the screen as it was";

  // Still the view: the next key steps the instant by an hour.
  Key(Qt::Key_X, 'x');
  Settle();
  EXPECT_NEAR(ephem::DaysBetween(at, MoonView.At) * 24, 1, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Questions, MoonQuestionLeaveTest,
                         testing::Values(Leaving{"InstantByEsc", Qt::Key_T, 't', false},
                                         Leaving{"InstantByCancel", Qt::Key_T, 't', true},
                                         Leaving{"PlaceByEsc", Qt::Key_O, 'o', false},
                                         Leaving{"PlaceByCancel", Qt::Key_O, 'o', true}),
                         [](const testing::TestParamInfo<Leaving>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
