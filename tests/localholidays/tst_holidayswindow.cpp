// The main window with local holidays: "Festività locali…" in its context
// menu, the chosen days in every count, in red in the calendar, named by the
// holidays' balloon and by the summary, kept across a restart in the user's
// settings (a temporary file of the recording platform), and a damaged
// setting reported once and replaced by the defaults.
#include <sys/stat.h>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include "MainWindowFixture.h"
#include "PermissionsBind.h"
#include "calendar/PerpetualCalendar.h"
#include "explanations/ResultExplanations.h"
#include "localholidays/LocalHolidayChoice.h"
#include "localholidays/LocalHolidays.h"
#include "localholidays/LocalHolidaysDialog.h"
#include "quorvane/HolidayCalendar.h"

using quorvane::CalcMode;
using quorvane::LocalHolidayChoice;
using quorvane::test::BalloonText;
using quorvane::test::Hover;
using quorvane::test::MainWindowFixture;

namespace {

// A whole year, its last day counted as a whole day.
void CalculateYear(MainWindowFixture& f, const QString& year) {
  f.window->Modes().SelectMode(CalcMode::DateOnly);
  f.window->Modes().TickWholeDay(true);
  f.Focus(f.Controls().startDay);
  f.Type("0101" + year + "3112" + year);
  f.window->calculate();
}

void Calculate2027(MainWindowFixture& f) {
  CalculateYear(f, "2027");
}

void RightClick(QWidget* control) {
  const QPoint at = control->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
  QApplication::sendEvent(control, &event);
}

// The calendar's cell of a day of the month shown.
QLabel* DayCell(const quorvane::PerpetualCalendar& calendar, int day) {
  for (int k = 1; k <= quorvane::PerpetualCalendar::kCells; ++k) {
    QLabel* cell = calendar.Cell(k);
    if (cell->isEnabled() && cell->text() == QString::number(day)) return cell;
  }
  return nullptr;
}

bool DrawnAsHoliday(const QLabel* cell) {
  return cell->font().bold() && cell->palette().color(QPalette::WindowText) == QColor(0xFF, 0, 0);
}

// That many dates, one a day from 1 January 2000.
QStringList ManyDays(int count) {
  QStringList days;
  for (int i = 0; i < count; ++i) days << QDate(2000, 1, 1).addDays(i).toString("dd/MM/yyyy");
  return days;
}

// The largest list of days off the settings keep: 100 000 days in 4 MiB of
// text, the first named at length to fill it.
QString LargestList() {
  QStringList days = ManyDays(quorvane::kMaxDaysOff);
  days[0] += " # ";
  days[0] += QString(quorvane::kMaxDaysOffText - quorvane::DaysOffTextLength(days), 'n');
  return days.join('\n');
}

// A new run on the same settings: the window made afresh, and what its last
// run saved read and applied.
void StartAgain(MainWindowFixture& f) {
  f.window = std::make_unique<quorvane::MainWindow>();
  f.window->Holidays().WaitForSaved();
}

void WriteSettings(const QString& path, const QByteArray& text) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    qFatal("cannot write %s", qPrintable(path));
  file.write(text);
}

}  // namespace

class HolidaysWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { quorvane::test::UseItalianLocale(); }
  void menuEntryOpensTheDialog();
  void localDaysCountInEveryFigure_data();
  void localDaysCountInEveryFigure();
  void calendarDrawsLocalDaysRed();
  void balloonAndSummaryNameTheLocalDays();
  void lawOfEachYearCountedDrawnAndSaid();
  void nothingChosenChangesNoText();
  void choiceKeptAcrossARestart();
  void settingsThatCannotBeWrittenAreReported();
  void damagedSettingReportedOnce_data();
  void damagedSettingReportedOnce();
  void largestSavedListIsRead();
  void countRightAfterTheStartTakesTheSavedDays();
  void settingsThatAreNoFileAreSaidAtEachStart_data();
  void settingsThatAreNoFileAreSaidAtEachStart();
  void defaultsThatCannotBeSavedAreSaidInTheSameMessage();
};

void HolidaysWindowTest::menuEntryOpensTheDialog() {
  MainWindowFixture f;
  Calculate2027(f);
  QCOMPARE(f.window->Results().Text(quorvane::Figure::Holidays), QString("09"));
  RightClick(f.Controls().totalHolidays);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  // "Copia riepilogo", this entry, and "Calcolo scadenze…" after it.
  QCOMPARE(menu->actions().size(), 3);
  QCOMPARE(menu->actions().front()->text(), QString("Copia riepilogo"));
  QAction* entry = menu->actions().at(1);
  QCOMPARE(entry->text(), QString("Festività locali…"));
  QVERIFY(entry->isEnabled());
  menu->close();
  entry->trigger();

  auto* dialog = f.window->findChild<quorvane::LocalHolidaysDialog*>();
  QVERIFY(dialog);
  QVERIFY(QTest::qWaitForWindowExposed(dialog));
  QVERIFY(dialog->isModal());
  dialog->Controls().comune->setEditText("Roma");
  QTest::mouseClick(dialog->Controls().ok, Qt::LeftButton);
  QTRY_VERIFY(!f.window->findChild<quorvane::LocalHolidaysDialog*>());  // gone when closed

  QCOMPARE(f.window->Holidays().Choice(), LocalHolidayChoice{.comune = "Roma"});
  QCOMPARE(&f.window->holidayCalendar(), &f.window->Holidays().Calendar());
  QVERIFY(f.window->holidayCalendar().HasLocalDays());
  // The figures counted without Roma went; the choice is in the settings.
  QCOMPARE(f.window->Results().Text(quorvane::Figure::Holidays), QString());
  QSettings saved(f.platform->settingsFile, QSettings::IniFormat);
  QCOMPARE(saved.value("FestivitaLocali/Comune").toString(), QString("Roma"));
  QCOMPARE(f.platform->messages.size(), 0);
}

void HolidaysWindowTest::localDaysCountInEveryFigure_data() {
  QTest::addColumn<QString>("comune");
  QTest::addColumn<QStringList>("daysOff");
  QTest::addColumn<QString>("totals");  // lblTotali(0..5)
  QTest::newRow("national") << "" << QStringList() << "365|52|304|52|52|09";
  // 29/06/2027 is a Tuesday: one holiday more, one working day fewer.
  QTest::newRow("Roma") << "Roma" << QStringList() << "365|52|303|52|52|10";
  // A Sunday (04/07/2027) stays a Sunday; 29/06 named again is one day.
  QTest::newRow("Roma, a Sunday and 29/06 again")
      << "Roma" << QStringList{"04/07/2027", "29/06"} << "365|52|303|52|52|10";
  // A Saturday (14/08/2027) is a holiday too, and no working day.
  QTest::newRow("days off on a Friday and a Saturday")
      << "" << QStringList{"24/12 # vigilia", "14/08/2027"} << "365|52|302|52|52|11";
}

void HolidaysWindowTest::localDaysCountInEveryFigure() {
  QFETCH(QString, comune);
  QFETCH(QStringList, daysOff);
  QFETCH(QString, totals);
  MainWindowFixture f;
  QVERIFY(f.window->Holidays().Choose({.comune = comune, .daysOff = daysOff}));
  Calculate2027(f);
  QCOMPARE(f.TotalTexts().section('|', 0, 5), totals);
}

void HolidaysWindowTest::calendarDrawsLocalDaysRed() {
  MainWindowFixture f;
  f.window->Modes().SelectMode(CalcMode::DateOnly);
  f.Focus(f.Controls().startDay);
  f.Type("29062027");
  quorvane::PerpetualCalendar& calendar = *f.window->Calendar();
  calendar.openBelow(0, f.Controls().startDateBox);
  QCOMPARE(calendar.CaptionText(), QString(" GIU 2027"));
  QVERIFY(DayCell(calendar, 29));
  QVERIFY(!DrawnAsHoliday(DayCell(calendar, 5)));  // Corpus Domini, none from 1977
  QVERIFY(!f.Controls().totalHolidays->accessibleDescription().contains("festa patronale"));
  QVERIFY(DrawnAsHoliday(DayCell(calendar, 27)));  // a Sunday

  // Chosen through the window's menu entry, the month on show is drawn
  // again at once.
  auto* entry = f.window->findChild<QAction*>("mnuFestivitaLocali");
  QVERIFY(entry);
  entry->trigger();
  auto* dialog = f.window->findChild<quorvane::LocalHolidaysDialog*>();
  QVERIFY(dialog);
  dialog->Controls().comune->setEditText("rm");
  dialog->accept();
  QVERIFY(DrawnAsHoliday(DayCell(calendar, 29)));
  QVERIFY(!DrawnAsHoliday(DayCell(calendar, 28)));
  QVERIFY(DrawnAsHoliday(DayCell(calendar, 27)));

  // What a screen reader hears follows the same choice: the day's words and
  // the explanation held by the holidays' total.
  QVERIFY2(DayCell(calendar, 29)->accessibleDescription().contains("festivo"),
           qPrintable(DayCell(calendar, 29)->accessibleDescription()));
  QVERIFY(!DayCell(calendar, 28)->accessibleDescription().contains("festivo"));
  QVERIFY(f.Controls().totalHolidays->accessibleDescription().contains(
      "la festa patronale di Roma (29/06)"));
}

void HolidaysWindowTest::balloonAndSummaryNameTheLocalDays() {
  MainWindowFixture f;
  QVERIFY(f.window->Holidays().Choose({.comune = "Roma", .daysOff = {"14/08/2027 # ponte"}}));
  Calculate2027(f);
  Hover(f.Controls().totalHolidays);
  QCOMPARE(BalloonText(),
           QString("Indica il numero dei giorni festivi (inclusi quelli coincidenti con il sabato)"
                   "\r\npresenti nel periodo indicato\r\ncontando i festivi nazionali e la festa "
                   "patronale di Roma (29/06) e ponte (14/08/2027)"));
  const QString summary = f.window->Summary().SummaryText();
  QVERIFY(summary.contains(
      "Opzione\tCalcola la data 'Fine' come giorno intero\n"
      "Festività locali\tla festa patronale di Roma (29/06) e ponte (14/08/2027)\n"));
  QVERIFY(summary.contains("Totale festivi\t11\n"));
  QVERIFY(f.window->Summary().CopySummary());
  QCOMPARE(f.platform->clipboardText, summary);

  // Times alone count no day: the summary of a time names no holiday.
  f.window->Modes().SelectMode(CalcMode::TimeOnly);
  f.Focus(f.Controls().startHours);
  f.Type("080000170000");
  f.window->calculate();
  QVERIFY(!f.window->Summary().SummaryText().contains("Festività locali"));
}

void HolidaysWindowTest::lawOfEachYearCountedDrawnAndSaid() {
  MainWindowFixture f;
  const QString phrase = QString::fromUtf8(quorvane::kHolidaysByLawPhrase);
  // 1976 by its law: San Giuseppe, Ascension, Corpus Domini, 29 June and
  // 4 November on weekdays beside today's 8.
  CalculateYear(f, "1976");
  QCOMPARE(f.TotalTexts().section('|', 0, 5), QString("366|52|306|52|52|08"));
  // Chosen in the dialog, as a user chooses it.
  f.window->findChild<QAction*>("mnuFestivitaLocali")->trigger();
  auto* dialog = f.window->findChild<quorvane::LocalHolidaysDialog*>();
  QVERIFY(dialog);
  QTest::mouseClick(dialog->Controls().byLaw, Qt::LeftButton);
  dialog->accept();
  QCOMPARE(f.window->Holidays().Choice(), LocalHolidayChoice{.holidaysByLaw = true});
  QCOMPARE(f.window->Holidays().NationalPhrase(), phrase);
  QVERIFY(f.window->Results().Text(quorvane::Figure::Holidays).isEmpty());  // counted anew
  f.window->calculate();
  QCOMPARE(f.TotalTexts().section('|', 0, 5), QString("366|52|301|52|52|13"));

  Hover(f.Controls().totalHolidays);
  QCOMPARE(BalloonText(), quorvane::ExplanationText(5, true, false, {}, {}, phrase));
  QVERIFY(BalloonText().endsWith("\r\n" + phrase));
  QVERIFY(f.Controls().totalHolidays->accessibleDescription().contains(phrase));
  const QString summary = f.window->Summary().SummaryText();
  QVERIFY2(summary.contains("Opzione\t" + phrase + "\n"), qPrintable(summary));
  QVERIFY(!summary.contains("Festività locali"));

  // The calendar draws each year's holidays by its law.
  quorvane::PerpetualCalendar& calendar = *f.window->Calendar();
  calendar.DrawCalendar(6, 1976);
  for (const int day : {2, 17, 29})
    QVERIFY2(DrawnAsHoliday(DayCell(calendar, day)), qPrintable(QString::number(day)));
  calendar.DrawCalendar(6, 1980);
  QVERIFY(!DrawnAsHoliday(DayCell(calendar, 2)));
  QVERIFY(!DrawnAsHoliday(DayCell(calendar, 5)));  // Corpus Domini, none from 1977

  // With local days too, each is said on its own line.
  QVERIFY(f.window->Holidays().Choose({.comune = "Roma", .holidaysByLaw = true}));
  CalculateYear(f, "1976");
  Hover(f.window.get());  // off the totals, the balloon goes
  Hover(f.Controls().totalHolidays);
  QVERIFY2(BalloonText().endsWith("\r\ncontando i festivi nazionali e la festa patronale di Roma "
                                  "(29/06)\r\n" +
                                  phrase),
           qPrintable(BalloonText()));

  // Back to today's list, nothing is said.
  QVERIFY(f.window->Holidays().Choose({}));
  QCOMPARE(f.window->Holidays().NationalPhrase(), QString());
  CalculateYear(f, "1976");
  QVERIFY(!f.window->Summary().SummaryText().contains(phrase));
  calendar.DrawCalendar(6, 1980);
  QVERIFY(DrawnAsHoliday(DayCell(calendar, 2)));
}

void HolidaysWindowTest::nothingChosenChangesNoText() {
  MainWindowFixture f;
  QCOMPARE(f.window->Holidays().Phrase(), QString());
  Calculate2027(f);
  Hover(f.Controls().totalHolidays);
  QCOMPARE(BalloonText(), quorvane::ExplanationText(5, true, false));
  QCOMPARE(BalloonText().count("\r\n"), 1);
  QVERIFY(!f.window->Summary().SummaryText().contains("Festività locali"));
  // Nothing chosen, nothing written: the settings file is never made.
  QVERIFY(!QFile::exists(f.platform->settingsFile));
}

void HolidaysWindowTest::choiceKeptAcrossARestart() {
  MainWindowFixture f;
  // A name with a comma, which a settings file would read back as a list.
  const LocalHolidayChoice roma{.comune = "Roma",
                                .daysOff = {"24/12 # vigilia, ufficio chiuso", "14/08/2027"}};
  QVERIFY(f.window->Holidays().Choose(roma));
  const QString settings = f.platform->settingsFile;
  f.window.reset();

  // A new run: the same settings file, the window made afresh.
  f.window = std::make_unique<quorvane::MainWindow>();
  f.window->show();
  QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
  QCOMPARE(f.platform->settingsFile, settings);
  // Read beside the start, applied once read: what a screen reader hears
  // names the saved days as soon as they count.
  QTRY_COMPARE(f.window->Holidays().Choice(), roma);
  QVERIFY(f.Controls().totalHolidays->accessibleDescription().contains(
      "la festa patronale di Roma (29/06)"));
  Calculate2027(f);
  QCOMPARE(f.TotalTexts().section('|', 0, 5), QString("365|52|301|52|52|12"));
  f.window->Calendar()->DrawCalendar(6, 2027);
  QVERIFY(DrawnAsHoliday(DayCell(*f.window->Calendar(), 29)));
  QCOMPARE(f.platform->messages.size(), 0);

  // The national days by the law of each year are kept with the rest.
  QVERIFY(f.window->Holidays().Choose({.holidaysByLaw = true}));
  QCOMPARE(QSettings(settings, QSettings::IniFormat).value("FestivitaLocali/FestivitaNazionali"),
           QVariant("legge"));
  f.window = std::make_unique<quorvane::MainWindow>();
  f.window->Holidays().WaitForSaved();
  QCOMPARE(f.window->Holidays().Choice(), LocalHolidayChoice{.holidaysByLaw = true});
  QCOMPARE(f.window->holidayCalendar().National(), quorvane::NationalHolidays::ByLaw);

  // "Nessuno" and an empty list are kept too: the next run counts the
  // national days alone.
  QVERIFY(f.window->Holidays().Choose({}));
  StartAgain(f);
  QCOMPARE(f.window->Holidays().Choice(), LocalHolidayChoice{});
  QVERIFY(!f.window->holidayCalendar().HasLocalDays());
  QCOMPARE(f.window->holidayCalendar().National(), quorvane::NationalHolidays::TodaysList);
}

void HolidaysWindowTest::settingsThatCannotBeWrittenAreReported() {
  MainWindowFixture f;
  f.platform->settingsFile = "/proc/quorvane-no-such-folder/Quorvane.ini";
  QVERIFY(f.window->Holidays().Choose({.comune = "Roma"}, f.window.get()));
  QCOMPARE(f.platform->messages.size(), 1);
  QCOMPARE(f.platform->messages[0].text, QString::fromUtf8(quorvane::kNotSavedMessage));
  QCOMPARE(f.platform->messages[0].owner.data(), f.window.get());
  // The choice holds for this run.
  Calculate2027(f);
  QCOMPARE(f.window->Results().Text(quorvane::Figure::Holidays), QString("10"));
}

void HolidaysWindowTest::damagedSettingReportedOnce_data() {
  QTest::addColumn<QByteArray>("ini");
  QTest::addColumn<QString>("reason");
  QTest::newRow("a comune not in the table")
      << QByteArray("[FestivitaLocali]\nComune=Atlantide\nGiorniDiRiposo=24/12\n")
      << "il comune 'Atlantide' non è nell'elenco";
  QTest::newRow("a patron given both ways")
      << QByteArray("[FestivitaLocali]\nComune=Roma\nGiornoProprio=16/08\n")
      << "il patrono è sia un comune sia un giorno proprio";
  QTest::newRow("an own day that is no day")
      << QByteArray("[FestivitaLocali]\nGiornoProprio=31/04\n")
      << "regola '31/04': quel mese non ha un giorno così";
  QTest::newRow("a bad day off") << QByteArray(
                                        "[FestivitaLocali]\nGiorniDiRiposo=24/12\\n32/01/2027\n")
                                 << "giorno di riposo 2: la data '32/01/2027' non esiste";
  QTest::newRow("a list where a text belongs")
      << QByteArray("[FestivitaLocali]\nComune=Roma, Milano\n") << "un valore non è un testo";
  QTest::newRow("a value of a type this Qt does not know")
      << QByteArray("[FestivitaLocali]\nComune=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\bQFooBar\\0)\n")
      << "un valore non è un testo";
  QTest::newRow("a national list of neither kind")
      << QByteArray("[FestivitaLocali]\nComune=Roma\nFestivitaNazionali=storico\n")
      << "le festività nazionali sono 'storico', né 'oggi' né 'legge'";
  QTest::newRow("a rectangle where a text belongs")
      << QByteArray("[FestivitaLocali]\nGiornoProprio=@Rect(1 2 3 4)\n")
      << "un valore non è un testo";

  // A value that may be anything is quoted by a short excerpt that shows.
  const QString sixty(60, QLatin1Char('x'));
  QTest::newRow("a comune of a megabyte")
      << "[FestivitaLocali]\nComune=" + QByteArray(1 << 20, 'x') + "\n"
      << "il comune '" + sixty + "…' non è nell'elenco";
  QTest::newRow("an own day with an escape")
      << QByteArray("[FestivitaLocali]\nGiornoProprio=16/08\x1b[31m\n")
      << "'16/08\\x1b[31m' non è un giorno valido";
  QTest::newRow("a day off of a megabyte")
      << "[FestivitaLocali]\nGiorniDiRiposo=" + QByteArray(1 << 20, 'x') + "\n"
      << "giorno di riposo 1: '" + sixty + "…' non è un giorno valido";
  QTest::newRow("a comment where a day belongs")
      << QByteArray("[FestivitaLocali]\nGiorniDiRiposo=24/12\\n# chiuso\n")
      << "giorno di riposo 2: scrivere una data o un giorno dell'anno";
  QTest::newRow("two days on one line")
      << QByteArray("[FestivitaLocali]\nGiorniDiRiposo=24/12\\r25/12\n")
      << "giorno di riposo 1: scrivere un solo giorno";

  // Past the limits of the list, refused before it is read.
  QTest::newRow("ten megabytes of days off")
      << "[FestivitaLocali]\nGiorniDiRiposo=" + QByteArray("24/12\\n").repeated((10 << 20) / 7) +
             "\n"
      << "l'elenco dei giorni di riposo supera i 4 MiB";
  QTest::newRow("one character past 4 MiB")
      << "[FestivitaLocali]\nGiorniDiRiposo=" + LargestList().replace('\n', "\\n").toUtf8() + "x\n"
      << "l'elenco dei giorni di riposo supera i 4 MiB";
  QStringList tooMany = ManyDays(quorvane::kMaxDaysOff + 1);
  QTest::newRow("100 001 days") << "[FestivitaLocali]\nGiorniDiRiposo=" +
                                       tooMany.join("\\n").toUtf8() + "\n"
                                << "l'elenco dei giorni di riposo ha più di 100.000 giorni";
}

void HolidaysWindowTest::damagedSettingReportedOnce() {
  QFETCH(QByteArray, ini);
  QFETCH(QString, reason);
  MainWindowFixture f;
  const QString path = f.platform->settingsFile;
  f.window.reset();
  WriteSettings(path, ini);
  f.platform->messages.clear();

  StartAgain(f);
  QCOMPARE(f.platform->messages.size(), 1);
  QCOMPARE(f.platform->messages[0].text,
           QString::fromUtf8(quorvane::kDamagedSettingsMessage).arg(reason));
  QCOMPARE(f.platform->messages[0].icon, quorvane::MessageIcon::Error);
  QCOMPARE(f.window->Holidays().Choice(), LocalHolidayChoice{});
  QVERIFY(!f.window->holidayCalendar().HasLocalDays());

  // Replaced by the defaults: the next start says nothing.
  StartAgain(f);
  QCOMPARE(f.platform->messages.size(), 1);
  QCOMPARE(f.window->Holidays().Choice(), LocalHolidayChoice{});
}

void HolidaysWindowTest::largestSavedListIsRead() {
  MainWindowFixture f;
  const QString path = f.platform->settingsFile;
  f.window.reset();
  const QString largest = LargestList();
  QCOMPARE(largest.size(), quorvane::kMaxDaysOffText);
  QSettings(path, QSettings::IniFormat).setValue("FestivitaLocali/GiorniDiRiposo", largest);
  f.platform->messages.clear();

  StartAgain(f);
  QCOMPARE(f.platform->messages.size(), 0);
  QCOMPARE(f.window->Holidays().Choice().daysOff, largest.split('\n'));
  QCOMPARE(f.window->holidayCalendar().Dates().size(), std::size_t{quorvane::kMaxDaysOff});
}

void HolidaysWindowTest::countRightAfterTheStartTakesTheSavedDays() {
  MainWindowFixture f;
  QVERIFY(f.window->Holidays().Choose({.comune = "Roma"}));
  f.window.reset();
  // The dates set in the fields straight after the start, and counted: the
  // count waits for the reading, as do the calendar and the deadline window.
  f.window = std::make_unique<quorvane::MainWindow>();
  f.window->Modes().SelectMode(CalcMode::DateOnly);
  f.window->Modes().TickWholeDay(true);
  const char* dates[] = {"01", "01", "2027", "31", "12", "2027"};
  for (int i = 0; i < 6; ++i) f.DateFields()[i]->setText(dates[i]);
  f.window->calculate();
  QCOMPARE(f.window->Results().Text(quorvane::Figure::Holidays), QString("10"));
  QCOMPARE(f.platform->messages.size(), 0);
}

void HolidaysWindowTest::settingsThatAreNoFileAreSaidAtEachStart_data() {
  QTest::addColumn<QString>("what");
  QTest::addColumn<QString>("reason");  // %1 the path
  QTest::newRow("a folder") << "folder" << QString::fromUtf8(quorvane::kSettingsFolderReason);
  QTest::newRow("a pipe") << "pipe" << QString::fromUtf8(quorvane::kSettingsNotRegularReason);
  QTest::newRow("a link to a pipe")
      << "link to a pipe" << QString::fromUtf8(quorvane::kSettingsNotRegularReason);
}

void HolidaysWindowTest::settingsThatAreNoFileAreSaidAtEachStart() {
  QFETCH(QString, what);
  QFETCH(QString, reason);
  MainWindowFixture f;
  const QString path = f.platform->settingsFile;
  f.window.reset();
  if (what == "folder") QVERIFY(QDir().mkdir(path));
  if (what == "pipe") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  if (what == "link to a pipe") {
    QCOMPARE(::mkfifo(QFile::encodeName(path + ".pipe").constData(), 0600), 0);
    QVERIFY(QFile::link(path + ".pipe", path));
  }
  const QString message =
      QString::fromUtf8(quorvane::kUnreadSettingsMessage).arg(reason.arg(path)) + " " +
      QString::fromUtf8(quorvane::kDefaultsNotSavedMessage);
  f.platform->messages.clear();

  // A pipe held the start for ever: now it is looked at, said, and left.
  StartAgain(f);
  QCOMPARE(f.platform->messages.size(), 1);
  QCOMPARE(f.platform->messages[0].text, message);
  QCOMPARE(f.window->Holidays().Choice(), LocalHolidayChoice{});
  // A choice holds for the run and is not saved there.
  QVERIFY(f.window->Holidays().Choose({.comune = "Roma"}, f.window.get()));
  QCOMPARE(f.platform->messages.size(), 2);
  QCOMPARE(f.platform->messages[1].text, QString::fromUtf8(quorvane::kNotSavedMessage));
  QVERIFY(!QFileInfo(path).isFile());

  // Nothing could take its place: the next start says so again.
  StartAgain(f);
  QCOMPARE(f.platform->messages.size(), 3);
  QCOMPARE(f.platform->messages[2].text, message);
}

void HolidaysWindowTest::defaultsThatCannotBeSavedAreSaidInTheSameMessage() {
  MainWindowFixture f;
  const QString path = f.platform->settingsFile;
  f.window.reset();
  const QByteArray damaged = "[FestivitaLocali]\nComune=Atlantide\n";
  WriteSettings(path, damaged);
  const QString folder = QFileInfo(path).absolutePath();
  const QFileDevice::Permissions open = QFile::permissions(folder);
  QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
  QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  {
    const quorvane::test::PermissionsBind bound;
    const QString message = QString::fromUtf8(quorvane::kDamagedSettingsMessage)
                                .arg("il comune 'Atlantide' non è nell'elenco") +
                            " " + QString::fromUtf8(quorvane::kDefaultsNotSavedMessage);
    f.platform->messages.clear();
    StartAgain(f);
    QCOMPARE(f.platform->messages.size(), 1);
    QCOMPARE(f.platform->messages[0].text, message);
    QCOMPARE(f.window->Holidays().Choice(), LocalHolidayChoice{});
  }
  // The file is as it was, so the next run reads it again and says the same.
  QVERIFY(QFile::setPermissions(folder, open));
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), damaged);
}

QTEST_MAIN(HolidaysWindowTest)
#include "tst_holidayswindow.moc"
