// What the deadline window is asked: the date the term runs from (the hearing,
// for a term counted back), its length and unit, forward or back, the two
// rules a user may switch off, and the two kinds of days off a user may add:
// Rome's 29 June for an act done there, and the main window's local days.
//
// The date is typed as the main window's are, into three segmented fields
// under the same change rules: only digits get in, a value out of range is
// wiped with a beep, a full field moves the focus on, a one-digit month or
// year gets its leading zero on leaving and a day as its month is entered,
// entering a field selects its text. The length takes digits alone. Every change of a field or a
// choice is reported, so that the window never shows a deadline for other data than those in view.
//
//   "15" "07" "2025", "30", giorni, in avanti   -> Read(): the request
//   "31" "02" "2025"                              -> Read(): "Nella casella 'Data iniziale' è
//                                                    stata immessa una data non valida!..."
//
// Choosing "a ritroso" retitles the date "Data udienza", in the caption, the
// fields' names and the messages.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "DeadlineLayout.h"
#include "quorvane/Deadline.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace quorvane {

namespace forms {
class EntryField;
}

namespace deadlines {

// An engine message ("la durata del termine deve essere ...") as a message
// box shows it: a sentence with its capital and its full stop.
QString MessageSentence(std::string_view text);

class DeadlineEntry : public QObject {
  Q_OBJECT

 public:
  struct Reading {
    std::optional<DeadlineRequest> request;
    QString message;              // why there is no request; empty when there is one
    bool countLocalDays = false;  // "Conta anche le festività locali scelte"
  };

  DeadlineEntry(const DeadlineEntryControls& controls, std::function<void()> changed);

  // The request the fields make, or the message of the first fault: the date
  // incomplete, not a date, a year before 1000; a length below 1. A minus
  // typed or pasted into the length is refused at once, with a message that
  // points to "a ritroso".
  Reading Read() const;

  void FocusDate();
  // Writes the date's three fields, under their change rules, and moves on to
  // the length.
  void StartFrom(const std::array<QString, 3>& date);

 private:
  void dateFieldChanged(int index);
  void fieldEntered(int index);
  void fieldLeft(int index);
  void lengthChanged();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void RefuseNegativeLength();
  void directionChanged();
  bool Backward() const;

  std::function<void()> changed_;
  QLabel* dateCaption_ = nullptr;
  std::array<forms::EntryField*, 3> dateFields_{};
  forms::EntryField* length_ = nullptr;
  std::array<QRadioButton*, 3> units_{};
  std::array<QRadioButton*, 2> directions_{};
  QCheckBox* summerSuspension_ = nullptr;
  QCheckBox* saturdayExtension_ = nullptr;
  QCheckBox* inRome_ = nullptr;
  QCheckBox* localDays_ = nullptr;
};

}  // namespace deadlines
}  // namespace quorvane
