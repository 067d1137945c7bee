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
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace quorvane {

class frmLocalHolidays : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kNoComune = "Nessuno";

  frmLocalHolidays(const LocalHolidayChoice& choice, QWidget* owner);

  // The choice the dialog opened on until OK accepts another.
  const LocalHolidayChoice& Choice() const { return choice_; }

  // "Aggiungi": the day typed below the list joins it.
  void AddDay();
  // "Rimuovi": the selected days leave the list.
  void RemoveSelectedDays();
  // "Importa…": every day of a file the user picks joins the list.
  void ImportDays();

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
  forms::FormControls controls_;
  QRadioButton* byComune_ = nullptr;
  QRadioButton* byOwnDay_ = nullptr;
  QComboBox* comune_ = nullptr;
  QLineEdit* ownDay_ = nullptr;
  QListWidget* days_ = nullptr;
  QLineEdit* newDay_ = nullptr;
  QPushButton* remove_ = nullptr;
  QRadioButton* byLaw_ = nullptr;
};

}  // namespace quorvane
