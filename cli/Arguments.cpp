#include "Arguments.h"

#include <array>

namespace quorvane::cli {

namespace {

enum Flag : unsigned {
  kJson = 1u << 0,
  kWholeDay = 1u << 1,
  kSaturdayHoliday = 1u << 2,
  kDateTime = 1u << 3,
};

struct CommandSpec {
  std::string_view name;
  std::size_t minPositionals;
  std::size_t maxPositionals;
  unsigned flags;
  std::string_view synopsis;
  std::string_view summary;
};

constexpr std::array<CommandSpec, 8> kCommands = {{
    {"date", 2, 2, kWholeDay | kSaturdayHoliday | kJson,
     "date INIZIO FINE [--whole-day] [--saturday-holiday] [--json]",
     "periodo tra due date gg/mm/aaaa (modalità \"Data\")"},
    {"datetime", 2, 2, kSaturdayHoliday | kJson,
     "datetime \"gg/mm/aaaa hh:mm:ss\" \"gg/mm/aaaa hh:mm:ss\" [--saturday-holiday] [--json]",
     "periodo tra due date e ore (modalità \"Data+Ora\")"},
    {"time", 2, 2, kJson, "time hh:mm:ss hh:mm:ss [--json]",
     "intervallo tra due ore di oggi (modalità \"Ora\")"},
    {"easter", 1, 1, kJson, "easter ANNO [--json]", "data della domenica di Pasqua"},
    {"add", 3, 3, kJson, "add gg/mm/aaaa N UNITÀ [--json]",
     "la data più N giorni (d), settimane (ww), mesi (m) o trimestri (q); N negativo sottrae"},
    {"addtime", 2, 2, kJson, "addtime hh:mm:ss [+|-]hh:mm:ss [--json]",
     "l'ora più o meno un tempo (minuti e secondi del tempo fino a 999)"},
    {"workday", 2, 2, kSaturdayHoliday | kJson,
     "workday gg/mm/aaaa N [--saturday-holiday] [--json]",
     "la data raggiunta contando N giorni lavorativi (N negativo: all'indietro)"},
    {"batch", 0, 1, kDateTime | kWholeDay | kSaturdayHoliday,
     "batch [--datetime] [--whole-day] [--saturday-holiday] [FILE]",
     "un periodo INIZIO,FINE per riga da FILE o dallo standard input; CSV in uscita"},
}};

constexpr std::string_view kProgram = "quorvane-calc";

const CommandSpec* FindCommand(std::string_view name) {
  for (const CommandSpec& spec : kCommands) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

std::optional<Flag> FlagOf(std::string_view option) {
  if (option == "--json") return kJson;
  if (option == "--whole-day") return kWholeDay;
  if (option == "--saturday-holiday") return kSaturdayHoliday;
  if (option == "--datetime") return kDateTime;
  return std::nullopt;
}

ArgumentsOrError Refuse(std::string error, std::string_view command) {
  ArgumentsOrError result;
  result.error = std::move(error);
  result.usage = UsageTextOf(command);
  return result;
}

}  // namespace

std::string UsageText() {
  std::string text = "uso: ";
  text += kProgram;
  text += " COMANDO ARGOMENTI [OPZIONI]\n\n";
  for (const CommandSpec& spec : kCommands) {
    text += "  ";
    text += spec.synopsis;
    text += "\n      ";
    text += spec.summary;
    text += '\n';
  }
  return text;
}

std::string UsageTextOf(std::string_view command) {
  const CommandSpec* spec = FindCommand(command);
  if (spec == nullptr) return UsageText();
  std::string text = "uso: ";
  text += kProgram;
  text += ' ';
  text += spec->synopsis;
  text += '\n';
  return text;
}

ArgumentsOrError ParseArguments(std::span<const char* const> args) {
  for (const char* arg : args) {
    const std::string_view text(arg);
    if (text == "--help" || text == "-h") {
      Arguments help;
      help.help = true;
      if (!args.empty() && FindCommand(args.front()) != nullptr) help.command = args.front();
      return {help, {}, {}};
    }
  }
  if (args.empty()) return Refuse("manca il comando", "");

  const std::string_view name(args.front());
  const CommandSpec* spec = FindCommand(name);
  if (spec == nullptr) return Refuse("comando sconosciuto '" + std::string(name) + "'", "");

  Arguments parsed;
  parsed.command = name;
  unsigned seen = 0;
  for (const char* arg : args.subspan(1)) {
    const std::string_view text(arg);
    if (text.starts_with("--")) {
      const std::optional<Flag> flag = FlagOf(text);
      if (!flag || (spec->flags & *flag) == 0) {
        return Refuse(
            "opzione non valida per il comando " + std::string(name) + ": " + std::string(text),
            name);
      }
      seen |= *flag;
    } else {
      parsed.positionals.emplace_back(text);
    }
  }
  if (parsed.positionals.size() < spec->minPositionals ||
      parsed.positionals.size() > spec->maxPositionals) {
    return Refuse("numero di argomenti errato per il comando " + std::string(name), name);
  }
  // As in the window, the whole-day option belongs to the date-only mode.
  if ((seen & kWholeDay) && (seen & kDateTime)) {
    return Refuse("--whole-day non si usa con --datetime", name);
  }
  parsed.json = (seen & kJson) != 0;
  parsed.wholeDay = (seen & kWholeDay) != 0;
  parsed.saturdayIsHoliday = (seen & kSaturdayHoliday) != 0;
  parsed.dateTime = (seen & kDateTime) != 0;
  return {std::move(parsed), {}, {}};
}

}  // namespace quorvane::cli
