// The help page: written byte for byte into the program's private folder,
// opened, written again, removed, and never written through a planted link.
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "FileBytes.h"
#include "FileLock.h"
#include "RecordingPlatform.h"
#include "ShowHelp.h"
#include "quorvane/Deadline.h"

using namespace quorvane;

namespace {

using test::kOthers;
using test::Read;

// Must return void, because QVERIFY and QCOMPARE leave the function with a plain return when they
// fail.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

class TestHelp : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    page_ = Read(":/help/help_page.htm");
    QVERIFY(page_.size() > 4000);
  }

  void init() {
    temp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(temp_->isValid());
    platform_ = std::make_unique<test::ScopedPlatform>();
    (*platform_)->tempFolder = temp_->path() + "/";
  }

  // The page goes first, while the recorder and the folder it was written in still exist.
  // HelpPagePath() keeps its value between calls, so a page left behind would carry over into the
  // next test.
  void cleanup() {
    RemoveHelpPage();
    platform_.reset();
    temp_.reset();
  }

  // The page is Latin-1; the deadline window shows the same note as it does.
  void pageCarriesTheDeadlineNote() {
    const QString page = QString::fromLatin1(page_);
    const QString note = QString::fromUtf8(kDeadlineNote.data(), kDeadlineNote.size());
    QCOMPARE(page.count(note), 1);
    QVERIFY(page.indexOf("<h2>Calcolo scadenze</h2>") < page.indexOf(note));
  }

  // Before the first section, where the two entries of the menus are and
  // their keys; the page stays Latin-1, its sections in their order.
  void pageSaysFirstWhereTheAdditionsAre() {
    const QString page = QString::fromLatin1(page_);
    const qsizetype firstSection = page.indexOf("<h2>");
    const qsizetype motto = page.indexOf("<p class=\"motto\">");
    QVERIFY(motto > 0 && motto < firstSection);
    for (const char* said : {"<b>Festivit&agrave; locali&hellip;</b> (Ctrl+L)",
                             "<b>Calcolo scadenze&hellip;</b> (Ctrl+T)", "tasto destro",
                             "menu delle caselle di testo"}) {
      const qsizetype at = page.indexOf(QString::fromUtf8(said));
      QVERIFY2(motto < at && at < firstSection, said);
    }
    QVERIFY(page.contains(QString::fromUtf8("la modalità <b>Data</b>")));
    QVERIFY(page.indexOf("<h2>Calcoli tra date</h2>") == firstSection);
  }

  void writtenIntoAPrivateFolderAndOpened() {
    QVERIFY(ShowHelp(nullptr));
    const QString path = HelpPagePath();
    const QFileInfo page(path);
    QCOMPARE(page.fileName(), QString("HelpQuorvane.htm"));
    QVERIFY(page.dir().dirName().startsWith("quorvane-"));
    // Canonical paths on both sides, since the system's temporary folder may itself be reached
    // through a symbolic link.
    QCOMPARE(QFileInfo(page.dir().absolutePath()).dir().canonicalPath(),
             QDir(temp_->path()).canonicalPath());
    QCOMPARE(QFile::permissions(page.dir().absolutePath()) & kOthers, QFileDevice::Permissions());
    QCOMPARE(Read(path), page_);
    QCOMPARE(recorder().openedUrls, QList<QUrl>{QUrl::fromLocalFile(path)});
    QVERIFY(recorder().messages.isEmpty());
  }

  void writtenAgainOnEveryCall() {
    QVERIFY(ShowHelp(nullptr));
    const QString path = HelpPagePath();
    // Spoils the page on disk, so that the later match proves a rewrite and not a leftover from
    // the first call.
    Write(path, "changed by a viewer");
    QVERIFY(ShowHelp(nullptr));
    QCOMPARE(HelpPagePath(), path);
    QCOMPARE(Read(path), page_);
    QCOMPARE(recorder().openedUrls.size(), 2);
    QCOMPARE(recorder().openedUrls[1], QUrl::fromLocalFile(path));
  }

  // The user hears of a page that no viewer took, and can try again.
  void missingViewerIsReported() {
    recorder().openUrlResult = false;
    QWidget owner;
    QVERIFY(!ShowHelp(&owner));
    QCOMPARE(recorder().openedUrls.size(), 1);
    QCOMPARE(recorder().messages.size(), 1);
    QCOMPARE(recorder().messages[0].text, QString("Impossibile visualizzare le informazioni."));
    QCOMPARE(recorder().messages[0].icon, MessageIcon::Error);
    QCOMPARE(recorder().messages[0].owner.data(), &owner);
    recorder().openUrlResult = true;
    QVERIFY(ShowHelp(&owner));
    QCOMPARE(recorder().messages.size(), 1);
  }

  void failsWhenNothingCanBeWritten_data() {
    QTest::addColumn<QString>("tempFolder");
    QTest::newRow("folder is a file") << "plain.txt/";
    QTest::newRow("folder missing") << "absent/deeper/";
    QTest::newRow("folder unknown") << QString();
  }

  void failsWhenNothingCanBeWritten() {
    QFETCH(QString, tempFolder);
    Write(temp_->filePath("plain.txt"), "x");
    // The unknown folder is passed on as a null string, because filePath() of an empty name would
    // give the temporary folder itself, where writing works.
    recorder().tempFolder = tempFolder.isEmpty() ? QString() : temp_->filePath(tempFolder);
    QWidget owner;
    const QStringList before = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    QVERIFY(!ShowHelp(&owner));

    QCOMPARE(recorder().messages.size(), 1);
    QCOMPARE(recorder().messages[0].text, QString("Impossibile visualizzare le informazioni."));
    QCOMPARE(recorder().messages[0].icon, MessageIcon::Error);
    QCOMPARE(recorder().messages[0].owner.data(), &owner);
    QVERIFY(recorder().openedUrls.isEmpty());
    // An unknown temporary folder must not turn into the working folder.
    QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
  }

  // The folder is the one the platform makes from the program's template;
  // where it makes none, nothing is written and the failure is shown.
  void folderComesFromThePlatform() {
    const QString given = temp_->filePath("given");
    QVERIFY(QDir().mkdir(given));
    // This name lacks the "quorvane-" prefix, so the page's path can only match if the platform's
    // answer is used as it stands.
    recorder().privateFolder = given;
    QVERIFY(ShowHelp(nullptr));
    QCOMPARE(recorder().privateFolderTemplates, QStringList{temp_->filePath("quorvane-XXXXXX")});
    QCOMPARE(HelpPagePath(), given + "/HelpQuorvane.htm");
    QCOMPARE(Read(HelpPagePath()), page_);
    // Forgets the first folder, so that the next call has to ask the platform for one again.
    RemoveHelpPage();

    recorder().privateFolder = QString();
    QVERIFY(!ShowHelp(nullptr));
    QCOMPARE(recorder().messages.size(), 1);
    QCOMPARE(recorder().messages[0].text, QString("Impossibile visualizzare le informazioni."));
    // Still the one URL from the first call; the failed call opened nothing.
    QCOMPARE(recorder().openedUrls.size(), 1);
  }

  void removedWithItsFolder() {
    QVERIFY(ShowHelp(nullptr));
    const QString path = HelpPagePath();
    const QString folder = QFileInfo(path).absolutePath();
    RemoveHelpPage();
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(HelpPagePath().isEmpty());
    // Neither the page's folder nor any working file may stay behind.
    QVERIFY(QDir(temp_->path()).isEmpty());
    RemoveHelpPage();  // a second time: nothing left, nothing reported
    QVERIFY(recorder().messages.isEmpty());
  }

  // The link bears the page's file name but sits directly in the temporary folder, so writing
  // there without a private subfolder would overwrite the victim.
  void plantedLinkAtTheSharedNameIsLeftAlone() {
    const QString victim = temp_->filePath("victim.txt");
    const QString planted = temp_->filePath("HelpQuorvane.htm");
    Write(victim, "precious");
    QVERIFY(QFile::link(victim, planted));

    QVERIFY(ShowHelp(nullptr));
    QVERIFY(HelpPagePath() != planted);
    RemoveHelpPage();

    QCOMPARE(Read(victim), QByteArray("precious"));
    // The link itself must survive too, neither replaced nor removed.
    QCOMPARE(QFileInfo(planted).symLinkTarget(), QFileInfo(victim).absoluteFilePath());
  }

  void linkInThePagesPlaceIsReplacedNotFollowed() {
    QVERIFY(ShowHelp(nullptr));
    const QString path = HelpPagePath();
    const QString victim = temp_->filePath("victim.txt");
    Write(victim, "precious");
    // The page has to go first, as QFile::link does not replace an existing file.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::link(victim, path));

    QVERIFY(ShowHelp(nullptr));

    QCOMPARE(Read(victim), QByteArray("precious"));
    // A regular file now stands where the link was, and the victim kept its content.
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(Read(path), page_);
  }

  // A run that was killed leaves its folder; the next start removes it, and
  // nothing else.
  void abandonedFoldersGoAtStart() {
    const QDir temp(temp_->path());
    const auto folder = [&temp](const QString& name, const QStringList& files) {
      temp.mkdir(name);
      for (const QString& file : files) Write(temp.filePath(name + "/" + file), "x");
      return temp.filePath(name);
    };
    // Killed while writing the page and after it.
    folder("quorvane-Ab12Cd", {"HelpQuorvane.htm", "HelpQuorvane.htm.x1Y2z3", "in-use.lock"});
    folder("quorvane-EMPTY0", {});
    // A link in a left folder goes as a link; what it points to stays.
    const QString victim = temp.filePath("victim.txt");
    Write(victim, "precious");
    QVERIFY(QFile::link(victim, folder("quorvane-linked", {}) + "/HelpQuorvane.htm"));
    // What is not to be touched: a folder a running copy uses, one holding
    // something else, a link in a folder's place, other names.
    const QString used = folder("quorvane-inUse1", {"HelpQuorvane.htm"});
    FileLock running(used + "/in-use.lock");
    QCOMPARE(running.TryLock(), FileLock::Result::Locked);
    folder("quorvane-mixed1", {"HelpQuorvane.htm", "notes.txt"});
    const QString target = folder("elsewhere", {"HelpQuorvane.htm"});
    QVERIFY(QFile::link(target, temp.filePath("quorvane-Link01")));
    folder("quorvane-toolong", {"HelpQuorvane.htm"});
    folder("other-Ab12Cd", {"HelpQuorvane.htm"});
    folder("quorvane-Ab.2Cd", {"HelpQuorvane.htm"});
    QStringList kept = {"quorvane-inUse1",  "quorvane-mixed1", "elsewhere",       "quorvane-Link01",
                        "quorvane-toolong", "other-Ab12Cd",    "quorvane-Ab.2Cd", "victim.txt"};
    // Another user's folder, where the test may make one.
    if (::geteuid() == 0) {
      const QString foreign = folder("quorvane-Other2", {"HelpQuorvane.htm"});
      QCOMPARE(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
      kept << "quorvane-Other2";
    }

    QCOMPARE(RemoveAbandonedHelpFolders(), 3);

    QCOMPARE(recorder().abandonedFolderTemplates, QStringList{temp.filePath("quorvane-XXXXXX")});
    QStringList left = temp.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    left.sort();
    kept.sort();
    QCOMPARE(left, kept);
    QCOMPARE(Read(victim), QByteArray("precious"));
    QCOMPARE(QDir(used).entryList(QDir::Files).size(), 2);
    QVERIFY(QFileInfo::exists(temp.filePath("quorvane-mixed1/notes.txt")));
    QVERIFY(QFileInfo::exists(target + "/HelpQuorvane.htm"));
  }

  // This run marks its folder in use before it writes the page there.
  void ownFolderIsMarkedInUse() {
    QVERIFY(ShowHelp(nullptr));
    const QString folder = QFileInfo(HelpPagePath()).absolutePath();
    QCOMPARE(recorder().lockedFiles, QStringList{folder + "/in-use.lock"});
    // Held as the Qt platform holds it, another start's clean-up leaves it.
    FileLock held(folder + "/in-use.lock");
    QCOMPARE(held.TryLock(), FileLock::Result::Locked);
    QCOMPARE(RemoveAbandonedHelpFolders(), 0);
    QVERIFY(QFileInfo::exists(HelpPagePath()));
    // Closing removes the mark with the page.
    RemoveHelpPage();
    QVERIFY(!QFileInfo::exists(folder));
  }

 private:
  // Unwraps twice, first the unique_ptr and then the ScopedPlatform; valid only between init() and
  // cleanup().
  test::RecordingPlatform& recorder() { return **platform_; }

  QByteArray page_;
  std::unique_ptr<QTemporaryDir> temp_;
  std::unique_ptr<test::ScopedPlatform> platform_;
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
