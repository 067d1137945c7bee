// How the lines of a batch are laid out, as the first line that is not blank
// settles it: the delimiter, how many fields each line has, which two are the
// start and the end (--colonne), whether that first line is a header, and the
// name each input column has in the output.
//
//   "Inizio;Fine"                              -> ";", 2 fields, start 0, end 1, a header: plain
//   "id;inizio;x;fine;nota" --colonne 2,4      -> 5 fields, start 1, end 3, a header;
//                                                 names id, inizio, x, fine, nota
//   "id;inizio;x;fine;nota" --colonne inizio,fine   the same
//   "7;01/01/2009;x;02/01/2009;" --colonne 2,4 -> no header; names col1, start, col3, end, col5
//   "id;inizio;fine" --colonne data,fine       -> usage error naming the header's columns
//
// A plain batch (two fields, the first two, no --colonne) is read and written
// exactly as before wider files were read.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::cli {

// A column chosen by --colonne: its number from 1, or its name in the header.
struct ColumnRef {
  std::size_t number = 0;  // 0: by name
  std::string name;
};

// The two columns of --colonne A,B ("2,4", "inizio,fine"), or nullopt when the
// text is not two of them, parted by a comma, each a number from 1 or a name.
std::optional<std::array<ColumnRef, 2>> ParseColumns(std::string_view text);

struct BatchLayout {
  char delimiter = ',';
  std::size_t width = 2;  // the fields every line must have
  std::size_t start = 0;  // the chosen columns, from 0
  std::size_t end = 1;
  bool plain = true;
  bool header = false;             // the first line names the columns
  std::vector<std::string> names;  // the output's name of each input column (not plain)
};

// What the first line that is not blank settles, or the usage error it makes.
struct BatchOpening {
  BatchLayout layout;
  bool headerLine = false;  // that line gets no row
  std::string error;        // a usage error: a column that is not there
};

// The opening for line, or nullopt while the lines are blank and settle
// nothing. chosen: the delimiter of --separatore, if any; columns: those of
// --colonne, if any.
std::optional<BatchOpening> OpenBatch(std::string_view line, bool tooLong,
                                      std::optional<char> chosen,
                                      const std::optional<std::array<ColumnRef, 2>>& columns);

// The layout of a batch whose input settled nothing (no line, or only blank
// ones): plain, in the delimiter chosen or the usual one.
BatchLayout EmptyBatchLayout(std::optional<char> chosen);

}  // namespace quorvane::cli
