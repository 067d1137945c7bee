/*
 * Turns a double, a SerialDate or a piece of text into display text under a pattern. An empty
 * pattern gives plain decimal text, a pattern made up only of 0, #, comma and point takes the
 * number path, and anything else takes the date path, which cuts the pattern into pieces, settles
 * which m runs mean minutes and then prints the pieces in order. Text is read as a number or else
 * as a date, and then joins the same paths. Names and separators come from the FormatLocale passed
 * in; no state is kept between calls.
 */
#include "quorvane/Format.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "civil.h"
#include "quorvane/TextConversions.h"

namespace quorvane {

namespace {

// ---- Number patterns -------------------------------------------------------

bool IsNumberPattern(std::string_view pattern) {
  if (pattern.empty()) return false;
  for (char c : pattern) {
    // One other character, even a space, sends the whole pattern to the date path, where "0.00 "
    // would come out as literal text.
    if (c != '0' && c != '#' && c != ',' && c != '.') return false;
  }
  return true;
}

struct NumberPattern {
  int minIntegerDigits = 0;  // '0' placeholders before the decimal point
  // '0' and '#' weigh the same here, so 2.5 under "0.##" keeps its trailing zero and prints as
  // "2,50" in the Italian locale.
  int decimals = 0;          // placeholders after it
  bool grouped = false;      // a ',' before the decimal point
};

// Example: "#,##0.00" gives minIntegerDigits 1, decimals 2 and grouped true. A '#' before the
// point asks for nothing and is passed over, as are a ',' after the point and a second '.'.
NumberPattern ReadNumberPattern(std::string_view pattern) {
  NumberPattern p;
  bool afterPoint = false;
  for (char c : pattern) {
    if (c == '.') {
      afterPoint = true;
    } else if (afterPoint) {
      if (c == '0' || c == '#') ++p.decimals;
    } else if (c == '0') {
      ++p.minIntegerDigits;
    } else if (c == ',') {
      p.grouped = true;
    }
  }
  return p;
}

// The magnitude as plain digits with `decimals` places, halves rounded away from zero.
std::string FixedDigits(double magnitude, int decimals) {
  // Example: 0.125 with 2 decimals is scaled to 12.5, rounded to 13 and scaled back to 0.13, so
  // the tie is settled before to_chars sees the value.
  const double scale = std::pow(10.0, decimals);
  const double scaled = magnitude * scale;
  // std::round, not floor(x + 0.5): the sum itself rounds, which turns
  // 0.49999999999999994 into 1 and odd integers beyond 2^52 into even ones.
  // A scaled value beyond the doubles has no fraction left to round.
  const double rounded = std::isfinite(scaled) ? std::round(scaled) / scale : magnitude;
  // The widest double has 309 integer digits.
  std::string buffer(320 + static_cast<std::size_t>(decimals), '\0');
  // Fixed notation keeps exponents out and writes exactly `decimals` places, so a '.' is there
  // just when decimals is above 0. FormatNumber relies on this when it splits the text.
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded,
                                       std::chars_format::fixed, decimals);
  if (ec != std::errc{}) return "0";
  buffer.resize(static_cast<std::size_t>(end - buffer.data()));
  return buffer;
}

// A separator goes before a digit when the digits still to come are a multiple of three: in
// "1234567" that is at i = 1 (six left) and i = 4 (three left), giving 1.234.567. The test i > 0
// keeps "123" from starting with one.
std::string GroupThousands(const std::string& digits, const std::string& separator) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

std::string FormatNumber(double number, std::string_view pattern, const FormatLocale& locale) {
  // Values without digits skip both pattern and locale; the splitting below needs real digits.
  if (!std::isfinite(number)) return std::isnan(number) ? "NaN" : (number < 0 ? "-Inf" : "Inf");
  const NumberPattern p = ReadNumberPattern(pattern);
  // The sign is dropped here and put back at the end, so that padding and grouping see digits
  // alone.
  const std::string fixed = FixedDigits(std::fabs(number), p.decimals);
  const std::size_t point = fixed.find('.');
  std::string integer = fixed.substr(0, point);
  const std::string fraction = point == std::string::npos ? "" : fixed.substr(point + 1);

  // A zero integer part shows only as many digits as the pattern forces.
  if (integer == "0") integer.clear();
  // With the Italian separators 0.5 gives ",50" under "#.00" and "0,50" under "0.00", and 7 gives
  // "007" under "000". Zero under "#" leaves an empty text.
  if (integer.size() < static_cast<std::size_t>(p.minIntegerDigits)) {
    integer.insert(0, p.minIntegerDigits - integer.size(), '0');
  }
  // Grouping follows the padding so that forced zeros are grouped too: 7 under "0,000" becomes
  // "0007" and then "0.007" in the Italian locale.
  if (p.grouped) integer = GroupThousands(integer, locale.thousandsSeparator);

  std::string out;
  // Tested on the rounded digits, not on the number: -0.001 under "0.00" prints "0,00" without a
  // minus.
  const bool isZero = fixed.find_first_not_of("0.") == std::string::npos;
  if (number < 0 && !isZero) out += '-';
  out += integer;
  // A pattern that ends in its point, such as "0.", has no decimals and prints no separator.
  if (p.decimals > 0) out += locale.decimalSeparator + fraction;
  return out;
}

// Plain decimal text of a number, the decimal point as the locale writes it.
std::string GeneralNumber(double number, const FormatLocale& locale) {
  char buffer[64];
  // Without a format or precision to_chars writes the shortest text that reads back as the same
  // double, which may use an exponent: 1e30 gives "1e+30". Such a text is far shorter than the
  // buffer.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
  if (ec != std::errc{}) return {};
  std::string out(buffer, end);
  const std::size_t point = out.find('.');
  if (point != std::string::npos) out.replace(point, 1, locale.decimalSeparator);
  return out;
}

// ---- Date patterns ---------------------------------------------------------

enum class Token {
  Literal,
  Day,            // d
  Day2,           // dd
  WeekdayShort,   // ddd
  WeekdayLong,    // dddd
  Month,          // m (or minutes)
  Month2,         // mm (or minutes)
  MonthShort,     // mmm
  MonthLong,      // mmmm
  DayOfYear,      // y
  Year2,          // yy
  Year4,          // yyyy
  Hour,           // h
  Hour2,          // hh
  Minute,         // n
  Minute2,        // nn
  Second,         // s
  Second2,        // ss
  Quarter,        // q
  WeekdayNumber,  // w
  WeekOfYear      // ww
};

struct Piece {
  Token token;
  std::string text;  // literals only
};

// Changes ASCII letters only, whatever the C locale, so the bytes of a UTF-8 character pass
// through untouched.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Counts the same letter from i on, ignoring case, up to maxRun. The index i must lie inside the
// pattern; the result is then at least 1, which keeps the kTokens[n - 1] lookups in range. Five
// d's are read as "dddd" and then "d".
std::size_t RunLength(std::string_view pattern, std::size_t i, std::size_t maxRun) {
  const char c = Lower(pattern[i]);
  std::size_t n = 0;
  while (i + n < pattern.size() && n < maxRun && Lower(pattern[i + n]) == c) ++n;
  return n;
}

// Example: "dd/mm/yyyy" gives Day2, literal "/", Month2, literal "/", Year4. Month tokens are
// provisional until ResolveMinutes has run.
std::vector<Piece> Tokenise(std::string_view pattern) {
  std::vector<Piece> pieces;
  // Joins neighbouring literals into one piece, which also puts a multi-byte character back
  // together after the default case has passed it on byte by byte.
  auto literal = [&pieces](std::string_view text) {
    if (!pieces.empty() && pieces.back().token == Token::Literal) {
      pieces.back().text += text;
    } else {
      pieces.push_back({Token::Literal, std::string(text)});
    }
  };
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = Lower(pattern[i]);
    std::size_t n = 1;
    switch (c) {
      case 'd': {
        n = RunLength(pattern, i, 4);
        constexpr Token kTokens[] = {Token::Day, Token::Day2, Token::WeekdayShort,
                                     Token::WeekdayLong};
        pieces.push_back({kTokens[n - 1], {}});
        break;
      }
      case 'm': {
        n = RunLength(pattern, i, 4);
        constexpr Token kTokens[] = {Token::Month, Token::Month2, Token::MonthShort,
                                     Token::MonthLong};
        pieces.push_back({kTokens[n - 1], {}});
        break;
      }
      case 'y':
        n = RunLength(pattern, i, 4);
        if (n == 3) n = 2;  // "yyy" is "yy" followed by "y"
        pieces.push_back({n == 4 ? Token::Year4 : n == 2 ? Token::Year2 : Token::DayOfYear, {}});
        break;
      case 'h':
        n = RunLength(pattern, i, 2);
        pieces.push_back({n == 2 ? Token::Hour2 : Token::Hour, {}});
        break;
      case 'n':
        n = RunLength(pattern, i, 2);
        pieces.push_back({n == 2 ? Token::Minute2 : Token::Minute, {}});
        break;
      case 's':
        n = RunLength(pattern, i, 2);
        pieces.push_back({n == 2 ? Token::Second2 : Token::Second, {}});
        break;
      case 'q':
        pieces.push_back({Token::Quarter, {}});
        break;
      case 'w':
        n = RunLength(pattern, i, 2);
        pieces.push_back({n == 2 ? Token::WeekOfYear : Token::WeekdayNumber, {}});
        break;
      case '\\':
        // The character after a backslash loses its meaning, so "\d" prints a d. A backslash at
        // the very end prints nothing, and n stays 1 to step over it.
        if (i + 1 < pattern.size()) {
          literal(pattern.substr(i + 1, 1));
          n = 2;
        }
        break;
      case '"': {
        const std::size_t close = pattern.find('"', i + 1);
        // A quotation without its closing mark runs to the end of the pattern. The step n covers
        // both marks when there are two: a quoted h at i = 0 has stop = 2 and n = 3.
        const std::size_t stop = close == std::string_view::npos ? pattern.size() : close;
        literal(pattern.substr(i + 1, stop - i - 1));
        n = stop - i + (close == std::string_view::npos ? 0 : 1);
        break;
      }
      default:
        literal(pattern.substr(i, 1));
        break;
    }
    // Each case leaves n at 1 or more, so the loop always moves on.
    i += n;
  }
  return pieces;
}

bool IsHourToken(Token t) {
  return t == Token::Hour || t == Token::Hour2;
}
bool IsSecondToken(Token t) {
  return t == Token::Second || t == Token::Second2;
}

// "m" and "mm" mean minutes right after an hour or right before seconds.
void ResolveMinutes(std::vector<Piece>& pieces) {
  // Only the nearest piece that is not a literal counts on either side. In "dd/mm hh:mm" the first
  // mm has a day before it and an hour after it and stays a month; the second follows the hour and
  // becomes minutes. The names mmm and mmmm are never changed.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    Token& t = pieces[i].token;
    if (t != Token::Month && t != Token::Month2) continue;
    bool minutes = false;
    // The test comes before the decrement, so the unsigned j visits i - 1 down to 0 and the body
    // never sees it wrapped.
    for (std::size_t j = i; j-- > 0;) {
      if (pieces[j].token == Token::Literal) continue;
      minutes = IsHourToken(pieces[j].token);
      break;
    }
    // Looks to the right only when no hour was found on the left.
    for (std::size_t j = i + 1; !minutes && j < pieces.size(); ++j) {
      if (pieces[j].token == Token::Literal) continue;
      minutes = IsSecondToken(pieces[j].token);
      break;
    }
    if (minutes) t = t == Token::Month ? Token::Minute : Token::Minute2;
  }
}

// The width counts digits only and the sign goes in front of them: -5 with width 2 gives "-05".
std::string Padded(long long value, int width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < static_cast<std::size_t>(width)) digits.insert(0, width - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

std::string FormatDate(SerialDate date, std::string_view pattern, const FormatLocale& locale) {
  std::vector<Piece> pieces = Tokenise(pattern);
  ResolveMinutes(pieces);
  const CivilDate c = CivilOf(date);
  // Counted with Sunday as 1 because the locale's weekday lists start with Sunday, hence the - 1
  // in the lookups.
  const int weekday = WeekdayOf(date, Weekday::Sunday);  // [1, 7]
  const std::int64_t jan1 = detail::SerialDayFromCivil(c.year, 1, 1);
  // The + 1 makes 1 January day 1 and 1 February day 32.
  const std::int64_t dayOfYear = detail::DayNumberOf(date) - jan1 + 1;

  std::string out;
  for (const Piece& piece : pieces) {
    switch (piece.token) {
      case Token::Literal:
        out += piece.text;
        break;
      case Token::Day:
        out += Padded(c.day, 1);
        break;
      case Token::Day2:
        out += Padded(c.day, 2);
        break;
      case Token::WeekdayShort:
        out += locale.weekdayShort[weekday - 1];
        break;
      case Token::WeekdayLong:
        out += locale.weekdayLong[weekday - 1];
        break;
      case Token::Month:
        out += Padded(c.month, 1);
        break;
      case Token::Month2:
        out += Padded(c.month, 2);
        break;
      case Token::MonthShort:
        out += locale.monthShort[c.month - 1];
        break;
      case Token::MonthLong:
        out += locale.monthLong[c.month - 1];
        break;
      case Token::DayOfYear:
        out += Padded(dayOfYear, 1);
        break;
      case Token::Year2:
        // The century is dropped and the zero kept: 2007 gives "07".
        out += Padded(c.year % 100, 2);
        break;
      case Token::Year4:
        out += Padded(c.year, 4);
        break;
      case Token::Hour:
        out += Padded(HourOf(date), 1);
        break;
      case Token::Hour2:
        out += Padded(HourOf(date), 2);
        break;
      case Token::Minute:
        out += Padded(MinuteOf(date), 1);
        break;
      case Token::Minute2:
        out += Padded(MinuteOf(date), 2);
        break;
      case Token::Second:
        out += Padded(SecondOf(date), 1);
        break;
      case Token::Second2:
        out += Padded(SecondOf(date), 2);
        break;
      case Token::Quarter:
        out += Padded(PartOf(IntervalUnit::Quarter, date), 1);
        break;
      case Token::WeekdayNumber:
        out += Padded(weekday, 1);
        break;
      case Token::WeekOfYear:
        // The locale has no say in the week number, as PartOf gets only the unit and the date.
        out += Padded(PartOf(IntervalUnit::Week, date), 1);
        break;
    }
  }
  return out;
}

}  // namespace

// Built on the first call and kept for the rest of the run, so the reference may be held. The
// lists must start with January and with Sunday, since FormatDate indexes them by month - 1 and
// weekday - 1.
const FormatLocale& ItalianLocale() {
  static const FormatLocale kItalian{
      {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"},
      {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto",
       "settembre", "ottobre", "novembre", "dicembre"},
      {"dom", "lun", "mar", "mer", "gio", "ven", "sab"},
      {"domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato"},
      ".",
      ",",
  };
  return kItalian;
}

std::string FormatValue(double number, std::string_view pattern, const FormatLocale& locale) {
  // Must come first: IsNumberPattern refuses an empty pattern, which would then reach FormatDate
  // and print nothing.
  if (pattern.empty()) return GeneralNumber(number, locale);
  if (IsNumberPattern(pattern)) return FormatNumber(number, pattern, locale);
  // The number becomes the day count of a SerialDate, the counterpart of Days() in the overload
  // for dates.
  return FormatDate(SerialDate(number), pattern, locale);
}

std::string FormatValue(SerialDate date, std::string_view pattern, const FormatLocale& locale) {
  // Under these patterns a date prints as its day count. The call goes to the overload for
  // doubles, which does not come back here.
  if (pattern.empty() || IsNumberPattern(pattern)) return FormatValue(date.Days(), pattern, locale);
  return FormatDate(date, pattern, locale);
}

std::optional<std::string> FormatValue(std::string_view text, std::string_view pattern,
                                       const FormatLocale& locale) {
  // The number is tried first, so a text that reads both ways is formatted as a number.
  if (const std::optional<double> number = ToDouble(text)) {
    return FormatValue(*number, pattern, locale);
  }
  if (const std::optional<SerialDate> date = ParseDate(text)) {
    return FormatValue(*date, pattern, locale);
  }
  // Text that is neither number nor date gives no result, and the pattern plays no part.
  return std::nullopt;
}

}  // namespace quorvane
