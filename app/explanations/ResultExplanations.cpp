/*
 * Builds the Italian explanation of each total and delivers it in two ways: as a balloon while the
 * pointer is over a total's box, and as the box's accessible description. Both come from the same
 * fixed table, completed with the ticked options, the local days, the national note and the
 * elapsed-time sentences. Watch takes the boxes and puts a mouse filter on the application; each
 * move is resolved to the control under the pointer, which either opens a balloon or counts as
 * background and hides it. One flag per box remembers that its balloon has been asked for, so that
 * further moves over it do nothing until the background clears the flag.
 */
#include "ResultExplanations.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>
#include <utility>

#include "BalloonTip.h"
#include "WindowState.h"

namespace quorvane {

namespace {

constexpr const char* kLineBreak = "\r\n";

// Lines of the texts that do not depend on the options; the blanks are the
// window's own, the quotes of boxes 7 and 8 having two before 'Inizio '.
struct Explanation {
  const char* title;
  const char* firstLine;
  const char* secondLine;  // nullptr: one line only
};

// The row number is the index of the total's box, so rows and boxes must keep the same order. A
// null first line (rows 2 and 5) is filled in by ExplanationText according to the Saturday option.
constexpr Explanation kExplanations[kTotals] = {
    {"Totale giorni", "Indica il numero di giorni complessivi compresi tra",
     "la data 'Inizio' e la data 'Fine' "},
    {"Totale settimane", "Indica il numero di settimane presenti nel periodo indicato", nullptr},
    {"Totale giorni lavorativi", nullptr, "presenti nel periodo indicato"},
    {"Totale sabati", "Indica il numero di sabati presenti nel periodo indicato", nullptr},
    {"Totale domeniche", "Indica il numero delle domeniche presenti nel periodo indicato", nullptr},
    {"Totale festivi", nullptr, "presenti nel periodo indicato"},
    {"Totale ore", "Intervallo di tempo complessivo, espresso in ore,", "tra 'Inizio ' e  'Fine'"},
    {"Totale minuti", "Intervallo di tempo complessivo, espresso in minuti,",
     "tra  'Inizio ' e  'Fine'"},
    {"Totale secondi", "Intervallo di tempo complessivo, espresso in secondi,",
     "tra  'Inizio ' e  'Fine'"},
};

}  // namespace

QString ExplanationTitle(int index) {
  if (index < 0 || index >= kTotals) return {};
  return QString::fromUtf8(kExplanations[index].title);
}

// Index 0 with dayIntTicked gives "Indica il numero di giorni complessivi compresi tra", a line
// break, then "la data 'Inizio' e la data 'Fine' inclusa". An index out of range gives an empty
// text.
QString ExplanationText(int index, bool dayIntTicked, bool workSatTicked, const QString& localDays,
                        const QString& elapsed, const QString& nationalNote) {
  if (index < 0 || index >= kTotals) return {};
  const Explanation& entry = kExplanations[index];
  QString first = QString::fromUtf8(entry.firstLine ? entry.firstLine : "");
  QString second = QString::fromUtf8(entry.secondLine ? entry.secondLine : "");
  switch (index) {
    case 0:
      // The table's line ends in a blank, so the word can follow directly.
      second += dayIntTicked ? QStringLiteral("inclusa") : QStringLiteral("esclusa");
      break;
    case 2:
      first = workSatTicked
                  ? QStringLiteral("Giorni lavorativi (esclusi i sabati, le domeniche e i festivi)")
                  : QStringLiteral("Giorni lavorativi (inclusi i sabati)");
      break;
    case 5:
      first = workSatTicked ? QStringLiteral(
                                  "Indica il numero dei giorni festivi (esclusi quelli "
                                  "coincidenti con il sabato)")
                            : QStringLiteral(
                                  "Indica il numero dei giorni festivi (inclusi quelli "
                                  "coincidenti con il sabato)");
      break;
    default:
      break;
  }
  // One-line entries stop here; going on would leave them a trailing line break.
  if (!entry.secondLine) return first;
  if (index == 5 && !localDays.isEmpty())
    second +=
        QLatin1String(kLineBreak) + QStringLiteral("contando i festivi nazionali e ") + localDays;
  // Comes after the local days, so with both present the holiday text has four lines.
  if (index == 5 && !nationalNote.isEmpty()) second += QLatin1String(kLineBreak) + nationalNote;
  if (index >= kFirstTimeTotal && !elapsed.isEmpty()) second += QLatin1String(kLineBreak) + elapsed;
  return first + QLatin1String(kLineBreak) + second;
}

QString SpokenExplanation(int index, bool dayIntTicked, bool workSatTicked,
                          const QString& localDays, const QString& elapsed,
                          const QString& nationalNote) {
  if (index < 0 || index >= kTotals) return {};
  QString text =
      ExplanationText(index, dayIntTicked, workSatTicked, localDays, elapsed, nationalNote);
  // The balloon's two-character breaks become single ones, matching the one put after the title.
  text.replace(QLatin1String(kLineBreak), QStringLiteral("\n"));
  return ExplanationTitle(index) + QStringLiteral("\n") + text;
}

ResultExplanations::ResultExplanations(QWidget* form, BalloonTip* tooltip,
                                       std::function<DateOptions()> options,
                                       const WindowState& state)
    : QObject(form), form_(form), tooltip_(tooltip), options_(std::move(options)), state_(state) {}

// The application object may already be gone when this runs, hence the test of qApp.
ResultExplanations::~ResultExplanations() {
  if (watching_ && qApp) qApp->removeEventFilter(this);
}

void ResultExplanations::Watch(std::array<QLabel*, kTotals> totals, QWidget* imgBorder) {
  totals_ = totals;
  imgBorder_ = imgBorder;
  form_->setMouseTracking(true);
  for (QLabel* box : totals_)
    if (box) box->setMouseTracking(true);
  if (imgBorder_) imgBorder_->setMouseTracking(true);
  DescribeTotals();
  // Disabled controls and controls without mouse tracking never see a move,
  // and a move they do not take is passed on to their container; only the
  // application sees every move, so it is watched there and the control under
  // the pointer decides.
  if (!watching_) {
    qApp->installEventFilter(this);
    watching_ = true;
  }
}

// Only stores the suppliers; the descriptions take up their texts the next time DescribeTotals
// runs.
void ResultExplanations::NameLocalDays(std::function<QString()> localDays,
                                       std::function<QString()> nationalNote) {
  localDays_ = std::move(localDays);
  nationalNote_ = std::move(nationalNote);
}

// Asks each supplier once and uses the answers for every box. The suppliers may be unset, and
// calling an empty std::function would throw, so each is tested first.
void ResultExplanations::DescribeTotals() {
  const DateOptions ticked = options_ ? options_() : DateOptions{};
  const QString localDays = localDays_ ? localDays_() : QString();
  const QString nationalNote = nationalNote_ ? nationalNote_() : QString();
  for (int i = 0; i < kTotals; ++i) {
    QLabel* box = totals_[static_cast<std::size_t>(i)];
    if (box)
      box->setAccessibleDescription(SpokenExplanation(i, ticked.wholeDay, ticked.saturdayIsHoliday,
                                                      localDays, Elapsed(i), nationalNote));
  }
}

void ResultExplanations::ShowElapsed(const std::array<QString, 3>& sentences) {
  // Unchanged sentences leave the accessible descriptions alone.
  if (sentences == elapsed_) return;
  elapsed_ = sentences;
  DescribeTotals();
}

// The sentences are stored from 0, so the first time total takes sentence 0 and the next one
// sentence 1; totals before it have none.
QString ResultExplanations::Elapsed(int index) const {
  if (index < kFirstTimeTotal || index >= kTotals) return {};
  return elapsed_[static_cast<std::size_t>(index - kFirstTimeTotal)];
}

void ResultExplanations::lblTotali_MouseMove(int index) {
  if (index < 0 || index >= kTotals || flags_[index]) return;
  // Set before the balloon is shown, so the stream of moves over one box opens it once. The
  // options and texts are read at that moment, so a later change appears only when the balloon is
  // next opened.
  flags_[index] = true;
  if (!tooltip_) return;
  const DateOptions ticked = options_ ? options_() : DateOptions{};
  const QString localDays = localDays_ ? localDays_() : QString();
  const QString nationalNote = nationalNote_ ? nationalNote_() : QString();
  tooltip_->setKeptOnTop(state_.onTop);
  tooltip_->show(ExplanationTitle(index),
                 ExplanationText(index, ticked.wholeDay, ticked.saturdayIsHoliday, localDays,
                                 Elapsed(index), nationalNote),
                 form_);
}

void ResultExplanations::Form_MouseMove() {
  // Goes through all the flags, because passing straight from one box to another sets the second
  // without clearing the first. With no flag set, hide() is not called, which keeps moves over the
  // background cheap.
  for (bool& flag : flags_) {
    if (!flag) continue;
    flag = false;
    if (tooltip_) tooltip_->hide();
  }
}

void ResultExplanations::imgBorder_MouseMove() {
  Form_MouseMove();
}

bool ResultExplanations::Flag(int index) const {
  return index >= 0 && index < kTotals && flags_[index];
}

bool ResultExplanations::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() == form_) {
      // The same move reaches each container it is passed on to; deciding by
      // the control under the pointer makes every delivery agree.
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = form_->mapFromGlobal(mouse->globalPosition().toPoint());
      // A move can be delivered with the pointer outside the form, for instance while a button is
      // held down; it changes nothing. Over the bare form childAt gives null, which
      // PointerMovedOver takes as background.
      if (form_->rect().contains(at)) PointerMovedOver(form_->childAt(at));
    }
  }
  // The move is only observed: the base class returns false, so it still reaches its control.
  return QObject::eventFilter(watched, event);
}

// An enabled control that is neither a total's box nor the border leaves the balloon and flags as
// they are.
void ResultExplanations::PointerMovedOver(QWidget* widget) {
  if (widget == nullptr) {
    Form_MouseMove();
    return;
  }
  for (int i = 0; i < kTotals; ++i) {
    // Boxes may be null in totals_, but widget is not null here, so an empty place never matches.
    if (widget != totals_[i]) continue;
    if (widget->isEnabled())
      lblTotali_MouseMove(i);
    else
      Form_MouseMove();
    return;
  }
  if (widget == imgBorder_) {
    imgBorder_MouseMove();
    return;
  }
  // A disabled control counts as the background beneath it.
  if (!widget->isEnabled()) Form_MouseMove();
}

}  // namespace quorvane
