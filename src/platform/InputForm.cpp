// SPDX-License-Identifier: GPL-3.0-or-later
// The input dialog form over a QDialog with a label, a line edit and two
// picture buttons. Outer sizes add a fixed frame to the client size so the
// form's geometry is the same on every platform, whatever Qt's frame is.
#include "platform/InputForm.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "platform/Text.h"
#include "platform/Translate.h"
#include "platform/Window.h"

namespace platform {

namespace {

constexpr int ClientWidthAtStart = 336;  // client sizes of the form at start
constexpr int ClientHeightAtStart = 167;
constexpr int CheckMarkSize = 18;
constexpr int ProhibitionSize = 16;

QString ToQt(const std::string& cp1252) {
  return QString::fromStdString(Cp1252ToUtf8(cp1252));
}
std::string FromQt(const QString& text) {
  return Utf8ToCp1252(text.toStdString());
}

QFont FormFont(int pixelSize) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  return font;
}

// The style's check mark centred in an 18 x 18 picture; drawn by hand when
// the style has none.
QPixmap CheckMark() {
  QPixmap picture(CheckMarkSize, CheckMarkSize);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  const QPixmap styled = QApplication::style()
                             ->standardIcon(QStyle::SP_DialogApplyButton)
                             .pixmap(CheckMarkSize, CheckMarkSize);
  if (!styled.isNull()) {
    p.drawPixmap((CheckMarkSize - styled.width()) / 2, (CheckMarkSize - styled.height()) / 2,
                 styled);
  } else {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 150, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(3, 9);
    tick.lineTo(7, 14);
    tick.lineTo(15, 4);
    p.drawPath(tick);
  }
  return picture;
}

// A red prohibition sign over a black exclamation mark, 16 x 16. Qt's
// styles have no such sign.
QPixmap ProhibitionSign() {
  QPixmap picture(ProhibitionSize, ProhibitionSize);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(1, 1, 14, 14));
  p.setBrush(Qt::black);
  p.drawRect(QRectF(7, 3.5, 2, 6));
  p.drawRect(QRectF(7, 10.5, 2, 2));
  const QColor red(210, 0, 0);
  p.setPen(QPen(red, 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(2, 2, 12, 12));
  p.drawLine(QPointF(3.8, 3.8), QPointF(12.2, 12.2));
  return picture;
}

QIcon WithGreyVariant(const QPixmap& picture) {
  QStyleOption option;
  option.palette = QApplication::palette();
  QIcon icon;
  icon.addPixmap(picture, QIcon::Normal);
  icon.addPixmap(QApplication::style()->generatedIconPixmap(QIcon::Disabled, picture, &option),
                 QIcon::Disabled);
  return icon;
}

// Keeps hints of the form away from a control that has no hint of its own.
class NoHint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::ToolTip; }
};

class FormDialog : public QDialog {
 public:
  explicit FormDialog(const InputFormHandlers& handlers)
      : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
        handlers_(handlers) {}

 protected:
  bool event(QEvent* e) override {
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate && handlers_.onActivate) handlers_.onActivate();
    return handled;
  }

  // Esc presses the cancel button, which closes nothing.
  void keyPressEvent(QKeyEvent* e) override {
    if (e->matches(QKeySequence::Cancel)) {
      e->accept();
      if (handlers_.onEscClick) handlers_.onEscClick();
      return;
    }
    QDialog::keyPressEvent(e);
  }

 private:
  InputFormHandlers handlers_;
};

}  // namespace

struct InputForm::Impl {
  explicit Impl(const InputFormHandlers& handlers) : dialog(handlers) {}

  FormDialog dialog;  // owns the controls
  QLabel* label = nullptr;
  QLineEdit* edit = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* esc = nullptr;
  std::string hint;
  bool showHint = false;
  bool shownBefore = false;
  bool cancelled = false;

  void ApplyHint() { dialog.setToolTip(showHint ? ToQt(hint) : QString()); }
};

InputForm::InputForm(const InputFormHandlers& handlers) : impl_(std::make_unique<Impl>(handlers)) {
  QDialog& d = impl_->dialog;
  d.setObjectName(QStringLiteral("EingabeDialog"));
  d.setFixedSize(ClientWidthAtStart, ClientHeightAtStart);
  d.setFont(FormFont(11));
  QPalette palette = d.palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  d.setPalette(palette);
  d.setAutoFillBackground(true);

  auto* edit = new QLineEdit(&d);
  edit->setObjectName(QStringLiteral("Edit"));
  edit->setGeometry(108, 65, 121, 21);

  auto* label = new QLabel(&d);
  label->setObjectName(QStringLiteral("Label1"));
  label->setFont(FormFont(15));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // As tall as the font, so descenders are not cut off.
  label->setGeometry(0, 24, 104, std::max(16, QFontMetrics(label->font()).height()));

  auto* ok = new QPushButton(QStringLiteral("OK"), &d);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setGeometry(56, 108, 81, 29);
  ok->setIcon(WithGreyVariant(CheckMark()));
  ok->setIconSize(QSize(CheckMarkSize, CheckMarkSize));
  ok->setDefault(true);
  ok->installEventFilter(new NoHint(ok));
  QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);

  auto* esc = new QPushButton(QString::fromStdString(Tr("InputForm", "Abbruch")), &d);
  esc->setObjectName(QStringLiteral("EscBtn"));
  esc->setGeometry(208, 108, 89, 29);
  esc->setIcon(WithGreyVariant(ProhibitionSign()));
  esc->setIconSize(QSize(ProhibitionSize, ProhibitionSize));
  esc->setToolTip(QString::fromStdString(Tr("InputForm", "Abbruch des Programmes")));
  QObject::connect(esc, &QPushButton::clicked, &d, [h = handlers] {
    if (h.onEscClick) h.onEscClick();
  });

  QWidget::setTabOrder(edit, ok);
  QWidget::setTabOrder(ok, esc);
  impl_->label = label;
  impl_->edit = edit;
  impl_->ok = ok;
  impl_->esc = esc;
}

InputForm::~InputForm() = default;

void InputForm::SetCaption(const std::string& caption) {
  impl_->dialog.setWindowTitle(ToQt(caption));
}
std::string InputForm::Caption() const {
  return FromQt(impl_->dialog.windowTitle());
}

void InputForm::SetHint(const std::string& hint) {
  impl_->hint = hint;
  impl_->ApplyHint();
}

void InputForm::SetShowHint(bool show) {
  impl_->showHint = show;
  impl_->ApplyHint();
}
bool InputForm::ShowHint() const {
  return impl_->showHint;
}

int InputForm::Width() const {
  return impl_->dialog.width() + FrameWidth;
}
void InputForm::SetWidth(int outerWidth) {
  impl_->dialog.setFixedSize(outerWidth - FrameWidth, impl_->dialog.height());
}
int InputForm::Height() const {
  return impl_->dialog.height() + FrameHeight;
}
int InputForm::Left() const {
  return impl_->dialog.x();
}
int InputForm::Top() const {
  return impl_->dialog.y();
}
void InputForm::SetPosition(int left, int top) {
  impl_->dialog.move(left, top);
}

int InputForm::LabelTextWidth(const std::string& text) const {
  return QFontMetrics(impl_->label->font()).horizontalAdvance(ToQt(text));
}
void InputForm::SetLabelText(const std::string& text) {
  impl_->label->setText(ToQt(text));
}
void InputForm::SetLabelLeft(int left) {
  impl_->label->move(left, impl_->label->y());
}
void InputForm::SetLabelWidth(int width) {
  impl_->label->resize(width, impl_->label->height());
}
int InputForm::LabelLeft() const {
  return impl_->label->x();
}
int InputForm::LabelWidth() const {
  return impl_->label->width();
}

std::string InputForm::EditText() const {
  return FromQt(impl_->edit->text());
}
void InputForm::SetEditText(const std::string& text) {
  impl_->edit->setText(ToQt(text));
}
int InputForm::EditLeft() const {
  return impl_->edit->x();
}
int InputForm::EditWidth() const {
  return impl_->edit->width();
}
void InputForm::SetEditLeft(int left) {
  impl_->edit->move(left, impl_->edit->y());
}
void InputForm::SetEditWidth(int width) {
  impl_->edit->resize(width, impl_->edit->height());
}

void InputForm::FocusEditSelectAll() {
  impl_->edit->setFocus(Qt::ActiveWindowFocusReason);
  impl_->edit->selectAll();
}

int InputForm::OkButtonWidth() const {
  return impl_->ok->width();
}
int InputForm::EscButtonWidth() const {
  return impl_->esc->width();
}
int InputForm::OkButtonLeft() const {
  return impl_->ok->x();
}
int InputForm::EscButtonLeft() const {
  return impl_->esc->x();
}
void InputForm::SetOkButtonLeft(int left) {
  impl_->ok->move(left, impl_->ok->y());
}
void InputForm::SetEscButtonLeft(int left) {
  impl_->esc->move(left, impl_->esc->y());
}

void InputForm::ShowModal() {
  if (!impl_->shownBefore) {
    // The first showing centres the form on the screen, whatever was set.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    SetPosition(screen.x() + std::max(0, (screen.width() - Width()) / 2),
                screen.y() + std::max(0, (screen.height() - Height()) / 2));
    impl_->shownBefore = true;
  }
  FlushDisplay();  // the display shows what was drawn while the form is open
  impl_->cancelled = false;
  impl_->dialog.exec();
  ActivateDisplay();  // Qt leaves no window active after a modal dialog
}

void InputForm::CloseCancelled() {
  impl_->cancelled = true;
  impl_->dialog.reject();
}

bool InputForm::Cancelled() const {
  return impl_->cancelled;
}

QDialog* InputForm::Dialog() const {
  return &impl_->dialog;
}

}  // namespace platform
