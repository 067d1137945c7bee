// The sequential calculator: a running time of day plus or minus hours,
// minutes and seconds, or a running date plus or minus days, weeks, months or
// quarters. Each "=" makes the result the new start ("inizio / progressivo"),
// so a chain of steps can be entered one after the other:
//
//   time mode, add:       23:00:00  "="  02:00:00  ->  01:00:00
//   time mode, subtract:  00:00:00  "="  00:00:01  ->  23:59:59
//   date mode, months:    31/01/2009 + 1           ->  28/02/2009
//
// The window is owned by the main window, shown non-modally and deleted when
// it closes, so every opening starts again from the design values of its
// controls. Whoever made it shows it; the first showing fades it in, from
// the event loop, so that it can be closed at any moment of the fade.
// Controls are named as in the layout table ("txtCalc(3)"), which is also
// their objectName.
//
// The window puts together its parts (MiniCalcLayout.h): the mode and unit
// bar, the time and the date accumulator panels, and the copy of the start
// value. It keeps what joins them, a new mode, format or unit resetting the
// panel shown, the keys the whole window takes, and the opening and closing.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

class QPushButton;

namespace quorvane {
struct WindowState;
namespace minicalc {
class AccumulatorPanel;
class DateAccumulator;
class ModeBar;
class StartValueCopy;
class TimeAccumulator;
struct StartValue;
}  // namespace minicalc
}  // namespace quorvane

class frmMiniCalc : public QWidget {
  Q_OBJECT

 public:
  // Kept above other windows when it opens while the pushpin of `state` is in.
  frmMiniCalc(QWidget* owner, const quorvane::WindowState& state);
  ~frmMiniCalc() override;

  // The start value as Ctrl+C copies it: the mode and the start ("inizio /
  // progressivo"), one per line; empty while a start box is empty, and then
  // nothing is copied.
  QString StartSummaryText() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The first showing starts the fade-in.
  void showEvent(QShowEvent* event) override;

 private:
  void ConnectParts();
  void CentreOnScreen();

  void Form_Load(const quorvane::WindowState& state);
  void optBase_Click(std::int16_t index);
  void optFormat_Click(std::int16_t index);
  void optTipoDati_Click(std::int16_t index);
  void cmdClear_Click();
  void Form_KeyPress(QChar character);
  void cmdChiudi_Click();

  // The panel of the selected mode.
  quorvane::minicalc::AccumulatorPanel& CurrentPanel() const;
  quorvane::minicalc::StartValue CurrentStart() const;

  // Declared in the order the parts rely on each other, so that each goes
  // before those it uses.
  std::unique_ptr<quorvane::minicalc::ModeBar> modes_;
  std::unique_ptr<quorvane::minicalc::StartValueCopy> startCopy_;
  std::unique_ptr<quorvane::minicalc::TimeAccumulator> time_;
  std::unique_ptr<quorvane::minicalc::DateAccumulator> date_;
  QPushButton* cmdClear_ = nullptr;
  QPushButton* cmdChiudi_ = nullptr;
  bool fadeStarted_ = false;
};
