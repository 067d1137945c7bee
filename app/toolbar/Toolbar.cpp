/*
 * Turns clicks on four pictures and a pushpin into actions on the main window. The constructor
 * wires each picture to a slot that first hides the calendar, then starts a settings program, runs
 * a dialog, shows the help or brings up the calculator. The pushpin goes through setKeptOnTop,
 * which writes the shared WindowState, redraws the pin and changes the window. That state is held
 * by reference and must outlive the toolbar.
 */
#include "Toolbar.h"

#include <QStringList>
#include <algorithm>
#include <utility>

#include "AboutWindow.h"
#include "CalculatorWindow.h"
#include "HandCursor.h"
#include "KeyboardButton.h"
#include "MainControls.h"
#include "Picture.h"
#include "Platform.h"
#include "SoundEffects.h"
#include "TopMost.h"
#include "WindowState.h"
#include "help/ShowHelp.h"

namespace quorvane {

namespace {

constexpr const char* kPinLying = ":/core/icons/pushpin_lying.svg";        // not kept on top
constexpr const char* kPinStanding = ":/core/icons/pushpin_standing.svg";  // kept on top

constexpr Toolbar::SettingsTool kSettingsTools[] = {
    {"gnome-control-center", "datetime"},  // GNOME
    {"systemsettings", "kcm_clock"},       // KDE Plasma
    {"cinnamon-settings", "calendar"},     // Cinnamon
    {"lxqt-admin-time", nullptr},          // LXQt
    {"time-admin", nullptr},               // MATE, Xfce (system tools)
};

// Starts the first settings tool found, without waiting for it. Nothing
// happens on a desktop that has none.
void OpenDateTimeSettings() {
  Platform& platform = CurrentPlatform();
  // Table order decides: with only systemsettings and time-admin installed, systemsettings runs
  // with kcm_clock and time-admin is never looked up.
  for (const Toolbar::SettingsTool& tool : Toolbar::DateTimeSettingsTools()) {
    const QString program = platform.FindExecutable(QString::fromLatin1(tool.program));
    if (program.isEmpty()) continue;
    QStringList arguments;
    // A null argument leaves the list empty, so the program starts with no arguments rather than
    // with one empty string.
    if (tool.argument) arguments << QString::fromLatin1(tool.argument);
    platform.StartDetached(program, arguments);
    return;
  }
}

}  // namespace

std::span<const Toolbar::SettingsTool> Toolbar::DateTimeSettingsTools() {
  return kSettingsTools;
}

Toolbar::Toolbar(QWidget* form, const ToolbarControls& c, WindowState& state,
                 std::function<void()> hideCalendar)
    : form_(form),
      state_(state),
      hideCalendar_(std::move(hideCalendar)),
      pictures_{c.dateTimeSettings, c.about, c.help, c.calculator},
      pushpin_(c.pushpin) {
  connect(c.dateTimeSettings, &forms::Picture::clicked, this, &Toolbar::openDateTimeSettings);
  connect(c.about, &forms::Picture::clicked, this, &Toolbar::showAbout);
  connect(c.help, &forms::Picture::clicked, this, &Toolbar::showHelp);
  connect(c.calculator, &forms::Picture::clicked, this, &Toolbar::openCalculator);
  // The state is read at each click, not when connecting, so successive clicks alternate.
  connect(pushpin_, &forms::Picture::clicked, this, [this] { setKeptOnTop(!state_.onTop); });
  // Pressed in while the window is kept on top.
  forms::ReportChecked(pushpin_, [this] { return state_.onTop; });
}

void Toolbar::Load() {
  pushpin_->setCursor(HandCursor());
  // Sets only the picture and its description; state_.onTop is not written and must still be false
  // for them to agree.
  SetPushpinPicture(false);
  for (forms::Picture* picture : pictures_) picture->setCursor(HandCursor());
}

std::array<QWidget*, 4> Toolbar::Pictures() const {
  // Spelled out because an array of Picture pointers does not convert to an array of QWidget
  // pointers.
  return {pictures_[0], pictures_[1], pictures_[2], pictures_[3]};
}

CalculatorWindow* Toolbar::MiniCalc() const {
  return miniCalc_.data();
}

std::vector<QWidget*> Toolbar::TabStops() const {
  std::vector<QWidget*> stops(pictures_.begin(), pictures_.end());
  // Positions are mapped to the form, which must be an ancestor of every picture, so they compare
  // even under different parents: x of 300, 40 and 120 gives 40, 120, 300.
  std::sort(stops.begin(), stops.end(), [this](const QWidget* a, const QWidget* b) {
    return a->mapTo(form_, QPoint()).x() < b->mapTo(form_, QPoint()).x();
  });
  return stops;
}

void Toolbar::openDateTimeSettings() {
  if (hideCalendar_) hideCalendar_();
  OpenDateTimeSettings();
}

void Toolbar::showAbout() {
  if (hideCalendar_) hideCalendar_();
  AboutWindow about(form_, state_);
  about.exec();
}

void Toolbar::showHelp() {
  if (hideCalendar_) hideCalendar_();
  ShowHelp(form_);
}

void Toolbar::openCalculator() {
  if (hideCalendar_) hideCalendar_();
  PlaySoundEffect(SoundEffect::CalculatorOpens);
  // The QPointer turns null when the calculator is destroyed, so the next click builds a new one.
  if (miniCalc_) {
    miniCalc_->raise();
    miniCalc_->activateWindow();
  } else {
    miniCalc_ = new CalculatorWindow(form_, state_);
    miniCalc_->show();
  }
}

void Toolbar::setKeptOnTop(bool onTop) {
  // Stored before the picture changes, because the checked-state callback reads it and
  // SetPushpinPicture ends by announcing that state.
  state_.onTop = onTop;
  SetPushpinPicture(state_.onTop);
  SetTopMost(form_, state_.onTop);
}

void Toolbar::SetPushpinPicture(bool onTop) {
  pushpin_->setSource(QString::fromLatin1(onTop ? kPinStanding : kPinLying));
  // What the picture shows, for those who cannot see it.
  pushpin_->setAccessibleDescription(onTop ? QStringLiteral("finestra sempre in primo piano")
                                           : QStringLiteral("finestra non in primo piano"));
  forms::AnnounceChecked(pushpin_);
}

}  // namespace quorvane
