// Balloon explanations of the main window's nine totals.
//
// Moving the pointer over a total box shows what the total counts; moving it
// over the bare window background, over a disabled control or over the frame
// picture imgBorder takes the balloon away. One flag per box keeps the balloon
// from being rebuilt on every move: a box whose flag is set shows nothing new
// until the pointer has passed over the background or the frame.
//
//   over box 0            -> "Totale giorni" built, flag 0 set
//   straight to box 2     -> "Totale giorni lavorativi" replaces it, flag 2 set
//   straight back to box 0 -> nothing: flag 0 is still set, box 2's balloon stays
//   over the background   -> balloon destroyed, all flags clear
//
// The two date options are read when a balloon is built, whether their check
// boxes are enabled or not; so is the pushpin, which keeps the balloon above
// other windows as it keeps the main window.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QLabel;
class QWidget;

namespace quorvane {

class BalloonTip;
struct WindowState;

inline constexpr int kTotals = 9;
inline constexpr int kFirstTimeTotal = 6;  // lblTotali(6..8): hours, minutes, seconds

// The ticks of the two date options.
struct DateOptions {
  bool wholeDay = false;           // "Calcola la data 'Fine' come giorno intero"
  bool saturdayIsHoliday = false;  // "Calcola il sabato come festivo"
};

// Title and text of the explanation of total box index (0..8); the text's two
// lines, where it has two, are joined by "\r\n". With local days, the
// holidays' text has a third line that names them:
//   "contando i festivi nazionali e la festa patronale di Roma (29/06)"
// The totals of hours, minutes and seconds end, when the official time
// changed in the period, with what really passed (CalcResult::elapsed):
//   "Ore effettive: 7 (alle 02:00 del 28/03/2027 l'ora è passata all'ora legale)"
// With a note on the national list, the holidays' text ends with a line that
// is the note:
//   "festività nazionali secondo la legge di ogni anno (dal 1949)"
QString ExplanationTitle(int index);
QString ExplanationText(int index, bool dayIntTicked, bool workSatTicked,
                        const QString& localDays = {}, const QString& elapsed = {},
                        const QString& nationalNote = {});
// The balloon of box index as a screen reader reads it: the title, then the
// text, one line each.
QString SpokenExplanation(int index, bool dayIntTicked, bool workSatTicked,
                          const QString& localDays = {}, const QString& elapsed = {},
                          const QString& nationalNote = {});

class ResultExplanations : public QObject {
  Q_OBJECT

 public:
  ResultExplanations(QWidget* form, BalloonTip* tooltip, std::function<DateOptions()> options,
                     const WindowState& state);
  ~ResultExplanations() override;

  // Follows the pointer over the form: lblTotali(0..8) and the frame picture.
  // Each box's accessible description holds its explanation from now on.
  void Watch(std::array<QLabel*, kTotals> totals, QWidget* imgBorder);

  // The local holidays the counts take, and the note on their national list,
  // as ExplanationText gives them, read when a balloon or the descriptions
  // are built; none until this is called.
  void NameLocalDays(std::function<QString()> localDays,
                     std::function<QString()> nationalNote = {});

  // Writes every box's explanation, as the options are ticked now, into its
  // accessible description: a screen reader reads what the balloon would show.
  void DescribeTotals();

  // What really passed, for the totals of hours, minutes and seconds in this
  // order, each empty when there is nothing to say; the descriptions follow.
  void ShowElapsed(const std::array<QString, 3>& sentences);
  // The sentence of box index, empty for the other boxes and when none.
  QString Elapsed(int index) const;

  void lblTotali_MouseMove(int index);
  void Form_MouseMove();
  void imgBorder_MouseMove();

  bool Flag(int index) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PointerMovedOver(QWidget* widget);

  QWidget* form_;
  BalloonTip* tooltip_;
  std::function<DateOptions()> options_;
  std::function<QString()> localDays_;
  std::function<QString()> nationalNote_;
  const WindowState& state_;
  std::array<QLabel*, kTotals> totals_{};
  QWidget* imgBorder_ = nullptr;
  std::array<bool, kTotals> flags_{};
  std::array<QString, 3> elapsed_;
  bool watching_ = false;
};

}  // namespace quorvane
