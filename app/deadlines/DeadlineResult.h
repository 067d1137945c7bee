// The deadline window's result: the deadline in large type, its weekday
// ("Lunedì") beneath it, every step the count took, and "Copia", which puts the
// deadline and the steps on the clipboard as quorvane-calc prints them:
//
//   15/09/2025
//   termine naturale 14/09/2025
//   sospensione feriale 01/08–31/08: +31 giorni
//   14/09/2025 è domenica: prorogato al 15/09/2025
//
// While nothing is shown, "Copia" is greyed and copies nothing.
#pragma once

#include <QObject>
#include <QString>

#include "DeadlineLayout.h"
#include "quorvane/Deadline.h"

class QLabel;
class QPushButton;

namespace quorvane::deadlines {

class DeadlineResult : public QObject {
  Q_OBJECT

 public:
  explicit DeadlineResult(const DeadlineResultControls& controls);

  void Show(const Deadline& deadline);
  void Clear();

  // "Copia": the deadline as gg/mm/aaaa, then one line per step; false, and
  // nothing copied, while blank.
  bool copy();

 private:
  QLabel* deadline_ = nullptr;
  QLabel* weekday_ = nullptr;
  QLabel* steps_ = nullptr;
  QPushButton* copyButton_ = nullptr;
  QString copyText_;
};

}  // namespace quorvane::deadlines
