// Pictures of every window in a fixed set of states, for comparing the look
// of two builds pixel for pixel:
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/ci/tests/screens/shoot_windows before/
//   ... change the code, build again ...
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/ci/tests/screens/shoot_windows after/
//   build/ci/tests/screens/shoot_windows --compare before/ after/
//
// The windows are driven only as a user drives them: controls found by their
// names, clicked and typed into. The clock is fixed at 18 December 2026,
// 10:30:00 and the text cursor does not blink, so two runs of one build give
// the same pictures.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>

#include "MainWindow.h"
#include "RecordingPlatform.h"

namespace {

class Shooter {
 public:
  explicit Shooter(QString folder) : folder_(std::move(folder)) {}

  void Shoot(const QString& name, QWidget* window) {
    Settle();
    const QString path = folder_ + name + QStringLiteral(".png");
    if (!window || !window->grab().save(path)) {
      std::fprintf(stderr, "shoot_windows: could not take %s\n", qPrintable(name));
      ++failures_;
      return;
    }
    std::printf("%s\n", qPrintable(path));
  }

  // What the screen shows in a rectangle, every window in it (a menu open
  // over its window, say).
  void ShootScreen(const QString& name, const QRect& area) {
    Settle();
    const QString path = folder_ + name + QStringLiteral(".png");
    QScreen* screen = QGuiApplication::primaryScreen();
    if (area.isEmpty() || !screen ||
        !screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path)) {
      std::fprintf(stderr, "shoot_windows: could not take %s\n", qPrintable(name));
      ++failures_;
      return;
    }
    std::printf("%s\n", qPrintable(path));
  }

  int Failures() const { return failures_; }

  // Lets every queued paint and timer of the last step run.
  static void Settle() {
    for (int i = 0; i < 5; ++i) {
      QApplication::processEvents();
      QTest::qWait(30);
    }
  }

 private:
  QString folder_;
  int failures_ = 0;
};

template <class T = QWidget>
T* Find(QWidget* window, const char* name) {
  T* control = window->findChild<T*>(QString::fromLatin1(name));
  if (!control) std::fprintf(stderr, "shoot_windows: no control %s\n", name);
  return control;
}

void Click(QWidget* window, const char* name) {
  if (QWidget* control = Find(window, name)) QTest::mouseClick(control, Qt::LeftButton);
  Shooter::Settle();
}

// Types into whichever control has the focus, key by key, as a user types.
void Type(const QString& keys) {
  for (QChar key : keys) {
    QWidget* focus = QApplication::focusWidget();
    if (focus) QTest::keyClick(focus, key.toLatin1());
  }
  Shooter::Settle();
}

// A box that has the focus already is double-clicked, which selects its
// digits: a single click would only place the cursor in a full box.
void FocusAndType(QWidget* window, const char* name, const QString& keys) {
  if (QWidget* box = Find(window, name); box && box->hasFocus()) {
    QTest::mouseDClick(box, Qt::LeftButton);
    Shooter::Settle();
  } else {
    Click(window, name);
  }
  Type(keys);
}

QWidget* VisibleTip() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && widget->windowType() == Qt::ToolTip) return widget;
  return nullptr;
}

QWidget* TopLevelNamed(const char* className) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && widget->inherits(className)) return widget;
  return nullptr;
}

// "Data+Ora": the start and end dates, the start and end times, then "Calcola".
void CalculateDateAndTime(quorvane::MainWindow& main, const std::array<const char*, 4>& keys) {
  const char* fields[] = {"txtData(0)", "txtData(3)", "txtTime(0)", "txtTime(3)"};
  for (std::size_t i = 0; i < keys.size(); ++i)
    FocusAndType(&main, fields[i], QString::fromLatin1(keys[i]));
  Click(&main, "cmdCalcola");
}

// A point of the bare window background, where the pointer takes every
// balloon away.
QPoint Background(const QWidget& window) {
  for (int y = 4; y < window.height(); y += 4)
    for (int x = 4; x < window.width(); x += 4)
      if (!window.childAt(x, y)) return {x, y};
  return {};
}

// The balloon over "totale ore" alone, and on the screen with the window.
void ShootHoursBalloon(Shooter& shooter, quorvane::MainWindow& main, const QString& name) {
  QWidget* hours = Find(&main, "lblTotali(6)");
  if (!hours) return;
  QTest::mouseMove(&main, Background(main));
  Shooter::Settle();
  QTest::mouseMove(hours, hours->rect().center());
  QTest::qWait(600);
  QWidget* tip = VisibleTip();
  shooter.Shoot(name, tip);
  if (tip)
    shooter.ShootScreen(name + QStringLiteral("-on-screen"),
                        main.frameGeometry().united(tip->frameGeometry()).adjusted(-8, -8, 8, 8));
  QTest::mouseMove(&main, Background(main));
  Shooter::Settle();
}

// The window an entry of the main window's menus opens, made active so that
// keys go to it; nullptr, with the picture that was to show it failed, when
// there is no such entry or window.
QWidget* OpenFromMenu(Shooter& shooter, quorvane::MainWindow& main, const char* entryName,
                      const char* windowClass, const QString& firstShot) {
  auto* entry = main.findChild<QAction*>(QString::fromLatin1(entryName));
  QWidget* window = nullptr;
  if (entry) {
    entry->trigger();
    Shooter::Settle();
    window = TopLevelNamed(windowClass);
  }
  if (!window) {
    shooter.Shoot(firstShot, nullptr);
    return nullptr;
  }
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window))
    std::fprintf(stderr, "shoot_windows: %s did not become active\n", windowClass);
  return window;
}

// The main window active again once a window over it has gone.
void BackToMain(quorvane::MainWindow& main) {
  main.activateWindow();
  if (!QTest::qWaitForWindowActive(&main))
    std::fprintf(stderr, "shoot_windows: the main window did not become active again\n");
}

void ShootMainWindow(Shooter& shooter, quorvane::MainWindow& main) {
  shooter.Shoot(QStringLiteral("main-01-start"), &main);

  FocusAndType(&main, "txtTime(0)", QStringLiteral("083015"));
  FocusAndType(&main, "txtTime(3)", QStringLiteral("171005"));
  Click(&main, "cmdCalcola");
  shooter.Shoot(QStringLiteral("main-02-time-result"), &main);

  Click(&main, "optDataTime(1)");
  shooter.Shoot(QStringLiteral("main-03-datetime-empty"), &main);
  CalculateDateAndTime(main, {"01012009", "03012009", "080000", "163000"});
  shooter.Shoot(QStringLiteral("main-04-datetime-result"), &main);
  ShootHoursBalloon(shooter, main, QStringLiteral("main-04b-hours-balloon"));

  // A night across the spring change of legal time: the figures of the
  // clocks, and the hours that really passed in the balloon.
  CalculateDateAndTime(main, {"27032027", "28032027", "220000", "060000"});
  shooter.Shoot(QStringLiteral("main-04c-datetime-legal-time"), &main);
  ShootHoursBalloon(shooter, main, QStringLiteral("main-04d-hours-balloon-legal-time"));

  Click(&main, "optDataTime(2)");
  FocusAndType(&main, "txtData(0)", QStringLiteral("01012026"));
  FocusAndType(&main, "txtData(3)", QStringLiteral("31122026"));
  Click(&main, "cmdCalcola");
  shooter.Shoot(QStringLiteral("main-05-date-result"), &main);
  Click(&main, "chkDayInt");
  Click(&main, "chkWorkSat");
  shooter.Shoot(QStringLiteral("main-06-date-options"), &main);

  // The balloon over "festivi", and the window beneath it.
  if (QWidget* holidays = Find(&main, "lblTotali(5)")) {
    QTest::mouseMove(&main, QPoint(30, 100));
    Shooter::Settle();
    QTest::mouseMove(holidays, holidays->rect().center());
    QTest::qWait(600);
    shooter.Shoot(QStringLiteral("main-06b-balloon"), VisibleTip());
    shooter.Shoot(QStringLiteral("main-06c-under-balloon"), &main);
    QTest::mouseMove(&main, QPoint(30, 100));
    Shooter::Settle();
  }

  Click(&main, "cmdNowData(0)");
  shooter.Shoot(QStringLiteral("main-07-calendar"), &main);
  Click(&main, "cmdNowData(0)");
  shooter.Shoot(QStringLiteral("main-08-calendar-closed"), &main);

  Click(&main, "imgOnTop");
  shooter.Shoot(QStringLiteral("main-09-pinned"), &main);
  Click(&main, "imgOnTop");

  // The context menu of the results, shot while it is open.
  if (QWidget* total = Find(&main, "lblTotali(0)")) {
    QTimer::singleShot(300, [&shooter] {
      QWidget* menu = QApplication::activePopupWidget();
      shooter.Shoot(QStringLiteral("main-10-summary-menu"), menu);
      if (menu) menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, total->rect().center(),
                            total->mapToGlobal(total->rect().center()));
    QApplication::sendEvent(total, &event);
    Shooter::Settle();
  }
}

void ShootAbout(Shooter& shooter, quorvane::MainWindow& main) {
  // About is modal: it is shot and closed from inside its own loop.
  QTimer::singleShot(500, [&shooter] {
    QWidget* about = QApplication::activeModalWidget();
    shooter.Shoot(QStringLiteral("about-01"), about);
    if (about) about->close();
  });
  Click(&main, "picToolBarra(1)");
}

void ShootMiniCalc(Shooter& shooter, quorvane::MainWindow& main) {
  Click(&main, "picToolBarra(3)");
  // The fade-in takes about a second.
  QTest::qWait(1500);
  QWidget* calc = TopLevelNamed("quorvane::CalculatorWindow");
  if (!calc) {
    shooter.Shoot(QStringLiteral("minicalc-01-time-start"), nullptr);
    return;
  }
  shooter.Shoot(QStringLiteral("minicalc-01-time-start"), calc);
  // Keys go to the active window's focus, as a user's do.
  calc->activateWindow();
  if (!QTest::qWaitForWindowActive(calc))
    std::fprintf(stderr, "shoot_windows: the calculator did not become active\n");
  FocusAndType(calc, "txtCalc(0)", QStringLiteral("013000"));
  FocusAndType(calc, "txtCalc(3)", QStringLiteral("004530"));
  Click(calc, "cmdSommaOre");
  shooter.Shoot(QStringLiteral("minicalc-02-time-sum"), calc);
  Click(calc, "optBase(1)");
  shooter.Shoot(QStringLiteral("minicalc-03-date-start"), calc);
  FocusAndType(calc, "txtSommaDati", QStringLiteral("45"));
  Click(calc, "cmdSommaData");
  shooter.Shoot(QStringLiteral("minicalc-04-date-sum"), calc);
  Click(calc, "optTipoDati(2)");
  Click(calc, "optSommaData(1)");
  shooter.Shoot(QStringLiteral("minicalc-05-date-months-minus"), calc);
  Click(calc, "cmdChiudi");
}

void ShootDeadlines(Shooter& shooter, quorvane::MainWindow& main) {
  QWidget* window = OpenFromMenu(shooter, main, "mnuScadenze", "quorvane::DeadlineWindow",
                                 QStringLiteral("deadlines-01-forward"));
  if (!window) return;
  FocusAndType(window, "txtData(0)", QStringLiteral("15072025"));
  Type(QStringLiteral("30"));
  Click(window, "cmdCalcola");
  shooter.Shoot(QStringLiteral("deadlines-01-forward"), window);
  FocusAndType(window, "txtData(0)", QStringLiteral("26012027"));
  Type(QStringLiteral("20"));
  Click(window, "optVerso(1)");
  Click(window, "cmdCalcola");
  shooter.Shoot(QStringLiteral("deadlines-02-backward"), window);
  Click(window, "cmdChiudi");
}

// "Festività locali…" from the context menu: Roma and two days off of the
// user's own, then the calendar of June 2027 with Roma's day in red. Shot
// last, so that every other picture shows the national holidays alone.
void ShootLocalHolidays(Shooter& shooter, quorvane::MainWindow& main) {
  QWidget* dialog =
      OpenFromMenu(shooter, main, "mnuFestivitaLocali", "quorvane::LocalHolidaysDialog",
                   QStringLiteral("holidays-01-dialog"));
  if (!dialog) return;
  if (auto* comune = Find<QComboBox>(dialog, "cboComune"))
    comune->setEditText(QStringLiteral("Roma"));
  for (const char* day : {"24/12 # vigilia di Natale", "14/08/2027 # ponte di Ferragosto"}) {
    if (auto* box = Find<QLineEdit>(dialog, "txtNuovoGiorno")) {
      box->setText(QString::fromUtf8(day));
      QTest::keyClick(box, Qt::Key_Return);
    }
  }
  if (auto* box = Find<QLineEdit>(dialog, "txtNuovoGiorno")) box->setText(QStringLiteral("08/12"));
  shooter.Shoot(QStringLiteral("holidays-01-dialog"), dialog);
  if (auto* box = Find<QLineEdit>(dialog, "txtNuovoGiorno")) box->clear();
  Click(dialog, "cmdOK");

  // Keys go to the active window again once the dialog has gone.
  BackToMain(main);
  FocusAndType(&main, "txtData(0)", QStringLiteral("01062027"));
  FocusAndType(&main, "txtData(3)", QStringLiteral("30062027"));
  Click(&main, "cmdCalcola");
  Click(&main, "cmdNowData(0)");
  shooter.Shoot(QStringLiteral("holidays-02-calendar-roma"), &main);
  Click(&main, "cmdNowData(0)");
}

// The results' menu from a right click on the mode bar, in "Ora", where the
// date boxes are off, with the window around it as the screen shows them.
// Shot last, so that it changes no other picture.
void ShootMenuFromModeBar(Shooter& shooter, quorvane::MainWindow& main) {
  BackToMain(main);
  Click(&main, "optDataTime(0)");
  FocusAndType(&main, "txtTime(0)", QStringLiteral("083015"));
  FocusAndType(&main, "txtTime(3)", QStringLiteral("171005"));
  Click(&main, "cmdCalcola");
  QWidget* bar = Find(&main, "picOption");
  if (!bar) return;
  QTimer::singleShot(300, [&shooter, &main] {
    QWidget* menu = QApplication::activePopupWidget();
    shooter.ShootScreen(QStringLiteral("main-11-menu-from-mode-bar"),
                        menu ? main.frameGeometry().united(menu->geometry()) : QRect());
    if (menu) menu->close();
  });
  const QPoint at = bar->mapTo(&main, QPoint(bar->width() / 2 - 40, bar->height() / 2));
  QTest::mouseClick(main.windowHandle(), Qt::RightButton, Qt::NoModifier, at);
  QTest::qWait(400);
}

// "Festività nazionali: quelle in vigore in ogni anno, dal 1949" chosen in
// the dialog: the calendar of June 1976, Corpus Domini and 29 June in red,
// and the holidays' balloon that says so; then the deadline window with
// Rome's 29 June and the local days asked for. Shot last of all, so that
// every other picture shows today's list and the deadline window's options
// off.
void ShootHolidaysByLaw(Shooter& shooter, quorvane::MainWindow& main) {
  QWidget* dialog =
      OpenFromMenu(shooter, main, "mnuFestivitaLocali", "quorvane::LocalHolidaysDialog",
                   QStringLiteral("holidays-03-dialog-by-law"));
  if (!dialog) return;
  Click(dialog, "optNazionali(1)");
  shooter.Shoot(QStringLiteral("holidays-03-dialog-by-law"), dialog);
  Click(dialog, "cmdOK");

  BackToMain(main);
  Click(&main, "optDataTime(2)");
  FocusAndType(&main, "txtData(0)", QStringLiteral("01061976"));
  FocusAndType(&main, "txtData(3)", QStringLiteral("30061976"));
  Click(&main, "cmdCalcola");
  Click(&main, "cmdNowData(0)");
  shooter.Shoot(QStringLiteral("holidays-04-calendar-june-1976-by-law"), &main);
  Click(&main, "cmdNowData(0)");
  // Over the background first, which takes away a balloon left from before.
  if (QWidget* holidays = Find(&main, "lblTotali(5)")) {
    QTest::mouseMove(&main, Background(main));
    Shooter::Settle();
    QTest::mouseMove(holidays, holidays->rect().center());
    QTest::qWait(600);
    shooter.Shoot(QStringLiteral("holidays-05-balloon-by-law"), VisibleTip());
    QTest::mouseMove(&main, QPoint(30, 100));
    Shooter::Settle();
  }

  QWidget* window = OpenFromMenu(shooter, main, "mnuScadenze", "quorvane::DeadlineWindow",
                                 QStringLiteral("deadlines-03-rome-and-local-days"));
  if (!window) return;
  FocusAndType(window, "txtData(0)", QStringLiteral("30052027"));
  Type(QStringLiteral("30"));
  Click(window, "chkRoma");
  Click(window, "chkLocali");
  Click(window, "cmdCalcola");
  shooter.Shoot(QStringLiteral("deadlines-03-rome-and-local-days"), window);
  Click(window, "cmdChiudi");
}

int CompareFolders(const QString& first, const QString& second) {
  const QStringList names = QDir(first).entryList({QStringLiteral("*.png")}, QDir::Files);
  int different = 0;
  for (const QString& name : names) {
    const QImage a = QImage(first + QLatin1Char('/') + name).convertToFormat(QImage::Format_ARGB32);
    const QImage b =
        QImage(second + QLatin1Char('/') + name).convertToFormat(QImage::Format_ARGB32);
    if (b.isNull() || a.size() != b.size()) {
      std::printf("%s: %s\n", qPrintable(name), b.isNull() ? "missing" : "size differs");
      ++different;
      continue;
    }
    int pixels = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) pixels += a.pixel(x, y) != b.pixel(x, y);
    std::printf("%s: %s", qPrintable(name), pixels ? "DIFFERENT" : "identical");
    if (pixels) std::printf(" (%d pixels)", pixels);
    std::printf("\n");
    different += pixels != 0;
  }
  const int extra = static_cast<int>(
      QDir(second).entryList({QStringLiteral("*.png")}, QDir::Files).size() - names.size());
  if (extra > 0) std::printf("%d pictures only in %s\n", extra, qPrintable(second));
  std::printf("%lld compared, %d different\n", static_cast<long long>(names.size()), different);
  return different == 0 && names.size() > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 4 && QByteArray(argv[1]) == "--compare") {
    // Comparing needs no display.
    QCoreApplication app(argc, argv);
    return CompareFolders(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  }
  QApplication app(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() != 2) {
    std::fprintf(stderr, "usage: shoot_windows FOLDER | --compare FOLDER FOLDER\n");
    return 2;
  }
  QDir().mkpath(arguments[1]);
  Shooter shooter(QDir(arguments[1]).absolutePath() + QLatin1Char('/'));

  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  QApplication::setCursorFlashTime(0);
  quorvane::test::ScopedPlatform platform;
  platform->SetNow(46374.4375);  // 18/12/2026 10:30:00

  auto main = std::make_unique<quorvane::MainWindow>();
  main->show();
  main->activateWindow();
  if (!QTest::qWaitForWindowActive(main.get()))
    std::fprintf(stderr, "shoot_windows: the main window did not become active\n");
  ShootMainWindow(shooter, *main);
  ShootAbout(shooter, *main);
  ShootMiniCalc(shooter, *main);
  ShootDeadlines(shooter, *main);
  ShootLocalHolidays(shooter, *main);
  ShootMenuFromModeBar(shooter, *main);
  ShootHolidaysByLaw(shooter, *main);
  main->close();
  main.reset();
  return shooter.Failures() == 0 ? 0 : 1;
}
