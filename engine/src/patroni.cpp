#include "quorvane/Patroni.h"

#include <algorithm>
#include <tuple>

#include "quorvane/TextConversions.h"

namespace quorvane {

namespace {

// The name of a comune's patron day: "festa patronale di Roma".
constexpr std::string_view kPatronPrefix = "festa patronale di ";

constexpr PatronHoliday kPatronHolidays[] = {
#include "patroni_table.inc"
};

constexpr ComuneName kOtherNames[] = {
#include "altri_nomi_table.inc"
};

// The letter an accented Latin letter of UTF-8 (0xC3 and a second byte)
// stands for, lower case; 0 for the other characters of that block.
char UnaccentedLatin(unsigned char second) {
  // One letter per character from U+00C0 on; 'x' for those that are none.
  static constexpr char kLetters[] =
      "aaaaaaxceeeeiiiidnoooooxouuuuyxx"   // U+00C0-U+00DF: À ... ß
      "aaaaaaxceeeeiiiidnoooooxouuuuyxy";  // U+00E0-U+00FF: à ... ÿ
  static_assert(sizeof kLetters == 65);
  if (second < 0x80 || second > 0xBF) return 0;
  const char letter = kLetters[second - 0x80];
  return letter == 'x' ? 0 : letter;
}

// A name as it is compared: letters and digits only, lower case, accents off.
//   "L'Aquila" -> "laquila"    "Forlì" -> "forli"    "La Spezia" -> "laspezia"
std::string Folded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c - 'A' + 'a');
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      out += static_cast<char>(c);
    } else if (c == 0xC3 && i + 1 < text.size()) {
      if (const char letter = UnaccentedLatin(static_cast<unsigned char>(text[i + 1]))) {
        out += letter;
      }
      ++i;
    }
  }
  return out;
}

std::string Uppercase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// Edits (insertions, deletions, changes, swaps of neighbours) from a to b.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::span<const PatronHoliday> PatronHolidays() {
  return kPatronHolidays;
}

std::vector<std::string_view> Comuni() {
  std::vector<std::string_view> comuni;
  for (const PatronHoliday& row : kPatronHolidays) {
    if (std::find(comuni.begin(), comuni.end(), row.comune) == comuni.end()) {
      comuni.push_back(row.comune);
    }
  }
  return comuni;
}

std::span<const ComuneName> OtherComuneNames() {
  return kOtherNames;
}

std::vector<std::string_view> FindComuni(std::string_view nameOrCode) {
  const std::string folded = Folded(nameOrCode);
  if (folded.empty()) return {};
  for (const std::string_view comune : Comuni()) {
    if (Folded(comune) == folded) return {comune};
  }
  for (const ComuneName& other : kOtherNames) {
    if (Folded(other.name) == folded) return {other.comune};
  }
  const std::string code = Uppercase(TrimBlanks(nameOrCode));
  std::vector<std::string_view> found;
  for (const PatronHoliday& row : kPatronHolidays) {
    if (row.sigla == code && std::find(found.begin(), found.end(), row.comune) == found.end()) {
      found.push_back(row.comune);
    }
  }
  return found;
}

std::vector<std::string_view> ClosestComuni(std::string_view text, std::size_t count) {
  const std::string wanted = Folded(text);
  if (wanted.empty()) return {};
  // Beyond the names it begins or is part of, a name counts when a few edits
  // away: one for a short text, one more every four letters.
  const std::size_t reach = 1 + wanted.size() / 4;
  struct Candidate {
    int kind;  // 0 begins the name, 1 inside it, 2 a few edits away
    std::size_t distance;
    std::size_t order;
    std::string_view comune;
  };
  std::vector<Candidate> candidates;
  const std::vector<std::string_view> comuni = Comuni();
  for (std::size_t order = 0; order < comuni.size(); ++order) {
    const std::string name = Folded(comuni[order]);
    const std::size_t distance = EditDistance(wanted, name);
    int kind = 2;
    if (wanted.size() >= 2 && name.starts_with(wanted)) {
      kind = 0;
    } else if (wanted.size() >= 3 && name.find(wanted) != std::string::npos) {
      kind = 1;
    } else if (distance > reach) {
      continue;
    }
    candidates.push_back({kind, distance, order, comuni[order]});
  }
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return std::tie(a.kind, a.distance, a.order) < std::tie(b.kind, b.distance, b.order);
  });
  std::vector<std::string_view> closest;
  for (const Candidate& c : candidates) {
    if (closest.size() == count) break;
    closest.push_back(c.comune);
  }
  return closest;
}

ComuneFound FindComune(std::string_view nameOrCode) {
  std::vector<std::string_view> found = FindComuni(nameOrCode);
  if (found.size() == 1) return {ComuneFound::Kind::One, std::move(found)};
  if (found.size() > 1) return {ComuneFound::Kind::Several, std::move(found)};
  return {ComuneFound::Kind::None, ClosestComuni(nameOrCode)};
}

Outcome<std::vector<LocalRule>> LookUpPatron(std::string_view nameOrCode) {
  const auto listed = [](const std::vector<std::string_view>& names) {
    std::string text;
    for (const std::string_view name : names) {
      if (!text.empty()) text += ", ";
      text += name;
    }
    return text;
  };
  const std::string typed(nameOrCode);
  const ComuneFound found = FindComune(nameOrCode);
  switch (found.kind) {
    case ComuneFound::Kind::One:
      break;
    case ComuneFound::Kind::Several:
      return Failed("la sigla '" + typed + "' indica più comuni: " + listed(found.comuni) +
                    "; indicare il comune per nome");
    case ComuneFound::Kind::None:
      return Failed("comune sconosciuto per --patrono: '" + typed + "'" +
                    (found.comuni.empty() ? "; l'elenco dei comuni: quorvane-calc patroni"
                                          : "; forse: " + listed(found.comuni)));
  }
  return PatronRules(found.comuni.front());
}

std::vector<LocalRule> PatronRules(std::string_view comune) {
  std::vector<LocalRule> rules;
  for (const PatronHoliday& row : kPatronHolidays) {
    if (row.comune != comune) continue;
    // The engine's test reads every rule of the table with this same reader.
    if (const std::optional<HolidayRule> rule = ReadHolidayRule(row.regola).Optional()) {
      std::string name(kPatronPrefix);
      name += comune;
      rules.push_back({*rule, std::move(name)});
    }
  }
  return rules;
}

const PatronHoliday* PatronOf(const LocalRule& rule) {
  for (const PatronHoliday& row : kPatronHolidays) {
    if (rule.name.size() != kPatronPrefix.size() + row.comune.size() ||
        !rule.name.starts_with(kPatronPrefix) || !rule.name.ends_with(row.comune)) {
      continue;
    }
    if (ReadHolidayRule(row.regola).Optional() == rule.rule) return &row;
  }
  return nullptr;
}

}  // namespace quorvane
