// Quorvane: intervals between dates and times.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "InfoOptions.h"
#include "MainWindow.h"
#include "ProgramIcon.h"
#include "ScreenOpening.h"
#include "SingleInstance.h"
#include "Startup.h"
#include "WarmUp.h"

int main(int argc, char* argv[]) {
  if (const std::optional<int> status = quorvane::AnswerInfoOption(argc, argv)) return *status;
  // Beside connecting to the display, which takes about as long.
  quorvane::FontWarmUp fonts;
  quorvane::ScreenOpening opening(argc, argv);
  QApplication app(argc, argv);
  opening.Opened();
  // The application object has taken Qt's own options off the command line.
  if (const std::optional<int> status = quorvane::RefuseLeftArguments(argc, argv)) return *status;
  fonts.ApplicationReady();
  // The program speaks Italian, and writes its dates and numbers as Italian
  // does, whatever the system's language.
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  // Qt's own texts (the fields' context menus, the message boxes' buttons) in Italian.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qtTexts);
  QApplication::setApplicationName(QStringLiteral("Quorvane"));
  QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                          .arg(PROJECT_VERSION_MAJOR)
                                          .arg(PROJECT_VERSION_MINOR)
                                          .arg(PROJECT_VERSION_PATCH));
  QApplication::setDesktopFileName(QStringLiteral("quorvane"));
  QApplication::setWindowIcon(quorvane::ProgramIcon());

  // Once taken, the platform holds the lock until the program ends, so that
  // a second start is refused.
  quorvane::SingleInstance instance;
  std::unique_ptr<quorvane::MainWindow> window = quorvane::StartMainWindow(instance);
  fonts.Wait();
  if (!window) return 0;
  // Closing the main window ends the program at once.
  QObject::connect(window.get(), &quorvane::MainWindow::Unloaded, &app, &QCoreApplication::quit);
  return QApplication::exec();
}
