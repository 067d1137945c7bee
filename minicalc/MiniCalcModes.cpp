// Opening, the two modes, the time format, add or subtract, the unit of the
// date mode, Reset, the "+" and "-" keys and closing.
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "EntryField.h"
#include "GenericBas.h"
#include "HandCursor.h"
#include "Platform.h"
#include "Trasparency.h"
#include "WindowState.h"
#include "frmMiniCalc.h"
#include "quorvane/Format.h"
#include "quorvane/SerialDate.h"

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

struct HelpText {
  const char* first;
  const char* second;  // nullptr: one piece without a line break
};

// By help index: 0-1 the time formats, 2-5 the units of the date mode.
constexpr HelpText kHelpTexts[] = {
    {"Digitare ore, minuti e secondi che si vogliono sommare o sottrarre all'orario iniziale,",
     " e premere il pulsante uguale"},
    {"Digitare ore, minuti e secondi (minuti e secondi anche in numero superiore a 60) che si "
     "vogliono sommare o sottrarre all'orario iniziale, e premere il pulsante uguale",
     nullptr},
    {"Digitare i giorni che si vogliono sommare o sottrarre alla data iniziale,",
     "e premere il pulsante uguale"},
    {"Digitare le settimane che si vogliono sommare o sottrarre alla data iniziale,",
     " e premere il pulsante uguale"},
    {"Digitare i mesi che si vogliono sommare o sottrarre alla data iniziale,",
     " e premere il pulsante uguale"},
    {"Digitare i trimestri che si vogliono sommare o sottrarre alla data iniziale,",
     " e premere il pulsante uguale"},
};

constexpr const char* kTitles[] = {
    "SOMME E SOTTRAZIONI TRA ORE MINUTI E SECONDI",
    "SOMME E SOTTRAZIONI TRA DATA E GIORNI / SETTIMANE / MESI / TRIMESTRI",
};

constexpr const char* kUnitCaptions[] = {"giorni", "settimane", "mesi", "trimestri"};

// The amount box by unit: days up to 9999, weeks and months 999, quarters 99.
struct AmountBox {
  int maxLength;
  const char* text;
};
constexpr AmountBox kAmountBoxes[] = {{4, "0000"}, {3, "000"}, {3, "000"}, {2, "00"}};

QString Formatted(int value, const char* pattern) {
  return QString::fromStdString(quorvane::FormatValue(static_cast<double>(value), pattern));
}

}  // namespace

void frmMiniCalc::Form_Load(const quorvane::WindowState& state) {
  quorvane::SetHandCursor(this);
  if (state.onTop) quorvane::SetTopMost(this, true);
  iDateHelpIdx_ = 2;
  iTimeHelpIdx_ = 0;
  ShowTitle(0);
  ShowHelpText(iTimeHelpIdx_);
  quorvane::FadeInWindow(this);
}

void frmMiniCalc::ShowTitle(std::int16_t mode) {
  if (mode < 0 || mode > 1) return;
  lblTitoloHelp_->setText(QString::fromUtf8(kTitles[mode]));
}

void frmMiniCalc::ShowHelpText(std::int16_t index) {
  if (index < 0 || index > 5) return;
  const HelpText& help = kHelpTexts[index];
  QString text = QString::fromUtf8(help.first);
  if (help.second) text += kLineBreak + QString::fromUtf8(help.second);
  lblHelpTxt_->setText(text);
}

bool frmMiniCalc::IsTimeMode() const {
  return optBase_[0]->isChecked();
}

void frmMiniCalc::FocusAndSelect(EntryField* box) {
  box->setFocus();
  box->SelectWholeText();
}

void frmMiniCalc::WriteTodayIntoDateBoxes() {
  const quorvane::SerialDate today = quorvane::Today();
  txtData_[2]->setText(Formatted(quorvane::YearOf(today), "0000"));
  txtData_[1]->setText(Formatted(quorvane::MonthOf(today), "00"));
  txtData_[0]->setText(Formatted(quorvane::DayOf(today), "00"));
}

void frmMiniCalc::optBase_Click(std::int16_t index) {
  picBase_[0]->hide();
  picBase_[1]->hide();
  picBase_[index]->show();
  quorvane::PlaySoundEffect(quorvane::kSoundClick);
  if (index == 1) {
    WriteTodayIntoDateBoxes();
    FocusAndSelect(txtSommaDati_);
    picOption_->hide();
    ShowHelpText(iDateHelpIdx_);
  } else {
    picOption_->show();
    ShowHelpText(iTimeHelpIdx_);
  }
  ShowTitle(index);
  cmdClear_Click();
}

void frmMiniCalc::optFormat_Click(std::int16_t index) {
  quorvane::PlaySoundEffect(quorvane::kSoundClick);
  // Only the minutes and seconds to add or subtract may exceed 59.
  const bool extended = index == 1;
  txtCalc_[4]->SetTypingMaxLength(extended ? 3 : 2);
  txtCalc_[5]->SetTypingMaxLength(extended ? 3 : 2);
  lblTime_[1]->setText(extended ? QStringLiteral(" hh : mmm : sss")
                                : QStringLiteral("hh  :  mm  :  ss"));
  ShowHelpText(index);
  iTimeHelpIdx_ = index;
  cmdClear_Click();
}

void frmMiniCalc::optSomma_Click(std::int16_t index) {
  quorvane::PlaySoundEffect(quorvane::kSoundClick);
  lblTime_[3]->setText(index == 0 ? QStringLiteral("Somma") : QStringLiteral("Sottrai"));
}

void frmMiniCalc::optSommaData_Click(std::int16_t index) {
  quorvane::PlaySoundEffect(quorvane::kSoundClick);
  lblTime_[7]->setText(index == 0 ? QStringLiteral("Somma") : QStringLiteral("Sottrai"));
}

void frmMiniCalc::optTipoDati_Click(std::int16_t index) {
  quorvane::PlaySoundEffect(quorvane::kSoundClick);
  lblTime_[5]->setText(QString::fromUtf8(kUnitCaptions[index]));
  ShowHelpText(static_cast<std::int16_t>(index + 2));
  iDateHelpIdx_ = static_cast<std::int16_t>(index + 2);
  cmdClear_Click();
}

void frmMiniCalc::cmdClear_Click() {
  resetting_ = true;
  // Each write runs the box's change check, whose focus moves the final
  // focus move below overrides.
  if (IsTimeMode()) {
    for (EntryField* box : txtCalc_) box->setText(QStringLiteral("000"));
    FocusAndSelect(txtCalc_[3]);
  } else {
    int unit = 0;
    for (int i = 0; i < 4; ++i)
      if (optTipoDati_[i]->isChecked()) unit = i;
    txtSommaDati_->SetTypingMaxLength(kAmountBoxes[unit].maxLength);
    txtSommaDati_->setText(QString::fromLatin1(kAmountBoxes[unit].text));
    WriteTodayIntoDateBoxes();
    FocusAndSelect(txtSommaDati_);
  }
  resetting_ = false;
}

void frmMiniCalc::Form_KeyPress(QChar character) {
  const bool time = IsTimeMode();
  if (character == u'+') (time ? optSomma_ : optSommaData_)[0]->setChecked(true);
  if (character == u'-') (time ? optSomma_ : optSommaData_)[1]->setChecked(true);
}

void frmMiniCalc::cmdChiudi_Click() {
  close();
}

bool frmMiniCalc::ArrowOnOption(QRadioButton* option, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
    return false;
  // An arrow selects the next option and only then gives it the focus, which
  // would take the focus back from the box where Reset has just put it. The
  // option gets the key here, and Reset's focus move comes last, as after a
  // click.
  static bool forwarding = false;
  if (forwarding) return false;
  const auto resettingChoices = [this] {
    return std::array<bool, 8>{optBase_[0]->isChecked(),     optBase_[1]->isChecked(),
                               optFormat_[0]->isChecked(),   optFormat_[1]->isChecked(),
                               optTipoDati_[0]->isChecked(), optTipoDati_[1]->isChecked(),
                               optTipoDati_[2]->isChecked(), optTipoDati_[3]->isChecked()};
  };
  const std::array<bool, 8> before = resettingChoices();
  forwarding = true;
  QApplication::sendEvent(option, event);
  forwarding = false;
  if (resettingChoices() != before) FocusAndSelect(IsTimeMode() ? txtCalc_[3] : txtSommaDati_);
  return true;
}

bool frmMiniCalc::eventFilter(QObject* watched, QEvent* event) {
  if (auto* option = qobject_cast<QRadioButton*>(watched)) {
    if (ArrowOnOption(option, event)) return true;
    return QWidget::eventFilter(watched, event);
  }
  if (event->type() == QEvent::FocusOut) {
    lastFocusOutReason_ = static_cast<QFocusEvent*>(event)->reason();
    return QWidget::eventFilter(watched, event);
  }
  // The entry boxes take every character they are given, refused or not, so
  // a key reaches the window either in a box or by propagation from a
  // button or option, never both: each key is previewed once.
  if (event->type() == QEvent::ContextMenu) {
    auto* box = qobject_cast<EntryField*>(watched);
    if (box && StartBoxContextMenu(box, *static_cast<QContextMenuEvent*>(event))) return true;
    return QWidget::eventFilter(watched, event);
  }
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  if (watched != this && !qobject_cast<EntryField*>(watched))
    return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Escape) {
    cmdChiudi_->click();
    return true;
  }
  // The boxes refuse the clipboard keys, so here Ctrl+C means the start value.
  if (key->matches(QKeySequence::Copy)) {
    CopyStartValue();
    return true;
  }
  // The character goes on to the focused control afterwards, whose key
  // filter keeps "+" and "-" out of the boxes.
  for (QChar character : key->text()) Form_KeyPress(character);
  return QWidget::eventFilter(watched, event);
}
