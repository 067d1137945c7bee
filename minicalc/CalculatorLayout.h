// The calculator's controls, built from one table in stacking order (later
// rows lie on top). The focus follows the same order from control to control,
// so the order of the rows is also the Tab order. Each row names the member
// of the part of the window that drives its control, and each part is handed
// its own (the names after the members are the controls' objectNames):
//
//   CalcControls controls = BuildCalcWindow(form);
//   CalculatorModeBar modes(controls);     // reads its CalcModeControls
//   controls.dateMode->setChecked(true);   // the "Data" option
#pragma once

#include "FormTable.h"

class QWidget;

namespace quorvane::minicalc {

using forms::EntryField;
using forms::Line;
using forms::Picture;
using forms::Shape;

// The bands and pictures around the parts, "Reset" and "Chiudi".
struct CalcWindowControls {
  Picture* topBand = nullptr;       // Image9
  Picture* bottomBand = nullptr;    // imgGradiente
  Picture* resetPicture = nullptr;  // Image2
  Line* resetLine = nullptr;        // Line1
  Picture* closePicture = nullptr;  // Image6
  QPushButton* reset = nullptr;     // cmdClear
  QPushButton* close = nullptr;     // cmdChiudi
};

// The options with their captions, the title and help lines.
struct CalcModeControls {
  Picture* titlePicture = nullptr;         // Image7
  QLabel* title = nullptr;                 // lblTitoloHelp
  QLabel* help = nullptr;                  // lblHelpTxt
  Picture* timeModePicture = nullptr;      // Image3
  Picture* dateModePicture = nullptr;      // Image4
  QLabel* timeOperation = nullptr;         // lblTime(3)
  Shape* timeSignsFrame = nullptr;         // Shape1
  Picture* timeMinus = nullptr;            // Image1(1)
  Picture* timePlus = nullptr;             // Image1(0)
  QLabel* timeAmountFormat = nullptr;      // lblTime(1)
  QRadioButton* subtractTime = nullptr;    // optSomma(1)
  QRadioButton* addTime = nullptr;         // optSomma(0)
  QFrame* formatBox = nullptr;             // picOption
  Picture* formatArrow = nullptr;          // Image5
  QRadioButton* normalFormat = nullptr;    // optFormat(0)
  QRadioButton* extendedFormat = nullptr;  // optFormat(1)
  QLabel* dateOperation = nullptr;         // lblTime(7)
  Shape* dateSignsFrame = nullptr;         // Shape3
  Picture* dateMinus = nullptr;            // Image1(4)
  Picture* datePlus = nullptr;             // Image1(5)
  QLabel* dateAmountUnit = nullptr;        // lblTime(5)
  QRadioButton* subtractDate = nullptr;    // optSommaData(1)
  QRadioButton* addDate = nullptr;         // optSommaData(0)
  QFrame* unitBox = nullptr;               // picOptionData
  Picture* unitArrow = nullptr;            // Image8
  QRadioButton* days = nullptr;            // optTipoDati(0)
  QRadioButton* weeks = nullptr;           // optTipoDati(1)
  QRadioButton* months = nullptr;          // optTipoDati(2)
  QRadioButton* quarters = nullptr;        // optTipoDati(3)
  QRadioButton* timeMode = nullptr;        // optBase(0)
  QRadioButton* dateMode = nullptr;        // optBase(1)
};

// The time accumulator panel and its boxes.
struct CalcTimeControls {
  QFrame* timePanel = nullptr;               // picBase(0)
  QLabel* timeStartCaption = nullptr;        // lblTime(2)
  Shape* timeFrame = nullptr;                // Shape2
  QLabel* timeStartPattern = nullptr;        // lblTime(0)
  Picture* timeStartArrow = nullptr;         // Label1(1)
  Picture* timeAmountArrow = nullptr;        // Label1(2)
  QFrame* timeStartBox = nullptr;            // picCalc(0)
  EntryField* startHours = nullptr;          // txtCalc(0)
  QLabel* startHoursSeparator = nullptr;     // lblSeparatore(5)
  EntryField* startMinutes = nullptr;        // txtCalc(1)
  QLabel* startMinutesSeparator = nullptr;   // lblSeparatore(4)
  EntryField* startSeconds = nullptr;        // txtCalc(2)
  QFrame* timeAmountBox = nullptr;           // picCalc(1)
  EntryField* amountHours = nullptr;         // txtCalc(3)
  QLabel* amountHoursSeparator = nullptr;    // lblSeparatore(6)
  EntryField* amountMinutes = nullptr;       // txtCalc(4)
  QLabel* amountMinutesSeparator = nullptr;  // lblSeparatore(7)
  EntryField* amountSeconds = nullptr;       // txtCalc(5)
  QPushButton* timeEquals = nullptr;         // cmdSommaOre
};

// The date accumulator panel and its boxes.
struct CalcDateControls {
  QFrame* datePanel = nullptr;         // picBase(1)
  QLabel* dateStartCaption = nullptr;  // lblTime(6)
  Shape* dateFrame = nullptr;          // Shape4
  QLabel* dateStartPattern = nullptr;  // lblTime(4)
  Picture* dateStartArrow = nullptr;   // Label1(0)
  Picture* dateAmountArrow = nullptr;  // Label1(3)
  QFrame* dateStartBox = nullptr;      // picCalc(2)
  EntryField* startDay = nullptr;      // txtData(0)
  QLabel* daySeparator = nullptr;      // lblSeparatore(1)
  EntryField* startMonth = nullptr;    // txtData(1)
  QLabel* monthSeparator = nullptr;    // lblSeparatore(0)
  EntryField* startYear = nullptr;     // txtData(2)
  QFrame* dateAmountBox = nullptr;     // picCalc(3)
  EntryField* dateAmount = nullptr;    // txtSommaDati
  QPushButton* dateEquals = nullptr;   // cmdSommaData
};

struct CalcControls : CalcWindowControls, CalcModeControls, CalcTimeControls, CalcDateControls {};

// Gives `form` the window's caption, icon, font, background and fixed size,
// and creates every control on it in the window's look: the shapes in their
// colours, the bordered boxes sunken, each option group exclusive within its
// container, the buttons taking Enter when focused.
CalcControls BuildCalcWindow(QWidget* form);

}  // namespace quorvane::minicalc
