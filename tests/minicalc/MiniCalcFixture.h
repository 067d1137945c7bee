// One sequential calculator per test, opened as the toolbar opens it (owned by
// a main window, non-modal, with the main window's pushpin as the test gives
// it, out by default) with the recording platform installed: the clock
// reads 5 January 2009 at 12:00:00, beeps, sounds and message boxes are
// recorded and the boxes answered at once.
//
// Keys go to whichever control has the focus when each one is typed, so a
// script like Type("230000") follows the focus from box to box as a user's
// typing does.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "CalculatorWindow.h"
#include "EntryField.h"
#include "RecordingPlatform.h"
#include "WindowState.h"

namespace minicalc_test {

using quorvane::forms::EntryField;

inline void InstallQuietFade() {
  // The fade sets an opacity the offscreen platform cannot show, and it warns
  // at each of its 246 steps.
  static const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains(QLatin1String("does not support setting window opacity"))) return;
        if (previous) previous(type, context, text);
      });
}

class Fixture {
 public:
  explicit Fixture(quorvane::WindowState state = {}) {
    owner_ = std::make_unique<QWidget>();
    owner_->resize(640, 480);
    owner_->show();
    window = new quorvane::CalculatorWindow(owner_.get(), state);
    window->show();
    window->activateWindow();
  }

  bool Ready() { return window && QTest::qWaitForWindowActive(window); }

  // The window's controls as its table of positions built them.
  const quorvane::minicalc::CalcControls& Controls() const { return window->Controls(); }

  template <class T = QWidget>
  T* Get(const QString& name) const {
    return window->findChild<T*>(name);
  }
  EntryField* Box(const QString& name) const { return Get<EntryField>(name); }

  QString Text(const QString& name) const {
    const QWidget* control = Get(name);
    return control ? Text(control) : QStringLiteral("<no %1>").arg(name);
  }
  static QString Text(const QWidget* control) {
    if (auto* box = qobject_cast<const EntryField*>(control)) return box->text();
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    return QStringLiteral("<no text>");
  }
  QStringList Texts(const QStringList& names) const {
    QStringList texts;
    for (const QString& name : names) texts << Text(name);
    return texts;
  }

  QString Focused() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
  }
  static QWidget* FocusedControl() { return QApplication::focusWidget(); }

  // A mouse click in the middle of a control, as the user would click it.
  // A box that already has the focus is double-clicked instead, which selects
  // its digits: a single click there would only place the cursor in a full box.
  void Click(const QString& name) {
    QWidget* control = Get(name);
    QVERIFY2(control, qPrintable(name));
    Click(control);
  }
  static void Click(QWidget* control) {
    if (qobject_cast<EntryField*>(control) && control->hasFocus())
      QTest::mouseDClick(control, Qt::LeftButton);
    else
      QTest::mouseClick(control, Qt::LeftButton);
  }

  // Types characters one at a time into the focused control; "\b" is backspace.
  void Type(const QString& keys) {
    for (QChar key : keys) {
      QWidget* focus = QApplication::focusWidget();
      QVERIFY2(focus, "no control has the focus");
      QTest::keyClick(focus, key.toLatin1());
    }
  }

  void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

  quorvane::test::ScopedPlatform platform;
  QPointer<quorvane::CalculatorWindow> window;

 private:
  std::unique_ptr<QWidget> owner_;
};

inline const QStringList kTimeBoxes = {"txtCalc(0)", "txtCalc(1)", "txtCalc(2)",
                                       "txtCalc(3)", "txtCalc(4)", "txtCalc(5)"};
inline const QStringList kDateBoxes = {"txtData(0)", "txtData(1)", "txtData(2)"};

}  // namespace minicalc_test
