// The dialog "Festività locali": the patron saint's day the user's counts
// take, from a comune of the table or a day of their own, further days off,
// added one by one or imported from a text file, and the national holidays
// every count takes: today's list in every year, or those in force in each.
//
//   Santo patrono
//   (o) Comune          [Nessuno          v]   searchable: "forli" finds Forlì, "RM" Roma
//   ( ) Giorno proprio  [16/08    ]            dd/mm or a rule: 1:mar:05, pasqua+50
//   Altri giorni di riposo
//   [24/12 # vigilia         ]  [Rimuovi ]
//   [14/08/2027              ]  [Importa…]
//   [gg/mm/aaaa o gg/mm      ]  [Aggiungi]
//   Festività nazionali
//   (o) l'elenco di oggi per ogni anno
//   ( ) quelle in vigore in ogni anno, dal 1949
//                         [OK]  [Annulla ]
//
// A bad day, an unknown comune, a bad line of an imported file, a file that
// is no regular file, or a list that would pass its limits (100 000 days,
// 4 MiB of text: LocalHolidayChoice.h) is reported in a message box through
// the platform, and the dialog stays as it was: a file is imported whole or
// not at all. OK accepts only a choice that makes a
// calendar; Choice() is then what was accepted.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "FormTable.h"
#include "localholidays/LocalHolidayChoice.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace quorvane {

// The dialog's controls, in the order Tab follows.
struct LocalHolidaysControls {
  QLabel* patronCaption = nullptr;     // lblLabel(0)
  QRadioButton* byComune = nullptr;    // optPatrono(0)
  QComboBox* comune = nullptr;         // cboComune
  QRadioButton* byOwnDay = nullptr;    // optPatrono(1)
  QLineEdit* ownDay = nullptr;         // txtGiornoProprio
  QLabel* daysOffCaption = nullptr;    // lblLabel(1)
  QListWidget* days = nullptr;         // lstGiorni
  QLineEdit* newDay = nullptr;         // txtNuovoGiorno
  QPushButton* add = nullptr;          // cmdAggiungi
  QPushButton* remove = nullptr;       // cmdRimuovi
  QPushButton* import = nullptr;       // cmdImporta
  QLabel* nationalCaption = nullptr;   // lblLabel(2)
  QFrame* nationalBox = nullptr;       // picNazionali
  QRadioButton* todaysList = nullptr;  // optNazionali(0)
  QRadioButton* byLaw = nullptr;       // optNazionali(1)
  QPushButton* ok = nullptr;           // cmdOK
  QPushButton* cancel = nullptr;       // cmdAnnulla
};

class LocalHolidaysDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kNoComune = "Nessuno";

  LocalHolidaysDialog(const LocalHolidayChoice& choice, QWidget* owner);

  // The choice the dialog opened on until OK accepts another.
  const LocalHolidayChoice& Choice() const { return choice_; }

  // "Aggiungi": the day typed below the list joins it.
  void AddDay();
  // "Rimuovi": the selected days leave the list.
  void RemoveSelectedDays();
  // "Importa…": every day of a file the user picks joins the list.
  void ImportDays();

  // The controls, as the table of positions built them.
  const LocalHolidaysControls& Controls() const { return controls_; }

  // The days in the list, in its order.
  QStringList Days() const;

  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetLooks();
  void Show(const LocalHolidayChoice& choice);
  void ShowPatronWay(bool ownDay);
  // Adds the lines not listed yet, all or none: why not, when the list
  // would pass its limits; empty text when they were added.
  QString AppendDays(const QStringList& lines);
  // What the controls hold, or nullopt once the reason has been shown.
  std::optional<LocalHolidayChoice> ReadControls();
  std::optional<QString> ReadComune();
  void Refuse(const QString& message, QWidget* focus);

  LocalHolidayChoice choice_;
  LocalHolidaysControls controls_;
};

}  // namespace quorvane
