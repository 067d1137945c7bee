/*
 * Turns a seeded number stream into weighted choices and paste texts, and keeps the record from
 * which a failed run can be replayed. Every draw advances the same generator state, so the number
 * and order of draws decide what a seed reproduces. In the journal, Begin opens a line, Note
 * extends it, and Report prints the kept lines below the problems gathered by Fail.
 */
#include "SoakSupport.h"

#include <iterator>

namespace soak {

int Random::Weighted(std::initializer_list<double> weights) {
  double total = 0;
  for (double w : weights) total += w;
  // The top 53 bits fill a double's precision. With weights {3, 0, 95} and a point of 50, the loop
  // takes off 3, skips the zero, and 47 < 95 returns index 2.
  double point = static_cast<double>(Next() >> 11) * 0x1.0p-53 * total;
  int index = 0;
  int last = 0;
  for (double w : weights) {
    if (w > 0) {
      if (point < w) return index;
      point -= w;
      // Remembered so that the fallback cannot pick a trailing zero weight.
      last = index;
    }
    ++index;
  }
  return last;  // rounding at the very end
}

QString Random::Digits(int lo, int hi) {
  QString text;
  const int length = Between(lo, hi);
  for (int i = 0; i < length; ++i) text += QChar(u'0' + Below(10));
  return text;
}

QString Random::PasteText() {
  // The bounds of the fields and boxes and their neighbours.
  static const char* const kEdges[] = {
      "0",    "00",   "000",  "0000", "1",    "01",   "12",   "13",   "23",   "24",   "29",
      "30",   "31",   "32",   "59",   "60",   "99",   "100",  "999",  "0999", "1000", "1899",
      "1900", "2099", "2100", "2101", "2299", "2300", "2301", "9999", "0059", "0060"};
  // Texts that read as numbers to some and not to others.
  static const char* const kOdd[] = {
      "-5",  "+7",  "-0",  "1.5", "1,5",  "1e2",  "9e9",   "1E1",   " 12",    "12 ",  "&H1F",
      "&O7", "0x1", "1d2", "١٢",  "１２", "٣",    ".",     ",",     "-",      "+",    "e",
      "1-",  "2+3", "1 2", "\t7", "7\n",  "½",    "٠٠",    "0.0",   "5.",     ".5",   "1,000",
      "$1",  "1%",  "(1)", "INF", "NaN",  "1e-2", "32767", "32768", "-32769", "65536"};
  static const QString kGarbage = QStringLiteral("abcxyzABZ/:-+.,; \t_'\"àèìòù€");

  switch (Weighted({40, 22, 18, 12, 8})) {
    case 0:
      return Digits(1, 4);
    case 1:
      return QString::fromLatin1(kEdges[Below(static_cast<int>(std::size(kEdges)))]);
    case 2:
      // Needs UTF-8, since some entries hold non-Latin digits.
      return QString::fromUtf8(kOdd[Below(static_cast<int>(std::size(kOdd)))]);
    case 3: {
      QString text;
      const int length = Between(1, 6);
      for (int i = 0; i < length; ++i) text += kGarbage[Below(static_cast<int>(kGarbage.size()))];
      return text;
    }
    default:
      return Digits(5, 12);
  }
}

void Journal::Begin(int index) {
  index_ = index;
  recent_.push_back(QStringLiteral("#%1:").arg(index));
  // One removal is enough, as each call adds one line; the current event stays at the back.
  if (recent_.size() > kKept) recent_.pop_front();
}

void Journal::Note(const QString& detail) {
  // A note made before the first Begin has no line to join and is dropped.
  if (recent_.empty()) return;
  QString& line = recent_.back();
  line += line.endsWith(u':') ? QStringLiteral(" ") : QStringLiteral("; ");
  line += detail;
}

void Journal::Fail(const QString& problem) {
  problems_ << problem;
}

QString Journal::Report(std::uint64_t seed, int events) const {
  // Event numbers start at 0, so the caller passes index + 1 as the count: event #17 needs 18
  // events to come up again.
  QString report = QStringLiteral(
                       "event #%1 broke a rule (replay: QUORVANE_SOAK_SEED=%2 "
                       "QUORVANE_SOAK_EVENTS=%3):\n")
                       .arg(index_)
                       .arg(seed)
                       .arg(events);
  for (const QString& problem : problems_) report += QStringLiteral("  - ") + problem + u'\n';
  report += QStringLiteral("the last events:\n");
  for (const QString& line : recent_) report += QStringLiteral("  ") + line + u'\n';
  return report;
}

QString Journal::Summary() const {
  QStringList lines;
  // The map is ordered by key, so the summary lists its entries in the same order on each run.
  for (const auto& [what, count] : counts_) lines << QStringLiteral("%1 %2").arg(what).arg(count);
  return lines.join(QStringLiteral(", "));
}

}  // namespace soak
