// The main window: two dates and/or two times typed into segmented fields, a
// mode ("Ora", "Data+Ora", "Data"), two options for date periods, and
// "Calcola", which fills the result boxes.
//
// The window is the only one open all the time; closing it ends the program.
// Controls carry the names of the layout table ("txtData(3)", "lblTotali(8)"),
// which are also their objectNames.
//
// Event handlers are named control_Event and run synchronously. Setting an
// entry field's text in code runs that field's change rules at once, nested
// inside the code that set it (a wiped field, a focus move); the mode switch,
// the calendar and the current-time buttons rely on this:
//
//   txtData(0) typed "3", "5"  ->  "" and beeps (35 is no day of a month)
//   txtData(0) typed "2", "9"  ->  "29", focus on txtData(1)
//   txtTime(0) typed "0", "0"  ->  "00", focus on txtTime(1)
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "FormTable.h"
#include "WindowState.h"
#include "quorvane/CalcCommand.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class frmMiniCalc;

namespace quorvane {
class CTooltip;
class PerpetualCalendar;
class ResultExplanations;
class StatusClock;
namespace forms {
class EntryField;
class Picture;
}  // namespace forms
}  // namespace quorvane

class frmMain : public QWidget {
  Q_OBJECT

 public:
  using EntryField = quorvane::forms::EntryField;
  using Picture = quorvane::forms::Picture;
  using CalcMode = quorvane::CalcMode;

  // Inner size: everything down to the bottom of the mode bar (287 pixels)
  // and the status bar beneath it; the parked controls below stay hidden.
  static constexpr int kClientWidth = 474;
  static constexpr int kModeBarBottom = 287;

  // Builds and loads the window (Form_Load); it still has to be shown.
  explicit frmMain(QWidget* parent = nullptr);
  ~frmMain() override;

  // "Quorvane 2.0": the program's name, its major and minor version.
  static QString CaptionText();

  // True exactly when 1 <= Mese <= 12 and 1000 <= Anno <= 2100.
  static bool IsCorrect(std::int16_t Mese, std::int16_t Anno);

  // Modes and options (MainModes.cpp).
  void optDataTime_Click(int index);
  void SelectMode(CalcMode mode);  // as a click on the mode's option
  CalcMode Mode() const;
  void chkDayInt_Click();
  void chkWorkSat_Click();
  void ClearResults();
  bool SaturdayIsHoliday() const { return saturdayIsHoliday_; }

  // Entry fields (MainFields.cpp).
  void cmdNowTime_Click(int index);
  void cmdNowData_Click(int index);

  // "Calcola" (MainCalculation.cpp).
  void cmdCalcola_Click();
  bool AreFieldsFilled(CalcMode mode) const;

  // Toolbar and pushpin (MainToolbar.cpp).
  void picToolBarra_Click(int index);
  void imgOnTop_Click();
  // The desktop's date and time settings tools, most common first: program
  // and arguments. The toolbar starts the first one found on the PATH.
  struct SettingsTool {
    const char* program;
    const char* argument;  // nullptr: none
  };
  static std::span<const SettingsTool> DateTimeSettingsTools();

  // The calculation on the clipboard (MainSummary.cpp): the mode, the two
  // values as typed, the options applied and every filled figure, one per
  // line; empty while the results are blank, and then nothing is copied.
  QString SummaryText() const;
  bool CopySummary();
  // The context menu of the result boxes with its "Copia riepilogo".
  QMenu* SummaryMenu() const { return summaryMenu_; }
  QAction* CopySummaryAction() const { return copySummaryAction_; }

  // Controls by their table name, e.g. Control("cmdCalcola").
  QWidget* Control(const char* name) const;
  EntryField* txtData(int i) const { return txtData_[static_cast<std::size_t>(i)]; }
  EntryField* txtTime(int i) const { return txtTime_[static_cast<std::size_t>(i)]; }
  QLabel* lblDati(int i) const { return lblDati_[static_cast<std::size_t>(i)]; }
  QLabel* lblTotali(int i) const { return lblTotali_[static_cast<std::size_t>(i)]; }
  QLabel* lblWeekDay(int i) const { return lblWeekDay_[static_cast<std::size_t>(i)]; }
  QLabel* lblLabel(int i) const;  // 0..7 and 10..20
  QLabel* lblSeparatore(int i) const { return lblSeparatore_[static_cast<std::size_t>(i)]; }
  QLabel* lblChekBox(int i) const { return lblChekBox_[static_cast<std::size_t>(i)]; }
  QRadioButton* optDataTime(int i) const { return optDataTime_[static_cast<std::size_t>(i)]; }
  QCheckBox* chkDayInt() const { return chkDayInt_; }
  QCheckBox* chkWorkSat() const { return chkWorkSat_; }
  QPushButton* cmdCalcola() const { return cmdCalcola_; }
  QPushButton* cmdNowData(int i) const { return cmdNowData_[static_cast<std::size_t>(i)]; }
  QPushButton* cmdNowTime(int i) const { return cmdNowTime_[static_cast<std::size_t>(i)]; }
  QWidget* PicData(int i) const { return picData_[static_cast<std::size_t>(i)]; }
  QWidget* picOption() const { return picOption_; }
  Picture* imgBorder() const { return imgBorder_; }
  Picture* imgGradiente() const { return imgGradiente_; }
  Picture* imgTipoCalcolo(int i) const { return imgTipoCalcolo_[static_cast<std::size_t>(i)]; }
  Picture* imgOnTop() const { return imgOnTop_; }
  Picture* picToolBarra(int i) const { return picToolBarra_[static_cast<std::size_t>(i)]; }

  quorvane::PerpetualCalendar* Calendar() const { return calendar_.get(); }
  quorvane::StatusClock* Status() const { return status_.get(); }
  quorvane::ResultExplanations* Explanations() const { return explanations_.get(); }
  quorvane::CTooltip* Tooltip() const { return tooltip_.get(); }
  frmMiniCalc* MiniCalc() const;
  // What this window shares with the windows it opens (the pushpin).
  const quorvane::WindowState& State() const { return windowState_; }

 signals:
  // Closing has released everything; the program ends now.
  void Unloaded();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Key preview: sees each key before the focused control (Enter as Tab,
  // Ctrl+C for the summary).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Layout (MainLayout.cpp).
  void BuildLayout();
  void ConnectHandlers();
  // After loading, when the calendar and the status bar hold their controls.
  void SetTabOrder();
  void CentreOnScreen();

  // Load and unload (frmMain.cpp).
  void Form_Load();
  void Form_Unload();

  // Modes (MainModes.cpp).
  bool Form_KeyPress(QObject* watched, int key);

  // Entry fields (MainFields.cpp).
  void txtData_Change(int index);
  void txtTime_Change(int index);
  void txtData_GotFocus(int index);
  void txtTime_GotFocus(int index);
  void txtData_LostFocus(int index);
  void txtTime_LostFocus(int index);
  void MoveFocusTo(QWidget* field);
  void HideCalendar();

  // Summary (MainSummary.cpp).
  void ConnectSummary();
  void ShowSummaryMenu(const QPoint& globalPosition);

  // Toolbar (MainToolbar.cpp): icon 202 standing when on top, 201 lying.
  void SetPushpinPicture(bool onTop);

  // Calculation (MainCalculation.cpp).
  quorvane::CalcInput ReadInput() const;
  void ShowResult(const quorvane::CalcResult& result);

  quorvane::forms::FormControls controls_;
  quorvane::WindowState windowState_;

  std::array<EntryField*, 6> txtData_{};
  std::array<EntryField*, 6> txtTime_{};
  std::array<QLabel*, 6> lblDati_{};
  std::array<QLabel*, 9> lblTotali_{};
  std::array<QLabel*, 2> lblWeekDay_{};
  std::array<QLabel*, 21> lblLabel_{};  // 8 and 9 do not exist
  std::array<QLabel*, 8> lblSeparatore_{};
  std::array<QLabel*, 2> lblChekBox_{};
  std::array<QRadioButton*, 3> optDataTime_{};
  QCheckBox* chkDayInt_ = nullptr;
  QCheckBox* chkWorkSat_ = nullptr;
  QPushButton* cmdCalcola_ = nullptr;
  std::array<QPushButton*, 2> cmdNowData_{};
  std::array<QPushButton*, 2> cmdNowTime_{};
  std::array<QWidget*, 4> picData_{};
  QWidget* picOption_ = nullptr;
  Picture* imgBorder_ = nullptr;
  Picture* imgGradiente_ = nullptr;
  std::array<Picture*, 3> imgTipoCalcolo_{};
  Picture* imgOnTop_ = nullptr;
  std::array<Picture*, 4> picToolBarra_{};

  std::unique_ptr<quorvane::CTooltip> tooltip_;
  std::unique_ptr<quorvane::PerpetualCalendar> calendar_;
  std::unique_ptr<quorvane::StatusClock> status_;
  std::unique_ptr<quorvane::ResultExplanations> explanations_;
  QPointer<frmMiniCalc> miniCalc_;
  QMenu* summaryMenu_ = nullptr;
  QAction* copySummaryAction_ = nullptr;

  // "Calcola il sabato come festivo" is ticked.
  bool saturdayIsHoliday_ = false;
  // The entry field that last gained the focus and has not lost it since: a
  // field that never had the focus must not act on a focus-lost event, which
  // Qt sends when a focus handler moves the focus on while it is moving.
  QPointer<QWidget> focusedField_;
  bool centred_ = false;
  bool unloaded_ = false;
};
