// What the main window tests share: the window shown and active on the
// offscreen platform with the recording platform installed, and a keyboard
// that types into whichever control has the focus, as a user does.
//
//   MainWindowFixture f;                 // Italian locale, 5 January 2009 12:00
//   f.window->Modes().SelectMode(quorvane::CalcMode::DateOnly);
//   f.Type("29");                        // into txtData(0), which has the focus
//   QCOMPARE(f.FocusName(), QString("txtData(1)"));
//
// The window's parts answer for what they show; a control that a test clicks,
// focuses or looks at as a user would is the window's typed member:
// f.Controls().calculate, f.TimeFields()[3]. Tables of cases that name the
// controls as assistive tools know them find them by that name:
// f.Get("lblTotali(6)").
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <array>
#include <memory>

#include "EntryField.h"
#include "Picture.h"

#include "MainControls.h"
#include "MainWindow.h"
#include "RecordingPlatform.h"
#include "entry/DateTimeEntry.h"
#include "modes/ModeBar.h"
#include "results/ResultPanel.h"
#include "summary/CalculationSummary.h"
#include "toolbar/Toolbar.h"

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

  const MainControls& Controls() const { return window->Controls(); }
  // The controls of a row of the window, in the order of their names'
  // numbers: txtData(0..5), txtTime(0..5), lblDati(0..5), lblTotali(0..8),
  // optDataTime(0..2) (the order of CalcMode), picToolBarra(0..3),
  // cmdNowData(0..1), cmdNowTime(0..1).
  std::array<forms::EntryField*, 6> DateFields() const;
  std::array<forms::EntryField*, 6> TimeFields() const;
  std::array<QLabel*, 6> PeriodBoxes() const;
  std::array<QLabel*, 9> TotalBoxes() const;
  std::array<QRadioButton*, 3> ModeOptions() const;
  std::array<forms::Picture*, 4> ToolbarPictures() const;
  std::array<QPushButton*, 2> CalendarButtons() const;
  std::array<QPushButton*, 2> NowButtons() const;

  // The main window's control of that name ("cmdCalcola", "txtData(3)"), not
  // one of a window it opened; a warning and nullptr when there is none.
  template <class T = QWidget>
  T* Get(const QString& name) const {
    for (T* control : window->findChildren<T*>(name))
      if (control->window() == window.get()) return control;
    qWarning("the main window has no control %s", qPrintable(name));
    return nullptr;
  }
  template <class T = QWidget>
  T* Get(const char* array, int index) const {
    return Get<T>(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index));
  }

  ScopedPlatform platform;
  std::unique_ptr<quorvane::MainWindow> window;
};

// The Italian locale of the window's names, fixed for every test run.
void UseItalianLocale();

// The pointer moving over a control, as the balloons follow it.
void Hover(QWidget* control);
// The text of the balloon on show, or empty text.
QString BalloonText();

}  // namespace quorvane::test
