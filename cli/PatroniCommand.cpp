// patroni: the built-in table of patron-saint holidays, one row a holiday,
// for scripts and for finding the name --patrono takes.
//
//   Agrigento<TAB>AG<TAB>25/02<TAB>San Gerlando
//   JSON Lines: {"comune":"Agrigento","sigla":"AG","regola":"25/02","festa":"San Gerlando"}
#include <array>
#include <utility>

#include "Commands.h"
#include "Output.h"
#include "quorvane/Patroni.h"

namespace quorvane::cli {

CommandOutcome RunPatroniCommand(const Arguments& args) {
  std::string out;
  for (const PatronHoliday& row : PatronHolidays()) {
    const std::array<std::pair<std::string_view, std::string_view>, 4> columns = {{
        {"comune", row.comune},
        {"sigla", row.sigla},
        {"regola", row.regola},
        {"festa", row.festa},
    }};
    out += args.json ? "{" : "";
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (i > 0) out += args.json ? ',' : '\t';
      if (args.json) {
        out += JsonString(columns[i].first) + ':' + JsonString(columns[i].second);
      } else {
        out += columns[i].second;
      }
    }
    out += args.json ? "}\n" : "\n";
  }
  return {kExitOk, std::move(out), {}};
}

}  // namespace quorvane::cli
