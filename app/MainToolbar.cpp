// The toolbar pictures in the status bar and the always-on-top pushpin.
#include <QStringList>

#include "GenericBas.h"
#include "Picture.h"
#include "Platform.h"
#include "frmMain.h"
#if __has_include("frmAbout.h")
#include "frmAbout.h"
#endif
#if __has_include("frmMiniCalc.h")
#include "frmMiniCalc.h"
#endif
#if __has_include("help/ShowHelp.h")
#include "help/ShowHelp.h"
#endif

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
#if __has_include("frmAbout.h")
      frmAbout about(this);
      about.exec();
#endif
      break;
    }
    case 2:
#if __has_include("help/ShowHelp.h")
      quorvane::ShowHelp(this);
#endif
      break;
    case 3:
      quorvane::PlaySoundEffect(quorvane::kSoundCalculator);
#if __has_include("frmMiniCalc.h")
      if (miniCalc_) {
        miniCalc_->raise();
        miniCalc_->activateWindow();
      } else {
        miniCalc_ = new frmMiniCalc(this);
        miniCalc_->show();
      }
#endif
      break;
    default:
      break;
  }
}

void frmMain::imgOnTop_Click() {
  quorvane::bOnTop = !quorvane::bOnTop;
  imgOnTop_->SetSource(QString::fromLatin1(quorvane::bOnTop ? kPinStanding : kPinLying));
  quorvane::SetTopMost(this, quorvane::bOnTop);
}
