// What really passed in a "Data+Ora" period whose clocks changed: the last
// line of the balloons and of the accessible descriptions of the totals of
// hours, minutes and seconds, and the end of their lines in the copied
// summary. With no change, all of them are what they always were.
#include <QTest>

#include "MainWindowFixture.h"
#include "explanations/ResultExplanations.h"

using quorvane::CalcMode;
using quorvane::test::BalloonText;
using quorvane::test::Hover;
using quorvane::test::MainWindowFixture;

namespace {

constexpr int kHours = 6;  // lblTotali(6..8)

// The summary's lines of the three time totals.
QStringList TimeTotalLines(const QString& summary) {
  QStringList lines;
  for (const QString& line : summary.split(QLatin1Char('\n')))
    if (line.startsWith(QLatin1String("Totale ore")) ||
        line.startsWith(QLatin1String("Totale minuti")) ||
        line.startsWith(QLatin1String("Totale secondi")))
      lines << line;
  return lines;
}

void Calculate(MainWindowFixture& f, CalcMode mode, const QString& keys) {
  f.window->Modes().SelectMode(mode);
  f.Focus(f.Get(mode == CalcMode::TimeOnly ? "txtTime(0)" : "txtData(0)"));
  f.Type(keys);
  f.window->calculate();
}

}  // namespace

class LegalTimeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { quorvane::test::UseItalianLocale(); }
  void sentences_data();
  void sentences();
  void anEditTakesTheSentencesAway();
};

void LegalTimeTest::sentences_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QStringList>("summaryLines");  // of the time totals
  QTest::addColumn<QStringList>("sentences");     // of hours, minutes, seconds; empty for none

  const int both = static_cast<int>(CalcMode::DateAndTime);
  const QString spring = "alle 02:00 del 28/03/2027 l'ora è passata all'ora legale";
  const QString autumn =
      "alle 03:00 del 31/10/2027 l'ora è tornata all'ora solare; le 02:30 del 31/10/2027 ricorrono "
      "due volte: contata la prima";
  QTest::newRow("spring")
      << both << "2703202728032027\r220000060000"
      << QStringList{"Totale ore\t08\tOre effettive: 7 (" + spring + ")",
                     "Totale minuti\t480\tMinuti effettivi: 420 (" + spring + ")",
                     "Totale secondi\t28.800\tSecondi effettivi: 25.200 (" + spring + ")"}
      << QStringList{"Ore effettive: 7 (" + spring + ")", "Minuti effettivi: 420 (" + spring + ")",
                     "Secondi effettivi: 25.200 (" + spring + ")"};
  QTest::newRow("autumn, from a time shown twice")
      << both << "3110202731102027\r023000060000"
      << QStringList{"Totale ore\t03\tOre effettive: 4 e 30 minuti (" + autumn + ")",
                     "Totale minuti\t210\tMinuti effettivi: 270 (" + autumn + ")",
                     "Totale secondi\t12.600\tSecondi effettivi: 16.200 (" + autumn + ")"}
      << QStringList{"Ore effettive: 4 e 30 minuti (" + autumn + ")",
                     "Minuti effettivi: 270 (" + autumn + ")",
                     "Secondi effettivi: 16.200 (" + autumn + ")"};
  const QStringList plain{"Totale ore\t08", "Totale minuti\t480", "Totale secondi\t28.800"};
  QTest::newRow("summer, no change")
      << both << "0107202702072027\r220000060000" << plain << QStringList{"", "", ""};
  QTest::newRow("Ora, which reads no dates")
      << static_cast<int>(CalcMode::TimeOnly) << "220000060000" << plain << QStringList{"", "", ""};
}

void LegalTimeTest::sentences() {
  QFETCH(int, mode);
  QFETCH(QString, keys);
  QFETCH(QStringList, summaryLines);
  QFETCH(QStringList, sentences);
  MainWindowFixture f;
  Calculate(f, static_cast<CalcMode>(mode), keys);
  QCOMPARE(f.platform->messages.size(), 0);

  for (int i = 0; i < 3; ++i) {
    const int box = kHours + i;
    QWidget* total = f.TotalBoxes()[box];
    const QString plainText = quorvane::ExplanationText(box, false, false);
    const QString ending = sentences[i].isEmpty() ? QString() : "\r\n" + sentences[i];
    Hover(total);
    QCOMPARE(BalloonText(), plainText + ending);
    QCOMPARE(total->accessibleDescription(), quorvane::ExplanationTitle(box) + "\n" +
                                                 QString(plainText + ending).replace("\r\n", "\n"));
  }
  QCOMPARE(TimeTotalLines(f.window->Summary().SummaryText()), summaryLines);
}

// The sentences belong to the figures on show: a field typed into blanks the
// results, and the descriptions are the plain ones again.
void LegalTimeTest::anEditTakesTheSentencesAway() {
  MainWindowFixture f;
  Calculate(f, CalcMode::DateAndTime, "2703202728032027\r220000060000");
  QWidget* hours = f.TotalBoxes()[kHours];
  QVERIFY(hours->accessibleDescription().endsWith("l'ora è passata all'ora legale)"));
  f.Focus(f.TimeFields()[5]);
  f.Type("\b");
  QCOMPARE(f.window->Results().Text(quorvane::Figure::TotalHours), QString());
  QCOMPARE(hours->accessibleDescription(), quorvane::SpokenExplanation(kHours, false, false));
  Hover(hours);
  QCOMPARE(BalloonText(), quorvane::ExplanationText(kHours, false, false));
}

QTEST_MAIN(LegalTimeTest)
#include "tst_legaltime.moc"
