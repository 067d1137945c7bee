// One running copy per user: a second start is refused with the message and
// leaves the first copy alone; a copy that was killed leaves no lock behind.
// The lock and its folder come through the platform door: the real one where
// a real copy of the program holds the lock, the recording one for what the
// start does with the answer.
#include <unistd.h>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "FileLock.h"
#include "MainWindowFixture.h"
#include "Platform.h"
#include "QtPlatform.h"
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
  void lockPathFollowsTheRuntimeFolder_data();
  void lockPathFollowsTheRuntimeFolder();
  void lockFileThatCannotBeMadeDoesNotBlockTheStart();
  void linkAtTheLockPathStillRefusesASecondStart();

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

  SingleInstance second;
  QCOMPARE(second.LockPath(), lock);
  QVERIFY(!second.TryAcquire());
  {
    quorvane::test::ScopedPlatform platform;
    platform->lockResult = quorvane::FileLock::Result::HeldByOther;
    QVERIFY(!quorvane::StartMainWindow(second));
    QCOMPARE(platform->lockedFiles, QStringList{lock});
    QCOMPARE(platform->messages.size(), 1);
    QCOMPARE(platform->messages[0].text, QString("Quorvane è già in esecuzione"));
    QCOMPARE(platform->messages[0].icon, quorvane::MessageIcon::Information);
  }
  QCOMPARE(first_.state(), QProcess::Running);

  // A copy that dies without cleaning up does not block the next start.
  first_.kill();
  QVERIFY(first_.waitForFinished(5000));
  QVERIFY(QFileInfo::exists(lock));
  QVERIFY(second.TryAcquire());
  // The same process asking again still holds the lock.
  QVERIFY(second.TryAcquire());
}

void SingleInstanceTest::firstStartShowsTheWindow() {
  quorvane::test::ScopedPlatform platform;
  platform->runtimeFolder = runtime_.path();
  SingleInstance instance;
  std::unique_ptr<quorvane::MainWindow> window = quorvane::StartMainWindow(instance);
  QVERIFY(window);
  QVERIFY(window->isVisible());
  QCOMPARE(platform->messages.size(), 0);
  QCOMPARE(platform->lockedFiles, QStringList{runtime_.filePath("quorvane.lock")});
  QVERIFY(platform->userLocks.isEmpty());
  // The start cleared what killed runs left in the temporary folder.
  QCOMPARE(platform->abandonedFolderTemplates, QStringList{"/tmp/quorvane-test/quorvane-XXXXXX"});
  // A lock file that cannot be used hands over to the user's lock outside
  // the file system, which decides; without either the start goes on.
  platform->lockResult = quorvane::FileLock::Result::Unavailable;
  QVERIFY(instance.TryAcquire());
  QCOMPARE(platform->userLocks, QStringList{"quorvane"});
  platform->userLockResult = quorvane::FileLock::Result::HeldByOther;
  QVERIFY(!instance.TryAcquire());
  platform->userLockResult = quorvane::FileLock::Result::Unavailable;
  QVERIFY(instance.TryAcquire());
}

void SingleInstanceTest::linkAtTheLockPathStillRefusesASecondStart() {
  // A link stands where the lock file belongs: no copy can use the file.
  const QString lock = SingleInstance().LockPath();
  QFile::remove(lock);  // left by an earlier start
  QVERIFY(QFile::link(runtime_.filePath("planted-target"), lock));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  first_.setProcessEnvironment(environment);
  first_.start(QUORVANE_BINARY, {});
  QVERIFY(first_.waitForStarted(10000));
  // The first copy holds the socket once it is listed, so the test never
  // takes it from under the starting copy.
  const QByteArray socket = "@quorvane-" + QByteArray::number(::getuid());
  const auto listed = [&socket] {
    QFile sockets("/proc/net/unix");
    return sockets.open(QIODevice::ReadOnly) && sockets.readAll().contains(socket + '\n');
  };
  QTRY_VERIFY_WITH_TIMEOUT(listed(), 20000);

  // A platform that holds no lock yet, as a second copy's would.
  quorvane::QtPlatform fresh;
  quorvane::InstallPlatform(&fresh);
  SingleInstance second;
  const bool refused = !second.TryAcquire();
  quorvane::InstallPlatform(nullptr);
  QVERIFY(refused);
  QCOMPARE(first_.state(), QProcess::Running);
  QVERIFY(QFileInfo(lock).isSymLink());
  QVERIFY(!QFileInfo::exists(runtime_.filePath("planted-target")));

  // Ended in any way, the first copy leaves nothing that blocks the next.
  first_.kill();
  QVERIFY(first_.waitForFinished(5000));
  QTRY_VERIFY_WITH_TIMEOUT(!listed(), 5000);
  quorvane::InstallPlatform(&fresh);
  const bool started = second.TryAcquire();
  quorvane::InstallPlatform(nullptr);
  QVERIFY(started);
  QFile::remove(lock);
}

void SingleInstanceTest::lockPathFollowsTheRuntimeFolder_data() {
  QTest::addColumn<QString>("runtimeFolder");
  QTest::addColumn<QString>("user");
  QTest::addColumn<QString>("path");
  QTest::newRow("runtime folder") << "/run/user/1000"
                                  << "anna"
                                  << "/run/user/1000/quorvane.lock";
  // The temporary folder is shared between users: the name tells them apart.
  QTest::newRow("no runtime folder") << ""
                                     << "anna"
                                     << "/var/tmp/quorvane-anna.lock";
  QTest::newRow("no runtime folder, no user") << ""
                                              << ""
                                              << "/var/tmp/quorvane.lock";
}

void SingleInstanceTest::lockPathFollowsTheRuntimeFolder() {
  QFETCH(QString, runtimeFolder);
  QFETCH(QString, user);
  QFETCH(QString, path);
  quorvane::test::ScopedPlatform platform;
  platform->runtimeFolder = runtimeFolder;
  platform->userName = user;
  platform->tempFolder = "/var/tmp/";
  QCOMPARE(SingleInstance().LockPath(), path);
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
