// Periods of "Data+Ora" through the calculation, the database's answer and
// the engine's words, as the window and the command line take them: the
// changes of legal time, Rome's own mean time before 1893, years without
// legal time, the times the clocks skipped or showed twice.
#include <gtest/gtest.h>

#include <string>

#include "ItalianTime.h"
#include "quorvane/CalcCommand.h"

namespace quorvane {
namespace {

// "dd/mm/yyyy hh:mm:ss" into the fields.
void Put(const std::string& text, CalcInput& in, int offset) {
  // The positions are fixed: the date's parts start at 0, 3 and 6, the time's at 11, 14 and 17,
  // and just the year takes four characters. Days, months and hours therefore need their leading
  // zeros. Offset 0 fills the start's three fields, offset 3 the end's.
  for (int i = 0; i < 3; ++i) {
    in.dateFields[offset + i] = text.substr(3 * i, i == 2 ? 4 : 2);
    in.timeFields[offset + i] = text.substr(11 + 3 * i, 2);
  }
}

// What the window's totals of hours, minutes and seconds say beside their figures.
std::array<std::string, 3> Sentences(const std::string& start, const std::string& end) {
  CalcInput in;
  in.mode = CalcMode::DateAndTime;
  Put(start, in, 0);
  Put(end, in, 3);
  const FiguresOutcome figures = CalculateFigures(in);
  EXPECT_TRUE(figures.Ok()) << start << " - " << end;
  // A null span is reported below but does not stop the function, so the formatter is then given
  // nullptr instead of a dereferenced empty optional.
  const std::optional<ZoneSpan> span = SpanOf(ItalianTime().zone, figures);
  EXPECT_TRUE(span) << ItalianTime().reason;
  return FormatFigures(figures, ItalianLocale(), span ? &*span : nullptr)->elapsed;
}

// The other tests rest on this one: without a zone the sentences cannot be made, and the 1916 test
// dereferences the pointer unchecked. The reason is printed with the failure.
TEST(ItalianTime, TheZoneIsInTheSystemsDatabase) {
  EXPECT_NE(ItalianTime().zone, nullptr) << ItalianTime().reason;
}

// The figure is the difference on the clock, less what the clocks went forward and plus what they
// went back. Spring: 22:00 to 06:00 is 8 hours, less 1 is 7, or 420 minutes, or 25,200 seconds.
// Autumn: 8 plus 1 is 9. In 1893 the clocks went on by 10 minutes and 4 seconds, so 28,800 less
// 604 is 28,196 seconds.
TEST(ItalianTime, WhatReallyPassedInEachUnit) {
  // Changes of opposite kinds cancel out. 1 March 2027 to 1 November 2028 is 611 days, and two
  // changes each way leave 611 x 24 = 14,664 hours. Up to 1 April 2028 it is 397 days, or 9,528
  // hours, and the one unpaired change forward leaves 9,527.
  const struct {
    const char* name;
    // A skipped time is moved on by the hour that was lost: 02:30 counts as 03:30, which leaves 2
    // hours 30 to 06:00. As a start it already lies after the change, so the change is not named;
    // as an end it lies beyond it, so the change is named too.
    const char* start;
    // A time shown twice counts as its first showing, still in legal time. From 02:30 to 06:00 the
    // clock says 3 hours 30 and the repeated hour makes 4 hours 30. As an end, the first 02:30
    // comes before the clocks go back, so no change is named.
    const char* end;
    // Empty texts in these three fields mean that nothing is to be said: the period holds no
    // change and neither end was skipped or repeated, so the plain totals are already right.
    const char* hours;
    const char* minutes;
    const char* seconds;
  } cases[] = {
      {"spring", "27/03/2027 22:00:00", "28/03/2027 06:00:00",
       "Ore effettive: 7 (alle 02:00 del 28/03/2027 l'ora è passata all'ora legale)",
       "Minuti effettivi: 420 (alle 02:00 del 28/03/2027 l'ora è passata all'ora legale)",
       "Secondi effettivi: 25.200 (alle 02:00 del 28/03/2027 l'ora è passata all'ora legale)"},
      {"autumn", "30/10/2027 22:00:00", "31/10/2027 06:00:00",
       "Ore effettive: 9 (alle 03:00 del 31/10/2027 l'ora è tornata all'ora solare)",
       "Minuti effettivi: 540 (alle 03:00 del 31/10/2027 l'ora è tornata all'ora solare)",
       "Secondi effettivi: 32.400 (alle 03:00 del 31/10/2027 l'ora è tornata all'ora solare)"},
      {"typed in reverse", "28/03/2027 06:00:00", "27/03/2027 22:00:00",
       "Ore effettive: 7 (alle 02:00 del 28/03/2027 l'ora è passata all'ora legale)",
       "Minuti effettivi: 420 (alle 02:00 del 28/03/2027 l'ora è passata all'ora legale)",
       "Secondi effettivi: 25.200 (alle 02:00 del 28/03/2027 l'ora è passata all'ora legale)"},
      {"four changes, two of each kind", "01/03/2027 00:00:00", "01/11/2028 00:00:00",
       "Ore effettive: 14.664 (4 cambi dell'ora: il primo alle 02:00 del 28/03/2027, l'ultimo "
       "alle 03:00 del 29/10/2028)",
       "Minuti effettivi: 879.840 (4 cambi dell'ora: il primo alle 02:00 del 28/03/2027, "
       "l'ultimo alle 03:00 del 29/10/2028)",
       "Secondi effettivi: 52.790.400 (4 cambi dell'ora: il primo alle 02:00 del 28/03/2027, "
       "l'ultimo alle 03:00 del 29/10/2028)"},
      {"three changes, one more forward", "01/03/2027 00:00:00", "01/04/2028 00:00:00",
       "Ore effettive: 9.527 (3 cambi dell'ora: il primo alle 02:00 del 28/03/2027, l'ultimo "
       "alle 02:00 del 26/03/2028)",
       "Minuti effettivi: 571.620 (3 cambi dell'ora: il primo alle 02:00 del 28/03/2027, "
       "l'ultimo alle 02:00 del 26/03/2028)",
       "Secondi effettivi: 34.297.200 (3 cambi dell'ora: il primo alle 02:00 del 28/03/2027, "
       "l'ultimo alle 02:00 del 26/03/2028)"},
      {"across Rome's mean time in 1893", "31/10/1893 22:00:00", "01/11/1893 06:00:00",
       "Ore effettive: 7 e 49 minuti e 56 secondi (alle 23:49:56 del 31/10/1893 l'ora ufficiale "
       "è cambiata di 10 minuti e 4 secondi)",
       "Minuti effettivi: 469 e 56 secondi (alle 23:49:56 del 31/10/1893 l'ora ufficiale è "
       "cambiata di 10 minuti e 4 secondi)",
       "Secondi effettivi: 28.196 (alle 23:49:56 del 31/10/1893 l'ora ufficiale è cambiata di 10 "
       "minuti e 4 secondi)"},
      {"a start that does not exist", "28/03/2027 02:30:00", "28/03/2027 06:00:00",
       "Ore effettive: 2 e 30 minuti (le 02:30 del 28/03/2027 non esistono: contate come 03:30)",
       "Minuti effettivi: 150 (le 02:30 del 28/03/2027 non esistono: contate come 03:30)",
       "Secondi effettivi: 9.000 (le 02:30 del 28/03/2027 non esistono: contate come 03:30)"},
      {"an end that does not exist", "27/03/2027 22:00:00", "28/03/2027 02:30:15",
       "Ore effettive: 4 e 30 minuti e 15 secondi (alle 02:00 del 28/03/2027 l'ora è passata "
       "all'ora legale; le 02:30:15 del 28/03/2027 non esistono: contate come 03:30:15)",
       "Minuti effettivi: 270 e 15 secondi (alle 02:00 del 28/03/2027 l'ora è passata all'ora "
       "legale; le 02:30:15 del 28/03/2027 non esistono: contate come 03:30:15)",
       "Secondi effettivi: 16.215 (alle 02:00 del 28/03/2027 l'ora è passata all'ora legale; le "
       "02:30:15 del 28/03/2027 non esistono: contate come 03:30:15)"},
      {"a start shown twice", "31/10/2027 02:30:00", "31/10/2027 06:00:00",
       "Ore effettive: 4 e 30 minuti (alle 03:00 del 31/10/2027 l'ora è tornata all'ora solare; "
       "le 02:30 del 31/10/2027 ricorrono due volte: contata la prima)",
       "Minuti effettivi: 270 (alle 03:00 del 31/10/2027 l'ora è tornata all'ora solare; le "
       "02:30 del 31/10/2027 ricorrono due volte: contata la prima)",
       "Secondi effettivi: 16.200 (alle 03:00 del 31/10/2027 l'ora è tornata all'ora solare; le "
       "02:30 del 31/10/2027 ricorrono due volte: contata la prima)"},
      {"an end shown twice", "30/10/2027 22:00:00", "31/10/2027 02:30:00",
       "Ore effettive: 4 e 30 minuti (le 02:30 del 31/10/2027 ricorrono due volte: contata la "
       "prima)",
       "Minuti effettivi: 270 (le 02:30 del 31/10/2027 ricorrono due volte: contata la prima)",
       "Secondi effettivi: 16.200 (le 02:30 del 31/10/2027 ricorrono due volte: contata la "
       "prima)"},
      // The change belongs to the period that reaches its instant, 03:00 legal.
      {"ending as the clocks went on", "28/03/2027 01:00:00", "28/03/2027 03:00:00",
       "Ore effettive: 1 (alle 02:00 del 28/03/2027 l'ora è passata all'ora legale)",
       "Minuti effettivi: 60 (alle 02:00 del 28/03/2027 l'ora è passata all'ora legale)",
       "Secondi effettivi: 3.600 (alle 02:00 del 28/03/2027 l'ora è passata all'ora legale)"},
      {"starting as the clocks went on", "28/03/2027 03:00:00", "28/03/2027 06:00:00", "", "", ""},
      {"a year without legal time", "01/01/1955 00:00:00", "31/12/1955 23:59:59", "", "", ""},
      {"between the wars", "01/01/1925 00:00:00", "31/12/1935 00:00:00", "", "", ""},
      {"the Middle Ages", "27/03/1400 22:00:00", "28/10/1400 06:00:00", "", "", ""},
      {"winter", "01/01/2009 08:00:00", "03/01/2009 16:00:00", "", "", ""},
      {"summer", "01/07/2027 22:00:00", "02/07/2027 06:00:00", "", "", ""},
  };
  // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the case's name
  // tells which one failed.
  for (const auto& c : cases) {
    const std::array<std::string, 3> said = Sentences(c.start, c.end);
    EXPECT_EQ(said[0], c.hours) << c.name;
    EXPECT_EQ(said[1], c.minutes) << c.name;
    EXPECT_EQ(said[2], c.seconds) << c.name;
  }
}

// The changes one answer lists, in order, and their offsets and kinds.
TEST(ItalianTime, TheChangesOfAPeriod) {
  const WallClockZone& zone = *ItalianTime().zone;
  // 1916, the first legal time: 04/06 00:00 on to 01:00, 01/10 00:00 back to 23:00 of 30/09.
  const double june = MakeDate(1916, 6, 1).value().Days();
  const double november = MakeDate(1916, 11, 1).value().Days();
  // The zone takes seconds on the wall clock, 86,400 to each serial day. Both dates are midnights,
  // so the cast to whole numbers loses nothing.
  const ZoneSpan span = zone.Between(
      {static_cast<WallSeconds>(june) * 86400, static_cast<WallSeconds>(november) * 86400});
  // ASSERT, because the two elements are indexed next.
  ASSERT_EQ(span.changes.size(), 2u);
  const OffsetChange& on = span.changes[0];
  const OffsetChange& back = span.changes[1];
  // A change is dated by the clock as it stood just before: midnight of 4 June, not the 01:00 that
  // followed, and midnight of 1 October, not 23:00 of the day before.
  EXPECT_EQ(on.at, (WallClockTime{{1916, 6, 4}, 0, 0, 0}));
  EXPECT_EQ(back.at, (WallClockTime{{1916, 10, 1}, 0, 0, 0}));
  // Offsets are in seconds ahead of UTC, so 3600 to 7200 is one hour to two. The tuples compare
  // the four fields at once.
  EXPECT_EQ(std::tie(on.offsetBefore, on.offsetAfter, on.legalBefore, on.legalAfter),
            std::make_tuple(3600, 7200, false, true));
  EXPECT_EQ(std::tie(back.offsetBefore, back.offsetAfter, back.legalBefore, back.legalAfter),
            std::make_tuple(7200, 3600, true, false));
  // The hour lost in June comes back in October, so the 153 days between the two dates really
  // lasted 153 x 86,400 = 13,219,200 seconds.
  EXPECT_EQ(span.elapsedSeconds, static_cast<std::int64_t>(november - june) * 86400);
}

}  // namespace
}  // namespace quorvane
