#include "MainWindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTest>

#include "EntryField.h"

namespace quorvane::test {

namespace {

template <class Get>
QString Joined(int count, Get get) {
  QStringList texts;
  for (int i = 0; i < count; ++i) texts << get(i);
  return texts.join(QLatin1Char('|'));
}

}  // namespace

void UseItalianLocale() {
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

MainWindowFixture::MainWindowFixture() {
  UseItalianLocale();
  window = std::make_unique<frmMain>();
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get())) qWarning("the main window did not become active");
  // Loading played the click of the time-only mode; tests count from here.
  platform->beeps = 0;
  platform->sounds.clear();
}

MainWindowFixture::~MainWindowFixture() {
  window.reset();
}

void MainWindowFixture::Type(const QString& keys) {
  for (QChar key : keys) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = window.get();
    if (key == u'\r') {
      QTest::keyClick(target, Qt::Key_Return);
    } else if (key == u'\b') {
      QTest::keyClick(target, Qt::Key_Backspace);
    } else if (key == u'\t') {
      QTest::keyClick(target, Qt::Key_Tab);
    } else {
      QTest::keyClick(target, key.toLatin1());
    }
  }
}

QString MainWindowFixture::FocusName() {
  const QWidget* focused = QApplication::focusWidget();
  return focused ? focused->objectName() : QString();
}

QString MainWindowFixture::DateTexts() const {
  return Joined(6, [this](int i) { return window->txtData(i)->text(); });
}

QString MainWindowFixture::TimeTexts() const {
  return Joined(6, [this](int i) { return window->txtTime(i)->text(); });
}

QString MainWindowFixture::PeriodTexts() const {
  return Joined(6, [this](int i) { return window->lblDati(i)->text(); });
}

QString MainWindowFixture::TotalTexts() const {
  return Joined(9, [this](int i) { return window->lblTotali(i)->text(); });
}

void MainWindowFixture::Focus(QWidget* field) {
  field->setFocus(Qt::MouseFocusReason);
  if (!QTest::qWaitFor([field] { return field->hasFocus(); }, 1000))
    qWarning("%s did not take the focus", qPrintable(field->objectName()));
}

}  // namespace quorvane::test
