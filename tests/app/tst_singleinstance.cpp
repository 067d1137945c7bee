// One running copy per user: a second start is refused with the message and
// leaves the first copy alone; a copy that was killed leaves no lock behind.
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "MainWindowFixture.h"
#include "SingleInstance.h"
#include "Startup.h"

using quorvane::SingleInstance;

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void secondStartIsRefused();
  void firstStartShowsTheWindow();
  void lockFileThatCannotBeMadeDoesNotBlockTheStart();

 private:
  QTemporaryDir runtime_;
  QProcess first_;
};

void SingleInstanceTest::initTestCase() {
  quorvane::test::UseItalianLocale();
  // A runtime folder of the test's own, shared with the copy it starts, so
  // that a Quorvane the user is running does not take part.
  QVERIFY(runtime_.isValid());
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
}

void SingleInstanceTest::cleanup() {
  if (first_.state() != QProcess::NotRunning) {
    first_.kill();
    first_.waitForFinished(5000);
  }
}

void SingleInstanceTest::secondStartIsRefused() {
  const QString lock = SingleInstance().LockPath();
  QVERIFY(lock.startsWith(runtime_.path()));

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  first_.setProcessEnvironment(environment);
  first_.start(QUORVANE_BINARY, {});
  QVERIFY(first_.waitForStarted(10000));
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lock), 20000);

  quorvane::test::ScopedPlatform platform;
  SingleInstance second;
  QVERIFY(!second.TryAcquire());
  QVERIFY(!quorvane::StartMainWindow(second));
  QCOMPARE(platform->messages.size(), 1);
  QCOMPARE(platform->messages[0].text, QString("Quorvane è già in esecuzione"));
  QCOMPARE(platform->messages[0].icon, quorvane::MessageIcon::Information);
  QCOMPARE(first_.state(), QProcess::Running);

  // A copy that dies without cleaning up does not block the next start.
  first_.kill();
  QVERIFY(first_.waitForFinished(5000));
  QVERIFY(QFileInfo::exists(lock));
  QVERIFY(second.TryAcquire());
}

void SingleInstanceTest::firstStartShowsTheWindow() {
  quorvane::test::ScopedPlatform platform;
  SingleInstance instance;
  std::unique_ptr<frmMain> window = quorvane::StartMainWindow(instance);
  QVERIFY(window);
  QVERIFY(window->isVisible());
  QCOMPARE(platform->messages.size(), 0);
  // The same process asking again still holds the lock.
  QVERIFY(instance.TryAcquire());
}

void SingleInstanceTest::lockFileThatCannotBeMadeDoesNotBlockTheStart() {
  // No second copy can be told then, but saying that one runs would be
  // wrong, and the program would never start.
  quorvane::FileLock missingFolder(runtime_.filePath("no-such-folder/quorvane.lock"));
  QCOMPARE(missingFolder.TryLock(), quorvane::FileLock::Result::Unavailable);

  // A link planted in the place of the lock file is not followed.
  const QString target = runtime_.filePath("elsewhere");
  const QString planted = runtime_.filePath("planted.lock");
  QVERIFY(QFile::link(target, planted));
  quorvane::FileLock throughLink(planted);
  QCOMPARE(throughLink.TryLock(), quorvane::FileLock::Result::Unavailable);
  QVERIFY(!QFileInfo::exists(target));

  // Locks on one file exclude each other even inside one process.
  quorvane::FileLock first(runtime_.filePath("twice.lock"));
  quorvane::FileLock second(runtime_.filePath("twice.lock"));
  QCOMPARE(first.TryLock(), quorvane::FileLock::Result::Locked);
  QCOMPARE(second.TryLock(), quorvane::FileLock::Result::HeldByOther);
  QCOMPARE(first.TryLock(), quorvane::FileLock::Result::Locked);
}

QTEST_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
