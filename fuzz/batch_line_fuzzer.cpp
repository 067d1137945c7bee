// The batch core over any input, most often one line. The first byte chooses
// the options (bit 0 dates and times, bit 1 whole day, bit 2 Saturdays as
// holidays, bits 3-7 how far into the input a second chunk starts); the rest
// is the input.
// Checked: the header, one CSV line for each line that is not blank, the
// right number of columns, whole numbers that satisfy the period invariants
// on good lines, a quoted "riga N: " and one of the known messages on bad
// ones, the failure count, and the same output however the input is cut
// into chunks.
#include <cstdint>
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

Run Process(const BatchOptions& options, const std::vector<std::string_view>& chunks) {
  StringSink sink;
  BatchProcessor processor(options, sink);
  for (std::string_view chunk : chunks) processor.Feed(chunk);
  FUZZ_CHECK(processor.Finish());
  return {sink.text, processor.PeriodLines(), processor.FailedLines()};
}

// Message texts as the error column holds them: line breaks as blanks, quotes doubled.
std::set<std::string> KnownMessages() {
  std::vector<std::string> raw = {
      std::string(kIncompleteDataMessage), InvalidDateMessage(kStartDateBox),
      InvalidDateMessage(kEndDateBox),     InvalidYearMessage(kStartDateBox),
      InvalidYearMessage(kEndDateBox),     std::string(cli::kFieldCountMessage),
      std::string(cli::kLongLineMessage),
  };
  std::set<std::string> out;
  for (const std::string& m : raw) {
    std::string csv;
    for (std::size_t i = 0; i < m.size(); ++i) {
      if (m[i] == '\r' && i + 1 < m.size() && m[i + 1] == '\n') {
        csv += ' ';
        ++i;
      } else if (m[i] == '"') {
        csv += "\"\"";
      } else {
        csv += m[i];
      }
    }
    out.insert(csv);
  }
  return out;
}

// The input's lines as the batch sees them: without the byte-order mark, the
// line ends, and the CR before them; true for those that are not blank.
std::vector<bool> PeriodLines(std::string_view input) {
  if (input.starts_with("\xEF\xBB\xBF")) input.remove_prefix(3);
  std::vector<bool> lines;
  while (!input.empty()) {
    const std::size_t cut = input.find('\n');
    std::string_view line = input.substr(0, cut);
    input = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(!TrimBlanks(line).empty());
  }
  return lines;
}

void CheckLine(const BatchOptions& options, std::string_view line, std::uint64_t lineNumber,
               bool& failed) {
  static const std::set<std::string> known = KnownMessages();
  const std::size_t figures = options.dateTime ? 15 : 9;
  std::vector<std::string_view> cells;
  for (std::size_t i = 0; i < figures; ++i) {
    const std::size_t comma = line.find(',');
    FUZZ_CHECK(comma != std::string_view::npos);
    cells.push_back(line.substr(0, comma));
    line.remove_prefix(comma + 1);
  }
  const std::string_view error = line;
  failed = !error.empty();
  if (failed) {
    for (std::string_view cell : cells) FUZZ_CHECK(cell.empty());
    const std::string prefix = "\"riga " + std::to_string(lineNumber) + ": ";
    FUZZ_CHECK(error.starts_with(prefix) && error.size() > prefix.size() && error.back() == '"');
    const std::string_view message = error.substr(prefix.size(), error.size() - prefix.size() - 1);
    FUZZ_CHECK(known.count(std::string(message)) == 1);
    return;
  }
  std::int64_t v[15];
  for (std::size_t i = 0; i < figures; ++i) {
    const std::optional<std::int64_t> value = DigitValue(cells[i]);
    FUZZ_CHECK(value.has_value());  // whole numbers, none negative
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  BatchOptions options;
  options.dateTime = (data[0] & 1) != 0;
  options.wholeDay = (data[0] & 2) != 0;
  options.saturdayIsHoliday = (data[0] & 4) != 0;
  const std::string_view input = AsText(data + 1, size - 1);

  const Run whole = Process(options, {input});

  // The header, then one line for each line that is not blank.
  std::string_view out = whole.out;
  const std::size_t headerEnd = out.find('\n');
  FUZZ_CHECK(headerEnd != std::string_view::npos);
  FUZZ_CHECK(out.substr(0, headerEnd).starts_with("Years,Months,Days,TotalDays,Weeks,"));
  FUZZ_CHECK(out.substr(0, headerEnd)
                 .ends_with(options.dateTime ? "TotalSeconds,error" : "Holidays,error"));
  out.remove_prefix(headerEnd + 1);
  const std::vector<bool> lines = PeriodLines(input);
  std::uint64_t failed = 0, periods = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i]) continue;
    ++periods;
    const std::size_t cut = out.find('\n');
    FUZZ_CHECK(cut != std::string_view::npos);
    bool lineFailed = false;
    CheckLine(options, out.substr(0, cut), i + 1, lineFailed);
    failed += lineFailed;
    out.remove_prefix(cut + 1);
  }
  FUZZ_CHECK(out.empty());
  FUZZ_CHECK(whole.periods == periods && whole.failed == failed);

  // Chunks cut anywhere give the same bytes: in two at a point the options
  // byte chooses (a 32nd of the way for each step), and in equal pieces of a
  // length that the input's size chooses, down to single bytes for short input.
  const std::size_t cut = input.size() * (data[0] >> 3) / 31;
  const Run two = Process(options, {input.substr(0, cut), input.substr(cut)});
  FUZZ_CHECK(two.out == whole.out && two.failed == whole.failed);
  const std::size_t piece = input.size() <= 512 ? 1 : 1 + input.size() % 61;
  std::vector<std::string_view> pieces;
  for (std::size_t i = 0; i < input.size(); i += piece) pieces.push_back(input.substr(i, piece));
  const Run many = Process(options, pieces);
  FUZZ_CHECK(many.out == whole.out && many.failed == whole.failed);
  return 0;
}
