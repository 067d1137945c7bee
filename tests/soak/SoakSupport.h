// What the long random session shares between its two windows: a seeded
// random source that gives the same session again for the same seed, and a
// journal of the events run and the problems found.
//
//   Random random(20240611);
//   if (random.Chance(0.1)) ...;            // one time in ten
//   QString text = random.PasteText();       // "2301", "-5", "1,5", "ab:", ...
//
//   journal.Begin(17);
//   journal.Note("key '5' into txtData(0)");
//   journal.Fail("txtData(0) holds \"35\"");  // the session stops after this event
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>

namespace soak {

// A 64-bit generator (splitmix64) whose numbers do not depend on the standard
// library, so that a seed replays the same session wherever it runs.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // 0 .. n-1; n must be positive.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  // lo .. hi, both included.
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  // True with probability p.
  bool Chance(double p) { return static_cast<double>(Next() >> 11) * 0x1.0p-53 < p; }

  // The index of one of the weights, each chosen in proportion to its weight.
  // Zero weights are never chosen; at least one must be positive.
  int Weighted(std::initializer_list<double> weights);

  // A random digit string of length lo .. hi.
  QString Digits(int lo, int hi);

  // Text a user might paste into a field: mostly numbers near the fields'
  // bounds, then signs, decimals, exponents, blanks, letters and other
  // scripts' digits, sometimes too long for the field.
  QString PasteText();

 private:
  std::uint64_t state_;
};

// The session's record: the recent events, for a report that lets a failure
// be followed, and the problems of the current event.
class Journal {
 public:
  void Begin(int index);
  // Adds a description or a detail to the current event's line.
  void Note(const QString& detail);
  void Fail(const QString& problem);

  bool Failed() const { return !problems_.isEmpty(); }
  int EventIndex() const { return index_; }
  // The problems, then the events that led to them, oldest first.
  QString Report(std::uint64_t seed, int events) const;

  // How often each kind of thing happened, for the closing summary.
  void Count(const QString& what) { ++counts_[what]; }
  QString Summary() const;

 private:
  static constexpr std::size_t kKept = 40;
  int index_ = -1;
  std::deque<QString> recent_;
  QStringList problems_;
  std::map<QString, long> counts_;
};

}  // namespace soak
