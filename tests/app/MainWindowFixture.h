// What the main window tests share: the window shown and active on the
// offscreen platform with the recording platform installed, and a keyboard
// that types into whichever control has the focus, as a user does.
//
//   MainWindowFixture f;                 // Italian locale, 5 January 2009 12:00
//   f.window->SelectMode(quorvane::CalcMode::DateOnly);
//   f.Type("29");                        // into txtData(0), which has the focus
//   QCOMPARE(f.FocusName(), QString("txtData(1)"));
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <memory>

#include "EntryField.h"
#include "Picture.h"

#include "RecordingPlatform.h"
#include "frmMain.h"

namespace quorvane::test {

class MainWindowFixture {
 public:
  MainWindowFixture();
  ~MainWindowFixture();

  // Types into the focused control, one key at a time: digits and other
  // characters as they are, '\r' Enter, '\b' Backspace, '\t' Tab.
  void Type(const QString& keys);

  // The objectName of the control with the focus, or empty text.
  static QString FocusName();

  // The texts of txtData(0..5) or txtTime(0..5) joined by "|": "05|03|2009|||".
  QString DateTexts() const;
  QString TimeTexts() const;

  // lblDati(0..5), then lblTotali(0..8), joined by "|".
  QString PeriodTexts() const;
  QString TotalTexts() const;

  // Gives the field the focus as a click would, and waits until it has it.
  void Focus(QWidget* field);

  ScopedPlatform platform;
  std::unique_ptr<frmMain> window;
};

// The Italian locale of the window's names, fixed for every test run.
void UseItalianLocale();

}  // namespace quorvane::test
