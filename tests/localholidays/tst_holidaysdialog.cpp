// The dialog "Festività locali" on its own: the patron from a comune or a
// day of the user's own, the further days added, removed and imported, what
// it refuses and says, and the sentence that names the chosen days.
#include <sys/stat.h>
#include <QAbstractButton>
#include <QComboBox>
#include <QCompleter>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "RecordingPlatform.h"
#include "localholidays/LocalHolidayChoice.h"
#include "localholidays/LocalHolidaysDialog.h"

using quorvane::LocalHolidayChoice;
using quorvane::LocalHolidaysDialog;
using quorvane::test::ScopedPlatform;

namespace {

// Replaces whatever the path held, so a test can use one path repeatedly. A failure ends the
// program through qFatal: QVERIFY would return from this helper alone and let the test go on with
// a wrong file. The file is closed, and so flushed, on return.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
    qFatal("cannot write %s", qPrintable(path));
}

// Owns one dialog and drives it through mouse and key events, as a user would. Each test builds
// its own, so no choice passes from one to the next.
struct Dialog {
  explicit Dialog(const LocalHolidayChoice& choice = {})
      : window(std::make_unique<quorvane::LocalHolidaysDialog>(choice, nullptr)) {
    // Shown without exec(), so the test keeps control. Accept() also needs the window visible at
    // first, since it takes a hidden window as a sign that the dialog closed.
    window->show();
  }

  const quorvane::LocalHolidaysControls& Controls() const { return window->Controls(); }
  static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // Replaces the text in the box and presses Return, which asks the dialog to add the day. A
  // refused day stays in the box.
  void TypeDay(const QString& text) {
    QLineEdit* box = Controls().newDay;
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  // OK; true when the dialog took the choice and closed.
  bool Accept() {
    // Both conditions matter: a refused choice leaves the window open, and a cancelled dialog is
    // hidden but not accepted.
    Click(Controls().ok);
    return !window->isVisible() && window->result() == QDialog::Accepted;
  }
  // One string holds the days in list order, so a single comparison covers their number, order and
  // wording.
  QString Days() const { return window->Days().join(QLatin1Char('|')); }

  std::unique_ptr<quorvane::LocalHolidaysDialog> window;
};

}  // namespace

// Qt Test runs the private slots in the order declared, and calls a slot once for each row of the
// slot with the same name and _data. The object lives through the whole run, so messages recorded
// by one row or test remain for the next; tests that count them clear the list first.
class HolidaysDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void opensOnTheChoice();
  void comuneFoundByItsNameOrCode_data();
  void comuneFoundByItsNameOrCode();
  void searchOffersTheOtherNames();
  void unknownOrAmbiguousComuneRefused_data();
  void unknownOrAmbiguousComuneRefused();
  void ownPatronDay();
  void daysAddedAndRemoved();
  void severalDaysRemovedAtOnce();
  void daysNoCountReachesAreNamed();
  void importWholeOrNothing_data();
  void importWholeOrNothing();
  void importCancelledOrUnreadable();
  void importOnlyRegularFiles_data();
  void importOnlyRegularFiles();
  void listKeptWithinItsLimits();
  void cancelKeepsTheChoice();
  void nationalHolidaysChosen();
  void everyControlIsNamed();
  void phraseNamesTheDays_data();
  void phraseNamesTheDays();
  void excerptShowsAShortPrintableValue_data();
  void excerptShowsAShortPrintableValue();

 private:
  // Records the messages the dialog shows and the titles of its file dialogs, and answers a file
  // dialog with the path in fileToOpen. No real box opens that would wait for a user.
  ScopedPlatform platform_;
  // Shared by the import tests and deleted with this object, so files with different contents need
  // different names or must be rewritten.
  QTemporaryDir folder_;
};

void HolidaysDialogTest::opensOnTheChoice() {
  Dialog fresh;
  QCOMPARE(fresh.Controls().comune->currentText(), QString("Nessuno"));
  // Nessuno takes row 0, so the comuni of the table start at row 1.
  QCOMPARE(fresh.Controls().comune->itemText(1), QString("Agrigento"));
  QVERIFY(fresh.Controls().byComune->isChecked());
  QVERIFY(!fresh.Controls().ownDay->isEnabled());
  QCOMPARE(fresh.Days(), QString());
  QVERIFY(!fresh.Controls().remove->isEnabled());

  // The two ways to give the patron exclude each other: with a day of the user's own, the comune
  // box is disabled, and the reverse holds for a fresh dialog.
  Dialog own({.ownPatronDay = "16/08", .daysOff = {"24/12 # vigilia"}});
  QVERIFY(own.Controls().byOwnDay->isChecked());
  QVERIFY(own.Controls().ownDay->isEnabled());
  QVERIFY(!own.Controls().comune->isEnabled());
  QCOMPARE(own.Controls().ownDay->text(), QString("16/08"));
  QCOMPARE(own.Days(), QString("24/12 # vigilia"));

  Dialog roma({.comune = "Roma"});
  QCOMPARE(roma.Controls().comune->currentText(), QString("Roma"));
  // Accepting without a change must give back an equal choice, so opening the dialog and pressing
  // OK alters no setting.
  QVERIFY(roma.Accept());
  QCOMPARE(roma.window->Choice(), LocalHolidayChoice{.comune = "Roma"});
}

// Case, outer blanks, accents and apostrophes do not matter, and a province code, an official name
// or a German name leads to the same entry. The stored name is the table's own. Nessuno and an
// empty box both store an empty comune.
void HolidaysDialogTest::comuneFoundByItsNameOrCode_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("comune");
  QTest::newRow("the name") << "Roma"
                            << "Roma";
  QTest::newRow("any case, blanks around") << "  roma "
                                           << "Roma";
  QTest::newRow("the province's code") << "RM"
                                       << "Roma";
  QTest::newRow("without the accent") << "forli"
                                      << "Forlì";
  QTest::newRow("without the apostrophe") << "laquila"
                                          << "L'Aquila";
  QTest::newRow("the official name") << "Reggio nell'Emilia"
                                     << "Reggio Emilia";
  QTest::newRow("the name in German") << "Bozen"
                                      << "Bolzano";
  QTest::newRow("both names") << "Aosta/Aoste"
                              << "Aosta";
  QTest::newRow("Nessuno") << "Nessuno"
                           << "";
  QTest::newRow("nothing typed") << ""
                                 << "";
}

void HolidaysDialogTest::comuneFoundByItsNameOrCode() {
  QFETCH(QString, typed);
  QFETCH(QString, comune);
  Dialog d;
  // This sets the text without picking a row, so the dialog has to find the comune from what was
  // typed when OK is pressed.
  d.Controls().comune->setEditText(typed);
  QVERIFY(d.Accept());
  QCOMPARE(d.window->Choice().comune, comune);
  // There is no clear before this, so a message left by an earlier row or by opensOnTheChoice
  // would fail it too.
  QCOMPARE(platform_->messages.size(), 0);
}

// Typing offers the other names beside the table's own.
void HolidaysDialogTest::searchOffersTheOtherNames() {
  Dialog d;
  QCompleter* finder = d.Controls().comune->completer();
  QVERIFY(finder);
  const auto offered = [finder](const QString& typed) {
    finder->setCompletionPrefix(typed);
    QStringList names;
    // setCurrentRow() returns false past the last match, which ends the loop.
    for (int row = 0; finder->setCurrentRow(row); ++row) names << finder->currentCompletion();
    return names.join(QLatin1Char('|'));
  };
  // Bolzano/Bozen begins with "bol", so the match cannot be limited to the start of an entry. Case
  // does not count either.
  QCOMPARE(offered("boz"), QString("Bolzano/Bozen|Bozen"));
  // The table's own names come first and the other names after them.
  QCOMPARE(offered("reggio"), QString("Reggio Calabria|Reggio Emilia|Reggio nell'Emilia|"
                                      "Reggio di Calabria"));
  QCOMPARE(offered("Roma"), QString("Roma"));
}

// Two kinds of refusal: a name close to a known one gets a suggestion, and a code shared by
// several comuni lists them all instead of picking one.
void HolidaysDialogTest::unknownOrAmbiguousComuneRefused_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("message");
  QTest::newRow("a misspelt name") << "Milno"
                                   << "Il comune 'Milno' non è tra i capoluoghi di provincia. "
                                      "Forse: Milano?";
  QTest::newRow("a code of three comuni") << "BT"
                                          << "'BT' indica più comuni: Andria, Barletta, Trani.";
}

void HolidaysDialogTest::unknownOrAmbiguousComuneRefused() {
  QFETCH(QString, typed);
  QFETCH(QString, message);
  platform_->messages.clear();
  Dialog d;
  d.Controls().comune->setEditText(typed);
  QVERIFY(!d.Accept());
  QVERIFY(d.window->isVisible());
  // A failed QCOMPARE returns from the test, so messages[0] is read only when it exists.
  QCOMPARE(platform_->messages.size(), 1);
  QCOMPARE(platform_->messages[0].text, message);
  QCOMPARE(platform_->messages[0].icon, quorvane::MessageIcon::Error);
  // A refusal leaves Choice() at what the dialog was opened with, here the empty choice.
  QCOMPARE(d.window->Choice(), LocalHolidayChoice{});
}

void HolidaysDialogTest::ownPatronDay() {
  platform_->messages.clear();
  Dialog d({.comune = "Roma"});
  d.Click(d.Controls().byOwnDay);
  QVERIFY(d.Controls().ownDay->isEnabled());
  QVERIFY(!d.Controls().comune->isEnabled());
  // The form is right but April has 30 days, so the refusal comes from the calendar. The checks
  // below fix the start of the message and the day it quotes, and leave the rest of the wording
  // free.
  d.Controls().ownDay->setText("31/04");
  QVERIFY(!d.Accept());
  QCOMPARE(platform_->messages.size(), 1);
  QVERIFY(platform_->messages[0].text.startsWith("Giorno proprio non valido: "));
  QVERIFY(platform_->messages[0].text.contains("31/04"));
  // Written as the rules are written; the comune goes, as the patron is one.
  d.Controls().ownDay->setText(" 16/8 ");
  QVERIFY(d.Accept());
  QCOMPARE(d.window->Choice(), LocalHolidayChoice{.ownPatronDay = "16/08"});
}

// Follows the list through adding, a duplicate, a refusal, a removal and OK. A date typed as
// 2027-08-14 is stored as 14/08/2027, which is why typing it in the second form is found to be a
// duplicate.
void HolidaysDialogTest::daysAddedAndRemoved() {
  platform_->messages.clear();
  Dialog d;
  d.TypeDay("24/12 # vigilia di Natale");
  d.TypeDay("2027-08-14");
  d.TypeDay("1:lun:06");
  QCOMPARE(d.Days(), QString("24/12 # vigilia di Natale|14/08/2027|1:lun:06"));
  QVERIFY(d.window->isVisible());  // Enter added the day, it did not press OK
  QCOMPARE(d.Controls().newDay->text(), QString());

  // A day already there is not listed twice; a bad one is refused and stays
  // typed, to be mended.
  d.TypeDay("14/08/2027");
  d.TypeDay("30/02/2027");
  QCOMPARE(d.Days(), QString("24/12 # vigilia di Natale|14/08/2027|1:lun:06"));
  // The one message is for 30/02/2027; the duplicate before it was dropped in silence.
  QCOMPARE(platform_->messages.size(), 1);
  QCOMPARE(platform_->messages[0].text,
           QString("Giorno di riposo non valido: la data '30/02/2027' non esiste."));
  QCOMPARE(d.Controls().newDay->text(), QString("30/02/2027"));

  auto* list = d.Controls().days;
  // Making a row current also selects it, and the selection is what enables the button. Clearing
  // the selection below disables it again.
  list->setCurrentRow(1);
  QVERIFY(d.Controls().remove->isEnabled());
  d.Click(d.Controls().remove);
  QCOMPARE(d.Days(), QString("24/12 # vigilia di Natale|1:lun:06"));
  list->clearSelection();
  QVERIFY(!d.Controls().remove->isEnabled());

  // The test never clears the refused 30/02/2027 from the box. It neither stops OK nor enters the
  // choice.
  QVERIFY(d.Accept());
  QCOMPARE(d.window->Choice().daysOff, QStringList({"24/12 # vigilia di Natale", "1:lun:06"}));
}

void HolidaysDialogTest::severalDaysRemovedAtOnce() {
  Dialog d({.daysOff = {"01/01/2027", "02/01/2027", "03/01/2027", "04/01/2027", "05/01/2027"}});
  auto* list = d.Controls().days;
  // The rows have a gap between them, so a removal that did not allow for rows moving up would
  // take the wrong days. Rows 0 and 3 remain, 01/01 and 04/01.
  for (const int row : {1, 2, 4}) list->item(row)->setSelected(true);
  QVERIFY(d.Controls().remove->isEnabled());
  d.Click(d.Controls().remove);
  QCOMPARE(d.Days(), QString("01/01/2027|04/01/2027"));
  // The day after the first removed stands in its place, not chosen to go.
  QCOMPARE(list->currentRow(), 1);
  QVERIFY(list->selectedItems().isEmpty());
  QVERIFY(!d.Controls().remove->isEnabled());
  // The last ones gone, the last day left is the current one.
  list->item(1)->setSelected(true);
  d.Click(d.Controls().remove);
  QCOMPARE(d.Days(), QString("01/01/2027"));
  QCOMPARE(list->currentRow(), 0);
}

// A date of a year no count reaches is added, and the dialog says it will
// never count; a year below 100, which no date has, is refused for the range.
void HolidaysDialogTest::daysNoCountReachesAreNamed() {
  platform_->messages.clear();
  Dialog d;
  // Two ranges are at work: a date may lie in the years 100 to 9999, but counts reach only 1000 to
  // 2100. 2207 is inside the first and outside the second, so it is kept with a notice.
  d.TypeDay("14/08/2207 # ponte");
  QCOMPARE(d.Days(), QString("14/08/2207 # ponte"));
  QCOMPARE(platform_->messages.size(), 1);
  QCOMPARE(platform_->messages[0].text,
           QString("Il giorno è stato aggiunto, ma la data '14/08/2207' cade fuori dagli anni da "
                   "1000 a 2100: nessun calcolo la raggiunge."));
  // The icon separates this notice about a day that was added from a refusal, which shows Error.
  QCOMPARE(platform_->messages[0].icon, quorvane::MessageIcon::Information);
  // The year is taken as 99, not as a short form of 1999, and 99 is below the first valid year.
  d.TypeDay("01/01/0099");
  QCOMPARE(platform_->messages.size(), 2);
  QCOMPARE(platform_->messages[1].text,
           QString("Giorno di riposo non valido: la data '01/01/0099' cade fuori dagli anni da "
                   "100 a 9999."));
  QCOMPARE(d.Days(), QString("14/08/2207 # ponte"));
}

// Each row gives a file's bytes, the list expected after importing into a list that holds
// 01/11/2027, and the message expected. Either the whole file is taken or the list stays as it
// was.
void HolidaysDialogTest::importWholeOrNothing_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QString>("days");     // the list after the import
  QTest::addColumn<QString>("message");  // empty: none
  const QString before = "01/11/2027";
  // Yearly days are added before dated ones, so pasqua+60 comes ahead of 31/12/2027 although the
  // file has them the other way round. 01/11/2027 is already listed and is not repeated. The
  // comment on a line of its own is skipped, while the one after a day is kept as its name.
  QTest::newRow("dates, rules, names, comments, blank lines")
      << QByteArray(
             "# le chiusure dell'ufficio\r\n24/12   # vigilia\r\n\r\n2027-12-31\r\n"
             "pasqua+60\n01/11/2027\n")
      << before + "|24/12 # vigilia|pasqua+60|31/12/2027"
      << "";
  // The mark must be dropped, or the first line would not read as a day. The literal is split
  // after \xBF because the digits of 24 would otherwise be read as part of the hex escape.
  QTest::newRow("UTF-8 with a byte order mark, as Windows editors save it")
      << QByteArray(
             "\xEF\xBB\xBF"
             "24/12 # Vigilia di Natale \xC3\xA8\r\n")
      << before + "|24/12 # Vigilia di Natale è"
      << "";
  QTest::newRow("a bad line: nothing imported")
      << QByteArray("24/12\n# ponte\n14/13/2027\n31/12/2027\n") << before
      << "Il file non è stato importato: la riga 3 non è valida (la data '14/13/2027' non "
         "esiste).";
  QTest::newRow("comments only") << QByteArray("# niente\n\n") << before
                                 << "Il file non contiene giorni di riposo.";
  // The message quotes each date as the file writes it, 0999-12-31, while the list holds it as
  // 31/12/0999. Both dates share one message.
  QTest::newRow("dates no count reaches: taken, and named")
      << QByteArray("24/12\n14/08/2207\n0999-12-31\n") << before + "|24/12|14/08/2207|31/12/0999"
      << "I giorni sono stati importati.\n"
         "Riga 2: la data '14/08/2207' cade fuori dagli anni da 1000 a 2100: nessun calcolo la "
         "raggiunge.\n"
         "Riga 3: la data '0999-12-31' cade fuori dagli anni da 1000 a 2100: nessun calcolo la "
         "raggiunge.";
  // Seven dates are out of reach: five are named and the remaining two counted, which keeps the
  // message short for a long file. All seven are still imported.
  QTest::newRow("many such dates: the first five named")
      << QByteArray("1/1/2201\n1/1/2202\n1/1/2203\n1/1/2204\n1/1/2205\n1/1/2206\n1/1/2207\n")
      << before + "|01/01/2201|01/01/2202|01/01/2203|01/01/2204|01/01/2205|01/01/2206|01/01/2207"
      << "I giorni sono stati importati.\n"
         "Riga 1: la data '1/1/2201' cade fuori dagli anni da 1000 a 2100: nessun calcolo la "
         "raggiunge.\n"
         "Riga 2: la data '1/1/2202' cade fuori dagli anni da 1000 a 2100: nessun calcolo la "
         "raggiunge.\n"
         "Riga 3: la data '1/1/2203' cade fuori dagli anni da 1000 a 2100: nessun calcolo la "
         "raggiunge.\n"
         "Riga 4: la data '1/1/2204' cade fuori dagli anni da 1000 a 2100: nessun calcolo la "
         "raggiunge.\n"
         "Riga 5: la data '1/1/2205' cade fuori dagli anni da 1000 a 2100: nessun calcolo la "
         "raggiunge.\n"
         "E altre 2 righe come queste.";
}

void HolidaysDialogTest::importWholeOrNothing() {
  QFETCH(QByteArray, file);
  QFETCH(QString, days);
  QFETCH(QString, message);
  const QString path = folder_.filePath("giorni.txt");
  QFile out(path);
  QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
  out.write(file);
  // Closing flushes the bytes to disk before the dialog opens the same path.
  out.close();
  platform_->messages.clear();
  platform_->fileDialogTitles.clear();
  platform_->fileToOpen = path;

  Dialog d({.daysOff = {"01/11/2027"}});
  d.Click(d.Controls().import);
  // Exactly one file dialog was asked for, which holds because the titles were cleared above.
  QCOMPARE(platform_->fileDialogTitles, QStringList{"Importa giorni di riposo"});
  QCOMPARE(d.Days(), days);
  QCOMPARE(platform_->messages.size(), message.isEmpty() ? 0 : 1);
  if (!message.isEmpty()) QCOMPARE(platform_->messages[0].text, message);
}

void HolidaysDialogTest::importCancelledOrUnreadable() {
  platform_->messages.clear();
  // An empty path is how the platform reports a cancelled file dialog. That is no error, so no
  // message is expected.
  platform_->fileToOpen.clear();
  Dialog d({.daysOff = {"24/12"}});
  d.Click(d.Controls().import);
  QCOMPARE(d.Days(), QString("24/12"));
  QCOMPARE(platform_->messages.size(), 0);

  platform_->fileToOpen = folder_.filePath("non-esiste.txt");
  d.Click(d.Controls().import);
  QCOMPARE(d.Days(), QString("24/12"));
  QCOMPARE(platform_->messages.size(), 1);
  QVERIFY(platform_->messages[0].text.contains("non-esiste.txt"));

  // A device that never ends, chosen by mistake: refused, not read forever.
  platform_->fileToOpen = QStringLiteral("/dev/zero");
  d.Click(d.Controls().import);
  QCOMPARE(d.Days(), QString("24/12"));
  QCOMPARE(platform_->messages.size(), 2);
  QCOMPARE(platform_->messages[1].text,
           QString("'/dev/zero' non è un file regolare (è una pipe, un dispositivo o un socket): i "
                   "giorni di riposo si importano da un file di testo."));
}

void HolidaysDialogTest::importOnlyRegularFiles_data() {
  QTest::addColumn<QString>("what");     // what stands at the path chosen
  QTest::addColumn<QString>("message");  // %1 the path; empty: imported
  const QString notRegular =
      "'%1' non è un file regolare (è una pipe, un dispositivo o un socket): i giorni di riposo si "
      "importano da un file di testo.";
  // A plain open for reading waits until a pipe has a writer, so an import that simply opened the
  // path would hang here.
  QTest::newRow("a pipe with no writer") << "pipe" << notRegular;
  // The type that counts is that of the link's target, not of the link.
  QTest::newRow("a link to a pipe") << "link to a pipe" << notRegular;
  const QString folder =
      "'%1' è una cartella, non un file: i giorni di riposo si importano da un file di testo.";
  QTest::newRow("a folder") << "folder" << folder;
  // The message writes what would not show as its code.
  QTest::newRow("a folder with an escape in its name") << "folder" << folder;
  // The limit is inclusive: 1048576 bytes are imported, and one more is refused.
  QTest::newRow("a file past 1 MiB")
      << "file past 1 MiB"
      << "Il file '%1' è troppo grande per un elenco di giorni di riposo (più di 1 MiB).";
  QTest::newRow("a file of 1 MiB") << "file of 1 MiB"
                                   << "";
}

void HolidaysDialogTest::importOnlyRegularFiles() {
  QFETCH(QString, what);
  QFETCH(QString, message);
  // The row's name becomes the file name, so each row has a path of its own in the shared folder.
  QString path = folder_.filePath(QTest::currentDataTag());
  if (path.contains("escape")) path += "\x1b[2J";
  // A file of 1 MiB is many lines of one day, imported as that day.
  const auto fileOf = [](qsizetype bytes) {
    QByteArray text = QByteArray("24/12\n").repeated(bytes / 6);
    return text + QByteArray(bytes - text.size(), '\n');
  };
  if (what == "pipe") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  if (what == "link to a pipe") {
    QCOMPARE(::mkfifo(QFile::encodeName(path + ".pipe").constData(), 0600), 0);
    QVERIFY(QFile::link(path + ".pipe", path));
  }
  if (what == "folder") QVERIFY(QDir().mkdir(path));
  if (what == "file past 1 MiB") WriteFile(path, fileOf((1 << 20) + 1));
  if (what == "file of 1 MiB") WriteFile(path, fileOf(1 << 20));
  platform_->messages.clear();
  platform_->fileToOpen = path;

  Dialog d({.daysOff = {"01/11/2027"}});
  d.Click(d.Controls().import);
  if (message.isEmpty()) {
    QCOMPARE(platform_->messages.size(), 0);
    // The same day on 174762 lines is added once.
    QCOMPARE(d.Days(), QString("01/11/2027|24/12"));
    return;
  }
  QCOMPARE(platform_->messages.size(), 1);
  // replace() works in place, so it is given a copy of the path. The escape character is expected
  // in the message as the four characters \x1b.
  QCOMPARE(platform_->messages[0].text, message.arg(QString(path).replace("\x1b", "\\x1b")));
  QCOMPARE(d.Days(), QString("01/11/2027"));
}

// Two limits are tested, the number of days and the size of their text. Messages are cleared once
// at the start, so the counts below run through both parts.
void HolidaysDialogTest::listKeptWithinItsLimits() {
  // 99 999 dates, one day short of the most the list holds.
  QStringList days;
  for (int i = 0; i < quorvane::kMaxDaysOff - 1; ++i)
    days << QDate(2000, 1, 1).addDays(i).toString("dd/MM/yyyy");
  const QString path = folder_.filePath("limite.txt");
  platform_->messages.clear();
  Dialog d({.daysOff = days});

  // A file of days listed already adds nothing and takes no room.
  WriteFile(path, days.mid(0, 50000).join('\n').toUtf8());
  platform_->fileToOpen = path;
  d.Click(d.Controls().import);
  // Many of these 50000 dates lie after 2100, yet no notice about them appears, because none is
  // new to the list.
  QCOMPARE(platform_->messages.size(), 0);
  // This takes the last free place, and reaching the limit exactly is allowed.
  d.TypeDay("24/12");
  QCOMPARE(d.window->Days().size(), quorvane::kMaxDaysOff);
  QCOMPARE(platform_->messages.size(), 0);

  d.TypeDay("25/12");
  QCOMPARE(platform_->messages.size(), 1);
  QCOMPARE(platform_->messages[0].text,
           QString("Il giorno non è stato aggiunto: l'elenco avrebbe 100.001 giorni di riposo, più "
                   "dei 100.000 che può contenere."));
  QCOMPARE(d.Controls().newDay->text(), QString("25/12"));
  // 24/12 is already listed, so two days are new and the message says 100.002, not 100.003.
  // Neither is added, though the file is small and valid.
  WriteFile(path, "24/12\n25/12\n26/12\n");
  d.Click(d.Controls().import);
  QCOMPARE(platform_->messages.size(), 2);
  QCOMPARE(platform_->messages[1].text,
           QString("Il file non è stato importato: l'elenco avrebbe 100.002 giorni di riposo, più "
                   "dei 100.000 che può contenere."));
  QCOMPARE(d.window->Days().size(), quorvane::kMaxDaysOff);
  // A full list can still be accepted and stored whole.
  QVERIFY(d.Accept());
  QCOMPARE(d.window->Choice().daysOff.size(), quorvane::kMaxDaysOff);

  // Fewer days of long names fill the 4 MiB the settings keep of them.
  const QString name(90, QLatin1Char('n'));
  QStringList named;
  for (int i = 0; i < 40000; ++i)
    named << QDate(2000, 1, 1).addDays(i).toString("dd/MM/yyyy") + " # " + name;
  Dialog full({.daysOff = named});
  QStringList more;
  // These dates run from 1900 into 1905, clear of the list that starts in 2000, so none is skipped
  // as a duplicate.
  for (int i = 0; i < 2000; ++i)
    more << QDate(1900, 1, 1).addDays(i).toString("dd/MM/yyyy") + " # " + name;
  WriteFile(path, more.join('\n').toUtf8());
  full.Click(full.Controls().import);
  QCOMPARE(platform_->messages.size(), 3);
  QCOMPARE(platform_->messages[2].text,
           QString("Il file non è stato importato: l'elenco supererebbe i 4 MiB che le "
                   "impostazioni possono conservare."));
  QCOMPARE(full.window->Days().size(), 40000);
}

// Both a typed comune and a day already added to the list are dropped. Choice() changes on OK, not
// as the controls are edited.
void HolidaysDialogTest::cancelKeepsTheChoice() {
  const LocalHolidayChoice before{.comune = "Napoli", .daysOff = {"24/12"}};
  Dialog d(before);
  d.Controls().comune->setEditText("Roma");
  d.TypeDay("31/12");
  d.Click(d.Controls().cancel);
  QVERIFY(!d.window->isVisible());
  QCOMPARE(d.window->result(), int(QDialog::Rejected));
  QCOMPARE(d.window->Choice(), before);
}

void HolidaysDialogTest::nationalHolidaysChosen() {
  Dialog fresh;
  auto* today = fresh.Controls().todaysList;
  auto* byLaw = fresh.Controls().byLaw;
  QVERIFY(today->isChecked());
  QCOMPARE(today->text(), QString("l'elenco di oggi per ogni anno"));
  QCOMPARE(byLaw->text(), QString("quelle in vigore in ogni anno, dal 1949"));
  QCOMPARE(fresh.Controls().nationalCaption->text(), QString("Festività nazionali"));
  // Said wherever the choice is: before 1 June 1949 the list of 1949.
  QVERIFY(byLaw->accessibleDescription().contains("prima del 1° giugno 1949 quelle del 1949"));
  // The same text serves the pointer and a screen reader, so neither user misses the rule for the
  // years before 1949.
  QCOMPARE(byLaw->toolTip(), byLaw->accessibleDescription());
  QCOMPARE(byLaw->accessibleName(), byLaw->text());
  // Apart from the patron's two ways.
  fresh.Click(fresh.Controls().byLaw);
  // Radio buttons with one parent exclude each other unless they are put into groups. In a single
  // group, choosing byLaw would have unchecked byComune.
  QVERIFY(byLaw->isChecked() && !today->isChecked());
  QVERIFY(fresh.Controls().byComune->isChecked());
  QVERIFY(fresh.Accept());
  QCOMPARE(fresh.window->Choice(), LocalHolidayChoice{.holidaysByLaw = true});

  // The opposite direction: going back to today's list clears the flag and leaves the comune
  // untouched.
  Dialog chosen({.comune = "Roma", .holidaysByLaw = true});
  QVERIFY(chosen.Controls().byLaw->isChecked());
  chosen.Click(chosen.Controls().todaysList);
  QVERIFY(chosen.Accept());
  QCOMPARE(chosen.window->Choice(), LocalHolidayChoice{.comune = "Roma"});
}

void HolidaysDialogTest::everyControlIsNamed() {
  Dialog d;
  QCOMPARE(d.window->windowTitle(), QString("Festività locali"));
  QVERIFY(d.window->minimumSize() == d.window->maximumSize());  // fixed, like the other windows
  int named = 0;
  for (QWidget* control : d.window->findChildren<QWidget*>()) {
    // Skips widgets without an object name and those nested deeper, such as the parts Qt builds
    // inside a combo box or list. What remains are the window's direct controls.
    if (control->objectName().isEmpty() || control->parentWidget() != d.window.get()) continue;
    QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    ++named;
  }
  // Guards against a loop that found nothing and so checked nothing.
  QVERIFY(named >= 12);
  QCOMPARE(d.Controls().comune->accessibleName(), QString("comune"));
  QCOMPARE(d.Controls().days->accessibleName(), QString("altri giorni di riposo"));
  QCOMPARE(d.Controls().newDay->accessibleName(), QString("nuovo giorno di riposo"));
}

void HolidaysDialogTest::phraseNamesTheDays_data() {
  QTest::addColumn<QStringList>("daysOff");
  QTest::addColumn<QString>("comune");
  QTest::addColumn<QString>("phrase");
  QTest::newRow("nothing") << QStringList() << ""
                           << "";
  QTest::newRow("a patron") << QStringList() << "Roma"
                            << "la festa patronale di Roma (29/06)";
  // The yearly day comes before the dated one, whatever the order given. A day with a name is
  // shown by it, with the date in brackets; one without is shown as "il" and its date.
  QTest::newRow("a patron and days off, named or not")
      << QStringList{"14/08/2027 # ponte di Ferragosto", "24/12"} << "Roma"
      << "la festa patronale di Roma (29/06), il 24/12 e ponte di Ferragosto (14/08/2027)";
  // Of six dates, four are written out and two counted.
  QTest::newRow("many dates are counted past four")
      << QStringList{"01/02/2027", "02/02/2027", "03/02/2027",
                     "04/02/2027", "05/02/2027", "06/02/2027"}
      << ""
      << "il 01/02/2027, il 02/02/2027, il 03/02/2027, il 04/02/2027 e altri 2 giorni";
  // The patron and 19 of the 25 days named, 6 counted.
  QStringList yearly;
  QStringList named = {"la festa patronale di Roma (29/06)"};
  for (int day = 1; day <= 25; ++day) {
    // The day is padded to two digits, so 1 gives 01/03, the form the phrase uses.
    yearly << QStringLiteral("%1/03").arg(day, 2, 10, QLatin1Char('0'));
    // back() is the day just added, so the expected text is built from the same string as the
    // input.
    if (day <= 19) named << "il " + yearly.back();
  }
  QTest::newRow("many yearly days are counted past twenty")
      << yearly << "Roma" << named.join(", ") + " e altri 6 giorni di ogni anno";
}

// No dialog is opened here: the choice goes straight to CalendarOf and the phrase is read from the
// calendar.
void HolidaysDialogTest::phraseNamesTheDays() {
  QFETCH(QStringList, daysOff);
  QFETCH(QString, comune);
  QFETCH(QString, phrase);
  const quorvane::ChoiceCalendar made =
      quorvane::CalendarOf({.comune = comune, .daysOff = daysOff});
  // Must come before the dereference below, since a choice that cannot be read may give no
  // calendar.
  QVERIFY(made.calendar);
  QCOMPARE(quorvane::LocalDaysPhrase(*made.calendar), phrase);
}

void HolidaysDialogTest::excerptShowsAShortPrintableValue_data() {
  QTest::addColumn<QString>("value");
  QTest::addColumn<QString>("excerpt");
  const QString sixty(60, QLatin1Char('x'));
  QTest::newRow("short") << "Roma"
                         << "Roma";
  // The last sign takes two UTF-16 units, which must be neither separated nor written as codes.
  QTest::newRow("accents and a sign beyond the first plane") << "Forlì 🎉"
                                                             << "Forlì 🎉";
  QTest::newRow("sixty characters") << sixty << sixty;
  // Sixty characters are kept and an ellipsis marks the cut. A value of exactly sixty, in the row
  // above, has none.
  QTest::newRow("ten megabytes") << QString(10 << 20, QLatin1Char('x')) << sixty + "…";
  // Control characters become visible codes, so they cannot break a message over lines. The
  // literal is split after \x01 because b is a hex digit and would join the escape.
  QTest::newRow("controls") << QString(
                                   "a\x01"
                                   "b\tc\nd\x7f")
                            << "a\\x01b\\x09c\\x0ad\\x7f";
  QTest::newRow("a mark that turns the text around")
      << QString("Roma\u202eamoR") << "Roma\\u202eamoR";
  // The limit applies to what is written, not to what was given: each code takes four characters,
  // so 15 of the 20 fill the sixty. No code is cut in the middle.
  QTest::newRow("codes that pass the sixty")
      << QString(20, QChar(0x1b)) << QString("\\x1b").repeated(15) + "…";
}

void HolidaysDialogTest::excerptShowsAShortPrintableValue() {
  QFETCH(QString, value);
  QFETCH(QString, excerpt);
  QCOMPARE(quorvane::Excerpt(value), excerpt);
}

// Supplies main(), which creates the application the widgets need and runs the slots. The class
// with Q_OBJECT is declared in a source file, so the code moc makes for it has to be included
// after it.
QTEST_MAIN(HolidaysDialogTest)
#include "tst_holidaysdialog.moc"
