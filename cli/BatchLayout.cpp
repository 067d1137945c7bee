#include "BatchLayout.h"

#include <charconv>

#include "CsvFields.h"
#include "FieldInput.h"
#include "LineSplitter.h"

namespace quorvane::cli {

namespace {

bool HasDigit(std::string_view text) {
  for (const char c : text) {
    if (c >= '0' && c <= '9') return true;
  }
  return false;
}

// Header names compare with no regard to ASCII case or the blanks around them.
bool SameName(std::string_view a, std::string_view b) {
  a = TrimBlanks(a);
  b = TrimBlanks(b);
  if (a.size() != b.size()) return false;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string Listed(const std::vector<std::string_view>& values) {
  std::string text;
  for (const std::string_view value : values) {
    if (!text.empty()) text += ", ";
    text += TrimBlanks(value);
  }
  return text;
}

// The chosen column's index, or why it is not there.
struct Found {
  std::size_t index = 0;
  std::string error;
};

Found FindColumn(const ColumnRef& ref, const std::vector<std::string_view>& fields) {
  if (ref.number != 0) {
    if (ref.number <= fields.size()) return {ref.number - 1, {}};
    return {0, "la colonna " + std::to_string(ref.number) + " non c'è: la prima riga ne ha " +
                   std::to_string(fields.size()) + " (" + Listed(fields) + ")"};
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (SameName(fields[i], ref.name)) return {i, {}};
  }
  return {0, "la colonna '" + ref.name + "' non è tra quelle della prima riga: " + Listed(fields)};
}

// The output's name of each input column: the header's own (a blank or
// repeated one by its place, "col3"), or without a header start, end and the
// places of the others.
std::vector<std::string> ColumnNames(const BatchLayout& layout,
                                     const std::vector<std::string_view>& fields) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < layout.width; ++i) {
    std::string name;
    if (layout.header) {
      name = TrimBlanks(fields[i]);
      for (const std::string& earlier : names) {
        if (earlier == name) name.clear();
      }
    } else if (i == layout.start) {
      name = "start";
    } else if (i == layout.end) {
      name = "end";
    }
    names.push_back(name.empty() ? "col" + std::to_string(i + 1) : std::move(name));
  }
  return names;
}

}  // namespace

std::optional<std::array<ColumnRef, 2>> ParseColumns(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  std::array<ColumnRef, 2> columns;
  const std::string_view parts[2] = {TrimBlanks(text.substr(0, comma)),
                                     TrimBlanks(text.substr(comma + 1))};
  for (int i = 0; i < 2; ++i) {
    const std::string_view part = parts[i];
    if (part.empty()) return std::nullopt;
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    if (error == std::errc() && end == part.data() + part.size()) {
      if (number == 0) return std::nullopt;
      columns[i].number = number;
    } else if (HasDigit(part.substr(0, 1))) {
      return std::nullopt;  // "2x": neither a number nor a header's name
    } else {
      columns[i].name = part;
    }
  }
  return columns;
}

std::optional<BatchOpening> OpenBatch(std::string_view line, bool tooLong,
                                      std::optional<char> chosen,
                                      const std::optional<std::array<ColumnRef, 2>>& columns) {
  if (!tooLong && TrimBlanks(line).empty()) return std::nullopt;
  BatchOpening opening;
  BatchLayout& layout = opening.layout;
  // Of a line too long only its start is sure to be kept, whatever the chunks.
  layout.delimiter = chosen.value_or(DetectDelimiter(line.substr(0, kMaxLineLength)));
  CsvFieldList fields;
  std::string scratch;
  if (!tooLong) SplitCsvFields(line, layout.delimiter, fields, scratch);
  const bool unreadable = tooLong || fields.quotingError;

  if (!columns) {
    layout.plain = unreadable || fields.values.size() <= 2;
    if (!layout.plain) layout.width = fields.values.size();
  } else if (unreadable) {
    opening.error =
        "la prima riga non si legge (troppo lunga o con virgolette non chiuse), "
        "quindi neppure le colonne di --colonne";
    return opening;
  } else {
    layout.plain = false;
    layout.width = fields.values.size();
    const Found start = FindColumn((*columns)[0], fields.values);
    const Found end = FindColumn((*columns)[1], fields.values);
    opening.error = !start.error.empty() ? start.error : end.error;
    if (opening.error.empty() && start.index == end.index) {
      opening.error = "inizio e fine di --colonne sono la stessa colonna";
    }
    if (!opening.error.empty()) return opening;
    layout.start = start.index;
    layout.end = end.index;
  }

  // A header names the columns: chosen by name, they are in it; else the
  // start and end hold no digit and no "oggi" or "adesso". A line whose
  // quotes do not close holds no values, so no clock word either.
  const bool byName = columns && ((*columns)[0].number == 0 || (*columns)[1].number == 0);
  if (byName) {
    layout.header = true;
  } else if (unreadable) {
    layout.header = !tooLong && !HasDigit(line);
  } else {
    const auto field = [&](std::size_t i) {
      return i < fields.values.size() ? TrimBlanks(fields.values[i]) : std::string_view();
    };
    layout.header = !HasDigit(field(layout.start)) && !HasDigit(field(layout.end)) &&
                    !IsClockWord(field(layout.start)) && !IsClockWord(field(layout.end));
  }
  opening.headerLine = layout.header;
  if (!layout.plain) layout.names = ColumnNames(layout, fields.values);
  return opening;
}

BatchLayout EmptyBatchLayout(std::optional<char> chosen) {
  BatchLayout layout;
  layout.delimiter = chosen.value_or(DetectDelimiter({}));
  return layout;
}

}  // namespace quorvane::cli
