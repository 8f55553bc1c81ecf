// SPDX-License-Identifier: GPL-3.0-or-later
// The input dialog on the offscreen platform, opened through AskString,
// AskChar and AskReal and answered with real key and mouse events: sizing
// and placing, focus and selection, the answers, the bell after a text that
// does not convert, the halt on Esc and "Abbruch".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>

#include "DialogDriver.h"
#include "GraphicsFixture.h"
#include "graphics/Eingabe.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "graphics/PenWorld.h"
#include "platform/Application.h"
#include "platform/InputForm.h"
#include "platform/Window.h"

namespace {

using graf::Kern;
using graftest::DialogDriver;
using graftest::EditOf;
using graftest::PressKey;
using graftest::TypeText;

// Offscreen screen of the test configuration; the display window covers it.
constexpr int ScreenW = 1280, ScreenH = 1024;
constexpr int DialogOuterHeight = 167 + platform::InputForm::FrameHeight;

class EingabeTest : public graftest::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    graf::CreateEingabeDialog();  // fresh: edit field 121 wide, never shown
  }
  platform::InputForm& Form() { return graf::EingabeDialog->Form(); }

  // A prompt exactly `width` pixels wide in the label's font.
  std::string PromptOfWidth(int width) {
    for (int wide = 0; wide < 60; ++wide)
      for (int narrow = 0; narrow < 120; ++narrow) {
        const std::string prompt = std::string(wide, 'M') + std::string(narrow, 'i');
        if (Form().LabelTextWidth(prompt) == width) return prompt;
      }
    ADD_FAILURE() << "no prompt of width " << width;
    return {};
  }
};

// ---- Sizing and placing -------------------------------------------------------

struct Layout {
  int dialog, edit, editLeft, okLeft, escLeft;
};

// The layout while the dialog is shown, from the form and from the widgets.
struct ShownLayout {
  Layout form{};
  int qtClientWidth = 0, qtEditWidth = 0, left = 0, top = 0, height = 0;
  int labelLeft = 0, labelWidth = 0;
};

ShownLayout AskAndMeasure(const std::string& prompt, const std::string& answer) {
  ShownLayout shown;
  DialogDriver driver;
  driver.Then([&](QDialog& d) {
    platform::InputForm& f = graf::EingabeDialog->Form();
    shown.form = {f.Width(), f.EditWidth(), f.EditLeft(), f.OkButtonLeft(), f.EscButtonLeft()};
    shown.qtClientWidth = d.width();
    shown.qtEditWidth = EditOf(d).width();
    shown.left = f.Left();
    shown.top = f.Top();
    shown.height = f.Height();
    shown.labelLeft = f.LabelLeft();
    shown.labelWidth = f.LabelWidth();
    PressKey(d, Qt::Key_Return);
  });
  std::string text = answer;
  graf::AskString(prompt, text);
  return shown;
}

void ExpectLayout(const ShownLayout& shown, const Layout& expected) {
  EXPECT_EQ(shown.form.dialog, expected.dialog);
  EXPECT_EQ(shown.form.edit, expected.edit);
  EXPECT_EQ(shown.form.editLeft, expected.editLeft);
  EXPECT_EQ(shown.form.okLeft, expected.okLeft);
  EXPECT_EQ(shown.form.escLeft, expected.escLeft);
  EXPECT_EQ(shown.qtClientWidth, expected.dialog - platform::InputForm::FrameWidth);
  EXPECT_EQ(shown.qtEditWidth, expected.edit);
  EXPECT_EQ(shown.height, DialogOuterHeight);  // never changed
  EXPECT_EQ(shown.left, (ScreenW - expected.dialog) / 2);
  EXPECT_EQ(shown.top, (ScreenH - DialogOuterHeight) / 2);
}

TEST_F(EingabeTest, DialogIsSizedAroundPromptAndAnswer) {
  struct Case {
    const char* name;
    int promptWidth;  // 0: the short prompt "Modus?"
    std::string answer;
    Layout expected;  // OK left = (dialog - 81 - 89) div 3, cancel left = 2 * OK left + 81
  };
  const Case cases[] = {
      {"short prompt, one character", 0, "m", {344, 150, 97, 58, 197}},
      {"prompt 500 wide", 500, "m", {570, 150, 210, 133, 347}},
      {"prompt 271 wide: 341 stays 344", 271, "m", {344, 150, 97, 58, 197}},
      {"prompt 275 wide: 345", 275, "m", {345, 150, 97, 58, 197}},
      {"20 characters", 0, std::string(20, '5'), {440, 300, 70, 90, 261}},
      {"empty answer", 0, "", {344, 150, 97, 58, 197}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    graf::CreateEingabeDialog();
    const std::string prompt = c.promptWidth == 0 ? "Modus?" : PromptOfWidth(c.promptWidth);
    const ShownLayout shown = AskAndMeasure(prompt, c.answer);
    ExpectLayout(shown, c.expected);
    EXPECT_EQ(shown.labelWidth, Form().LabelTextWidth(prompt));
    EXPECT_EQ(shown.labelLeft, (c.expected.dialog - shown.labelWidth) / 2);
  }
}

TEST_F(EingabeTest, EditWidthOfPreviousQuestionWidensTheNext) {
  const std::string eight(8, '1');
  // Fresh, the provisional edit width is 8 * 15 + 70 = 190: the dialog keeps 344.
  ExpectLayout(AskAndMeasure("Frage", eight), {344, 150, 97, 58, 197});
  // After a 20-character answer the edit field is 300 wide; 120 + 70 <= 300 and
  // 3 * 120 >= 300 keep it, and the dialog becomes 370.
  graf::CreateEingabeDialog();
  ExpectLayout(AskAndMeasure("Frage", std::string(20, '1')), {440, 300, 70, 90, 261});
  ExpectLayout(AskAndMeasure("Frage", eight), {370, 150, 110, 66, 213});
  // A one-character answer then narrows it to 45: back to 344.
  ExpectLayout(AskAndMeasure("Frage", "1"), {344, 150, 97, 58, 197});
}

TEST_F(EingabeTest, TitleAndHintFollowTheKernel) {
  struct Seen {
    std::string title, hint, escHint;
    bool showHint = true;
  };
  const auto ask = [&] {
    Seen seen;
    DialogDriver driver;
    driver.Then([&](QDialog& d) {
      seen.title = d.windowTitle().toStdString();
      seen.hint = d.toolTip().toStdString();
      seen.escHint = graftest::ButtonOf(d, "EscBtn").toolTip().toStdString();
      seen.showHint = Form().ShowHint();
      PressKey(d, Qt::Key_Return);
    });
    std::string answer = "x";
    graf::AskString("Frage", answer);
    return seen;
  };

  Seen seen = ask();
  EXPECT_EQ(seen.title, "Eingabe");
  EXPECT_FALSE(seen.showHint);
  EXPECT_EQ(seen.hint, "");
  EXPECT_EQ(seen.escHint, "Abbruch des Programmes");

  Kern.GermanTexts = false;
  Kern.DialogHint =
      "Gr\xF6\xDF"
      "e in Grad";  // Windows-1252 umlauts
  seen = ask();
  EXPECT_EQ(seen.title, "Input");
  EXPECT_TRUE(seen.showHint);
  EXPECT_EQ(seen.hint, "Größe in Grad");
  EXPECT_EQ(seen.escHint, "Abbruch des Programmes");

  Kern.DialogHint.clear();
  seen = ask();
  EXPECT_FALSE(seen.showHint);
  EXPECT_EQ(seen.hint, "");
}

// ---- Focus, selection and answers -------------------------------------------

TEST_F(EingabeTest, ActivationFocusesAndSelectsTheProposal) {
  bool focused = false;
  std::string selected;
  DialogDriver driver;
  driver
      .Then([&](QDialog& d) {
        focused = EditOf(d).hasFocus();
        selected = EditOf(d).selectedText().toStdString();
        TypeText(d, "Sonne");
        PressKey(d, Qt::Key_Return);
      })
      .Accept();
  std::string answer = "Mond";
  graf::AskString("Zentralk\xF6rper?", answer);
  EXPECT_TRUE(focused);
  EXPECT_EQ(selected, "Mond");
  EXPECT_EQ(answer, "Sonne");  // typing replaced the proposal

  graf::AskString("Zentralk\xF6rper?", answer);
  EXPECT_EQ(answer, "Sonne");  // Enter accepts the proposal unchanged
}

TEST_F(EingabeTest, NonAsciiTextRoundTrips) {
  DialogDriver driver;
  driver.Then([](QDialog& d) {
    EXPECT_EQ(EditOf(d).text().toStdString(), "Mädchen");
    PressKey(d, Qt::Key_End);
    TypeText(d, "\xFC\x80");  // ü and the euro sign
    PressKey(d, Qt::Key_Return);
  });
  std::string answer =
      "M\xE4"
      "dchen";
  graf::AskString("Text", answer);
  EXPECT_EQ(answer,
            "M\xE4"
            "dchen\xFC\x80");
}

TEST_F(EingabeTest, AskCharTakesTheLastCharacter) {
  struct Case {
    const char* name;
    graftest::DialogScript script;
    char expected;
  };
  const auto typed = [](const std::string& keys) {
    return [keys](QDialog& d) {
      TypeText(d, keys);
      PressKey(d, Qt::Key_Return);
    };
  };
  const Case cases[] = {
      {"e over the selected m", typed("e"), 'e'},
      {"x then e", typed("xe"), 'e'},
      {"m and j", typed("mj"), 'j'},
      {"unchanged", typed(""), 'm'},
      {"umlaut", typed("\xE4"), '\xE4'},
      {"empty keeps the old character",
       [](QDialog& d) {
         PressKey(d, Qt::Key_Backspace);
         PressKey(d, Qt::Key_Return);
       },
       'm'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DialogDriver driver;
    driver.Then(c.script);
    char answer = 'm';
    graf::AskChar("Mond oder Erde (m/e)?", answer);
    EXPECT_EQ(answer, c.expected);
    EXPECT_EQ(driver.Showings(), 1);
  }
}

TEST_F(EingabeTest, AskRealAcceptsNumbersAndKeepsTheText) {
  struct Case {
    std::string typed;
    Real value;
  };
  const Case cases[] = {{"0,5", 0.5L}, {"-,25e1", -2.5L}, {"1e3", 1000}, {" 7", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const int beeps = platform::BeepsSounded();
    DialogDriver driver;
    driver.Answer(c.typed);
    std::string text = "0.0549";
    Real value = -1;
    graf::AskReal("Exzentrizit\xE4t", text, value);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(text, c.typed);  // the comma stays
    EXPECT_EQ(driver.Showings(), 1);
    EXPECT_EQ(platform::BeepsSounded(), beeps) << "no bell";
  }
}

TEST_F(EingabeTest, AskRealRingsAndAsksAgainAfterABadText) {
  for (const std::string bad : {"1.5.2", "abc", "7 ", ""}) {
    SCOPED_TRACE("\"" + bad + "\"");
    const std::int32_t cursorX = Kern.TextCursorX, cursorY = Kern.TextCursorY;
    const int beeps = platform::BeepsSounded();
    Kern.DrawCanvas->TakeDirty();
    std::string shownAgain, selectedAgain;
    DialogDriver driver;
    driver
        .Then([&](QDialog& d) {
          PressKey(d, Qt::Key_Backspace);
          TypeText(d, bad);
          PressKey(d, Qt::Key_Return);
        })
        .Then([&](QDialog& d) {
          shownAgain = EditOf(d).text().toStdString();
          selectedAgain = EditOf(d).selectedText().toStdString();
          TypeText(d, "2");
          PressKey(d, Qt::Key_Return);
        });
    std::string text = "23.5";
    Real value = -1;
    graf::AskReal("Achsneigung", text, value);
    EXPECT_EQ(driver.Showings(), 2);
    EXPECT_EQ(shownAgain, bad);  // the same question with the user's text
    EXPECT_EQ(selectedAgain, bad);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(text, "2");
    EXPECT_EQ(platform::BeepsSounded(), beeps + 1);
    EXPECT_TRUE(Kern.DrawCanvas->TakeDirty().Empty()) << "the bell draws nothing";
    EXPECT_EQ(Kern.TextCursorX, cursorX);
    EXPECT_EQ(Kern.TextCursorY, cursorY);
  }
}

// ---- Back to the display window ---------------------------------------------

bool WaitFor(const std::function<bool()>& condition, int ms = 2000) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > ms) return false;
    QTest::qWait(5);
  }
  return true;
}

TEST_F(EingabeTest, DisplayWindowIsActiveAgainAndGetsTheKeys) {
  bool displayActiveDuring = true;
  DialogDriver driver;
  driver.Then([&](QDialog& d) {
    displayActiveDuring = platform::DisplayActive();
    PressKey(d, Qt::Key_Return);
  });
  std::string answer = "j";
  graf::AskString("Schleife zeichnen (j/n)?", answer);
  EXPECT_FALSE(displayActiveDuring);
  ASSERT_TRUE(WaitFor(platform::DisplayActive));
  while (graf::KeyWaiting()) graf::NextKey();
  QTest::keyClick(platform::DisplayWidget()->windowHandle(), 'q');
  EXPECT_EQ(graf::NextKey(), 'q');
}

// ---- Buttons ---------------------------------------------------------------------

bool AllGrey(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() > 0 &&
          (std::abs(c.red() - c.green()) > 12 || std::abs(c.green() - c.blue()) > 12))
        return false;
    }
  return true;
}

TEST_F(EingabeTest, ButtonsCarryPicturesWithGreyVariants) {
  QDialog& d = *Form().Dialog();
  struct Case {
    const char* name;
    const char* text;
    int size;
  };
  for (const Case& c : {Case{"OKBtn", "OK", 18}, Case{"EscBtn", "Abbruch", 16}}) {
    SCOPED_TRACE(c.name);
    QPushButton& button = graftest::ButtonOf(d, c.name);
    EXPECT_EQ(button.text().toStdString(), c.text);
    EXPECT_EQ(button.iconSize(), QSize(c.size, c.size));
    const QImage normal = button.icon().pixmap(c.size, c.size, QIcon::Normal).toImage();
    const QImage grey = button.icon().pixmap(c.size, c.size, QIcon::Disabled).toImage();
    ASSERT_EQ(normal.size(), QSize(c.size, c.size));
    ASSERT_EQ(grey.size(), QSize(c.size, c.size));
    EXPECT_FALSE(AllGrey(normal));  // green check mark, red sign
    EXPECT_TRUE(AllGrey(grey));
  }
  EXPECT_TRUE(graftest::ButtonOf(d, "OKBtn").isDefault());
}

// ---- Ending the program ----------------------------------------------------------

class EingabeDeathTest : public EingabeTest {
 protected:
  void SetUp() override {
    // The child runs the test binary afresh, so Qt starts in it as usual.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EingabeTest::SetUp();
  }
};

TEST_F(EingabeDeathTest, EscEndsTheProgram) {
  EXPECT_EXIT(
      {
        DialogDriver driver;
        driver.Then([](QDialog& d) { PressKey(d, Qt::Key_Escape); });
        std::string answer = "m";
        graf::AskString("Frage", answer);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(EingabeDeathTest, EscEndsTheProgramWhileAskRealRepeats) {
  EXPECT_EXIT(
      {
        DialogDriver driver;
        driver.Answer("abc").Then([](QDialog& d) { PressKey(d, Qt::Key_Escape); });
        std::string text = "0.5";
        Real value = 0;
        graf::AskReal("Frage", text, value);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(EingabeDeathTest, AbbruchButtonEndsTheProgram) {
  EXPECT_EXIT(
      {
        DialogDriver driver;
        driver.Then([](QDialog& d) { graftest::ClickButton(d, "EscBtn"); });
        std::string answer = "m";
        graf::AskString("Frage", answer);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
