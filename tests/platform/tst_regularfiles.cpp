// Files the program reads only when they are regular files: what stands at
// a path, a file read whole up to a limit, and the settings file of the Qt
// platform, found where QSettings keeps it with HOME and XDG_CONFIG_HOME in
// a private temporary place. Pipes are made with no writer, so that a plain
// open of one would hang the test.
#include <sys/stat.h>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "PermissionsBind.h"
#include "QtPlatform.h"
#include "RegularFiles.h"

using quorvane::FileKind;
using quorvane::FileReading;

namespace {

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool MakePipe(const QString& path) {
  return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

}  // namespace

Q_DECLARE_METATYPE(FileKind)
Q_DECLARE_METATYPE(FileReading::Outcome)

class RegularFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void kindOfWhatStandsThere_data();
  void kindOfWhatStandsThere();
  void readOnlyRegularFilesUpToTheLimit_data();
  void readOnlyRegularFilesUpToTheLimit();
  void unreadableFileIsNotRead();
  void settingsFileWhereQSettingsKeepsIt();

 private:
  // A path of the test's folder for this row of this test.
  QString RowPath() const {
    return folder_.filePath(
        QStringLiteral("%1.%2").arg(QTest::currentTestFunction(), QTest::currentDataTag()));
  }
  // Makes what a row names at `path`: nothing, a file of bytes, a folder, a
  // pipe, a link to a file or to nothing.
  void Make(const QString& what, const QString& path);

  QTemporaryDir folder_;
  QTemporaryDir home_;
  QTemporaryDir config_;
};

void RegularFilesTest::initTestCase() {
  // Before any QSettings of the run: it takes its folders once.
  qputenv("HOME", QFile::encodeName(home_.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
}

void RegularFilesTest::Make(const QString& what, const QString& path) {
  if (what == "file") QVERIFY(Write(path, "24/12\n"));
  if (what == "folder") QVERIFY(QDir().mkdir(path));
  if (what == "pipe") QVERIFY(MakePipe(path));
  if (what == "link to a file") {
    QVERIFY(Write(path + ".target", "24/12\n"));
    QVERIFY(QFile::link(path + ".target", path));
  }
  if (what == "link to a pipe") {
    QVERIFY(MakePipe(path + ".target"));
    QVERIFY(QFile::link(path + ".target", path));
  }
  if (what == "link to nothing") QVERIFY(QFile::link(path + ".gone", path));
}

void RegularFilesTest::kindOfWhatStandsThere_data() {
  QTest::addColumn<QString>("what");
  QTest::addColumn<QString>("path");  // empty: one in the test's folder
  QTest::addColumn<FileKind>("kind");
  QTest::newRow("nothing") << "nothing"
                           << "" << FileKind::Missing;
  QTest::newRow("a file") << "file"
                          << "" << FileKind::Regular;
  QTest::newRow("a folder") << "folder"
                            << "" << FileKind::Folder;
  QTest::newRow("a pipe") << "pipe"
                          << "" << FileKind::Other;
  QTest::newRow("a device") << ""
                            << "/dev/null" << FileKind::Other;
  QTest::newRow("a link to a file") << "link to a file"
                                    << "" << FileKind::Regular;
  QTest::newRow("a link to a pipe") << "link to a pipe"
                                    << "" << FileKind::Other;
  QTest::newRow("a link to nothing") << "link to nothing"
                                     << "" << FileKind::Missing;
  QTest::newRow("below a file") << ""
                                << "/etc/passwd/Quorvane.ini" << FileKind::Missing;
}

void RegularFilesTest::kindOfWhatStandsThere() {
  QFETCH(QString, what);
  QFETCH(QString, path);
  QFETCH(FileKind, kind);
  if (path.isEmpty()) path = RowPath();
  Make(what, path);
  QCOMPARE(quorvane::KindOfFile(path), kind);
}

void RegularFilesTest::readOnlyRegularFilesUpToTheLimit_data() {
  QTest::addColumn<QString>("what");
  QTest::addColumn<QString>("path");  // empty: one in the test's folder
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<FileReading::Outcome>("outcome");
  using Outcome = FileReading::Outcome;
  const QByteArray limit(64, 'x');
  QTest::newRow("a file") << "content"
                          << "" << QByteArray("24/12\n") << Outcome::Read;
  QTest::newRow("an empty file") << "content"
                                 << "" << QByteArray() << Outcome::Read;
  QTest::newRow("a file of the limit") << "content"
                                       << "" << limit << Outcome::Read;
  QTest::newRow("a file past the limit") << "content"
                                         << "" << limit + "y" << Outcome::TooLarge;
  QTest::newRow("nothing") << "nothing"
                           << "" << QByteArray() << Outcome::Unreadable;
  QTest::newRow("a folder") << "folder"
                            << "" << QByteArray() << Outcome::Folder;
  QTest::newRow("a pipe with no writer") << "pipe"
                                         << "" << QByteArray() << Outcome::NotRegular;
  QTest::newRow("a link to a pipe") << "link to a pipe"
                                    << "" << QByteArray() << Outcome::NotRegular;
  QTest::newRow("a device that never ends") << ""
                                            << "/dev/zero" << QByteArray() << Outcome::NotRegular;
  QTest::newRow("a link to a file") << "link to a file"
                                    << "" << QByteArray("24/12\n") << Outcome::Read;
}

void RegularFilesTest::readOnlyRegularFilesUpToTheLimit() {
  QFETCH(QString, what);
  QFETCH(QString, path);
  QFETCH(QByteArray, content);
  QFETCH(FileReading::Outcome, outcome);
  if (path.isEmpty()) path = RowPath();
  if (what == "content")
    QVERIFY(Write(path, content));
  else
    Make(what, path);
  const FileReading reading = quorvane::ReadRegularFile(path, 64);
  QCOMPARE(reading.outcome, outcome);
  QCOMPARE(reading.content, outcome == FileReading::Outcome::Read ? content : QByteArray());
}

void RegularFilesTest::unreadableFileIsNotRead() {
  const QString path = folder_.filePath("secret.txt");
  QVERIFY(Write(path, "24/12\n"));
  QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
  const quorvane::test::PermissionsBind bound;
  QCOMPARE(quorvane::ReadRegularFile(path, 64).outcome, FileReading::Outcome::Unreadable);
  // What it is shows all the same, without reading it.
  QCOMPARE(quorvane::KindOfFile(path), FileKind::Regular);
}

void RegularFilesTest::settingsFileWhereQSettingsKeepsIt() {
  quorvane::QtPlatform qt;
  const QString path = qt.UserSettingsFile().path;
  QCOMPARE(path, config_.filePath("Quorvane/Quorvane.ini"));
  // Where QSettings itself keeps the program's settings, with nothing there
  // yet for it to read.
  QCOMPARE(
      path,
      QSettings(QSettings::IniFormat, QSettings::UserScope, "Quorvane", "Quorvane").fileName());
  QCOMPARE(qt.UserSettingsFile().kind, FileKind::Missing);
  QVERIFY(qt.UserSettings());

  QVERIFY(QDir().mkpath(path));
  QCOMPARE(qt.UserSettingsFile().kind, FileKind::Folder);
  QVERIFY(!qt.UserSettings());
  QVERIFY(QDir().rmdir(path));
  QVERIFY(MakePipe(path));
  QCOMPARE(qt.UserSettingsFile().kind, FileKind::Other);
  QVERIFY(!qt.UserSettings());
  QVERIFY(QFile::remove(path));

  // Without XDG_CONFIG_HOME, in the home folder's configuration.
  qunsetenv("XDG_CONFIG_HOME");
  QCOMPARE(qt.UserSettingsFile().path, home_.filePath(".config/Quorvane/Quorvane.ini"));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
}

QTEST_GUILESS_MAIN(RegularFilesTest)
#include "tst_regularfiles.moc"
