// The deadline window "Calcolo scadenze": the term typed and chosen as a user
// does, the deadline with its weekday and steps it shows, the holidays it
// counts on, what "Copia" copies, how it answers faulty data, and how the
// main window's context menu opens it.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "MainWindowFixture.h"
#include "RecordingPlatform.h"
#include "WindowState.h"
#include "deadlines/DeadlineWindow.h"
#include "localholidays/LocalHolidays.h"
#include "localholidays/LocalHolidaysDialog.h"
#include "quorvane/Deadline.h"
#include "quorvane/Messages.h"
#include "quorvane/Patroni.h"

using quorvane::HolidayCalendar;
using quorvane::test::ScopedPlatform;

namespace {

enum Unit { Giorni, Mesi, Anni };

// A term as a user gives it: the date's digits as typed, the length, the
// unit, the direction, the two switches and the two kinds of days off
// asked for.
struct Term {
  // Day, month and year run on without separators, since a full field passes the focus to the
  // next. A row may give less than a full date: "1507" leaves the year empty.
  QString date;
  QString amount;
  // The tables fill a Term by position, so the order of these members matters: {"30052027", "30",
  // Giorni, false, true, true, true} sets inRome, and one more value would set localDays. What a
  // row leaves out keeps the default given here.
  Unit unit = Giorni;
  bool backward = false;
  bool suspension = true;
  bool saturday = true;
  bool inRome = false;
  bool localDays = false;
};

QString Lines(const QStringList& lines) {
  return lines.join('\n');
}

class DeadlineFixture {
 public:
  explicit DeadlineFixture(
      quorvane::DeadlineWindow::CalendarSupplier calendar = [] { return HolidayCalendar(); },
      bool onTop = false) {
    quorvane::test::UseItalianLocale();
    // Set before the window is built, which receives the state in its constructor; set after that,
    // it would come too late for what the window does with the pushpin as it is built and shown.
    state.onTop = onTop;
    window = std::make_unique<quorvane::DeadlineWindow>(nullptr, state, std::move(calendar));
    window->show();
    window->activateWindow();
    // Type sends its keys to the application's focus widget, and there is none to rely on until
    // the window is active. On a timeout the constructor warns and goes on, since it cannot return
    // a failure.
    if (!QTest::qWaitForWindowActive(window.get()))
      qWarning("the deadline window did not become active");
  }

  const quorvane::deadlines::DeadlineControls& Controls() const { return window->Controls(); }
  // A control that a table of cases names as assistive tools know it.
  template <class T = QWidget>
  T* Get(const QString& name) const {
    T* control = window->findChild<T*>(name);
    if (!control) qWarning("the deadline window has no control %s", qPrintable(name));
    return control;
  }

  static QString FocusName() {
    const QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
  }

  // Into the focused control, key by key; '\r' is Enter.
  static void Type(const QString& keys) {
    // The focus is looked up anew for each key, because a key that fills a field moves it:
    // "15072025" passes through three fields. As no fixture's window is involved, the tests that
    // open the deadline window from the main window type with this too.
    for (QChar key : keys) {
      QWidget* target = QApplication::focusWidget();
      if (key == u'\r') {
        QTest::keyClick(target, Qt::Key_Return);
      } else {
        QTest::keyClick(target, key.toLatin1());
      }
    }
  }

  void Focus(QWidget* field) {
    field->setFocus();
    // A failed wait returns from Focus alone: the test is marked as failed, but the caller goes
    // on.
    QTRY_VERIFY(field->hasFocus());
  }

  static void SetTicked(QCheckBox* check, bool ticked) {
    // click() toggles and reports the change as a user's click does, so a box that already stands
    // as wanted must be left alone.
    if (check->isChecked() != ticked) check->click();
  }

  // The term into the fields and options, then "Calcola".
  void Ask(const Term& term) {
    // Ask types over what the fields hold and does not clear them. An empty amount types nothing,
    // so a second Ask with one would find the old length still there; a test that needs empty
    // fields clears them first, as faultyDataAreAnswered does.
    Focus(Controls().day);
    Type(term.date);
    Focus(Controls().length);
    Type(term.amount);
    (term.unit == Giorni ? Controls().days
     : term.unit == Mesi ? Controls().months
                         : Controls().years)
        ->click();
    (term.backward ? Controls().backward : Controls().forward)->click();
    SetTicked(Controls().summerSuspension, term.suspension);
    SetTicked(Controls().saturdayExtension, term.saturday);
    SetTicked(Controls().inRome, term.inRome);
    SetTicked(Controls().localDays, term.localDays);
    // Last, because a change to a field, an option or a switch blanks the result.
    Controls().calculate->click();
  }

  QString Deadline() const { return Controls().deadline->text(); }
  QString Weekday() const { return Controls().weekday->text(); }
  QString Steps() const { return Controls().steps->text(); }
  bool CanCopy() const { return Controls().copy->isEnabled(); }

  // The order matters at the end of a test: members are destroyed in reverse, so the window goes
  // first, while the state it was given and the platform still exist.
  ScopedPlatform platform;
  quorvane::WindowState state;
  std::unique_ptr<quorvane::DeadlineWindow> window;
};

// The local days of Roma: its patron saint on 29 June.
HolidayCalendar Roma() {
  return HolidayCalendar(quorvane::PatronRules("Roma"), {});
}

// The messages are UTF-8 views, which need not end in a null character, so the size is passed
// along.
QString Italian(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Makes Term known to Qt's meta-type system, through which the test tables store their columns and
// QFETCH reads them. The macro has to stand in the global namespace, outside the unnamed one that
// holds Term.
Q_DECLARE_METATYPE(Term)

class DeadlinesTest : public QObject {
  Q_OBJECT

 private slots:
  void countsTheTerm_data();
  void countsTheTerm();
  void enterCalculatesFromTheFields();
  void localDaysOnlyWhenAsked();
  void negativeLengthPointsBackward();
  void copyPutsTheDateAndTheSteps();
  void anyChangeBlanksTheResult();
  void faultyDataAreAnswered_data();
  void faultyDataAreAnswered();
  void fieldsKeepTheChangeRules();
  void oneDigitGetsItsLeadingZero();
  void backwardNamesTheHearing();
  void everyControlHasAName();
  void followsThePushpin();
  void openedFromTheResultsMenu();
  void changedHolidaysBlankTheResult_data();
  void changedHolidaysBlankTheResult();
};

void DeadlinesTest::countsTheTerm_data() {
  QTest::addColumn<Term>("term");
  QTest::addColumn<QString>("deadline");
  QTest::addColumn<QString>("weekday");
  // One line per step, in the order they are taken. In the first row 15/07/2025 and 30 days give
  // 14/08; the 31 days of August are added and give 14/09, a Sunday; the deadline then moves on to
  // Monday 15/09.
  QTest::addColumn<QString>("steps");
  // clang-format off
  QTest::newRow("30 giorni dal 15/07/2025, across August onto a Sunday")
      << Term{"15072025", "30"} << "15/09/2025" << "Lunedì"
      << Lines({"termine naturale 14/08/2025", "sospensione feriale 01/08–31/08: +31 giorni",
                "14/09/2025 è domenica: prorogato al 15/09/2025"});
  QTest::newRow("the same without the suspension")
      << Term{"15072025", "30", Giorni, false, false} << "14/08/2025" << "Giovedì"
      << Lines({"termine naturale 14/08/2025"});
  // Counted backward, a deadline on a day off moves to an earlier day: 26/01 less 20 days is
  // 06/01, a holiday, so the result is the 5th and not the 7th.
  QTest::newRow("20 giorni a ritroso dal 26/01/2027, back from Epiphany")
      << Term{"26012027", "20", Giorni, true} << "05/01/2027" << "Martedì"
      << Lines({"termine naturale 06/01/2027",
                "06/01/2027 è festivo (Epifania): anticipato al 05/01/2027"});
  QTest::newRow("30 giorni dal 28/10/2027, a Saturday moved")
      << Term{"28102027", "30"} << "29/11/2027" << "Lunedì"
      << Lines({"termine naturale 27/11/2027",
                "27/11/2027 è sabato, 28/11 domenica: prorogato al 29/11/2027"});
  QTest::newRow("the same without the Saturday rule")
      << Term{"28102027", "30", Giorni, false, true, false} << "27/11/2027" << "Sabato"
      << Lines({"termine naturale 27/11/2027"});
  // Months go by the date, 15/03 to 15/09, and August lies between, so its 31 days are added:
  // 15/09 and 31 days is 16/10.
  QTest::newRow("6 mesi dal 15/03/2025, the suspension added")
      << Term{"15032025", "6", Mesi} << "16/10/2025" << "Giovedì"
      << Lines({"termine naturale 15/09/2025", "sospensione feriale 01/08–31/08: +31 giorni"});
  // August 2025 is over when the term starts, so the 31 days are added once, for 2026: 10/09/2026
  // becomes 11/10/2026, a Sunday, and then Monday the 12th.
  QTest::newRow("1 anno dal 10/09/2025, the next summer added, onto a Sunday")
      << Term{"10092025", "1", Anni} << "12/10/2026" << "Lunedì"
      << Lines({"termine naturale 10/09/2026", "sospensione feriale 01/08–31/08: +31 giorni",
                "11/10/2026 è domenica: prorogato al 12/10/2026"});
  // A start inside August moves to 1 September and the six months run from there; the 31 days are
  // not added as well.
  QTest::newRow("6 mesi dal 26/08/2016, from inside August")
      << Term{"26082016", "6", Mesi} << "01/03/2017" << "Mercoledì"
      << Lines({"26/08/2016 cade nella sospensione feriale: il termine decorre dal 01/09/2016",
                "termine naturale 01/03/2017"});
  // The start is in July, but the first day counted would be 1 August, so the term runs from 1
  // September. Adding the suspension at the end instead would give another date: 31/01/2017 and 31
  // days is 03/03/2017.
  QTest::newRow("6 mesi dal 31/07/2016, the running would begin in August")
      << Term{"31072016", "6", Mesi} << "01/03/2017" << "Mercoledì"
      << Lines({"01/08/2016 cade nella sospensione feriale: il termine decorre dal 01/09/2016",
                "termine naturale 01/03/2017"});
  // 2 June is a holiday in later years, and a calendar that ignored the year would move this
  // deadline to 03/06/1999.
  QTest::newRow("30 giorni dal 03/05/1999, 2 June no holiday then")
      << Term{"03051999", "30"} << "02/06/1999" << "Mercoledì"
      << Lines({"termine naturale 02/06/1999"});
  QTest::newRow("30 giorni dal 30/05/2027, an act done in Rome")
      << Term{"30052027", "30", Giorni, false, true, true, true} << "30/06/2027" << "Mercoledì"
      << Lines({"termine naturale 29/06/2027",
                "29/06/2027 è festivo (SS. Pietro e Paolo, per il comune di Roma): prorogato "
                "al 30/06/2027"});
  QTest::newRow("the same elsewhere")
      << Term{"30052027", "30"} << "29/06/2027" << "Martedì"
      << Lines({"termine naturale 29/06/2027"});
  // The switch for Rome is on, but the year decides whether 29 June counts: in 2027 the deadline
  // moves to the 30th, in 1983 it stays.
  QTest::newRow("30 giorni dal 30/05/1983, Rome without 29 June then")
      << Term{"30051983", "30", Giorni, false, true, true, true} << "29/06/1983" << "Mercoledì"
      << Lines({"termine naturale 29/06/1983"});
  // clang-format on
}

void DeadlinesTest::countsTheTerm() {
  QFETCH(Term, term);
  QFETCH(QString, deadline);
  QFETCH(QString, weekday);
  QFETCH(QString, steps);
  DeadlineFixture w;
  w.Ask(term);
  QVERIFY(w.platform->messages.isEmpty());
  QCOMPARE(w.Deadline(), deadline);
  QCOMPARE(w.Weekday(), weekday);
  QCOMPARE(w.Steps(), steps);
  QVERIFY(w.CanCopy());
}

void DeadlinesTest::enterCalculatesFromTheFields() {
  DeadlineFixture w;
  QCOMPARE(DeadlineFixture::FocusName(), QString("txtData(0)"));
  // A full field moves on: the day, the month, the year, then the length.
  DeadlineFixture::Type("15072025");
  QCOMPARE(DeadlineFixture::FocusName(), QString("txtDurata"));
  DeadlineFixture::Type("30\r");
  QCOMPARE(w.Deadline(), QString("15/09/2025"));
}

void DeadlinesTest::localDaysOnlyWhenAsked() {
  // The window asks for the calendar at each "Calcola": local days set while
  // it is open count from the next one, and only while asked for.
  HolidayCalendar calendar(quorvane::PatronRules("Milano"), {});
  // The supplier holds the calendar by reference, so the assignment of Roma further down reaches
  // the window at its next calculation. The calendar is declared before the fixture and so
  // outlives the window that asks for it.
  DeadlineFixture w([&calendar] { return calendar; });
  QVERIFY(!w.Controls().localDays->isChecked());
  QVERIFY(!w.Controls().inRome->isChecked());
  // Saturday 05/12/2015, Sunday 06: Sant'Ambrogio moves nothing by itself.
  w.Ask(Term{"06102015", "60"});
  QCOMPARE(w.Deadline(), QString("07/12/2015"));
  QCOMPARE(w.Steps(), Lines({"termine naturale 05/12/2015",
                             "05/12/2015 è sabato, 06/12 domenica: prorogato al 07/12/2015"}));

  // The last value asks for the local days. Now Monday 7 December, the patron's day, and Tuesday
  // the 8th, a national holiday, extend the run of days off from Saturday the 5th, and the
  // deadline is Wednesday the 9th. A closing step tells the reader that the patron's day was
  // counted on request.
  w.Ask(Term{"06102015", "60", Giorni, false, true, true, false, true});
  QCOMPARE(w.Deadline(), QString("09/12/2015"));
  QCOMPARE(w.Steps(),
           Lines({"termine naturale 05/12/2015",
                  "05/12/2015 è sabato, 06/12 domenica, 07/12 festa patronale di Milano "
                  "(Sant'Ambrogio), 08/12 festivo (Immacolata Concezione): prorogato al 09/12/2015",
                  "la festa patronale di Milano (07/12) non proroga i termini processuali (Cass. "
                  "17079/2007): contata su richiesta"}));

  // Roma among the local days is the act done in Rome, by the years of its law.
  calendar = Roma();
  // inRome stays off here: localDays with Roma's calendar must give the same deadline and the same
  // words as the switch for Rome does in countsTheTerm.
  w.Ask(Term{"30052027", "30", Giorni, false, true, true, false, true});
  QCOMPARE(w.Deadline(), QString("30/06/2027"));
  QCOMPARE(w.Weekday(), QString("Mercoledì"));
  QCOMPARE(w.Steps(),
           Lines({"termine naturale 29/06/2027",
                  "29/06/2027 è festivo (SS. Pietro e Paolo, per il comune di Roma): prorogato "
                  "al 30/06/2027"}));
  w.Ask(Term{"30051983", "30", Giorni, false, true, true, false, true});
  QCOMPARE(w.Deadline(), QString("29/06/1983"));
}

void DeadlinesTest::negativeLengthPointsBackward() {
  const QString message =
      "La durata del termine non può essere negativa: per contare all'indietro scegliere \"a "
      "ritroso, prima dell'udienza\".";
  DeadlineFixture w;
  w.Focus(w.Controls().length);
  DeadlineFixture::Type("-");
  QCOMPARE(w.platform->messages.size(), 1);
  QCOMPARE(w.platform->messages[0].text, message);
  QCOMPARE(w.platform->messages[0].icon, quorvane::MessageIcon::Information);
  QCOMPARE(w.Controls().length->text(), QString());
  // A negative length pasted goes too, with the same words.
  w.Controls().length->setText("-30");
  QCOMPARE(w.Controls().length->text(), QString());
  QCOMPARE(w.platform->messages.size(), 2);
  QCOMPARE(w.platform->messages[1].text, message);
  // A minus sign is answered in words and without a beep, unlike other text that is no number,
  // such as "3 giorni" in fieldsKeepTheChangeRules.
  QCOMPARE(w.platform->beeps, 0);
}

void DeadlinesTest::copyPutsTheDateAndTheSteps() {
  DeadlineFixture w;
  // A known text on the clipboard shows whether the copy wrote to it. Qt ignores click() on a
  // disabled button, so the text must still be there afterwards.
  w.platform->clipboardText = "prima";
  QVERIFY(!w.CanCopy());
  w.Controls().copy->click();
  QCOMPARE(w.platform->clipboardText, QString("prima"));

  w.Ask(Term{"15072025", "30"});
  w.Controls().copy->click();
  // The date comes first, then each step, and every line ends in a line feed, the last one too.
  // The weekday is not copied.
  QCOMPARE(w.platform->clipboardText, QString("15/09/2025\n"
                                              "termine naturale 14/08/2025\n"
                                              "sospensione feriale 01/08–31/08: +31 giorni\n"
                                              "14/09/2025 è domenica: prorogato al 15/09/2025\n"));
}

void DeadlinesTest::anyChangeBlanksTheResult() {
  struct Change {
    const char* what;
    std::function<void(DeadlineFixture&)> make;
  };
  const Change changes[] = {
      {"the day typed again",
       [](DeadlineFixture& w) {
         w.Focus(w.Controls().day);
         DeadlineFixture::Type("1");
       }},
      {"the length typed again",
       [](DeadlineFixture& w) {
         w.Focus(w.Controls().length);
         DeadlineFixture::Type("4");
       }},
      {"another unit", [](DeadlineFixture& w) { w.Controls().months->click(); }},
      {"backward", [](DeadlineFixture& w) { w.Controls().backward->click(); }},
      {"no suspension", [](DeadlineFixture& w) { w.Controls().summerSuspension->click(); }},
      {"no Saturday rule", [](DeadlineFixture& w) { w.Controls().saturdayExtension->click(); }},
      {"in Rome", [](DeadlineFixture& w) { w.Controls().inRome->click(); }},
      {"local days", [](DeadlineFixture& w) { w.Controls().localDays->click(); }},
  };
  for (const Change& change : changes) {
    // A new window for each change, so that each starts from a shown deadline and one change
    // cannot hide that another had no effect.
    DeadlineFixture w;
    w.Ask(Term{"15072025", "30"});
    QCOMPARE(w.Deadline(), QString("15/09/2025"));
    change.make(w);
    QVERIFY2(w.Deadline().isEmpty() && w.Weekday().isEmpty() && w.Steps().isEmpty(), change.what);
    QVERIFY2(!w.CanCopy(), change.what);
  }
}

void DeadlinesTest::faultyDataAreAnswered_data() {
  QTest::addColumn<Term>("term");
  QTest::addColumn<QString>("message");
  const QString incomplete = Italian(quorvane::kIncompleteDataMessage);
  const QString noLength = "La durata del termine deve essere un numero intero maggiore di zero.";
  const QString outside = "La scadenza cade fuori dal periodo dal 01/06/1949 al 31/12/2100.";
  // The range has two messages: this one when the date typed is outside it, the one above when
  // that date is inside but the deadline falls outside.
  const QString startOutside =
      "La data di partenza deve cadere dal 01/06/1949 (entrata in vigore della legge 260/1949 "
      "sulle festività) al 31/12/2100.";
  // clang-format off
  QTest::newRow("half a date") << Term{"1507", "30"} << incomplete;
  // 31 and 02 pass the fields' own checks one by one; the date they make together is refused at
  // "Calcola".
  QTest::newRow("no such day")
      << Term{"31022025", "30"}
      << "Nella casella 'Data iniziale' è stata immessa una data non valida!\r\nVerificare i dati e riprovare.";
  QTest::newRow("a year before 1000")
      << Term{"01010999", "30"}
      << "Nella casella 'Data iniziale' è stata immesso un anno non valido!\r\nVerificare i dati e riprovare.";
  QTest::newRow("no such hearing day")
      << Term{"30022026", "20", Giorni, true}
      << "Nella casella 'Data udienza' è stata immessa una data non valida!\r\nVerificare i dati e riprovare.";
  QTest::newRow("no length") << Term{"15072025", ""} << noLength;
  QTest::newRow("a length of 0") << Term{"15072025", "0"} << noLength;
  QTest::newRow("past 2100 in days") << Term{"01012099", "2000"} << outside;
  QTest::newRow("past 2100 in years") << Term{"15072025", "99999", Anni} << outside;
  // 01/01/1960 is itself within the range; 20 years earlier is 01/01/1940, before the range
  // begins.
  QTest::newRow("back before 1 June 1949") << Term{"01011960", "20", Anni, true} << outside;
  QTest::newRow("a start before 1 June 1949") << Term{"31051949", "30"} << startOutside;
  // clang-format on
}

void DeadlinesTest::faultyDataAreAnswered() {
  QFETCH(Term, term);
  QFETCH(QString, message);
  DeadlineFixture w;
  // A deadline shown before goes with the fault: nothing stale stays in view.
  w.Ask(Term{"15072025", "30"});
  QCOMPARE(w.Deadline(), QString("15/09/2025"));
  // Cleared by hand, because rows with half a date or no length type less than the fields hold,
  // and the first term's year or length would remain.
  for (const char* field : {"txtData(0)", "txtData(1)", "txtData(2)", "txtDurata"})
    w.Get<QLineEdit>(field)->clear();
  w.Ask(term);
  QCOMPARE(w.platform->messages.size(), 1);
  QCOMPARE(w.platform->messages[0].text, message);
  QCOMPARE(w.platform->messages[0].owner.data(), static_cast<QWidget*>(w.window.get()));
  QCOMPARE(w.platform->messages[0].icon, quorvane::MessageIcon::Information);
  QVERIFY(w.Deadline().isEmpty());
  QVERIFY(w.Steps().isEmpty());
  QVERIFY(!w.CanCopy());
}

void DeadlinesTest::fieldsKeepTheChangeRules() {
  DeadlineFixture w;
  DeadlineFixture::Type("35");  // no day of a month
  // A full field is judged as a whole: 35 is wiped with a beep and the focus stays, so the next
  // digits, 15, go into the day again.
  QCOMPARE(w.Controls().day->text(), QString());
  QCOMPARE(w.platform->beeps, 1);
  DeadlineFixture::Type("1513");  // the day stays, no thirteenth month
  QCOMPARE(w.Controls().day->text(), QString("15"));
  QCOMPARE(w.Controls().month->text(), QString());
  QCOMPARE(w.platform->beeps, 2);
  // 07 fills the month that was wiped and 2101 goes into the year, where the fourth digit makes it
  // too late and the field is emptied.
  DeadlineFixture::Type("072101");  // nor a year past 2100
  QCOMPARE(w.Controls().year->text(), QString());
  QCOMPARE(w.platform->beeps, 3);
  // The x is refused in the year and the a in the length, which has the focus by then. Neither
  // beeps: the count is 3 before them and 4 after the pasted text below.
  DeadlineFixture::Type("x2025a");  // letters never get in
  QCOMPARE(w.Controls().year->text(), QString("2025"));
  QCOMPARE(DeadlineFixture::FocusName(), QString("txtDurata"));
  // What a paste would bring: anything but digits goes, with a beep.
  w.Controls().length->setText("3 giorni");
  QCOMPARE(w.Controls().length->text(), QString());
  QCOMPARE(w.platform->beeps, 4);
}

void DeadlinesTest::oneDigitGetsItsLeadingZero() {
  // As in the main window: a day as its month is entered, a month and a year
  // as they are left.
  DeadlineFixture w;
  DeadlineFixture::Type("5");
  w.Focus(w.Controls().month);
  QCOMPARE(w.Controls().day->text(), QString("05"));
  DeadlineFixture::Type("3");
  w.Focus(w.Controls().year);
  QCOMPARE(w.Controls().month->text(), QString("03"));
  DeadlineFixture::Type("7");
  w.Focus(w.Controls().length);
  QCOMPARE(w.Controls().year->text(), QString("07"));
  // A lone 0 of a day becomes "00", which no day is: wiped with a beep.
  w.Focus(w.Controls().day);
  DeadlineFixture::Type("0");
  w.Focus(w.Controls().month);
  QCOMPARE(w.Controls().day->text(), QString());
  QCOMPARE(w.platform->beeps, 1);
}

void DeadlinesTest::backwardNamesTheHearing() {
  DeadlineFixture w;
  auto* caption = w.Controls().dateCaption;
  QCOMPARE(caption->text(), QString("Data iniziale (gg mm aaaa)"));
  QCOMPARE(w.Controls().day->accessibleName(), QString("giorno data iniziale"));
  w.Controls().backward->click();
  QCOMPARE(caption->text(), QString("Data udienza (gg mm aaaa)"));
  QCOMPARE(caption->accessibleName(), caption->text());
  QCOMPARE(w.Controls().day->accessibleName(), QString("giorno data udienza"));
  QCOMPARE(w.Controls().year->accessibleName(), QString("anno data udienza"));
  w.Controls().forward->click();
  QCOMPARE(caption->text(), QString("Data iniziale (gg mm aaaa)"));
  QCOMPARE(w.Controls().month->accessibleName(), QString("mese data iniziale"));
}

void DeadlinesTest::everyControlHasAName() {
  DeadlineFixture w;
  // A shown deadline is needed, because the result labels are read below with the text they hold.
  w.Ask(Term{"15072025", "30"});
  int reached = 0;
  for (QWidget* control : w.window->findChildren<QWidget*>()) {
    if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(w.window.get())) continue;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible);
    QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    ++reached;
  }
  // The three date fields, the length, five options, four switches, three buttons.
  QCOMPARE(reached, 16);
  QCOMPARE(w.Controls().inRome->accessibleName(),
           QString("Atto da compiere a Roma (29 giugno festivo)"));
  QCOMPARE(w.Controls().localDays->accessibleName(),
           QString("Conta anche le festività locali scelte"));
  // The result labels read what they show and tell what it means.
  const struct {
    const char* label;
    const char* text;
    const char* meaning;
  } values[] = {
      {"lblScadenza", "15/09/2025", "scadenza"},
      {"lblGiorno", "Lunedì", "giorno della settimana della scadenza"},
  };
  for (const auto& value : values) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w.Get(value.label));
    QCOMPARE(accessible->text(QAccessible::Name), QString(value.text));
    QCOMPARE(accessible->text(QAccessible::Description), QString(value.meaning));
  }
  QAccessibleInterface* steps = QAccessible::queryAccessibleInterface(w.Controls().steps);
  QCOMPARE(steps->text(QAccessible::Name), w.Steps());
  QCOMPARE(steps->text(QAccessible::Description), QString("passaggi del calcolo"));
  QAccessibleInterface* note = QAccessible::queryAccessibleInterface(w.Controls().note);
  QCOMPARE(note->text(QAccessible::Name), Italian(quorvane::kDeadlineNote));
}

void DeadlinesTest::followsThePushpin() {
  for (const bool onTop : {false, true}) {
    DeadlineFixture w([] { return HolidayCalendar(); }, onTop);
    const auto& calls = w.platform->topMostCalls;
    const bool raised = std::any_of(calls.begin(), calls.end(), [&w](const auto& call) {
      return call.window == w.window.get() && call.onTop;
    });
    QCOMPARE(raised, onTop);
  }
}

void DeadlinesTest::openedFromTheResultsMenu() {
  quorvane::test::MainWindowFixture f;
  QWidget* box = f.Controls().periodHours;
  const QPoint at = box->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
  QApplication::sendEvent(box, &event);
  // sendEvent returns after the event has been handled, so the menu must already be open here,
  // without waiting.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  QAction* open = menu->findChild<QAction*>("mnuScadenze");
  QVERIFY(open);
  QCOMPARE(open->text(), QString("Calcolo scadenze…"));
  // Blank results leave it to be used.
  QVERIFY(open->isEnabled());
  // Last, after the other window the results lead to.
  const QList<QAction*> entries = menu->actions();
  QCOMPARE(entries.front()->text(), QString("Copia riepilogo"));
  QCOMPARE(entries.back(), open);
  QCOMPARE(entries[entries.size() - 2]->objectName(), QString("mnuFestivitaLocali"));
  menu->close();

  open->trigger();
  QList<quorvane::DeadlineWindow*> windows = f.window->findChildren<quorvane::DeadlineWindow*>();
  QCOMPARE(windows.size(), 1);
  // A guarded pointer: it becomes null when the window is destroyed, which is how the test sees
  // below that closing the window deletes it.
  QPointer<quorvane::DeadlineWindow> window = windows.front();
  QVERIFY(window->isVisible());
  QCOMPARE(window->windowTitle(), QString("Calcolo scadenze"));
  // Asked again while it is open, the same window comes to the front.
  open->trigger();
  QCOMPARE(f.window->findChildren<quorvane::DeadlineWindow*>().size(), 1);

  // It counts on the local holidays the user has chosen, as they stand at
  // each "Calcola", when asked to.
  QTRY_VERIFY(window->isActiveWindow());
  DeadlineFixture::Type("30052027");
  DeadlineFixture::Type("30\r");
  auto* deadline = window->Controls().deadline;
  QCOMPARE(deadline->text(), QString("29/06/2027"));
  // The choice alone changes nothing: 29/06/2027 stays the deadline until the switch for local
  // days is ticked as well.
  QVERIFY(f.window->Holidays().Choose({.comune = "Roma"}));
  window->Controls().calculate->click();
  QCOMPARE(deadline->text(), QString("29/06/2027"));
  window->Controls().localDays->click();
  // Ticking the switch blanked the result, so it has to be calculated again.
  window->Controls().calculate->click();
  QCOMPARE(deadline->text(), QString("30/06/2027"));

  // Esc closes it, and the next opening starts afresh.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QTRY_VERIFY(!window);
  open->trigger();
  windows = f.window->findChildren<quorvane::DeadlineWindow*>();
  QCOMPARE(windows.size(), 1);
  window = windows.front();
  QCOMPARE(window->Controls().day->text(), QString());
  QVERIFY(window->Controls().forward->isChecked());
  QVERIFY(window->Controls().deadline->text().isEmpty());

  // Closing the main window closes it too.
  f.window->close();
  QTRY_VERIFY(!window);
}

void DeadlinesTest::changedHolidaysBlankTheResult_data() {
  QTest::addColumn<QString>("comune");  // typed in "Festività locali"
  QTest::addColumn<bool>("accepted");   // OK, else Annulla
  // Empty when the result must go, otherwise the deadline that must stay.
  QTest::addColumn<QString>("deadline");
  // The local days are not ticked in this test, so Roma would not alter the deadline, and yet a
  // changed choice blanks it.
  QTest::newRow("another patron") << "Roma" << true << "";
  QTest::newRow("the same choice again") << "Nessuno" << true << "29/06/2027";
  QTest::newRow("cancelled") << "Roma" << false << "29/06/2027";
}

void DeadlinesTest::changedHolidaysBlankTheResult() {
  QFETCH(QString, comune);
  QFETCH(bool, accepted);
  QFETCH(QString, deadline);
  quorvane::test::MainWindowFixture f;
  f.window->findChild<QAction*>("mnuScadenze")->trigger();
  auto* window = f.window->findChild<quorvane::DeadlineWindow*>();
  QVERIFY(window);
  QTRY_VERIFY(window->isActiveWindow());
  DeadlineFixture::Type("30052027");
  DeadlineFixture::Type("30\r");
  QCOMPARE(window->Controls().deadline->text(), QString("29/06/2027"));

  // The local holidays changed while the deadline window stays open.
  f.window->findChild<QAction*>("mnuFestivitaLocali")->trigger();
  auto* dialog = f.window->findChild<quorvane::LocalHolidaysDialog*>();
  QVERIFY(dialog);
  dialog->Controls().comune->setEditText(comune);
  accepted ? dialog->accept() : dialog->reject();

  const bool kept = !deadline.isEmpty();
  QCOMPARE(window->Controls().deadline->text(), deadline);
  QCOMPARE(window->Controls().weekday->text().isEmpty(), !kept);
  QCOMPARE(window->Controls().steps->text().isEmpty(), !kept);
  f.platform->clipboardText = "prima";
  auto* copy = window->Controls().copy;
  QCOMPARE(copy->isEnabled(), kept);
  copy->click();
  // With the result blank the button is disabled, the click does nothing and "prima" stays on the
  // clipboard; with the result kept the text starts with the deadline.
  QCOMPARE(f.platform->clipboardText.startsWith("29/06/2027\n"), kept);
}

QTEST_MAIN(DeadlinesTest)
#include "tst_deadlines.moc"
