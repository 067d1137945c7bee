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
// controls. Controls are named as in the layout table ("txtCalc(3)"), which
// is also their objectName.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "FormTable.h"

class QAction;
class QContextMenuEvent;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace quorvane {
struct WindowState;
namespace forms {
class EntryField;
}
}  // namespace quorvane

class frmMiniCalc : public QWidget {
  Q_OBJECT

 public:
  // Kept above other windows when it opens while the pushpin of `state` is in.
  frmMiniCalc(QWidget* owner, const quorvane::WindowState& state);
  ~frmMiniCalc() override;

  // The start value on the clipboard (MiniCalcSummary.cpp): the mode and the
  // start ("inizio / progressivo"), one per line; empty while a start box is
  // empty, and then nothing is copied.
  QString StartSummaryText() const;
  bool CopyStartValue();
  // The context menu of the start area with its "Copia riepilogo".
  QMenu* SummaryMenu() const { return summaryMenu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using EntryField = quorvane::forms::EntryField;

  // Layout (MiniCalcLayout.cpp).
  void BuildLayout();
  void ConnectHandlers();
  void CentreOnScreen();

  // Window, modes and options (MiniCalcModes.cpp).
  void Form_Load(const quorvane::WindowState& state);
  void ShowTitle(std::int16_t mode);
  void ShowHelpText(std::int16_t index);
  void optBase_Click(std::int16_t index);
  void optFormat_Click(std::int16_t index);
  void optSomma_Click(std::int16_t index);
  void optSommaData_Click(std::int16_t index);
  void optTipoDati_Click(std::int16_t index);
  void cmdClear_Click();
  void Form_KeyPress(QChar character);
  // Arrow keys that move the selection within an option group; true when
  // the key was handled.
  bool ArrowOnOption(QRadioButton* option, QEvent* event);
  void cmdChiudi_Click();
  bool IsTimeMode() const;
  void WriteTodayIntoDateBoxes();
  // Moves the focus to a box with its whole text selected, also when it
  // already had the focus (then no focus event would select it).
  static void FocusAndSelect(EntryField* box);

  // Summary (MiniCalcSummary.cpp).
  void ConnectSummary();
  QAction* NewCopyAction(QObject* parent);
  bool StartBoxContextMenu(EntryField* box, const QContextMenuEvent& event);

  // Time accumulator (TimeAccumulator.cpp).
  void cmdSommaOre_Click();
  void txtCalc_Change(int index);

  // Date accumulator (DateAccumulator.cpp).
  void cmdSommaData_Click();
  void txtData_Change(int index);
  void txtData_LostFocus(int index);
  void RefuseYearAboveLimit();

  quorvane::forms::FormControls controls_;

  std::array<EntryField*, 6> txtCalc_{};
  std::array<EntryField*, 3> txtData_{};
  EntryField* txtSommaDati_ = nullptr;
  std::array<QWidget*, 2> picBase_{};
  QWidget* picOption_ = nullptr;
  std::array<QRadioButton*, 2> optBase_{};
  std::array<QRadioButton*, 2> optFormat_{};
  std::array<QRadioButton*, 2> optSomma_{};
  std::array<QRadioButton*, 2> optSommaData_{};
  std::array<QRadioButton*, 4> optTipoDati_{};
  QLabel* lblTitoloHelp_ = nullptr;
  QLabel* lblHelpTxt_ = nullptr;
  std::array<QLabel*, 8> lblTime_{};
  QPushButton* cmdSommaOre_ = nullptr;
  QPushButton* cmdSommaData_ = nullptr;
  QPushButton* cmdClear_ = nullptr;
  QPushButton* cmdChiudi_ = nullptr;
  QMenu* summaryMenu_ = nullptr;

  // The help line to show again when the user comes back to a mode.
  std::int16_t iTimeHelpIdx_ = 0;  // 0 normal format, 1 extended format
  std::int16_t iDateHelpIdx_ = 2;  // 2 days, 3 weeks, 4 months, 5 quarters

  // Why the last date box lost the focus: leaving the window is not leaving the box.
  int lastFocusOutReason_ = 0;
  // Reset writes the year box, whose check may call Reset again.
  bool resetting_ = false;
};
