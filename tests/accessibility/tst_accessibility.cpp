// The three windows as a screen reader meets them: every control that can be
// reached or pressed has a name, the pictures that act as buttons are
// buttons named by their tooltip and pressed through their action, and the
// labels that show a value read the value and tell what it means.
#include <QTest>
#include <memory>

#include "AboutWindow.h"
#include "AccessibilityFixture.h"
#include "CalculatorWindow.h"
#include "MainWindowFixture.h"
#include "MiniCalcFixture.h"
#include "WindowState.h"
#include "calendar/PerpetualCalendar.h"

using quorvane::CalcMode;
using quorvane::test::AccessibleNode;
using quorvane::test::AccessibleTree;
using quorvane::test::FindNode;
using quorvane::test::MainWindowFixture;

namespace {

// The window states the naming test walks through. The data rows carry each value as an int and
// the test casts it back. A new value needs a row, a case in ExpectedOperable and a case in the
// test's own switch. With neither case the window stays null and the expected list empty, so the
// row would pass with nothing examined.
enum class Scene {
  MainTime,
  MainDateTime,
  MainDateCalendar,
  CalculatorTime,
  CalculatorDate,
  About
};

// What each scene must show at least, so that a walk that reaches little
// cannot pass for a walk that found no fault.
QStringList ExpectedOperable(Scene scene) {
  // The strings are object names, since FindNode compares them with AccessibleNode::object. Each
  // list is a sample of what the scene shows, not its full set of controls.
  switch (scene) {
    case Scene::MainTime:
      return {"txtTime(0)", "txtTime(5)", "cmdNowTime(1)",   "optDataTime(2)",
              "imgOnTop",   "cmdCalcola", "picToolBarra(0)", "picToolBarra(3)"};
    case Scene::MainDateTime:
      return {"txtData(0)",    "txtData(5)", "txtTime(0)",
              "cmdNowData(0)", "chkWorkSat", "optDataTime(1)"};
    case Scene::MainDateCalendar:
      // The calendar's own controls are listed here, so this scene depends on the test opening the
      // calendar before it takes the tree.
      return {"txtData(0)", "chkDayInt", "hscDataScroll", "GIORNO(8)", "GIORNO(34)"};
    case Scene::CalculatorTime:
      return {"txtCalc(0)",  "txtCalc(5)", "optSomma(0)", "optSomma(1)", "optFormat(1)",
              "cmdSommaOre", "cmdClear",   "cmdChiudi",   "optBase(1)"};
    case Scene::CalculatorDate:
      // The calculator uses txtData names as the main window does. They do not clash, because the
      // test searches the tree of one window at a time.
      return {"txtData(0)",      "txtData(2)",     "txtSommaDati",
              "optSommaData(1)", "optTipoDati(3)", "cmdSommaData"};
    case Scene::About:
      return {"lblEmail", "imgsito", "cmdChiudi"};
  }
  // The switch has no default, so this return serves values outside the enumerators.
  return {};
}

}  // namespace

// QTest runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name. Each test builds its windows as locals, so ticks, modes and typed values do
// not carry over from one test to the next.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void everyOperableControlHasAName_data();
  void everyOperableControlHasAName();
  void picturesActAsNamedButtons_data();
  void picturesActAsNamedButtons();
  void valueLabelsReadTheirValue();
  void calculatorLabelsReadTheirValue();
  void pushpinTellsItsState();
  void amountBoxNamesItsUnit();
  void pressRunsAfterTheCallReturns();
  void windowsAndGroupsHaveTheirRoles();
};

void AccessibilityTest::initTestCase() {
  // Runs once, before any window is made. The expected weekday and date texts, such as "Sabato"
  // and "martedì 6 dicembre 2005", are Italian.
  quorvane::test::UseItalianLocale();
  minicalc_test::InstallQuietFade();
}

void AccessibilityTest::everyOperableControlHasAName_data() {
  QTest::addColumn<int>("scene");
  QTest::newRow("main window, Ora") << static_cast<int>(Scene::MainTime);
  QTest::newRow("main window, Data+Ora") << static_cast<int>(Scene::MainDateTime);
  QTest::newRow("main window, Data, calendar open") << static_cast<int>(Scene::MainDateCalendar);
  QTest::newRow("calculator, Tempo") << static_cast<int>(Scene::CalculatorTime);
  QTest::newRow("calculator, Data") << static_cast<int>(Scene::CalculatorDate);
  QTest::newRow("About") << static_cast<int>(Scene::About);
}

// Takes the tree of one scene and checks it in two ways: nothing operable in it lacks a name, and
// the controls listed for the scene are present and operable. The first check alone would also
// pass on an empty tree.
void AccessibilityTest::everyOperableControlHasAName() {
  QFETCH(int, scene);
  const auto shown = static_cast<Scene>(scene);
  // These own whatever the row needs, and one of them is filled per row. They are declared outside
  // the switch because window is a borrowed pointer that must stay valid until the tree has been
  // walked.
  std::unique_ptr<MainWindowFixture> main;
  std::unique_ptr<minicalc_test::Fixture> calculator;
  std::unique_ptr<quorvane::AboutWindow> about;
  QWidget* window = nullptr;
  switch (shown) {
    case Scene::MainTime:
    case Scene::MainDateTime:
    case Scene::MainDateCalendar:
      main = std::make_unique<MainWindowFixture>();
      // MainTime selects no mode: it relies on the window opening with the time fields, which its
      // expected list then confirms.
      if (shown == Scene::MainDateTime) main->window->Modes().SelectMode(CalcMode::DateAndTime);
      if (shown == Scene::MainDateCalendar) {
        main->window->Modes().SelectMode(CalcMode::DateOnly);
        main->window->Entry().openCalendar(0);
        // Stops the row here if the calendar did not open, rather than later with a less direct
        // message about a missing day cell.
        QVERIFY(main->window->Calendar()->IsOpen());
      }
      window = main->window.get();
      break;
    case Scene::CalculatorTime:
    case Scene::CalculatorDate:
      calculator = std::make_unique<minicalc_test::Fixture>();
      QVERIFY(calculator->Ready());
      if (shown == Scene::CalculatorDate) calculator->Click("optBase(1)");
      window = calculator->window;
      break;
    case Scene::About:
      about = std::make_unique<quorvane::AboutWindow>(nullptr, quorvane::WindowState{});
      about->show();
      // This window has no fixture in the test, so it is shown here and the walk waits until the
      // window system has exposed it.
      QVERIFY(QTest::qWaitForWindowExposed(about.get()));
      window = about.get();
      break;
  }

  const QList<AccessibleNode> nodes = AccessibleTree(window);
  QStringList unnamed;
  // Gathers the unnamed controls first, so that one failure lists them together. A control without
  // an object name appears under its class name, which CollectAccessible puts in its place.
  for (const AccessibleNode& node : nodes)
    if (node.Operable() && node.name.trimmed().isEmpty()) unnamed << node.object;
  QVERIFY2(unnamed.isEmpty(), qPrintable("without a name: " + unnamed.join(", ")));

  for (const QString& object : ExpectedOperable(shown)) {
    const AccessibleNode* node = FindNode(nodes, object);
    // Must come before the next check: QVERIFY2 returns from the test on failure, so a null node
    // is not dereferenced.
    QVERIFY2(node, qPrintable(object + " is not in the tree"));
    QVERIFY2(node->Operable(), qPrintable(object + " cannot be reached or pressed"));
  }
}

void AccessibilityTest::picturesActAsNamedButtons_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  QTest::newRow("pushpin") << "main"
                           << "imgOnTop"
                           << "Consente di mantenere la finestra attiva sempre in primo piano";
  QTest::newRow("date and time settings") << "main"
                                          << "picToolBarra(0)"
                                          << "Modifica data e/o ora di sistema";
  QTest::newRow("About") << "main"
                         << "picToolBarra(1)"
                         << "Informazioni sul programma";
  QTest::newRow("help") << "main"
                        << "picToolBarra(2)"
                        << "Guida all'utilizzo del programma";
  QTest::newRow("calculator")
      << "main"
      << "picToolBarra(3)"
      << "Visualizza una sezione che consente di eseguire somme e sottrazioni tra date o ore";
  // The name of a day cell is just its number. The full date is in the description, which
  // valueLabelsReadTheirValue checks.
  QTest::newRow("calendar day") << "main"
                                << "GIORNO(8)"
                                << "5";
  QTest::newRow("e-mail link") << "about"
                               << "lblEmail"
                               << "e-mail";
  // The site's address, a setting of the build, is the banner's tooltip.
  QTest::newRow("site banner") << "about"
                               << "imgsito"
                               << "";
}

// Finds the widget by object name and checks its interface: button role, expected name, press
// action, and a place in the Tab order, so that the keyboard reaches what the pointer can click.
void AccessibilityTest::picturesActAsNamedButtons() {
  QFETCH(QString, window);
  QFETCH(QString, control);
  QFETCH(QString, name);
  std::unique_ptr<MainWindowFixture> main;
  std::unique_ptr<quorvane::AboutWindow> about;
  QWidget* form = nullptr;
  if (window == "main") {
    main = std::make_unique<MainWindowFixture>();
    form = main->window.get();
    main->window->Calendar()->EnsureBuilt();  // made at its first use
  } else {
    // Not shown here, unlike in the naming test: role, name, actions and focus policy are read
    // from the widget without it being on screen.
    about = std::make_unique<quorvane::AboutWindow>(nullptr, quorvane::WindowState{});
    form = about.get();
  }
  QWidget* widget = form->findChild<QWidget*>(control);
  QVERIFY(widget);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(iface);
  QCOMPARE(iface->role(), QAccessible::Button);
  // An empty expected name means "whatever the tooltip says". The tooltip itself must then hold
  // text, or an empty name would match an empty tooltip.
  if (name.isEmpty()) {
    name = widget->toolTip();
    QVERIFY(!name.isEmpty());
  }
  QCOMPARE(iface->text(QAccessible::Name), name);
  QVERIFY(iface->actionInterface());
  QVERIFY(
      iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  QVERIFY(widget->focusPolicy() & Qt::TabFocus);
}

void AccessibilityTest::valueLabelsReadTheirValue() {
  MainWindowFixture f;
  f.window->Modes().SelectMode(CalcMode::DateOnly);
  f.Focus(f.Controls().startDay);
  // Sixteen digits without separators fill both dates, 01/01/2005 and 31/12/2005. The end day is
  // not counted yet, so the 365 days of 2005 give 364, and the full months are 11.
  f.Type("0101200531122005");
  f.window->calculate();
  const struct {
    QWidget* box;
    const char* name;
    const char* description;
  } boxes[] = {
      {f.Controls().periodMonths, "11", "mesi"},
      {f.Controls().totalDays, "364",
       "Totale giorni\nIndica il numero di giorni complessivi compresi tra\n"
       "la data 'Inizio' e la data 'Fine' esclusa"},
      {f.Controls().totalHolidays, "09",
       "Totale festivi\nIndica il numero dei giorni festivi (inclusi quelli coincidenti con il "
       "sabato)\npresenti nel periodo indicato"},
      {f.Controls().startWeekday, "Sabato", "giorno della settimana inizio"},
  };
  // The name holds the value and the description tells what it means, so a reader hears "364"
  // before the explanation.
  for (const auto& box : boxes) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box.box);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(box.name));
    QCOMPARE(iface->text(QAccessible::Description), QString::fromUtf8(box.description));
  }
  // The options change what the totals explain, as they change the balloons.
  f.window->Modes().TickWholeDay(true);
  // The holiday text turns from "inclusi" to "esclusi" with this tick, while the whole-day tick
  // above changes the ending of the day total's text from "esclusa" to "inclusa".
  f.window->Modes().TickSaturdayIsHoliday(true);
  QVERIFY(f.Controls().totalDays->accessibleDescription().endsWith("'Fine' inclusa"));
  QVERIFY(
      f.Controls().totalHolidays->accessibleDescription().contains("(esclusi quelli coincidenti"));
  QVERIFY(f.Controls().totalWorkdays->accessibleDescription().contains(
      "(esclusi i sabati, le domeniche e i festivi)"));
  // The copied summary still names each figure by what it counts.
  bool named = false;
  // Here the name must be the caption, although the accessible name of the same box is its value.
  // The text 365 is the earlier 364 plus the end day, and no calculate() call follows the ticks,
  // so ticking has to refresh the results.
  for (const auto& figure : f.window->Results().ShownFigures())
    named = named || (figure.name == "Totale giorni" && figure.text == "365");
  QVERIFY(named);
  // The calendar's day cells carry their full date; it opens on the month of
  // the end date, December 2005, whose first row starts on Monday 28 November.
  f.window->Entry().openCalendar(1);
  // Cells count from 1: cell 1 is Monday 28 November, cell 7 Sunday 4 December, so cell 9 is
  // Tuesday 6 December.
  QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(f.window->Calendar()->Cell(9));
  QCOMPARE(cell->text(QAccessible::Name), QString("6"));
  QCOMPARE(cell->text(QAccessible::Description), QString("martedì 6 dicembre 2005"));
}

void AccessibilityTest::calculatorLabelsReadTheirValue() {
  minicalc_test::Fixture f;
  QVERIFY(f.Ready());
  f.Type("-");  // subtract
  const struct {
    const char* label;
    const char* name;
    const char* description;
  } labels[] = {
      {"lblTime(3)", "Sottrai", "operazione"},
      {"lblTime(1)", "hh  :  mm  :  ss", "formato dei valori da sommare o sottrarre"},
      {"lblTime(5)", "giorni", "unità da sommare o sottrarre"},
      {"lblTitoloHelp", "SOMME E SOTTRAZIONI TRA ORE MINUTI E SECONDI",
       "calcoli della modalità scelta"},
  };
  for (const auto& label : labels) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(f.Get(label.label));
    QVERIFY2(iface, label.label);
    QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(label.name));
    QCOMPARE(iface->text(QAccessible::Description), QString::fromUtf8(label.description));
  }
}

void AccessibilityTest::pushpinTellsItsState() {
  MainWindowFixture f;
  // Qt owns the interface and keeps it while the widget lives, so one pointer serves the whole
  // test and reads the current state at each call.
  QAccessibleInterface* pin = QAccessible::queryAccessibleInterface(f.Controls().pushpin);
  QCOMPARE(pin->text(QAccessible::Description), QString("finestra non in primo piano"));
  // A toggle button: pressed in while the window stays on top.
  QVERIFY(pin->state().checkable);
  QVERIFY(!pin->state().checked);
  QVERIFY(
      pin->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  // Pressed through its action, as a screen reader presses it; the press
  // runs once the call has returned.
  pin->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // Read before the event loop runs again, so the window must still be unpinned. QTRY_VERIFY then
  // processes events until the press has taken effect.
  QVERIFY(!f.window->State().onTop);
  QTRY_VERIFY(f.window->State().onTop);
  QVERIFY(pin->state().checked);
  QCOMPARE(pin->text(QAccessible::Description), QString("finestra sempre in primo piano"));
  // One press must reach the platform once. The count is taken before the toggle below, which may
  // add to it.
  QCOMPARE(f.platform->topMostCalls.size(), 1);
  pin->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  QTRY_VERIFY(!f.window->State().onTop);
  QVERIFY(!pin->state().checked);
  QCOMPARE(pin->text(QAccessible::Description), QString("finestra non in primo piano"));
}

void AccessibilityTest::amountBoxNamesItsUnit() {
  minicalc_test::Fixture f;
  QVERIFY(f.Ready());
  // Switches to date mode, where the amount box and its unit options are used.
  f.Click("optBase(1)");
  QWidget* amount = f.Get("txtSommaDati");
  const struct {
    const char* option;
    const char* name;
    const char* description;
  } units[] = {
      {"optTipoDati(2)", "mesi da sommare o sottrarre", "unità: mesi"},
      {"optTipoDati(3)", "trimestri da sommare o sottrarre", "unità: trimestri"},
      {"optTipoDati(1)", "settimane da sommare o sottrarre", "unità: settimane"},
      {"optTipoDati(0)", "giorni da sommare o sottrarre", "unità: giorni"},
  };
  // Days come last, after three other units, so that row shows the text changing back and not
  // merely an untouched starting text.
  for (const auto& unit : units) {
    f.Click(unit.option);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(amount);
    QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(unit.name));
    QCOMPARE(iface->text(QAccessible::Description), QString::fromUtf8(unit.description));
    // What the pointer shows stays as it always was.
    QCOMPARE(amount->toolTip(), QString("giorni da sommare o sottrarre"));
  }
}

void AccessibilityTest::pressRunsAfterTheCallReturns() {
  MainWindowFixture f;
  // The calculator fades in while it opens; a screen reader's call must not
  // wait for that, nor for a modal window, which would hold it for good.
  QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(f.Controls().calculator);
  picture->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // The calculator must not exist yet when doAction returns; it appears once events are processed.
  QVERIFY(!f.window->MiniCalc());
  QTRY_VERIFY(f.window->MiniCalc());
}

void AccessibilityTest::windowsAndGroupsHaveTheirRoles() {
  MainWindowFixture f;
  QAccessibleInterface* main = QAccessible::queryAccessibleInterface(f.window.get());
  QCOMPARE(main->role(), QAccessible::Window);
  QCOMPARE(main->text(QAccessible::Name), QString("Quorvane 2.0"));
  minicalc_test::Fixture calculator;
  QVERIFY(calculator.Ready());
  QAccessibleInterface* calc = QAccessible::queryAccessibleInterface(calculator.window);
  QCOMPARE(calc->role(), QAccessible::Window);
  QCOMPARE(calc->text(QAccessible::Name), QString("Calcoli tra tempo e tra date"));

  // The boxes are named groups of their three fields, without the "/" and ":".
  const QList<AccessibleNode> nodes = AccessibleTree(f.window.get());
  const struct {
    const char* box;
    const char* name;
    const char* fields[3];
  } groups[] = {
      {"PicData(0)", "data inizio", {"txtData(0)", "txtData(1)", "txtData(2)"}},
      {"PicData(1)", "data fine", {"txtData(3)", "txtData(4)", "txtData(5)"}},
      {"PicData(2)", "ora inizio", {"txtTime(0)", "txtTime(1)", "txtTime(2)"}},
      {"PicData(3)", "ora fine", {"txtTime(3)", "txtTime(4)", "txtTime(5)"}},
  };
  for (const auto& group : groups) {
    const AccessibleNode* node = FindNode(nodes, group.box);
    QVERIFY2(node, group.box);
    QCOMPARE(node->role, QAccessible::Grouping);
    QCOMPARE(node->name, QString::fromUtf8(group.name));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(f.Get(group.box));
    // Exactly three children: a separator label left in the group would raise the count and shift
    // the indexes below.
    QCOMPARE(box->childCount(), 3);
    // Checks the links in both directions, from box to field and from field back to box, since a
    // screen reader moves both ways.
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(box->child(i)->object()->objectName(), QString::fromUtf8(group.fields[i]));
      QCOMPARE(box->indexOfChild(box->child(i)), i);
      QCOMPARE(box->child(i)->parent()->object(), f.Get(group.box));
    }
  }
  // Looks through the whole window, so a separator must not turn up outside the groups either.
  for (const AccessibleNode& node : nodes)
    QVERIFY2(!node.object.startsWith("lblSeparatore"), qPrintable(node.object));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
