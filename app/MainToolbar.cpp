// The toolbar pictures in the status bar and the always-on-top pushpin.
#include <QStringList>

#include "GenericBas.h"
#include "Picture.h"
#include "Platform.h"
#include "frmAbout.h"
#include "frmMain.h"
#include "frmMiniCalc.h"
#include "help/ShowHelp.h"

namespace {

constexpr const char* kPinLying = ":/core/icons/pushpin201.svg";     // not kept on top
constexpr const char* kPinStanding = ":/core/icons/pushpin202.svg";  // kept on top

constexpr frmMain::SettingsTool kSettingsTools[] = {
    {"gnome-control-center", "datetime"},  // GNOME
    {"systemsettings", "kcm_clock"},       // KDE Plasma
    {"cinnamon-settings", "calendar"},     // Cinnamon
    {"lxqt-admin-time", nullptr},          // LXQt
    {"time-admin", nullptr},               // MATE, Xfce (system tools)
};

// Starts the first settings tool found, without waiting for it. Nothing
// happens on a desktop that has none.
void OpenDateTimeSettings() {
  quorvane::Platform& platform = quorvane::CurrentPlatform();
  for (const frmMain::SettingsTool& tool : frmMain::DateTimeSettingsTools()) {
    const QString program = platform.FindExecutable(QString::fromLatin1(tool.program));
    if (program.isEmpty()) continue;
    QStringList arguments;
    if (tool.argument) arguments << QString::fromLatin1(tool.argument);
    platform.StartDetached(program, arguments);
    return;
  }
}

}  // namespace

std::span<const frmMain::SettingsTool> frmMain::DateTimeSettingsTools() {
  return kSettingsTools;
}

void frmMain::picToolBarra_Click(int index) {
  HideCalendar();
  switch (index) {
    case 0:
      OpenDateTimeSettings();
      break;
    case 1: {
      frmAbout about(this, windowState_);
      about.exec();
      break;
    }
    case 2:
      quorvane::ShowHelp(this);
      break;
    case 3:
      quorvane::PlaySoundEffect(quorvane::kSoundCalculator);
      if (miniCalc_) {
        miniCalc_->raise();
        miniCalc_->activateWindow();
      } else {
        miniCalc_ = new frmMiniCalc(this, windowState_);
        miniCalc_->show();
      }
      break;
    default:
      break;
  }
}

void frmMain::imgOnTop_Click() {
  windowState_.onTop = !windowState_.onTop;
  SetPushpinPicture(windowState_.onTop);
  quorvane::SetTopMost(this, windowState_.onTop);
}

void frmMain::SetPushpinPicture(bool onTop) {
  imgOnTop_->SetSource(QString::fromLatin1(onTop ? kPinStanding : kPinLying));
  // What the picture shows, for those who cannot see it.
  imgOnTop_->setAccessibleDescription(onTop ? QStringLiteral("finestra sempre in primo piano")
                                            : QStringLiteral("finestra non in primo piano"));
}
