// The four toolbar pictures picToolBarra(0..3), which the status bar holds,
// and the pushpin imgOnTop on the mode bar, each with its slot:
//
//   picToolBarra(0)  openDateTimeSettings(): the desktop's date and time settings
//   picToolBarra(1)  showAbout(): "Informazioni", modal
//   picToolBarra(2)  showHelp(): the help page in the default viewer (F1 too)
//   picToolBarra(3)  openCalculator(): the sequential calculator, opened once
//                    and raised after
//   imgOnTop         setKeptOnTop(bool): the main window kept on top or not:
//                    icon 202, the pin standing, while it is; 201, the pin
//                    lying, while not
//
// The windows opened from here belong to the main window and read the
// pushpin's state when they open.
#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <span>
#include <vector>

class QWidget;

namespace quorvane {

class CalculatorWindow;

struct ToolbarControls;
struct WindowState;

namespace forms {
class Picture;
}

class Toolbar : public QObject {
  Q_OBJECT

 public:
  // The desktop's date and time settings tools, most common first: program
  // and arguments. The toolbar starts the first one found on the PATH.
  struct SettingsTool {
    const char* program;
    const char* argument;  // nullptr: none
  };
  static std::span<const SettingsTool> DateTimeSettingsTools();

  // Takes the pictures and the pushpin from the window's table. The form owns
  // the windows opened; the state is the pushpin's, which they share.
  Toolbar(QWidget* form, const ToolbarControls& controls, WindowState& state,
          std::function<void()> hideCalendar);

  // What the pictures do, left to right in the status bar, each after
  // closing the calendar.
  void openDateTimeSettings();
  void showAbout();
  void showHelp();
  void openCalculator();
  // The pushpin: the main window kept above the others or not, its picture
  // and what assistive tools are told following.
  void setKeptOnTop(bool onTop);

  // Loading: the hand cursor on the pushpin and the pictures, and the pin
  // lying, as the window is not kept on top.
  void Load();

  // The four pictures, for the status bar that holds them.
  std::array<QWidget*, 4> Pictures() const;
  // The pictures in the tab order: as the status bar shows them, left to right.
  std::vector<QWidget*> TabStops() const;

  // The sequential calculator, while it is open.
  CalculatorWindow* MiniCalc() const;

 private:
  void SetPushpinPicture(bool onTop);

  QWidget* form_;
  WindowState& state_;
  std::function<void()> hideCalendar_;
  std::array<forms::Picture*, 4> pictures_{};
  forms::Picture* pushpin_ = nullptr;
  QPointer<CalculatorWindow> miniCalc_;
};

}  // namespace quorvane
