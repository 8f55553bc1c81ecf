// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the input dialog in tests as a user would: each time EingabeDialog
// is shown and has become the active window, the next script runs, sending
// real key and mouse events through the dialog's window.
//
//   graftest::DialogDriver driver;
//   driver.Answer("0,5").Then([](QDialog& d) { graftest::PressKey(d, Qt::Key_Escape); });
//   graf::AskReal(...);  // the first showing gets "0,5" + Enter, the second Esc
//
// A showing without a script left fails the test and is answered with "0" so
// that every question ends.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "graphics/Eingabe.h"
#include "platform/Text.h"

namespace graftest {

using DialogScript = std::function<void(QDialog&)>;

inline QLineEdit& EditOf(QDialog& dialog) {
  return *dialog.findChild<QLineEdit*>("Edit");
}
inline QPushButton& ButtonOf(QDialog& dialog, const char* name) {
  return *dialog.findChild<QPushButton*>(name);
}

inline void PressKey(QDialog& dialog, Qt::Key key) {
  QTest::keyClick(dialog.windowHandle(), key);
}

// Types a Windows-1252 text key by key; characters beyond ASCII arrive with
// their Unicode text, as a keyboard sends them.
inline void TypeText(QDialog& dialog, const std::string& cp1252) {
  for (const char c : cp1252) {
    if (c >= 0x20 && c < 0x7F) {
      QTest::keyClick(dialog.windowHandle(), c);
      continue;
    }
    const QString text = QString::fromStdString(platform::Cp1252ToUtf8(std::string(1, c)));
    const char16_t upper = text.toUpper().at(0).unicode();
    const auto key = upper < 0x100 ? Qt::Key(upper) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, dialog.windowHandle(), key, text, Qt::NoModifier);
  }
}

inline void ClickButton(QDialog& dialog, const char* name) {
  QPushButton& button = ButtonOf(dialog, name);
  QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    button.mapTo(&dialog, button.rect().center()));
}

class DialogDriver : public QObject {
 public:
  DialogDriver() {
    qApp->installEventFilter(this);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(1);
  }
  ~DialogDriver() override {
    qApp->removeEventFilter(this);
    EXPECT_TRUE(scripts_.empty()) << scripts_.size()
                                  << " expected showing(s) of the dialog missing";
  }
  DialogDriver(const DialogDriver&) = delete;
  DialogDriver& operator=(const DialogDriver&) = delete;

  DialogDriver& Then(DialogScript script) {
    scripts_.push_back(std::move(script));
    return *this;
  }
  // Types text over the selected proposal and presses Enter.
  DialogDriver& Answer(const std::string& text) {
    return Then([text](QDialog& d) {
      TypeText(d, text);
      PressKey(d, Qt::Key_Return);
    });
  }
  // Presses Enter on the proposal as shown.
  DialogDriver& Accept() {
    return Then([](QDialog& d) { PressKey(d, Qt::Key_Return); });
  }

  int Showings() const { return showings_; }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object != CurrentDialog()) return false;
    if (event->type() == QEvent::Show) {
      ++showings_;
      awaitingActivation_ = true;
      shownFor_.start();
    } else if (event->type() == QEvent::WindowActivate && awaitingActivation_) {
      awaitingActivation_ = false;
      ready_ = true;
    }
    return false;
  }

 private:
  static QDialog* CurrentDialog() {
    return graf::EingabeDialog == nullptr ? nullptr : graf::EingabeDialog->Form().Dialog();
  }

  void Poll() {
    QDialog* dialog = CurrentDialog();
    if (running_ || dialog == nullptr || !dialog->isVisible()) return;
    if (awaitingActivation_ && shownFor_.elapsed() > 10000) {
      ADD_FAILURE() << "the dialog never became the active window";
      awaitingActivation_ = false;
      AnswerUnexpected(*dialog);
      return;
    }
    // The activation event alone is too early: typing waits for activeWindow.
    if (!ready_ || QApplication::activeWindow() != dialog) return;
    ready_ = false;
    running_ = true;
    if (scripts_.empty()) {
      ADD_FAILURE()
          << "unexpected showing of the dialog: "
          << dialog->findChild<QWidget*>("Label1")->property("text").toString().toStdString();
      AnswerUnexpected(*dialog);
    } else {
      DialogScript script = std::move(scripts_.front());
      scripts_.pop_front();
      script(*dialog);
    }
    running_ = false;
  }

  static void AnswerUnexpected(QDialog& dialog) {
    EditOf(dialog).setText(QStringLiteral("0"));
    dialog.accept();
  }

  std::deque<DialogScript> scripts_;
  QTimer timer_;
  QElapsedTimer shownFor_;
  int showings_ = 0;
  bool awaitingActivation_ = false;
  bool ready_ = false;
  bool running_ = false;
};

}  // namespace graftest
