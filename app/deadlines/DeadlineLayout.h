// The deadline window's controls, built from one table in stacking order
// (later rows lie on top). The focus follows the same order, so the order of
// the rows is also the Tab order: the date, the length, the unit, the
// direction, the two rules, "Calcola", "Copia" and "Chiudi". Each part of the
// window is handed the struct of the controls it drives:
//
//   DeadlineControls controls = BuildDeadlineWindow(form);
//   DeadlineEntry entry(controls, ...);
//   controls.months->setChecked(true);  // "mesi"
#pragma once

#include "FormTable.h"

class QWidget;

namespace quorvane::deadlines {

// The bands behind the parts, "Calcola" and "Chiudi".
struct DeadlineWindowControls {
  forms::Picture* resultFrame = nullptr;  // imgCornice
  forms::Picture* buttonBand = nullptr;   // imgGradiente
  QPushButton* calculate = nullptr;       // cmdCalcola
  QPushButton* close = nullptr;           // cmdChiudi
};

// The date, the length, the unit, the direction, the rules.
struct DeadlineEntryControls {
  QLabel* dateCaption = nullptr;           // lblLabel(0)
  QFrame* dateBox = nullptr;               // PicData
  forms::EntryField* day = nullptr;        // txtData(0)
  QLabel* daySlash = nullptr;              // lblSeparatore(0)
  forms::EntryField* month = nullptr;      // txtData(1)
  QLabel* monthSlash = nullptr;            // lblSeparatore(1)
  forms::EntryField* year = nullptr;       // txtData(2)
  QLabel* lengthCaption = nullptr;         // lblLabel(1)
  QFrame* lengthBox = nullptr;             // picDurata
  forms::EntryField* length = nullptr;     // txtDurata
  QFrame* unitBox = nullptr;               // picUnita
  QRadioButton* days = nullptr;            // optUnita(0)
  QRadioButton* months = nullptr;          // optUnita(1)
  QRadioButton* years = nullptr;           // optUnita(2)
  QFrame* directionBox = nullptr;          // picVerso
  QRadioButton* forward = nullptr;         // optVerso(0)
  QRadioButton* backward = nullptr;        // optVerso(1)
  QCheckBox* summerSuspension = nullptr;   // chkSospensione
  QCheckBox* saturdayExtension = nullptr;  // chkSabato
  QCheckBox* inRome = nullptr;             // chkRoma
  QCheckBox* localDays = nullptr;          // chkLocali
};

// The deadline, its weekday, the steps, the note, "Copia".
struct DeadlineResultControls {
  QLabel* deadlineCaption = nullptr;  // lblLabel(2)
  QLabel* deadline = nullptr;         // lblScadenza
  QLabel* weekday = nullptr;          // lblGiorno
  QLabel* note = nullptr;             // lblNota
  QLabel* stepsCaption = nullptr;     // lblLabel(3)
  QLabel* steps = nullptr;            // lblPassi
  QPushButton* copy = nullptr;        // cmdCopia
};

struct DeadlineControls : DeadlineWindowControls, DeadlineEntryControls, DeadlineResultControls {};

// Gives `form` the window's caption, font, background and fixed size, and
// creates every control on it in the program's look.
DeadlineControls BuildDeadlineWindow(QWidget* form);

}  // namespace quorvane::deadlines
