// The services the windows call through the door, and the Qt platform behind it.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "FileBytes.h"
#include "Platform.h"
#include "QtPlatform.h"
#include "RecordingPlatform.h"
#include "SoundEffects.h"
#include "TempFolder.h"
#include "TopMost.h"
#include "quorvane/Clock.h"

using namespace quorvane;

namespace {

using test::kOthers;
using test::Read;

// Tests the platform services at two levels. The free functions run against a ScopedPlatform that
// records what reaches it, and QtPlatform runs against real files, windows, environment variables
// and locks. Tests that need files work under dir_, prepared by initTestCase, and use different
// names there so that they do not disturb each other. Tests that change the environment create
// their VariableKept guards first.
bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Puts an environment variable back as it was when the scope ends.
class VariableKept {
 public:
  explicit VariableKept(const char* name)
      : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), value_(qgetenv(name)) {}
  ~VariableKept() {
    if (wasSet_)
      qputenv(name_, value_);
    else
      qunsetenv(name_);
  }
  // A copy would restore the variable a second time, perhaps after a later change.
  VariableKept(const VariableKept&) = delete;
  VariableKept& operator=(const VariableKept&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the guard; the tests pass string literals.
  const char* name_;
  bool wasSet_;
  QByteArray value_;
};

}  // namespace

class TestPlatformServices : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QFile file(dir_.path() + "/present.txt");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    // Makes a link to a name that is never created, for the broken link row.
    QVERIFY(QFile::link(dir_.path() + "/nowhere", dir_.path() + "/dangling"));
  }

  void fileExists_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("expected");
    const QString base = dir_.path();
    QTest::newRow("file") << base + "/present.txt" << true;
    QTest::newRow("directory") << base << false;
    QTest::newRow("directory with separator") << base + "/" << false;
    QTest::newRow("missing") << base + "/absent.txt" << false;
    // A file stands where the path needs a folder, so nothing can exist there.
    QTest::newRow("below a file") << base + "/present.txt/child" << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("embedded NUL") << base + QChar(u'\0') + "/present.txt" << false;
    QTest::newRow("broken link") << base + "/dangling" << false;
    // Paths into the Qt resources count as files, though no such file is on the disk.
    QTest::newRow("resource") << ":/core/sounds/click.wav" << true;
  }

  void fileExists() {
    QFETCH(QString, path);
    QFETCH(bool, expected);
    QCOMPARE(FileExists(path), expected);
  }

  void tempFolderEndsWithSeparator_data() {
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("expected");
    QTest::newRow("with separator") << "/var/tmp/"
                                    << "/var/tmp/";
    QTest::newRow("without separator") << "/var/tmp"
                                       << "/var/tmp" + QString(QDir::separator());
    // Nothing is added to an unknown folder, so callers can still recognise it by the empty
    // string.
    QTest::newRow("unknown") << QString() << QString();
  }

  void tempFolderEndsWithSeparator() {
    QFETCH(QString, reported);
    QFETCH(QString, expected);
    test::ScopedPlatform platform;
    platform->tempFolder = reported;
    QCOMPARE(GetTempFolder(), expected);
  }

  void qtTempFolderIsAnExistingFolder() {
    QtPlatform qt;
    const QString folder = qt.TempFolder();
    QVERIFY(folder.endsWith(QDir::separator()));
    QVERIFY(QFileInfo(folder).isDir());
  }

  void playSoundEffectGoesThroughTheSeamAndRunsNoEvent() {
    test::ScopedPlatform platform;
    bool queuedRan = false;
    QMetaObject::invokeMethod(
        this, [&] { queuedRan = true; }, Qt::QueuedConnection);
    PlaySoundEffect(SoundEffect::Click);
    PlaySoundEffect(SoundEffect::CalculatorOpens);
    // The handler that plays a sound is never re-entered from inside the call.
    QVERIFY(!queuedRan);
    QCOMPARE(platform->sounds,
             (QList<SoundEffect>{SoundEffect::Click, SoundEffect::CalculatorOpens}));
    // QTRY_VERIFY runs the event loop, which shows that the call was really waiting. It also lets
    // the call finish while the local variable it writes to still exists.
    QTRY_VERIFY(queuedRan);
  }

  void qtSoundsDoNotBlock() {
    // No audio device is needed: a sound that cannot play is simply not heard.
    QtPlatform qt;
    QElapsedTimer timer;
    timer.start();
    qt.PlaySound(SoundEffect::CalculatorOpens);
    qt.PlaySound(SoundEffect::Click);
    // The limit covers both calls together, so neither may wait for its sound to end.
    QVERIFY(timer.elapsed() < 500);
  }

  void qtMessageBoxKeepsItsOwnerUntilAnswered() {
    QtPlatform qt;
    auto* owner = new QWidget;
    // With this attribute an accepted close deletes the owner, so it must be refused while
    // ShowMessage is still running on one of the owner's buttons.
    owner->setAttribute(Qt::WA_DeleteOnClose);
    owner->show();
    auto* button = new QPushButton(QStringLiteral("Chiudi"), owner);
    // The guard becomes null when the owner is deleted, so it can be asked where the plain pointer
    // could not.
    const QPointer<QWidget> guard(owner);
    // Starts as true so that the test fails if the timer never finds the box.
    bool closedUnderTheBox = true;
    // From inside the box's loop: a close of the owner, as an assistive
    // press on its "Chiudi" gives it, then the answer to the box.
    QTimer inside;
    connect(&inside, &QTimer::timeout, this, [&] {
      QWidget* box = QApplication::activeModalWidget();
      // The timer may fire before the box is up; it then tries again 10 ms later.
      if (!box) return;
      // Stopped before the closes, so that the handler does its work once.
      inside.stop();
      closedUnderTheBox = guard->close();
      box->close();
    });
    inside.start(10);
    // Returns only once the box is answered, so the timer has to be running before this call.
    qt.ShowMessage(button, QStringLiteral("Data non valida"), MessageIcon::Error);
    QVERIFY(!closedUnderTheBox);
    QVERIFY(guard && guard->isVisible());
    // Answered, the box lets the window close again.
    QVERIFY(owner->close());
    // Deletion after a close is deferred to the event loop, so the test has to wait for it.
    QTRY_VERIFY(guard.isNull());
  }

  void setTopMostGoesThroughTheSeam() {
    test::ScopedPlatform platform;
    QWidget window;
    SetTopMost(&window, true);
    SetTopMost(&window, false);
    QCOMPARE(platform->topMostCalls.size(), 2);
    // The calls are recorded in order, each with the window it was made for.
    QCOMPARE(platform->topMostCalls[0].window.data(), &window);
    QCOMPARE(platform->topMostCalls[0].onTop, true);
    QCOMPARE(platform->topMostCalls[1].onTop, false);
  }

  void qtTopMostKeepsPlaceAndVisibility() {
    QtPlatform qt;
    QWidget window;
    window.setGeometry(60, 70, 240, 130);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Read after the window is exposed, because the window system may have placed it elsewhere
    // than asked.
    const QRect before = window.geometry();
    // Both states are repeated, so a request that changes nothing must also leave the window shown
    // and in place.
    for (bool onTop : {true, true, false, false}) {
      qt.SetTopMost(&window, onTop);
      QCOMPARE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
      QVERIFY(window.isVisible());
      QCOMPARE(window.geometry(), before);
    }
    QWidget hidden;
    qt.SetTopMost(&hidden, true);
    QVERIFY(hidden.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The flag is set on a hidden window without bringing it up.
    QVERIFY(!hidden.isVisible());
  }

  void clockThroughTheSeam() {
    test::ScopedPlatform platform;
    platform->SetNow(39818.75);  // 5 January 2009, 18:00
    QCOMPARE(Now().Days(), 39818.75);
    // 39818.75 loses its three quarters of a day and becomes 39818.
    QCOMPARE(Today().Days(), 39818.0);
  }

  // The windows' clock is the command line's.
  void qtClockAgreesWithTheEngines() {
    QtPlatform qt;
    // The reading is taken between two readings of the engines' clock. It may not lie before the
    // first, and may pass the second by at most one second.
    const SerialDate before = SystemNow();
    const SerialDate reading = qt.Now();
    const SerialDate after = SystemNow();
    QVERIFY(before <= reading);
    QVERIFY(reading <= after + MakeTime(0, 0, 1));
  }

  void qtPrivateFolderIsTheOwnersAlone() {
    QtPlatform qt;
    const QString pattern = dir_.path() + "/private-XXXXXX";
    const QString first = qt.MakePrivateFolder(pattern);
    const QString second = qt.MakePrivateFolder(pattern);
    QVERIFY(QFileInfo(first).isDir());
    QVERIFY(QFileInfo(second).isDir());
    // The same pattern gives a new folder at each call, with the X's replaced.
    QVERIFY(first != second);
    // Canonical paths are compared because the temporary folder may itself be reached through a
    // link.
    QCOMPARE(QFileInfo(first).dir().canonicalPath(), QDir(dir_.path()).canonicalPath());
    QVERIFY(QFileInfo(first).fileName().startsWith("private-"));
    QCOMPARE(QFile::permissions(first) & kOthers, QFileDevice::Permissions());
    // A folder that cannot be made is reported as an empty path, here because a file stands in the
    // way.
    QVERIFY(qt.MakePrivateFolder(dir_.path() + "/present.txt/private-XXXXXX").isEmpty());
  }

  // Written whole beside the old file, then renamed over it; a file given up
  // before the rename leaves nothing behind.
  void qtReplacementFile() {
    QtPlatform qt;
    const QString path = dir_.path() + "/replaced.txt";
    QVERIFY(Write(path, "old"));
    {
      // Leaving this block destroys the object without a Commit, and the old contents must still
      // be there afterwards.
      std::unique_ptr<ReplacementFile> abandoned = qt.NewReplacementFile(path);
      QVERIFY(abandoned);
      QVERIFY(abandoned->Write("half"));
    }
    QCOMPARE(Read(path), QByteArray("old"));
    std::unique_ptr<ReplacementFile> file = qt.NewReplacementFile(path);
    QVERIFY(file);
    QVERIFY(file->Write("new"));
    QVERIFY(file->Commit());
    QCOMPARE(Read(path), QByteArray("new"));
    // The pattern also matches longer names that start with replaced.txt, and hidden files are
    // included, so leftovers of that kind from either attempt would show up.
    QCOMPARE(QDir(dir_.path()).entryList({"replaced.txt*"}, QDir::Files | QDir::Hidden),
             QStringList{"replaced.txt"});
    // Without its folder no replacement can be started, and the caller gets a null pointer to
    // check for.
    QVERIFY(!qt.NewReplacementFile(dir_.path() + "/absent/replaced.txt"));
  }

  void qtClipboardTakesTheText() {
    QtPlatform qt;
    // The tab and the line end have to arrive unchanged.
    qt.SetClipboardText("riepilogo\t1\n");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("riepilogo\t1\n"));
  }

  // The runtime folder and the user's name as the session gives them.
  void qtRuntimeFolderAndUser() {
    QtPlatform qt;
    // The guards come before the first qputenv, so they hold the session's own values and restore
    // them even when a check ends the test early.
    const VariableKept runtime("XDG_RUNTIME_DIR");
    const VariableKept user("USER");
    const VariableKept logname("LOGNAME");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
    QCOMPARE(qt.RuntimeFolder(), folder.path());

    qputenv("USER", "anna");
    qputenv("LOGNAME", "bruno");
    // USER goes before LOGNAME, which is asked only when USER is not set; with neither the name is
    // empty.
    QCOMPARE(qt.UserName(), QString("anna"));
    qunsetenv("USER");
    QCOMPARE(qt.UserName(), QString("bruno"));
    qunsetenv("LOGNAME");
    QCOMPARE(qt.UserName(), QString());
  }

  // A lock once taken stays taken for the platform's run; another holder of
  // the same file is told so.
  void qtFileLockHeldForTheRun() {
    const QString path = dir_.path() + "/held.lock";
    {
      QtPlatform qt;
      QCOMPARE(qt.HoldFileLock(path), FileLock::Result::Locked);
      // Asking again for a lock already held succeeds.
      QCOMPARE(qt.HoldFileLock(path), FileLock::Result::Locked);
      // A second platform in the same process counts as another holder, so the lock belongs to the
      // object and not to the process.
      QtPlatform other;
      QCOMPARE(other.HoldFileLock(path), FileLock::Result::HeldByOther);
      // A missing folder gives Unavailable, which callers can tell from a lock that someone else
      // holds.
      QCOMPARE(qt.HoldFileLock(dir_.path() + "/absent/held.lock"), FileLock::Result::Unavailable);
    }
    // The block's end destroyed the holder and freed the lock, so a later platform can take it.
    QtPlatform later;
    QCOMPARE(later.HoldFileLock(path), FileLock::Result::Locked);
  }

 private:
  QTemporaryDir dir_;
};

QTEST_MAIN(TestPlatformServices)
#include "tst_platformservices.moc"
