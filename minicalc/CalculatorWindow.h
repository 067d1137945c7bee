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
// Controls keep the objectNames of the layout table ("txtCalc(3)"), by which
// assistive tools and scripts know them.
//
// The window puts together its parts (CalculatorLayout.h): the mode and unit
// bar, the time and the date accumulator panels, and the copy of the start
// value. It keeps what joins them, a new mode, format or unit resetting the
// panel shown, the keys the whole window takes (Esc closes it, Ctrl+C copies
// the start value, "+" and "-" choose add or subtract), and the opening and
// closing.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

#include "CalculatorLayout.h"

namespace quorvane {

struct WindowState;
namespace minicalc {
class AccumulatorPanel;
class CalculatorModeBar;
class DateAccumulator;
class StartValueCopy;
class TimeAccumulator;
struct StartValue;
}  // namespace minicalc

class CalculatorWindow : public QWidget {
  Q_OBJECT

 public:
  // Kept above other windows when it opens while the pushpin of `state` is in.
  CalculatorWindow(QWidget* owner, const WindowState& state);
  ~CalculatorWindow() override;

  // The start value as Ctrl+C copies it: the mode and the start ("inizio /
  // progressivo"), one per line; empty while a start box is empty, and then
  // nothing is copied.
  QString StartSummaryText() const;

  // The controls, as the table of positions built them.
  const minicalc::CalcControls& Controls() const { return controls_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The first showing starts the fade-in.
  void showEvent(QShowEvent* event) override;

 private:
  void connectParts();
  void addKeys();
  void centreOnScreen();
  void prepareOpening(const WindowState& state);

  // A mode (0 time, 1 date), a time format (0 normal, 1 extended) or a unit
  // of the date mode (0 days to 3 quarters) chosen: a click, the texts of the
  // choice, and the panel shown reset.
  void switchMode(std::int16_t mode);
  void switchFormat(std::int16_t format);
  void switchUnit(std::int16_t unit);
  void resetPanel();
  // "+" and "-" typed anywhere in the window choose add or subtract.
  void chooseOperationByCharacter(QChar character);

  // The panel of the selected mode.
  minicalc::AccumulatorPanel& currentPanel() const;
  minicalc::StartValue currentStart() const;

  // Declared in the order the parts rely on each other, so that each goes
  // before those it uses.
  minicalc::CalcControls controls_;
  std::unique_ptr<minicalc::CalculatorModeBar> modes_;
  std::unique_ptr<minicalc::StartValueCopy> startCopy_;
  std::unique_ptr<minicalc::TimeAccumulator> time_;
  std::unique_ptr<minicalc::DateAccumulator> date_;
  bool fadeStarted_ = false;
};

}  // namespace quorvane
