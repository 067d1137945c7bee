// The wording of what really passed, from answers made by hand: the amounts
// in each unit, the kinds of change, the several-changes form, the notes on
// skipped and repeated times and how they join. The database's own answers
// are checked in tests/timezone.
#include <gtest/gtest.h>

#include <vector>

#include "TestDates.h"
#include "quorvane/CalcCommand.h"
#include "quorvane/LegalTime.h"

namespace quorvane {
namespace {

// Hand-made clock changes and readings are put into a ZoneSpan, and the Italian wording that
// ElapsedSentence and ElapsedLine make of it is compared letter by letter. The later tests follow
// the same data through the calculator: CalculateFigures must hand over the wall-clock period, and
// FormatFigures must place the sentences beside totals that stay as they were. Wall times are
// seconds counted from 30/12/1899, and WallClockParts turns them back into a date and a time. The
// constants and helpers below are shared by the tests and never modified.
constexpr WallSeconds kHour = 3600;

// d/m/y h:m:s as the clocks read it.
WallSeconds Wall(int year, int month, int day, int h = 0, int m = 0, int s = 0) {
  // The day count is converted to an integer before it is multiplied, so the seconds are added
  // exactly. For 28/03/2027 at 02:00 it is 46474 days: 46474 * 86400 + 7200 = 4015360800, the
  // value used in the test of the parts.
  const double days = MakeDate(year, month, day).value().Days();
  return static_cast<WallSeconds>(days) * 86400 + h * kHour + m * 60 + s;
}

// Each change holds the clock reading at which it happens, still by the old offset, then the
// offsets before and after in seconds. The two flags go with the wording: false then true is the
// move to "ora legale", true then false the return to "ora solare".
const OffsetChange kSpring2027{{{2027, 3, 28}, 2, 0, 0}, 3600, 7200, false, true};
const OffsetChange kAutumn2027{{{2027, 10, 31}, 3, 0, 0}, 7200, 3600, true, false};
// With both flags false the sentence gives the size of the change instead: 3600 - 2996 = 604
// seconds, or 10 minutes and 4 seconds, which takes the clocks from 23:49:56 to midnight.
const OffsetChange kRome1893{{{1893, 10, 31}, 23, 49, 56}, 2996, 3600, false, false};
const OffsetChange kSpring2028{{{2028, 3, 26}, 2, 0, 0}, 3600, 7200, false, true};

// A reading that occurs once is counted as it is written, so both times are the same.
WallTimeReading Unique(WallSeconds at) {
  return {WallTimeKind::Unique, at, at};
}

// The case owns its changes in a vector, because the ZoneSpan filled from it only views them.
struct Case {
  const char* name;
  std::int64_t elapsed;
  std::vector<OffsetChange> changes;
  WallTimeReading start, end;
  const char* hours;  // the three sentences and the command line's line
  const char* minutes;
  const char* seconds;
  const char* line;
};

TEST(LegalTime, SentencesInEachUnit) {
  // The first time is the one written and the second the one counted, here an hour later. The note
  // in the sentence names both.
  const WallTimeReading skipped{WallTimeKind::Skipped, Wall(2027, 3, 28, 2, 30),
                                Wall(2027, 3, 28, 3, 30)};
  // Both times are equal because the two occurrences read the same on the clock; only the kind
  // brings in the note.
  const WallTimeReading repeated{WallTimeKind::Repeated, Wall(2027, 10, 31, 2, 30),
                                 Wall(2027, 10, 31, 2, 30)};
  // An ordinary reading for the rows where the ends should add no note. It need not fit the
  // elapsed time, which the wording takes as given.
  const WallTimeReading plain = Unique(Wall(2027, 6, 1));
  // The amounts can be checked by hand: 28196 seconds are 7 hours, 49 minutes and 56 seconds, or
  // 469 minutes and 56 seconds. Counted from 03:30 to 03:10 the result is -1200 seconds, written
  // "-20 minuti" with no zero hours. Several changes are reduced to their number, the first and
  // the last. Notes on the ends follow the change after a semicolon, and with neither a change nor
  // a note every text is empty.
  const Case cases[] = {
      {"forward",
       25200,
       {kSpring2027},
       plain,
       plain,
       "Ore effettive: 7 (alle 02:00 del 28/03/2027 l'ora è passata all'ora legale)",
       "Minuti effettivi: 420 (alle 02:00 del 28/03/2027 l'ora è passata all'ora legale)",
       "Secondi effettivi: 25.200 (alle 02:00 del 28/03/2027 l'ora è passata all'ora legale)",
       "ore effettive: 7 (cambio dell'ora il 28/03/2027 alle 02:00)"},
      {"back",
       32400,
       {kAutumn2027},
       plain,
       plain,
       "Ore effettive: 9 (alle 03:00 del 31/10/2027 l'ora è tornata all'ora solare)",
       "Minuti effettivi: 540 (alle 03:00 del 31/10/2027 l'ora è tornata all'ora solare)",
       "Secondi effettivi: 32.400 (alle 03:00 del 31/10/2027 l'ora è tornata all'ora solare)",
       "ore effettive: 9 (cambio dell'ora il 31/10/2027 alle 03:00)"},
      {"Rome's mean time, not whole in hours or minutes",
       28196,
       {kRome1893},
       plain,
       plain,
       "Ore effettive: 7 e 49 minuti e 56 secondi (alle 23:49:56 del 31/10/1893 l'ora ufficiale "
       "è cambiata di 10 minuti e 4 secondi)",
       "Minuti effettivi: 469 e 56 secondi (alle 23:49:56 del 31/10/1893 l'ora ufficiale è "
       "cambiata di 10 minuti e 4 secondi)",
       "Secondi effettivi: 28.196 (alle 23:49:56 del 31/10/1893 l'ora ufficiale è cambiata di 10 "
       "minuti e 4 secondi)",
       "ore effettive: 7 e 49 minuti e 56 secondi (cambio dell'ora il 31/10/1893 alle 23:49:56)"},
      {"several, and one of a kind named",
       3 * kHour + 61,
       {kSpring2027, kAutumn2027, kSpring2028},
       plain,
       plain,
       "Ore effettive: 3 e 1 minuto e 1 secondo (3 cambi dell'ora: il primo alle 02:00 del "
       "28/03/2027, l'ultimo alle 02:00 del 26/03/2028)",
       "Minuti effettivi: 181 e 1 secondo (3 cambi dell'ora: il primo alle 02:00 del 28/03/2027, "
       "l'ultimo alle 02:00 del 26/03/2028)",
       "Secondi effettivi: 10.861 (3 cambi dell'ora: il primo alle 02:00 del 28/03/2027, l'ultimo "
       "alle 02:00 del 26/03/2028)",
       "ore effettive: 3 e 1 minuto e 1 secondo (3 cambi dell'ora: il primo il 28/03/2027 alle "
       "02:00, l'ultimo il 26/03/2028 alle 02:00)"},
      {"a skipped start alone, after its end in time",
       -1200,
       {},
       skipped,
       Unique(Wall(2027, 3, 28, 3, 10)),
       "Ore effettive: -20 minuti (le 02:30 del 28/03/2027 non esistono: contate come 03:30)",
       "Minuti effettivi: -20 (le 02:30 del 28/03/2027 non esistono: contate come 03:30)",
       "Secondi effettivi: -1.200 (le 02:30 del 28/03/2027 non esistono: contate come 03:30)",
       "ore effettive: -20 minuti (le 02:30 del 28/03/2027 non esistono: contate come 03:30)"},
      {"a change, then a repeated end",
       4 * kHour,
       {kAutumn2027},
       plain,
       repeated,
       "Ore effettive: 4 (alle 03:00 del 31/10/2027 l'ora è tornata all'ora solare; le 02:30 del "
       "31/10/2027 ricorrono due volte: contata la prima)",
       "Minuti effettivi: 240 (alle 03:00 del 31/10/2027 l'ora è tornata all'ora solare; le "
       "02:30 del 31/10/2027 ricorrono due volte: contata la prima)",
       "Secondi effettivi: 14.400 (alle 03:00 del 31/10/2027 l'ora è tornata all'ora solare; le "
       "02:30 del 31/10/2027 ricorrono due volte: contata la prima)",
       "ore effettive: 4 (cambio dell'ora il 31/10/2027 alle 03:00; le 02:30 del 31/10/2027 "
       "ricorrono due volte: contata la prima)"},
      {"the same skipped time at both ends, said once",
       0,
       {},
       skipped,
       skipped,
       "Ore effettive: 0 (le 02:30 del 28/03/2027 non esistono: contate come 03:30)",
       "Minuti effettivi: 0 (le 02:30 del 28/03/2027 non esistono: contate come 03:30)",
       "Secondi effettivi: 0 (le 02:30 del 28/03/2027 non esistono: contate come 03:30)",
       "ore effettive: 0 (le 02:30 del 28/03/2027 non esistono: contate come 03:30)"},
      {"nothing changed", 8 * kHour, {}, plain, plain, "", "", "", ""},
  };
  for (const Case& c : cases) {
    ZoneSpan span;
    span.elapsedSeconds = c.elapsed;
    // The span looks into the case's vector, so the case has to outlive it; here both last for the
    // whole pass of the loop.
    span.changes = c.changes;
    span.start = c.start;
    span.end = c.end;
    EXPECT_EQ(ElapsedSentence(span, ElapsedUnit::Hours), c.hours) << c.name;
    EXPECT_EQ(ElapsedSentence(span, ElapsedUnit::Minutes), c.minutes) << c.name;
    EXPECT_EQ(ElapsedSentence(span, ElapsedUnit::Seconds), c.seconds) << c.name;
    // The command line has a single line, in hours, which puts the date before the time where the
    // sentences do the opposite.
    EXPECT_EQ(ElapsedLine(span), c.line) << c.name;
  }
}

TEST(LegalTime, WallClockPartsOnBothSidesOfTheSerialEpoch) {
  const struct {
    WallSeconds at;
    WallClockTime parts;
  } cases[] = {
      {4015360800, {{2027, 3, 28}, 2, 0, 0}},  // the header's example
      {Wall(1893, 10, 31, 23, 49, 56), {{1893, 10, 31}, 23, 49, 56}},
      {-1, {{1899, 12, 29}, 23, 59, 59}},
      {0, {{1899, 12, 30}, 0, 0, 0}},
  };
  // Times before the epoch are negative, and the day must be rounded down, not towards zero: -1 is
  // the last second of 29/12/1899, not a negative time on the 30th.
  for (const auto& c : cases) EXPECT_EQ(WallClockParts(c.at), c.parts) << c.at;
}

CalcInput DateAndTime(FieldTexts dates, FieldTexts times) {
  CalcInput in;
  in.mode = CalcMode::DateAndTime;
  in.dateFields = std::move(dates);
  in.timeFields = std::move(times);
  // A fixed present moment keeps the results from depending on when the tests run.
  in.now = testing::DateTime(2027, 6, 1, 12, 0, 0);
  return in;
}

// The period the database is asked about is the one the time figures came
// from: ordered, with the time of each date, in "Data+Ora" alone.
TEST(LegalTime, TheFiguresCarryTheirWallClockPeriod) {
  // Eight hours by the clocks, across the change of 28/03/2027.
  const WallClockPeriod night{Wall(2027, 3, 27, 22), Wall(2027, 3, 28, 6)};
  EXPECT_EQ(CalculateFigures(DateAndTime({"27", "03", "2027", "28", "03", "2027"},
                                         {"22", "00", "00", "06", "00", "00"}))
                ->wallClock,
            night);
  // Typed in reverse, the two ends must swap as whole pairs. Sorting dates and times separately
  // would give 27/03 06:00 to 28/03 22:00, which is 40 hours instead of 8.
  EXPECT_EQ(CalculateFigures(DateAndTime({"28", "03", "2027", "27", "03", "2027"},
                                         {"06", "00", "00", "22", "00", "00"}))
                ->wallClock,
            night);
  // The helper sets the combined mode, so it is changed afterwards; a date without a time gives no
  // period to ask about.
  CalcInput dates = DateAndTime({"27", "03", "2027", "28", "03", "2027"}, {});
  dates.mode = CalcMode::DateOnly;
  EXPECT_FALSE(CalculateFigures(dates)->wallClock);
  CalcInput times = DateAndTime({}, {"22", "00", "00", "06", "00", "00"});
  times.mode = CalcMode::TimeOnly;
  EXPECT_FALSE(CalculateFigures(times)->wallClock);
}

TEST(LegalTime, FormatFiguresPutsTheSentencesBesideTheTimeTotals) {
  const FiguresOutcome figures = CalculateFigures(
      DateAndTime({"27", "03", "2027", "28", "03", "2027"}, {"22", "00", "00", "06", "00", "00"}));
  ZoneSpan span;
  // The same night of eight clock hours, less the hour skipped: 7 * 3600 = 25200.
  span.elapsedSeconds = 25200;
  span.changes = std::span<const OffsetChange>(&kSpring2027, 1);
  const CalcResult with = *FormatFigures(figures, ItalianLocale(), &span);
  // The array is in the order hours, minutes, seconds, and each place must hold the sentence of
  // its own unit.
  EXPECT_EQ(with.elapsed[0], ElapsedSentence(span, ElapsedUnit::Hours));
  EXPECT_EQ(with.elapsed[1], ElapsedSentence(span, ElapsedUnit::Minutes));
  EXPECT_EQ(with.elapsed[2], ElapsedSentence(span, ElapsedUnit::Seconds));
  // The wall-clock figures stay what they were.
  const CalcResult without = *FormatFigures(figures);
  EXPECT_EQ(with.texts, without.texts);
  // Without a span the three places stay empty strings.
  EXPECT_EQ(without.elapsed, (std::array<std::string, 3>{}));
}

}  // namespace
}  // namespace quorvane
