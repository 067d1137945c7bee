// A long random session over the main window and the sequential calculator:
// tens of thousands of keys, pastes, clicks, focus moves and clock steps, with
// the windows' rules checked after every one (see MainSession.h and
// CalcSession.h for the rules).
//
// The seed is printed at the start; the environment can fix it and the
// number of events, to replay a failure or bound a run:
//
//   QUORVANE_SOAK_SEED=12345 QUORVANE_SOAK_EVENTS=200000 ./tst_soak
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "AboutWindow.h"
#include "CalcSession.h"
#include "CalculatorWindow.h"
#include "DesktopActions.h"
#include "MainSession.h"
#include "MainWindow.h"
#include "RecordingPlatform.h"
#include "SoakSupport.h"
#include "help/ShowHelp.h"
#include "statusbar/StatusClock.h"

namespace {

constexpr int kDefaultEvents = 20000;

std::uint64_t SeedFromEnvironment() {
  bool ok = false;
  const std::uint64_t seed = qEnvironmentVariable("QUORVANE_SOAK_SEED").toULongLong(&ok);
  return ok ? seed : QRandomGenerator::system()->generate64();
}

int EventsFromEnvironment() {
  bool ok = false;
  const int events = qEnvironmentVariableIntValue("QUORVANE_SOAK_EVENTS", &ok);
  return ok && events > 0 ? events : kDefaultEvents;
}

// The clock moves on by a random amount, now and then up to just before
// midnight or the end of a year, so that the next steps cross them. It stays
// within the years the calendar and both windows' fields take.
void StepClock(quorvane::test::RecordingPlatform& platform, soak::Random& random,
               soak::Journal& journal) {
  constexpr double kSecond = 1.0 / quorvane::kSecondsPerDay;
  const double before = platform.now.Days();
  switch (random.Weighted({40, 25, 15, 5, 10, 5})) {
    case 0:
      platform.Advance(random.Between(1, 120) * kSecond);
      break;
    case 1:
      platform.Advance(random.Between(60, 6 * 3600) * kSecond);
      break;
    case 2:  // a few seconds before midnight
      platform.SetNow(std::floor(before) + 1 - random.Between(1, 3) * kSecond);
      break;
    case 3: {  // a few seconds before the new year
      const auto newYear = quorvane::MakeDate(quorvane::YearOf(platform.now) + 1, 1, 1);
      if (newYear) platform.SetNow(newYear->Days() - random.Between(1, 3) * kSecond);
      break;
    }
    case 4:
      platform.Advance(random.Between(1, 40));
      break;
    default: {
      const auto day = quorvane::MakeDate(random.Between(1950, 2099), random.Between(1, 12),
                                          random.Between(1, 28));
      if (day) platform.SetNow(day->Days() + random.Between(0, 86399) * kSecond);
      break;
    }
  }
  if (quorvane::YearOf(platform.now) > 2099) platform.SetNow(before - 365);
  journal.Note(QString::fromStdString("clock to " +
                                      quorvane::FormatValue(platform.now, "dd/mm/yyyy hh:nn:ss")));
}

// The About window closed from inside its modal loop, in one of the ways a
// user closes it.
void CloseAbout(QWidget* about, soak::Random& random, soak::Journal& journal) {
  auto* chiudi = about->findChild<QPushButton*>(QStringLiteral("cmdChiudi"));
  switch (random.Below(5)) {
    case 0:
      journal.Note(QStringLiteral("the About window closed by \"Chiudi\""));
      QTest::mouseClick(chiudi, Qt::LeftButton);
      break;
    case 1:
      journal.Note(QStringLiteral("the About window closed by Esc"));
      QTest::keyClick(about, Qt::Key_Escape);
      break;
    case 2:
      journal.Note(QStringLiteral("the About window closed by its close box"));
      soak::CloseBox(about);
      break;
    case 3: {
      // "Chiudi" or either link, which close the window too.
      const QList<QWidget*> controls = soak::PressableControls(about);
      QWidget* control =
          controls.isEmpty() ? chiudi : controls[random.Below(static_cast<int>(controls.size()))];
      journal.Note(QStringLiteral("the About window closed by an assistive press on %1")
                       .arg(control->objectName()));
      soak::QueueAssistivePress(control);
      break;
    }
    default:
      journal.Note(QStringLiteral("the About window closed"));
      about->close();
      break;
  }
}

// Makes the window the active one, as a click into it would.
void Activate(QWidget* window, soak::Journal& journal) {
  if (QApplication::activeWindow() == window) return;
  window->activateWindow();
  for (int i = 0; i < 5 && QApplication::activeWindow() != window; ++i)
    QCoreApplication::processEvents();
  if (QApplication::activeWindow() != window && !QTest::qWaitForWindowActive(window, 2000))
    journal.Fail(QStringLiteral("%1 could not be made active").arg(window->objectName()));
}

}  // namespace

class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void longRandomSession();
};

void SoakTest::initTestCase() {
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  // The calculator fades in, and the offscreen platform warns at each step;
  // it also warns whenever the toolbar raises the open calculator.
  static const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains(QLatin1String("does not support setting window opacity")) ||
            text.contains(QLatin1String("does not support raise()")))
          return;
        if (previous) previous(type, context, text);
      });
}

void SoakTest::longRandomSession() {
  const std::uint64_t seed = SeedFromEnvironment();
  const int events = EventsFromEnvironment();
  qInfo("soak seed %llu, %d events (replay with QUORVANE_SOAK_SEED=%llu)",
        static_cast<unsigned long long>(seed), events, static_cast<unsigned long long>(seed));

  soak::Random random(seed);
  soak::Journal journal;
  quorvane::test::ScopedPlatform platform;
  // The help page, which Enter on its toolbar picture writes, goes here.
  QTemporaryDir temp;
  QVERIFY(temp.isValid());
  platform->tempFolder = temp.path() + u'/';
  {
    const auto start = quorvane::MakeDate(random.Between(1990, 2090), random.Between(1, 12),
                                          random.Between(1, 28));
    platform->SetNow(start->Days() + random.Between(0, 86399) / quorvane::kSecondsPerDay);
  }
  quorvane::MainWindow window;
  window.setObjectName(QStringLiteral("frmMain"));
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));

  soak::MainSession main(&window, *platform, random, journal);
  soak::CalcSession calc(*platform, random, journal);

  const int baseLoop = QThread::currentThread()->loopLevel();
  platform->onMessage = [&](const quorvane::test::RecordingPlatform::Message& message) {
    if (QThread::currentThread()->loopLevel() != baseLoop)
      journal.Fail(QStringLiteral("a message box came up inside a nested event loop"));
    if (message.owner == &window) {
      main.OnMessage(message);
    } else if (calc.Window() && message.owner == calc.Window()) {
      calc.OnMessage(message);
    } else {
      journal.Fail(QStringLiteral("a message box owned by %1: %2")
                       .arg(message.owner ? message.owner->objectName() : QStringLiteral("nobody"),
                            message.text));
    }
  };

  // Acts only while an event runs a nested event loop, which only the About
  // window's modal loop may be: anything else would block the window, and is
  // ended and reported. (The session's own waits for a press or a close run
  // the event loop it is in, not a nested one.)
  QTimer watchdog;
  watchdog.setInterval(10);
  QPointer<QWidget> closingAbout;  // asked to close, which may take a round of the loop
  connect(&watchdog, &QTimer::timeout, &window, [&] {
    if (QThread::currentThread()->loopLevel() <= baseLoop) return;
    QWidget* modal = QApplication::activeModalWidget();
    // An About window asked to close and not yet gone: its loop is ending.
    if (closingAbout && (!modal || modal == closingAbout)) return;
    if (modal && main.ExpectsModal() && qobject_cast<quorvane::AboutWindow*>(modal)) {
      closingAbout = modal;
      main.ModalSeen();
      CloseAbout(modal, random, journal);
      return;
    }
    journal.Fail(QStringLiteral("the event left the window in a nested event loop (%1)")
                     .arg(modal ? QLatin1String(modal->metaObject()->className())
                                : QLatin1String("no modal window")));
    if (modal)
      modal->close();
    else
      QCoreApplication::exit(1);
  });

  const auto commonRules = [&] {
    if (QWidget* modal = QApplication::activeModalWidget())
      journal.Fail(QStringLiteral("a modal %1 is left open").arg(modal->metaObject()->className()));
    if (QApplication::activePopupWidget()) journal.Fail(QStringLiteral("a popup is left open"));
    if (QThread::currentThread()->loopLevel() != baseLoop)
      journal.Fail(QStringLiteral("the event returned inside a nested event loop"));
    if (QApplication::overrideCursor()) journal.Fail(QStringLiteral("the busy pointer is left on"));
    int calculators = 0;
    for (const quorvane::CalculatorWindow* calculator :
         window.findChildren<quorvane::CalculatorWindow*>())
      calculators += calculator->isVisible() ? 1 : 0;
    if (calculators > 1) journal.Fail(QStringLiteral("%1 calculators are open").arg(calculators));
  };

  // Painting the windows takes most of the time of an event, though it
  // changes nothing the rules look at: they paint once every kPaintEvery
  // events, what has changed by then, and otherwise hold their updates.
  constexpr int kPaintEvery = 16;
  const auto allowPainting = [&](bool allow) {
    window.setUpdatesEnabled(allow);
    if (calc.Window()) calc.Window()->setUpdatesEnabled(allow);
  };

  QElapsedTimer elapsed;
  elapsed.start();
  bool onCalculator = false;
  for (int i = 0; i < events; ++i) {
    journal.Begin(i);
    main.BeforeEvent();
    calc.BeforeEvent();
    quorvane::CalculatorWindow* calculator = calc.Window();
    const bool calculatorOpen = calculator && calculator->isVisible();
    if (!calculatorOpen) onCalculator = false;

    watchdog.start();
    switch (random.Weighted({3, calculatorOpen ? 2.0 : 0.0, 95})) {
      case 0:
        StepClock(*platform, random, journal);
        // Timer1's tick at once, so that its day-change redraw meets every
        // midnight and new year the clock crosses.
        window.Status()->clockTicked();
        break;
      case 1:
        onCalculator = !onCalculator;
        journal.Note(
            QStringLiteral("switch to the %1").arg(onCalculator ? "calculator" : "main window"));
        Activate(onCalculator ? static_cast<QWidget*>(calculator) : &window, journal);
        break;
      default:
        if (onCalculator) {
          Activate(calculator, journal);
          calc.RandomEvent();
        } else {
          Activate(&window, journal);
          main.RandomEvent();
        }
        break;
    }
    watchdog.stop();

    calc.Attach(window.MiniCalc());
    commonRules();
    main.Check(true);
    calc.Check(true);
    if (journal.Failed()) QFAIL(qPrintable(journal.Report(seed, i + 1)));

    // What the event queued runs now, as it would before the user's next
    // action: Timer1's ticks, deferred deletes, repaints.
    allowPainting(i % kPaintEvery == 0);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    calc.Attach(window.MiniCalc());
    main.Check(false);
    calc.Check(false);
    if (journal.Failed()) QFAIL(qPrintable(journal.Report(seed, i + 1)));
  }
  qInfo("soak seed %llu: %d events in %.1f s; %s", static_cast<unsigned long long>(seed), events,
        elapsed.elapsed() / 1000.0, qPrintable(journal.Summary()));

  // Closing the main window ends the session: it takes the calculator and
  // the help page with it.
  allowPainting(true);
  const QString helpPage = quorvane::HelpPagePath();
  QPointer<quorvane::CalculatorWindow> calculator = window.MiniCalc();
  window.close();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!window.isVisible());
  QVERIFY(!calculator || !calculator->isVisible());
  if (!helpPage.isEmpty()) QVERIFY(!QFile::exists(helpPage));
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
