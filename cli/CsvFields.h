// The fields of one CSV line as spreadsheets write them (RFC 4180): fields
// parted by a delimiter, a field in double quotes may hold the delimiter, and
// a quote inside quotes is doubled.
//
//   SplitCsvLine("01/01/2009;02/01/2009", ';')        -> 2 fields
//   SplitCsvLine("\"01/01/2009\";\"a \"\"b\"\"\"", ';') -> "01/01/2009", "a \"b\""
//   SplitCsvLine("\"01/01/2009;02/01/2009", ';')        -> quoting error (never closed)
//
// A line never continues on the next one: no period holds a line break, and a
// stray quote must not swallow the rest of the file. Blanks around a field
// outside its quotes are allowed; an unquoted field keeps its blanks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::cli {

// The delimiters that are recognised by themselves.
inline constexpr std::string_view kDelimiters = ",;\t";

struct CsvLine {
  std::size_t count = 0;   // the number of fields; 1 for a line without delimiter
  std::string_view first;  // the values of the first two fields, quotes undone
  std::string_view second;
  bool quotingError = false;  // a quote not closed, or text after a closing quote
  bool allEmpty = true;       // every field empty or blank, as a spreadsheet writes an empty row
};

// The fields of line. A value with doubled quotes is undone into
// scratchFirst or scratchSecond, which the views then point into.
CsvLine SplitCsvLine(std::string_view line, char delimiter, std::string& scratchFirst,
                     std::string& scratchSecond);

// Every field of a line, for files of more than two columns.
struct CsvFieldList {
  std::vector<std::string_view> values;  // quotes undone; views into the line or the scratch
  bool quotingError = false;             // then values is empty
  bool allEmpty = true;
};

// The fields of line, all of them. A value with doubled quotes is undone into
// scratch, which the views then point into; both are reused from line to line.
void SplitCsvFields(std::string_view line, char delimiter, CsvFieldList& fields,
                    std::string& scratch);

// The leftmost of ",", ";" and tab outside quotes, or "," when there is none.
char DetectDelimiter(std::string_view line);

// Appends value as a field for this delimiter: in quotes, its quotes doubled,
// when it holds the delimiter, a quote or a line break.
void AppendCsvField(std::string& out, std::string_view value, char delimiter);

// True when value needs quotes as a field for this delimiter.
bool NeedsQuotes(std::string_view value, char delimiter);

}  // namespace quorvane::cli
