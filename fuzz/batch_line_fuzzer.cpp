// The batch core over any input, most often a few lines. The first byte
// chooses the options (bit 0 dates and times, bit 1 whole day, bit 2
// Saturdays as holidays, bits 3-4 the delimiter: found, ",", ";" or tab; bits
// 5-7 how far into the input a second chunk starts); the rest is the input.
//
// The input is read again here by a plain restatement of the rules (line
// ends, byte-order mark, delimiter, quoting, header, blank rows), and the
// output is read back as CSV and as JSON Lines. Checked: the header, one row
// for each line the restatement finds, its line number and its fields as
// given (the two of start and end, or every column of a wider file, the others
// in JSON under "fields"), the right columns, whole numbers that satisfy the period invariants
// on good rows, one of the known messages on bad ones (a refused period's
// naming the side at fault and a cause of a known shape, with the input's
// control bytes escaped), the failure count, the
// same rows in CSV and in JSON, valid UTF-8 JSON whatever the bytes of the
// input, and the same output however the input is cut into chunks.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Batch.h"
#include "FuzzSupport.h"
#include "quorvane/Messages.h"
#include "reference/TextReadings.h"

using namespace quorvane;
using namespace quorvane::fuzz;
using namespace quorvane::reference;
using quorvane::cli::BatchOptions;
using quorvane::cli::BatchProcessor;

namespace {

const cli::NowTexts kNow{"18/12/2026", "10:30:15"};
constexpr std::size_t kMaxLine = 4096;

class StringSink final : public cli::ByteSink {
 public:
  bool Write(std::string_view bytes) override {
    text += bytes;
    return true;
  }
  std::string text;
};

struct Run {
  std::string out;
  std::uint64_t periods = 0;
  std::uint64_t failed = 0;
};

Run Process(const BatchOptions& options, std::optional<char> delimiter,
            const std::vector<std::string_view>& chunks) {
  StringSink sink;
  BatchProcessor processor(options, delimiter, kNow, sink);
  for (std::string_view chunk : chunks) FUZZ_CHECK(processor.Feed(chunk));
  FUZZ_CHECK(processor.Finish());
  return {sink.text, processor.PeriodLines(), processor.FailedLines()};
}

// ---- The input as the rules read it ----

// The lines: CR LF, LF or CR ends each; a byte-order mark at the start is not
// part of the first.
std::vector<std::string_view> Lines(std::string_view input, bool& byteOrderMark) {
  byteOrderMark = input.starts_with("\xEF\xBB\xBF");
  if (byteOrderMark) input.remove_prefix(3);
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < input.size(); ++i) {
    if (input[i] != '\r' && input[i] != '\n') continue;
    lines.push_back(input.substr(start, i - start));
    if (input[i] == '\r' && i + 1 < input.size() && input[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < input.size()) lines.push_back(input.substr(start));
  return lines;
}

struct Fields {
  std::vector<std::string> values;
  bool quotingError = false;
  bool allBlank = true;
};

// RFC 4180 fields of one line; blanks (spaces, and tabs unless tab is the
// delimiter) may stand around a quoted field.
Fields ReadFields(std::string_view line, char delimiter) {
  const auto blank = [delimiter](char c) { return c == ' ' || (c == '\t' && delimiter != '\t'); };
  Fields fields;
  std::size_t i = 0;
  for (;;) {
    std::size_t j = i;
    while (j < line.size() && blank(line[j])) ++j;
    std::string value;
    if (j < line.size() && line[j] == '"') {
      std::size_t k = j + 1;
      for (;;) {
        if (k == line.size()) {
          fields.quotingError = true;
          return fields;
        }
        if (line[k] == '"') {
          if (k + 1 < line.size() && line[k + 1] == '"') {
            value += '"';
            k += 2;
            continue;
          }
          ++k;
          break;
        }
        value += line[k++];
      }
      while (k < line.size() && blank(line[k])) ++k;
      for (char c : value) fields.allBlank = fields.allBlank && blank(c);
      fields.values.push_back(value);
      if (k == line.size()) return fields;
      if (line[k] != delimiter) {
        fields.quotingError = true;
        return fields;
      }
      i = k + 1;
      continue;
    }
    std::size_t k = i;
    while (k < line.size() && line[k] != delimiter) ++k;
    value = std::string(line.substr(i, k - i));
    for (char c : value) fields.allBlank = fields.allBlank && blank(c);
    fields.values.push_back(value);
    if (k == line.size()) return fields;
    i = k + 1;
  }
}

char FoundDelimiter(std::string_view line) {
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == ',' || c == ';' || c == '\t')) return c;
  }
  return ',';
}

bool IsClockWord(std::string_view text) {
  std::string lower(reference::TrimBlanks(text));
  for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  return lower == "oggi" || lower == "adesso";
}

// One expected row: its line number and, for a line that is read at all, its
// fields (start and end, or in a wider file every column, missing ones
// empty); whether it must fail whatever the dates.
struct ExpectedRow {
  std::uint64_t line;
  std::vector<std::string> fields;
  bool mustFail;
  std::string message;  // the batch's own message when it is known here
};

bool HasDigit(std::string_view text) {
  return text.find_first_of("0123456789") != std::string_view::npos;
}

// What the first line that is not blank settles: a file of more than two
// fields keeps them all, each named by that line when it is a header.
struct Layout {
  cli::BatchLayout batch;                 // the delimiter, width and plainness
  std::vector<std::string> headerFields;  // the first line's fields, when it is a header
  bool started = false;
};

std::vector<ExpectedRow> ExpectedRows(std::string_view input, std::optional<char> chosen,
                                      Layout& layout, bool& byteOrderMark) {
  const std::vector<std::string_view> lines = Lines(input, byteOrderMark);
  std::vector<ExpectedRow> rows;
  cli::BatchLayout& batch = layout.batch;
  batch.delimiter = chosen.value_or(',');
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string_view line = lines[n];
    const bool tooLong = line.size() > kMaxLine;
    if (!layout.started) {
      if (!tooLong && reference::TrimBlanks(line).empty()) continue;
      layout.started = true;
      batch.delimiter = chosen.value_or(FoundDelimiter(line.substr(0, kMaxLine)));
      if (!tooLong) {
        const Fields f = ReadFields(line, batch.delimiter);
        batch.plain = f.quotingError || f.values.size() <= 2;
        batch.width = batch.plain ? 2 : f.values.size();
        // A header: no digit where start and end are, and no clock word
        // there; a line whose quotes do not close holds no values at all.
        const auto field = [&f](std::size_t i) {
          return i < f.values.size() ? reference::TrimBlanks(f.values[i]) : std::string_view();
        };
        const bool header = f.quotingError ? !HasDigit(line)
                                           : !HasDigit(field(0)) && !HasDigit(field(1)) &&
                                                 !IsClockWord(field(0)) && !IsClockWord(field(1));
        if (header) {
          if (!f.quotingError) layout.headerFields = f.values;
          batch.header = true;
          continue;
        }
      }
    }
    const std::vector<std::string> empty(batch.width);
    if (tooLong) {
      rows.push_back({n + 1, empty, true, std::string(cli::kLongLineMessage)});
      continue;
    }
    const Fields f = ReadFields(line, batch.delimiter);
    if (f.quotingError) {
      rows.push_back({n + 1, empty, true, std::string(cli::kQuotingMessage)});
      continue;
    }
    if (f.allBlank) continue;
    ExpectedRow row{n + 1, f.values, false, ""};
    row.fields.resize(batch.width);
    if (f.values.size() != batch.width) {
      row.mustFail = true;
      row.message = cli::FieldCountMessage(batch);
    }
    rows.push_back(row);
  }
  return rows;
}

// The output's name of each input column: "start" and "end" in a plain file;
// else the header's own names (a blank or repeated one by its place), or
// start, end and the places of the others.
std::vector<std::string> ColumnNames(const Layout& layout) {
  const cli::BatchLayout& batch = layout.batch;
  if (batch.plain) return {"start", "end"};
  std::vector<std::string> names;
  for (std::size_t i = 0; i < batch.width; ++i) {
    std::string name;
    if (batch.header) {
      name = std::string(reference::TrimBlanks(layout.headerFields[i]));
      for (const std::string& earlier : names) {
        if (earlier == name) name.clear();
      }
    } else {
      name = i == 0 ? "start" : i == 1 ? "end" : "";
    }
    names.push_back(name.empty() ? "col" + std::to_string(i + 1) : name);
  }
  return names;
}

// ---- The output read back ----

// A message box's lines on one line: each trimmed of its blanks, joined by one.
std::string OneLine(std::string_view message) {
  std::string text, line;
  const auto end = [&] {
    const std::string_view trimmed = reference::TrimBlanks(line);
    if (!trimmed.empty()) text += (text.empty() ? "" : " ") + std::string(trimmed);
    line.clear();
  };
  for (std::size_t i = 0; i < message.size(); ++i) {
    if (message[i] == '\r' || message[i] == '\n') {
      if (message[i] == '\r' && i + 1 < message.size() && message[i + 1] == '\n') ++i;
      end();
    } else {
      line += message[i];
    }
  }
  end();
  return text;
}

// The batch's own messages, which name no value of the line.
std::set<std::string> KnownMessages(const cli::BatchLayout& layout) {
  const std::string raw[] = {
      cli::FieldCountMessage(layout),
      std::string(cli::kLongLineMessage),
      std::string(cli::kQuotingMessage),
      cli::OtherOrderMessage(cli::DateOrder::MonthDayYear),
      cli::OtherOrderMessage(cli::DateOrder::YearMonthDay),
  };
  std::set<std::string> out;
  for (const std::string& m : raw) out.insert(OneLine(m));
  return out;
}

// One output row as strict RFC 4180.
std::vector<std::string> ReadOutputRow(std::string_view row, char delimiter) {
  std::vector<std::string> cells;
  std::size_t i = 0;
  for (;;) {
    std::string cell;
    if (i < row.size() && row[i] == '"') {
      ++i;
      for (;;) {
        FUZZ_CHECK(i < row.size());
        if (row[i] == '"') {
          if (i + 1 < row.size() && row[i + 1] == '"') {
            cell += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        cell += row[i++];
      }
      FUZZ_CHECK(i == row.size() || row[i] == delimiter);
    } else {
      while (i < row.size() && row[i] != delimiter) {
        FUZZ_CHECK(row[i] != '"');
        cell += row[i++];
      }
    }
    cells.push_back(cell);
    if (i == row.size()) return cells;
    ++i;
  }
}

// What a JSON string holds for a field's bytes: UTF-8 kept, each other byte U+FFFD.
std::string AsUtf8(std::string_view bytes) {
  std::string out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if (b(i) < 0x80) {
      n = 1;
      cp = b(i);
    } else if (b(i) >= 0xC0 && b(i) < 0xE0) {
      n = 2;
      cp = b(i) & 0x1F;
    } else if (b(i) >= 0xE0 && b(i) < 0xF0) {
      n = 3;
      cp = b(i) & 0x0F;
    } else if (b(i) >= 0xF0 && b(i) < 0xF8) {
      n = 4;
      cp = b(i) & 0x07;
    }
    bool ok = n > 0 && i + n <= bytes.size();
    for (std::size_t k = 1; ok && k < n; ++k) {
      ok = (b(i + k) & 0xC0) == 0x80;
      cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    ok = ok && cp >= least[n] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    if (ok) {
      out.append(bytes.substr(i, n));
      i += n;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

// The calculation's messages on one line, each with the sides its
// parentheses may name.
struct Refusal {
  std::string message;
  bool start;
  bool end;
};

std::vector<Refusal> Refusals() {
  return {
      {OneLine(kIncompleteDataMessage), true, true},
      {OneLine(InvalidDateMessage(kStartDateBox)), true, false},
      {OneLine(InvalidDateMessage(kEndDateBox)), false, true},
      {OneLine(InvalidYearMessage(kStartDateBox)), true, false},
      {OneLine(InvalidYearMessage(kEndDateBox)), false, true},
  };
}

// Why a value was refused, in one of the shapes the tool words, with no byte
// a terminal acts on: the user's bytes in it come escaped.
bool KnownCause(std::string_view cause) {
  if (AsUtf8(cause) != cause) return false;
  for (const char c : cause) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  for (const std::string_view whole : {"mancano i secondi", "manca la data", "manca l'ora"}) {
    if (cause == whole) return true;
  }
  for (const std::string_view ending :
       {" non esiste", " ha troppe cifre", " è fuori dagli anni da 1000 a 2100", "' non è una data",
        "' non è un'ora", " giorni"}) {
    if (cause.size() > ending.size() && cause.ends_with(ending)) return true;
  }
  return false;
}

// "inizio" or "fine", alone or followed by a known cause.
bool KnownSide(std::string_view fault, std::string_view side) {
  if (fault == side) return true;
  return fault.starts_with(side) && fault.substr(side.size()).starts_with(": ") &&
         KnownCause(fault.substr(side.size() + 2));
}

// A refused period's error: the calculation's message, and in parentheses the
// side or sides it may name, each with its cause when one is known.
bool KnownRefusal(std::string_view error, const std::vector<Refusal>& refusals) {
  for (const Refusal& r : refusals) {
    const std::string opening = r.message + " (";
    if (!error.starts_with(opening) || !error.ends_with(")")) continue;
    const std::string_view fault = error.substr(opening.size(), error.size() - opening.size() - 1);
    if (r.start && KnownSide(fault, "inizio")) return true;
    if (r.end && KnownSide(fault, "fine")) return true;
    if (!r.start || !r.end) continue;
    // Both sides, parted by "; " (which a quoted value may hold as well).
    for (std::size_t cut = fault.find("; fine"); cut != std::string_view::npos;
         cut = fault.find("; fine", cut + 1)) {
      if (KnownSide(fault.substr(0, cut), "inizio") && KnownSide(fault.substr(cut + 2), "fine")) {
        return true;
      }
    }
  }
  return false;
}

// A JSON object of strings, integers, null and, under "fields", an object of
// strings, in key order; strict.
struct JsonValue {
  std::string key;
  std::string text;  // a string's value, an integer's digits, or "null"
  bool isString = false;
  std::vector<std::pair<std::string, std::string>> object;  // the members of "fields"
};

std::vector<JsonValue> ReadJsonObject(std::string_view line) {
  FUZZ_CHECK(AsUtf8(line) == line);  // valid UTF-8 throughout
  std::size_t i = 0;
  const auto expect = [&](char c) {
    FUZZ_CHECK(i < line.size() && line[i] == c);
    ++i;
  };
  const auto readString = [&]() {
    expect('"');
    std::string value;
    for (;;) {
      FUZZ_CHECK(i < line.size());
      const char c = line[i++];
      if (c == '"') return value;
      FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20);
      if (c != '\\') {
        value += c;
        continue;
      }
      FUZZ_CHECK(i < line.size());
      const char e = line[i++];
      if (e == '"' || e == '\\' || e == '/') {
        value += e;
      } else if (e == 'u') {
        FUZZ_CHECK(i + 4 <= line.size());
        const unsigned code =
            static_cast<unsigned>(std::stoul(std::string(line.substr(i, 4)), nullptr, 16));
        FUZZ_CHECK(code < 0x20);  // the only escapes written are of control characters
        value += static_cast<char>(code);
        i += 4;
      } else {
        FUZZ_CHECK(false);
      }
    }
  };
  std::vector<JsonValue> members;
  expect('{');
  for (;;) {
    JsonValue member;
    member.key = readString();
    expect(':');
    if (member.key == "fields") {
      expect('{');
      while (i < line.size() && line[i] != '}') {
        if (!member.object.empty()) expect(',');
        std::string key = readString();
        expect(':');
        member.object.emplace_back(std::move(key), readString());
      }
      expect('}');
    } else if (i < line.size() && line[i] == '"') {
      member.text = readString();
      member.isString = true;
    } else if (line.substr(i, 4) == "null") {
      member.text = "null";
      i += 4;
    } else {
      const std::size_t digits = i;
      while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
      FUZZ_CHECK(i > digits);
      member.text = std::string(line.substr(digits, i - digits));
    }
    members.push_back(member);
    FUZZ_CHECK(i < line.size());
    if (line[i] == '}') break;
    expect(',');
  }
  FUZZ_CHECK(i + 1 == line.size());
  return members;
}

const char* const kFigureNames[] = {"Years",      "Months",       "Days",        "TotalDays",
                                    "Weeks",      "WorkingDays",  "Saturdays",   "Sundays",
                                    "Holidays",   "Hours",        "Minutes",     "Seconds",
                                    "TotalHours", "TotalMinutes", "TotalSeconds"};

void CheckFigures(const BatchOptions& options, const std::vector<std::string>& cells) {
  std::int64_t v[15];
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::optional<std::int64_t> value = DigitValue(cells[i]);
    FUZZ_CHECK(value.has_value());                   // whole numbers, none negative
    FUZZ_CHECK(cells[i] == std::to_string(*value));  // no leading zeros
    v[i] = *value;
  }
  // Years, Months, Days, TotalDays, Weeks, WorkingDays, Saturdays, Sundays, Holidays
  FUZZ_CHECK(v[1] <= 11 && v[2] <= 30);
  FUZZ_CHECK(v[4] == v[3] / 7 || v[4] == v[3] / 7 + 1);
  const std::int64_t counted = v[5] + v[7] + v[8] + (options.saturdayIsHoliday ? v[6] : 0);
  if (!options.dateTime) {
    FUZZ_CHECK(counted == v[3]);
    FUZZ_CHECK(v[3] >= 365 * v[0] && v[3] <= 366 * (v[0] + 1));
  } else {
    FUZZ_CHECK(counted <= v[3] + 1 && counted + 1 >= v[3]);
    // Hours, Minutes, Seconds, TotalHours, TotalMinutes, TotalSeconds
    FUZZ_CHECK(v[9] <= 23 && v[10] <= 59 && v[11] <= 59);
    FUZZ_CHECK(v[13] == v[14] / 60 && v[12] == v[13] / 60);
    FUZZ_CHECK(v[9] * 3600 + v[10] * 60 + v[11] == v[14] % kDaySeconds);
    // The days of the period are the whole days of the interval.
    FUZZ_CHECK(v[14] / kDaySeconds == v[3]);
  }
}

std::vector<std::string_view> OutputLines(std::string_view out) {
  std::vector<std::string_view> lines;
  while (!out.empty()) {
    const std::size_t cut = out.find('\n');
    FUZZ_CHECK(cut != std::string_view::npos);  // every row ends with LF
    lines.push_back(out.substr(0, cut));
    out.remove_prefix(cut + 1);
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  BatchOptions options;
  options.dateTime = (data[0] & 1) != 0;
  options.wholeDay = (data[0] & 2) != 0;
  options.saturdayIsHoliday = (data[0] & 4) != 0;
  const std::optional<char> delimiters[] = {std::nullopt, ',', ';', '\t'};
  const std::optional<char> chosen = delimiters[(data[0] >> 3) & 3];
  const std::string_view input = AsText(data + 1, size - 1);

  Layout layout;
  bool byteOrderMark = false;
  const std::vector<ExpectedRow> expected = ExpectedRows(input, chosen, layout, byteOrderMark);
  const char delimiter = layout.batch.delimiter;
  const std::set<std::string> known = KnownMessages(layout.batch);
  const std::vector<Refusal> refusals = Refusals();
  const std::size_t figures = options.dateTime ? 15 : 9;
  const std::vector<std::string> names = ColumnNames(layout);
  const std::size_t width = names.size();

  // CSV: the header, then one row for each expected row.
  const Run csv = Process(options, chosen, {input});
  std::string_view out = csv.out;
  if (byteOrderMark) {
    FUZZ_CHECK(out.starts_with("\xEF\xBB\xBF"));
    out.remove_prefix(3);
  }
  const std::vector<std::string_view> lines = OutputLines(out);
  FUZZ_CHECK(lines.size() == expected.size() + 1);
  const std::vector<std::string> header = ReadOutputRow(lines[0], delimiter);
  FUZZ_CHECK(header.size() == 1 + width + figures + 1);
  FUZZ_CHECK(header[0] == "line");
  for (std::size_t i = 0; i < width; ++i) FUZZ_CHECK(header[1 + i] == names[i]);
  for (std::size_t i = 0; i < figures; ++i) FUZZ_CHECK(header[1 + width + i] == kFigureNames[i]);
  FUZZ_CHECK(header.back() == "error");

  std::vector<std::vector<std::string>> rows;
  std::uint64_t failed = 0;
  for (std::size_t r = 0; r < expected.size(); ++r) {
    const ExpectedRow& e = expected[r];
    const std::vector<std::string> cells = ReadOutputRow(lines[r + 1], delimiter);
    FUZZ_CHECK(cells.size() == 1 + width + figures + 1);
    FUZZ_CHECK(cells[0] == std::to_string(e.line));
    for (std::size_t i = 0; i < width; ++i) FUZZ_CHECK(cells[1 + i] == e.fields[i]);
    const std::string& error = cells.back();
    const std::vector<std::string> figureCells(cells.begin() + 1 + width, cells.end() - 1);
    if (error.empty()) {
      FUZZ_CHECK(!e.mustFail);
      CheckFigures(options, figureCells);
    } else {
      ++failed;
      for (const std::string& cell : figureCells) FUZZ_CHECK(cell.empty());
      FUZZ_CHECK(known.count(error) == 1 || KnownRefusal(error, refusals));
      if (!e.message.empty()) FUZZ_CHECK(error == OneLine(e.message));
    }
    rows.push_back(cells);
  }
  FUZZ_CHECK(csv.periods == expected.size() && csv.failed == failed);

  // JSON Lines: the same rows, as objects.
  BatchOptions jsonOptions = options;
  jsonOptions.json = true;
  const Run json = Process(jsonOptions, chosen, {input});
  const std::vector<std::string_view> objects = OutputLines(json.out);
  FUZZ_CHECK(objects.size() == rows.size() && json.failed == failed);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::vector<JsonValue> members = ReadJsonObject(objects[r]);
    const std::vector<std::string>& cells = rows[r];
    const bool good = cells.back().empty();
    // A date-and-time row with figures also says what really passed; with no
    // zone given, as here, both members are null.
    const std::size_t elapsed = good && options.dateTime ? 2 : 0;
    // A wider file's other columns, as "fields".
    const std::size_t others = layout.batch.plain ? 0 : 1;
    FUZZ_CHECK(members.size() == (good ? 3 + others + figures + elapsed + 1 : 4 + others));
    FUZZ_CHECK(members[0].key == "line" && !members[0].isString && members[0].text == cells[0]);
    FUZZ_CHECK(members[1].key == "start" && members[1].isString &&
               members[1].text == AsUtf8(cells[1]));
    FUZZ_CHECK(members[2].key == "end" && members[2].isString &&
               members[2].text == AsUtf8(cells[2]));
    if (others > 0) {
      FUZZ_CHECK(members[3].key == "fields" && members[3].object.size() == width - 2);
      for (std::size_t i = 2; i < width; ++i) {
        FUZZ_CHECK(members[3].object[i - 2].first == AsUtf8(names[i]));
        FUZZ_CHECK(members[3].object[i - 2].second == AsUtf8(cells[1 + i]));
      }
    }
    const std::size_t first = 3 + others;
    if (good) {
      for (std::size_t i = 0; i < figures; ++i) {
        FUZZ_CHECK(members[first + i].key == kFigureNames[i] && !members[first + i].isString);
        FUZZ_CHECK(members[first + i].text == cells[1 + width + i]);
      }
      if (elapsed > 0) {
        const JsonValue& seconds = members[first + figures];
        const JsonValue& changes = members[first + 1 + figures];
        FUZZ_CHECK(seconds.key == "ElapsedSeconds" && !seconds.isString && seconds.text == "null");
        FUZZ_CHECK(changes.key == "LegalTimeChanges" && !changes.isString &&
                   changes.text == "null");
      }
    }
    const JsonValue& error = members.back();
    FUZZ_CHECK(error.key == "error");
    FUZZ_CHECK(good ? error.text == "null" && !error.isString
                    : error.isString && error.text == cells.back());
  }

  // Chunks cut anywhere give the same bytes: in two at a point the options
  // byte chooses (a seventh of the way for each step), and in equal pieces of
  // a length that the input's size chooses, down to single bytes for short input.
  const std::size_t cut = input.size() * (data[0] >> 5) / 7;
  const Run two = Process(options, chosen, {input.substr(0, cut), input.substr(cut)});
  FUZZ_CHECK(two.out == csv.out && two.failed == csv.failed);
  const std::size_t piece = input.size() <= 512 ? 1 : 1 + input.size() % 61;
  std::vector<std::string_view> pieces;
  for (std::size_t i = 0; i < input.size(); i += piece) pieces.push_back(input.substr(i, piece));
  const Run many = Process(jsonOptions, chosen, pieces);
  FUZZ_CHECK(many.out == json.out && many.failed == json.failed);
  return 0;
}
