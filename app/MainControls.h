// The main window's controls in one table: every control in stacking order
// (later rows lie on top), positions and sizes in design twips, each row
// naming the member of its part's struct that it fills and, where the table
// sets one, its place in the tab order.
//
//   {&EntryControls::startDay, &EntryControls::startDateBox,
//    {.name = "txtData(0)", .tab = 1, ...}}
//     -> an EntryField inside the start date's box, handed to the date and
//        time entry, first in the tab order
//
// Building the table in one pass keeps the stacking of the rows whatever part
// owns them; each part is then handed its own struct and sees no other part's
// controls. The names are the controls' objectNames, which assistive tools and
// scripts know them by.
#pragma once

#include <vector>

#include "FormTable.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace quorvane {

namespace forms {
class EntryField;
class Picture;
}  // namespace forms

// The window's background, which its options and check boxes share.
inline constexpr const char* kFormBackground = "#E0E0E0";

// The date and time fields, their boxes, separators and captions, and the
// buttons beside them (DateTimeEntry).
struct EntryControls {
  QLabel* startDateCaption = nullptr;          // lblLabel(10)
  QLabel* endDateCaption = nullptr;            // lblLabel(11)
  QFrame* startDateBox = nullptr;              // PicData(0)
  forms::EntryField* startDay = nullptr;       // txtData(0)
  QLabel* startDaySlash = nullptr;             // lblSeparatore(3)
  forms::EntryField* startMonth = nullptr;     // txtData(1)
  QLabel* startMonthSlash = nullptr;           // lblSeparatore(2)
  forms::EntryField* startYear = nullptr;      // txtData(2)
  QFrame* endDateBox = nullptr;                // PicData(1)
  forms::EntryField* endDay = nullptr;         // txtData(3)
  QLabel* endDaySlash = nullptr;               // lblSeparatore(1)
  forms::EntryField* endMonth = nullptr;       // txtData(4)
  QLabel* endMonthSlash = nullptr;             // lblSeparatore(0)
  forms::EntryField* endYear = nullptr;        // txtData(5)
  QPushButton* startCalendarButton = nullptr;  // cmdNowData(0)
  QPushButton* endCalendarButton = nullptr;    // cmdNowData(1)
  QLabel* startTimeCaption = nullptr;          // lblLabel(0)
  QLabel* endTimeCaption = nullptr;            // lblLabel(1)
  QFrame* startTimeBox = nullptr;              // PicData(2)
  forms::EntryField* startHours = nullptr;     // txtTime(0)
  QLabel* startHoursColon = nullptr;           // lblSeparatore(5)
  forms::EntryField* startMinutes = nullptr;   // txtTime(1)
  QLabel* startMinutesColon = nullptr;         // lblSeparatore(4)
  forms::EntryField* startSeconds = nullptr;   // txtTime(2)
  QFrame* endTimeBox = nullptr;                // PicData(3)
  forms::EntryField* endHours = nullptr;       // txtTime(3)
  QLabel* endHoursColon = nullptr;             // lblSeparatore(6)
  forms::EntryField* endMinutes = nullptr;     // txtTime(4)
  QLabel* endMinutesColon = nullptr;           // lblSeparatore(7)
  forms::EntryField* endSeconds = nullptr;     // txtTime(5)
  QPushButton* startNowButton = nullptr;       // cmdNowTime(0)
  QPushButton* endNowButton = nullptr;         // cmdNowTime(1)
};

// The result boxes, their captions and the weekday names (ResultPanel).
struct ResultControls {
  QLabel* startWeekday = nullptr;          // lblWeekDay(0)
  QLabel* endWeekday = nullptr;            // lblWeekDay(1)
  QLabel* daysCaption = nullptr;           // lblLabel(15)
  QLabel* weeksCaption = nullptr;          // lblLabel(16)
  QLabel* workdaysCaption = nullptr;       // lblLabel(17)
  QLabel* totalDays = nullptr;             // lblTotali(0)
  QLabel* totalWeeks = nullptr;            // lblTotali(1)
  QLabel* totalWorkdays = nullptr;         // lblTotali(2)
  QLabel* saturdaysCaption = nullptr;      // lblLabel(18)
  QLabel* sundaysCaption = nullptr;        // lblLabel(19)
  QLabel* holidaysCaption = nullptr;       // lblLabel(20)
  QLabel* totalSaturdays = nullptr;        // lblTotali(3)
  QLabel* totalSundays = nullptr;          // lblTotali(4)
  QLabel* totalHolidays = nullptr;         // lblTotali(5)
  QLabel* periodYearsCaption = nullptr;    // lblLabel(12)
  QLabel* periodYears = nullptr;           // lblDati(0)
  QLabel* periodMonthsCaption = nullptr;   // lblLabel(13)
  QLabel* periodMonths = nullptr;          // lblDati(1)
  QLabel* periodDaysCaption = nullptr;     // lblLabel(14)
  QLabel* periodDays = nullptr;            // lblDati(2)
  QLabel* periodHoursCaption = nullptr;    // lblLabel(3)
  QLabel* periodHours = nullptr;           // lblDati(3)
  QLabel* periodMinutesCaption = nullptr;  // lblLabel(4)
  QLabel* periodMinutes = nullptr;         // lblDati(4)
  QLabel* periodSecondsCaption = nullptr;  // lblLabel(5)
  QLabel* periodSeconds = nullptr;         // lblDati(5)
  QLabel* totalHours = nullptr;            // lblTotali(6)
  QLabel* totalHoursCaption = nullptr;     // lblLabel(2)
  QLabel* totalMinutes = nullptr;          // lblTotali(7)
  QLabel* totalMinutesCaption = nullptr;   // lblLabel(6)
  QLabel* totalSeconds = nullptr;          // lblTotali(8)
  QLabel* totalSecondsCaption = nullptr;   // lblLabel(7)
};

// The mode bar, its options and pictures, "Calcola", the date options and the
// frame behind the active area (ModeBar).
struct ModeControls {
  forms::Picture* activeAreaFrame = nullptr;      // imgBorder
  QCheckBox* wholeDayOption = nullptr;            // chkDayInt
  QLabel* wholeDayCaption = nullptr;              // lblChekBox(0)
  QCheckBox* saturdayOption = nullptr;            // chkWorkSat
  QLabel* saturdayCaption = nullptr;              // lblChekBox(1)
  QFrame* bar = nullptr;                          // picOption
  forms::Picture* gradient = nullptr;             // imgGradiente
  forms::Picture* timeModePicture = nullptr;      // imgTipoCalcolo(0)
  forms::Picture* dateTimeModePicture = nullptr;  // imgTipoCalcolo(1)
  forms::Picture* dateModePicture = nullptr;      // imgTipoCalcolo(2)
  QRadioButton* dateMode = nullptr;               // optDataTime(2)
  QRadioButton* dateTimeMode = nullptr;           // optDataTime(1)
  QRadioButton* timeMode = nullptr;               // optDataTime(0)
  forms::Picture* pocketCalculator = nullptr;     // Image3
  QPushButton* calculate = nullptr;               // cmdCalcola
};

// The toolbar pictures, which the status bar holds, and the pushpin (Toolbar).
struct ToolbarControls {
  forms::Picture* pushpin = nullptr;           // imgOnTop
  forms::Picture* dateTimeSettings = nullptr;  // picToolBarra(0)
  forms::Picture* about = nullptr;             // picToolBarra(1)
  forms::Picture* help = nullptr;              // picToolBarra(2)
  forms::Picture* calculator = nullptr;        // picToolBarra(3)
};

struct MainControls : EntryControls, ResultControls, ModeControls, ToolbarControls {
  // Creates every control of the table on the form, row by row.
  explicit MainControls(QWidget* form);

  // The controls that the table places in the tab order, in that order.
  std::vector<QWidget*> TabStops() const;
};

}  // namespace quorvane
