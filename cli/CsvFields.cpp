#include "CsvFields.h"

namespace quorvane::cli {

namespace {

// Blanks around a field: spaces, and tabs unless tab parts the fields.
bool IsBlankFor(char c, char delimiter) {
  // If tab counted as a blank while parting fields, ReadField would skip past an empty field to
  // the quote of the next one.
  return c == ' ' || (c == '\t' && delimiter != '\t');
}

struct FieldEnd {
  std::size_t next;  // where the next field starts, or npos at the end of the line
  bool quotingError = false;
  bool blank = true;
};

// Reads the field at line[at...], puts its value into value (a view into line,
// or into scratch when doubled quotes are undone).
FieldEnd ReadField(std::string_view line, std::size_t at, char delimiter, std::string_view& value,
                   std::string& scratch) {
  std::size_t i = at;
  while (i < line.size() && IsBlankFor(line[i], delimiter)) ++i;
  if (i == line.size() || line[i] != '"') {
    const std::size_t cut = line.find(delimiter, at);
    const std::size_t stop = cut == std::string_view::npos ? line.size() : cut;
    value = line.substr(at, stop - at);
    // A delimiter at the very end gives next == line.size(), which yields one more, empty field:
    // "a;" has two.
    FieldEnd end{cut == std::string_view::npos ? std::string_view::npos : cut + 1};
    for (std::size_t j = i; j < stop && end.blank; ++j) end.blank = IsBlankFor(line[j], delimiter);
    return end;
  }
  // Quoted: up to the quote that is not doubled.
  const std::size_t open = i + 1;
  std::size_t close = line.find('"', open);
  bool doubled = false;
  // In "a ""b""" the quotes at 3 and 6 each have a twin, so the search moves on two and closes at
  // 8.
  while (close != std::string_view::npos && close + 1 < line.size() && line[close + 1] == '"') {
    doubled = true;
    close = line.find('"', close + 2);
  }
  if (close == std::string_view::npos) return {std::string_view::npos, true, false};
  value = line.substr(open, close - open);
  if (doubled) {
    scratch.clear();
    for (std::size_t j = 0; j < value.size(); ++j) {
      scratch += value[j];
      if (value[j] == '"') ++j;  // the pair's second quote
    }
    value = scratch;
  }
  FieldEnd end{std::string_view::npos};
  for (char c : value) end.blank = end.blank && IsBlankFor(c, delimiter);
  std::size_t after = close + 1;
  while (after < line.size() && IsBlankFor(line[after], delimiter)) ++after;
  if (after == line.size()) return end;
  if (line[after] != delimiter) return {std::string_view::npos, true, false};
  end.next = after + 1;
  return end;
}

}  // namespace

CsvLine SplitCsvLine(std::string_view line, char delimiter, std::string& scratchFirst,
                     std::string& scratchSecond) {
  CsvLine fields;
  std::string other;
  std::size_t at = 0;
  for (;;) {
    std::string_view value;
    // A scratch shared by both kept fields would be cleared under the first view; fields past the
    // second are only counted.
    std::string& scratch = fields.count == 0   ? scratchFirst
                           : fields.count == 1 ? scratchSecond
                                               : other;
    const FieldEnd end = ReadField(line, at, delimiter, value, scratch);
    if (end.quotingError) {
      fields.quotingError = true;
      // RowMaker::Append tests allEmpty first, so a broken line left as empty would vanish without
      // an error row.
      fields.allEmpty = false;
      return fields;
    }
    if (fields.count == 0) fields.first = value;
    if (fields.count == 1) fields.second = value;
    ++fields.count;
    fields.allEmpty = fields.allEmpty && end.blank;
    if (end.next == std::string_view::npos) return fields;
    at = end.next;
  }
}

void SplitCsvFields(std::string_view line, char delimiter, CsvFieldList& fields,
                    std::string& scratch) {
  fields.values.clear();
  fields.quotingError = false;
  fields.allEmpty = true;
  scratch.clear();
  // Where each value lies: in the line, or (undone) in the scratch, which may
  // grow while the line is read, so the views are made at the end.
  struct Piece {
    bool undone;
    std::size_t at, size;
  };
  std::vector<Piece> pieces;
  std::string undone;
  std::size_t at = 0;
  for (;;) {
    std::string_view value;
    const FieldEnd end = ReadField(line, at, delimiter, value, undone);
    if (end.quotingError) {
      fields.quotingError = true;
      fields.allEmpty = false;
      return;
    }
    if (value.data() == undone.data() && !undone.empty()) {
      pieces.push_back({true, scratch.size(), value.size()});
      scratch += value;
    } else {
      pieces.push_back({false, static_cast<std::size_t>(value.data() - line.data()), value.size()});
    }
    fields.allEmpty = fields.allEmpty && end.blank;
    if (end.next == std::string_view::npos) break;
    at = end.next;
  }
  for (const Piece& piece : pieces) {
    const std::string_view from = piece.undone ? std::string_view(scratch) : line;
    fields.values.push_back(from.substr(piece.at, piece.size));
  }
}

char DetectDelimiter(std::string_view line) {
  bool quoted = false;
  for (char c : line) {
    // A doubled quote flips the state twice and so leaves it unchanged.
    if (c == '"') quoted = !quoted;
    if (!quoted && kDelimiters.find(c) != std::string_view::npos) return c;
  }
  return ',';
}

bool NeedsQuotes(std::string_view value, char delimiter) {
  for (char c : value) {
    if (c == delimiter || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

// RowMaker::WriteStart quotes by the same rule in its own loop, so the two must change together.
void AppendCsvField(std::string& out, std::string_view value, char delimiter) {
  if (!NeedsQuotes(value, delimiter)) {
    out += value;
    return;
  }
  out += '"';
  for (char c : value) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace quorvane::cli
