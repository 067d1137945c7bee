/*
 * Turns the argument list into an Arguments value or an Italian refusal, and builds the help,
 * usage and version texts. ParseArguments answers help and version requests first, then looks up
 * the command, walks the remaining arguments and checks counts and combinations last. Both the
 * parser and the text builders read kCommands and kOptions, joined by a bit mask: bit i of a
 * command's mask stands for row i of kOptions. Refuse attaches the usage text to a parse error, so
 * parsing also depends on the text builders. The tables are constant, and no state is kept between
 * calls.
 */
#include "Arguments.h"

#include <array>
#include <utility>

#include "quorvane/Deadline.h"
#include "quorvane/HolidayRule.h"

namespace quorvane::cli {

namespace {

// One row per option. A switch sets its flag; an option with a value names
// the value in the usage text and keeps it as typed, for its command to check:
// the last one given, or with a list every one.
struct OptionSpec {
  // Compared whole and with case, dashes included: "--json" matches, while "--JSON" and "--js" do
  // not.
  std::string_view name;
  std::string_view formerName;  // the English name it had first, still taken; empty for none
  std::string_view valueName;   // empty for a switch
  // ParseArguments tests flag first, then list, and otherwise writes through value. A row
  // therefore needs exactly one of the three set; with all of them null the parser would go
  // through a null member pointer.
  bool Arguments::*flag;
  std::optional<std::string> Arguments::*value;
  std::vector<std::string> Arguments::*list;
  std::string_view help;
};

// Each shift must equal the row's index in kOptions, since FindOption and the help loops compute
// 1u << i from the index and never look at these names. A row inserted in the middle shifts the
// bits of all rows after it, and the array's size has to grow with it.
enum OptionBit : unsigned {
  kWholeDay = 1u << 0,
  kSaturdayHoliday = 1u << 1,
  kDateTime = 1u << 2,
  kDelimiter = 1u << 3,
  kJson = 1u << 4,
  kIso = 1u << 5,
  kBackward = 1u << 6,
  kWithoutSuspension = 1u << 7,
  kWithoutSaturdayRule = 1u << 8,
  kPatron = 1u << 9,
  kDaysOff = 1u << 10,
  kJobs = 1u << 11,
  kLawOfEachYear = 1u << 12,
  kQuiet = 1u << 13,
  kColumns = 1u << 14,
  kOrder = 1u << 15,
};

// The options that bring local holidays into a count.
constexpr unsigned kLocalHolidays = kPatron | kDaysOff;
// The options of the holidays a count of days runs against.
constexpr unsigned kHolidays = kLocalHolidays | kLawOfEachYear;

// In the order of the bits above, which is also the order of the usage texts.
constexpr std::array<OptionSpec, 16> kOptions = {{
    {"--giorno-intero", "--whole-day", "", &Arguments::wholeDay, nullptr, nullptr,
     "conta la data di fine come giorno intero"},
    {"--sabato-festivo", "--saturday-holiday", "", &Arguments::saturdayIsHoliday, nullptr, nullptr,
     "conta il sabato come festivo"},
    {"--data-ora", "--datetime", "", &Arguments::dateTime, nullptr, nullptr,
     "righe di date e ore (modalità \"Data+Ora\")"},
    {"--separatore", "--delimiter", "CAR", nullptr, &Arguments::delimiter, nullptr,
     "separatore: , ; oppure tab; senza, quello della prima riga"},
    {"--json", "", "", &Arguments::json, nullptr, nullptr,
     "JSON, date aaaa-mm-gg; per batch un oggetto per riga"},
    {"--iso", "", "", &Arguments::iso, nullptr, nullptr, "date dei risultati come aaaa-mm-gg"},
    {"--ritroso", "", "", &Arguments::backward, nullptr, nullptr,
     "termine a ritroso, prima di un'udienza (la DATA)"},
    {"--senza-sospensione", "", "", &Arguments::withoutSuspension, nullptr, nullptr,
     "senza la sospensione feriale dei termini"},
    {"--senza-sabato", "", "", &Arguments::withoutSaturdayRule, nullptr, nullptr,
     "un termine che cade di sabato non si sposta"},
    {"--patrono", "", "COMUNE", nullptr, nullptr, &Arguments::patrons,
     "conta la festa patronale del comune (nome o sigla); si può ripetere"},
    {"--festivi", "", "FILE", nullptr, nullptr, &Arguments::daysOff,
     "conta i giorni del file (date o giorni di ogni anno, uno per riga; - lo "
     "standard input); si può ripetere"},
    {"--paralleli", "--jobs", "N", nullptr, &Arguments::jobs, nullptr,
     "calcola su N thread (da 1 a 256); senza, uno per CPU disponibile, al massimo 16"},
    {"--storico", "", "", &Arguments::lawOfEachYear, nullptr, nullptr,
     "festività nazionali secondo la legge di ogni anno (dal 1949)"},
    {"--silenzioso", "", "", &Arguments::quiet, nullptr, nullptr,
     "senza la percentuale letta del FILE sul terminale"},
    {"--colonne", "", "A,B", nullptr, &Arguments::columns, nullptr,
     "le colonne di inizio e fine, per numero (da 1) o per nome dell'intestazione; "
     "le altre restano al loro posto"},
    {"--ordine", "", "ORDINE", nullptr, &Arguments::order, nullptr,
     "gma, mga oppure amg: l'ordine di giorno, mese e anno delle date con /; senza, gma"},
}};

struct CommandSpec {
  std::string_view name;
  std::string_view formerName;  // the English name it had first, still taken; empty for none
  // Both bounds are inclusive: batch takes 0 to 1 arguments, scadenza 2 to 3, and equal bounds ask
  // for an exact count.
  std::size_t minPositionals;
  std::size_t maxPositionals;
  std::string_view positionals;                   // as the usage line shows them
  // Slots a row does not fill are empty views, so ArgumentName gives an empty name for index 1 of
  // "pasqua".
  std::array<std::string_view, 3> argumentNames;  // as messages name them
  // The same mask decides what the parser accepts and what the usage line and the help show, so
  // the two cannot disagree.
  unsigned options;
  // May hold '\n' where the text is to break; AppendSummary indents what follows. It is not
  // wrapped, so long summaries need their breaks written in.
  std::string_view summary;
};

// Row order is the order of the help and of the short command list. Names and former names are
// searched together and the first match wins, so a new name must differ from every name of either
// kind.
constexpr std::array<CommandSpec, 10> kCommands = {{
    {"periodo",
     "date",
     2,
     2,
     "INIZIO FINE",
     {"inizio", "fine"},
     kWholeDay | kSaturdayHoliday | kJson | kHolidays,
     "periodo tra due date (modalità \"Data\")"},
    {"periodo-ore",
     "datetime",
     2,
     2,
     "INIZIO FINE",
     {"inizio", "fine"},
     kSaturdayHoliday | kJson | kHolidays,
     "periodo tra due date e ore (modalità \"Data+Ora\")"},
    {"ore",
     "time",
     2,
     2,
     "INIZIO FINE",
     {"inizio", "fine"},
     kJson,
     "intervallo tra due ore di oggi (modalità \"Ora\")"},
    {"pasqua",
     "easter",
     1,
     1,
     "ANNO",
     {"anno"},
     kJson | kIso,
     "data della domenica di Pasqua, per gli anni da 1000 a 2100"},
    {"somma",
     "add",
     3,
     3,
     "DATA N UNITÀ",
     {"data", "N", "unità"},
     kJson | kIso,
     "la data più N giorni, settimane, mesi, trimestri o anni (UNITÀ: giorni,\n"
     "settimane, mesi, trimestri, anni oppure g, s, m, t, a); N negativo sottrae"},
    {"somma-ore",
     "addtime",
     2,
     2,
     "ORA [+|-]TEMPO",
     {"ora", "tempo"},
     kJson,
     "l'ora più o meno un tempo (minuti e secondi del tempo fino a 999)"},
    {"lavorativi",
     "workday",
     2,
     2,
     "DATA N",
     {"data", "N"},
     kSaturdayHoliday | kJson | kIso | kHolidays,
     "la data raggiunta contando N giorni lavorativi (N negativo: all'indietro)"},
    {"batch",
     "",
     0,
     1,
     "[FILE]",
     {"FILE"},
     kWholeDay | kSaturdayHoliday | kDateTime | kDelimiter | kColumns | kOrder | kJson | kHolidays |
         kJobs | kQuiet,
     "periodi da un file CSV o dallo standard input, una riga numerata ciascuno"},
    {"scadenza",
     "",
     2,
     3,
     "DATA N [giorni|mesi|anni]",
     {"data", "N", "unità"},
     kJson | kIso | kBackward | kWithoutSuspension | kWithoutSaturdayRule | kLocalHolidays,
     "la scadenza di un termine di N giorni, mesi o anni dalla DATA (senza unità:\n"
     "giorni), poi ogni regola applicata, una riga per passo"},
    {"patroni",
     "",
     0,
     0,
     "",
     {},
     kJson,
     "le feste patronali dei capoluoghi di provincia, una riga ciascuna:\n"
     "comune, sigla, regola e festa separati da tabulazioni"},
}};

// Ends inside an open parenthesis: HelpText puts the rule forms there, and kFormsAfterRules begins
// by closing it. The three pieces have to be changed together.
constexpr std::string_view kFormsBeforeRules =
    "Date e ore:\n"
    "  data        gg/mm/aaaa oppure aaaa-mm-gg; oggi è la data di oggi\n"
    "  ora         hh:mm:ss; adesso è l'ora attuale\n"
    "  data e ora  \"gg/mm/aaaa hh:mm:ss\", \"aaaa-mm-gg hh:mm:ss\" oppure\n"
    "              aaaa-mm-ggThh:mm:ss; adesso è la data e l'ora attuali\n"
    "\n"
    "batch legge righe INIZIO,FINE: il separatore (, ; oppure tab) è quello\n"
    "della prima riga, i campi possono stare tra virgolette, una prima riga\n"
    "senza cifre è un'intestazione e viene saltata, le righe finiscono con\n"
    "CR LF, LF oppure CR. Con più colonne, --colonne sceglie inizio e fine e\n"
    "le altre restano al loro posto; --ordine dice come sono scritte le date\n"
    "con / (gma 31/01/2009, mga 01/31/2009, amg 2009/01/31). Ogni riga in\n"
    "uscita ha il numero della riga letta, i campi letti, le cifre e\n"
    "l'eventuale errore.\n"
    "\n"
    "--festivi legge un giorno per riga: una data (gg/mm/aaaa oppure aaaa-mm-gg)\n"
    "o una regola di ogni anno (";
// After the forms of a rule, which the engine lists, and its weekdays.
constexpr std::string_view kFormsAfterRules =
    "); # inizia un commento, che dà il nome al giorno.\n"
    "--patrono prende il nome di un capoluogo di provincia (maiuscole e accenti\n"
    "non contano), un suo nome ufficiale o bilingue o la sigla della provincia;\n"
    "l'elenco: quorvane-calc patroni. Ripetute, --patrono e --festivi contano\n"
    "ogni comune e ogni file.\n"
    "\n"
    "Senza --storico ogni anno ha l'elenco di oggi delle festività nazionali (il\n"
    "4 ottobre dal 2026). Con --storico ogni anno ha quelle in vigore quell'anno,\n"
    "dalla legge 260/1949: fino al 1976 anche San Giuseppe, Ascensione, Corpus\n"
    "Domini, SS. Pietro e Paolo e il 4 novembre; il 2 giugno no dal 1977 al 2000,\n"
    "l'Epifania no dal 1978 al 1985; il 17 marzo 2011; il 4 ottobre dal 2026. Gli\n"
    "anni prima del 1 giugno 1949 hanno l'elenco del 1949; i giorni di una volta\n"
    "sola del 1961 e del 1986, non confermati, non sono contati. scadenza conta\n"
    "sempre le festività in vigore in ogni anno.\n";

// The codes are written out as text, so a change to the program's exit codes has to be repeated
// here.
constexpr std::string_view kExitStatus =
    "Stato di uscita:\n"
    "  0  fatto\n"
    "  1  dati rifiutati (per batch: almeno una riga), con il motivo\n"
    "  2  uso errato: comando, opzione o numero di argomenti\n"
    "  3  un file non può essere letto o i risultati non possono essere scritti\n";

// What the help of a command says beyond its options.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> kCommandNotes = {{
    {"scadenza", kDeadlineNote},
}};

// A command by its name or its former one.
const CommandSpec* FindCommand(std::string_view name) {
  // The test for an empty former name matters: without it an empty command would match "batch",
  // the first row with none. Refuse passes "" when no command is known and relies on getting
  // nullptr here, which leads to the list of commands.
  for (const CommandSpec& spec : kCommands) {
    if (spec.name == name || (!spec.formerName.empty() && spec.formerName == name)) return &spec;
  }
  return nullptr;
}

// The row of an option and its bit, by its name or its former one, or nullptr.
const OptionSpec* FindOption(std::string_view name, unsigned& bit) {
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    if (kOptions[i].name == name ||
        (!kOptions[i].formerName.empty() && kOptions[i].formerName == name)) {
      // The bit comes from the row's position: "--iso" is row 5, which gives 1u << 5, the value of
      // kIso. When no row matches, bit is left as the caller set it.
      bit = 1u << i;
      return &kOptions[i];
    }
  }
  return nullptr;
}

std::string OptionSynopsis(const OptionSpec& option) {
  std::string text(option.name);
  if (!option.valueName.empty()) {
    text += ' ';
    text += option.valueName;
  }
  return text;
}

// Options come out in table order, whatever order the mask was written in. For "ore" the result is
// "ore INIZIO FINE [--json]".
std::string Synopsis(const CommandSpec& spec) {
  std::string text(spec.name);
  if (!spec.positionals.empty()) {
    text += ' ';
    text += spec.positionals;
  }
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    if (spec.options & (1u << i)) text += " [" + OptionSynopsis(kOptions[i]) + "]";
  }
  return text;
}

// A paragraph broken at blanks into lines of at most 78 columns: the first
// after its own start, the others after indent.
void AppendWrapped(std::string& text, std::string_view paragraph, std::string_view first,
                   std::string_view indent) {
  constexpr std::size_t kWidth = 78;
  std::string line(first);
  // Length of the prefix of the current line. A line longer than this already holds a word, which
  // tells whether a blank or a break is due before the next one.
  std::size_t start = first.size();
  while (!paragraph.empty()) {
    const std::size_t blank = paragraph.find(' ');
    const std::string_view word = paragraph.substr(0, blank);
    // The 1 is the blank before the word: after 70 characters a word of 7 still fits (70 + 1 + 7 =
    // 78) and one of 8 moves down. A word too long for any line is put on a line of its own,
    // uncut, because a line without words is never broken.
    if (line.size() > start && line.size() + 1 + word.size() > kWidth) {
      text += line + '\n';
      line = indent;
      start = indent.size();
    }
    if (line.size() > start) line += ' ';
    line += word;
    // Drops the word and the blank after it. The last word has no blank, so the whole rest goes
    // and the loop ends.
    paragraph.remove_prefix(blank == std::string_view::npos ? paragraph.size() : blank + 1);
  }
  // The last line is still pending when the loop ends. An empty paragraph leaves just the first
  // prefix and a line break.
  text += line + '\n';
}

// "  --separatore CAR     separatore: ..." — the column clears the longest
// option, "--senza-sospensione", by two blanks.
void AppendHelpLine(std::string& text, std::string_view name, std::string_view help) {
  // 2 blanks of indent, 19 characters of "--senza-sospensione" and 2 blanks make 23. A longer
  // option needs a larger number to keep the texts aligned.
  constexpr std::size_t kHelpColumn = 23;
  std::string line = "  ";
  line += name;
  // The maximum keeps resize from cutting a long name: such a name gets two blanks and its help
  // starts further right. "  --json" has 8 characters and is padded with 15 blanks to 23.
  line.resize(std::max<std::size_t>(line.size() + 2, kHelpColumn), ' ');
  AppendWrapped(text, help, line, std::string(kHelpColumn, ' '));
}

void AppendOptionHelp(std::string& text, unsigned options) {
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    if (options & (1u << i)) AppendHelpLine(text, OptionSynopsis(kOptions[i]), kOptions[i].help);
  }
}

// A summary under its usage line; its own line breaks indented alike.
void AppendSummary(std::string& text, std::string_view summary) {
  text += "      ";
  // The one-character view points at the loop variable, which is enough because it is appended
  // before the next turn.
  for (char c : summary) text += c == '\n' ? std::string_view("\n      ") : std::string_view(&c, 1);
  text += '\n';
}

// Appends nothing for a command without a note. The command must be given by its table name, as
// former names are not looked up here.
void AppendNoteOf(std::string& text, std::string_view command, std::string_view indent) {
  for (const auto& [name, note] : kCommandNotes) {
    if (name == command) AppendWrapped(text, note, indent, indent);
  }
}

constexpr std::string_view kUsagePrefix = "uso: quorvane-calc ";

// An option is "--" and a name, or "-" and a letter; "-5", "-01:00:00" and
// "-" alone are arguments.
bool IsOption(std::string_view text) {
  // True for "--" alone as well, so ParseArguments has to check for that marker before it looks up
  // an option name.
  if (text.starts_with("--")) return true;
  return text.size() >= 2 && text[0] == '-' &&
         ((text[1] >= 'a' && text[1] <= 'z') || (text[1] >= 'A' && text[1] <= 'Z'));
}

// Leaves arguments unset, which is how a caller tells a refusal from a success. An empty command
// gives the general usage with the list of commands.
ArgumentsOrError Refuse(std::string error, std::string_view command) {
  ArgumentsOrError result;
  result.error = std::move(error);
  result.usage = UsageTextOf(command);
  return result;
}

}  // namespace

std::string HelpText() {
  std::string text(kUsagePrefix);
  text += "COMANDO ARGOMENTI [OPZIONI]\n";
  text += "Le cifre e i messaggi della finestra di Quorvane, dalla riga di comando.\n\nComandi:\n";
  // Collects the options of all commands, so that the common list below shows each option once,
  // however many commands take it.
  unsigned all = 0;
  for (const CommandSpec& spec : kCommands) {
    text += "  " + Synopsis(spec) + "\n";
    AppendSummary(text, spec.summary);
    AppendNoteOf(text, spec.name, "      ");
    all |= spec.options;
  }
  text += '\n';
  text += kFormsBeforeRules;
  text += RuleFormsText() + ", con gg\n" + RuleWeekdaysText(" ", " ");
  text += kFormsAfterRules;
  text += "\nOpzioni:\n";
  AppendOptionHelp(text, all);
  // Help and version have no row in kOptions, because ParseArguments answers them before the table
  // is used; their lines are therefore added by hand.
  AppendHelpLine(text, "--aiuto, -h", "questo aiuto; dopo un comando, quello del comando");
  AppendHelpLine(text, "--versione", "la versione, il copyright e la licenza");
  text += '\n';
  text += kExitStatus;
  return text;
}

std::string HelpTextOf(std::string_view command) {
  const CommandSpec* spec = FindCommand(command);
  if (spec == nullptr) return HelpText();
  // Supplies the usage line with its line break, so the summary starts on the next line. A former
  // name works too: "date" gives the help of "periodo".
  std::string text = UsageTextOf(command);
  AppendSummary(text, spec->summary);
  AppendNoteOf(text, spec->name, "      ");
  text += "\nOpzioni:\n";
  AppendOptionHelp(text, spec->options);
  text += '\n';
  text += kExitStatus;
  return text;
}

std::string UsageTextOf(std::string_view command) {
  const CommandSpec* spec = FindCommand(command);
  if (spec == nullptr) {
    std::string text(kUsagePrefix);
    text += "COMANDO ARGOMENTI [OPZIONI]\ncomandi:";
    // The parentheses make the blank go in first and the name after it, both into text.
    for (const CommandSpec& each : kCommands) (text += ' ') += each.name;
    text += "\naiuto: quorvane-calc --aiuto\n";
    return text;
  }
  return std::string(kUsagePrefix) + Synopsis(*spec) + "\n";
}

std::string_view ArgumentName(std::string_view command, std::size_t index) {
  const CommandSpec* spec = FindCommand(command);
  // The bound is the three slots of the array, not the number of arguments the command takes. The
  // view returned points to constant text, so it stays valid; for "somma" and index 1 it is "N".
  if (spec == nullptr || index >= spec->argumentNames.size()) return {};
  return spec->argumentNames[index];
}

std::string VersionText() {
  // QUORVANE_VERSION must be a macro for a string literal, since it is joined to its neighbours at
  // compile time.
  return "quorvane-calc (Quorvane) " QUORVANE_VERSION
         "\n"
         "Copyright (C) 2009-2026 gli autori di Quorvane.\n"
         "Licenza MIT: <https://opensource.org/licenses/MIT>.\n"
         "Questo è software libero: si è liberi di modificarlo e ridistribuirlo.\n"
         "Non c'è ALCUNA GARANZIA, nei limiti permessi dalla legge.\n";
}

// Stops at the first fault, so the order of the checks decides which message appears: an unknown
// option is reported before a wrong number of arguments. The texts are copied into the result,
// which does not depend on args afterwards.
ArgumentsOrError ParseArguments(std::span<const char* const> args) {
  // The help and the version answer whatever else is on the line, up to "--".
  for (const char* arg : args) {
    const std::string_view text(arg);
    if (text == "--") break;
    const bool help = text == "--aiuto" || text == "--help" || text == "-h";
    if (help || text == "--versione" || text == "--version") {
      Arguments info;
      info.help = help;
      info.version = !help;
      if (!args.empty()) {
        // With "date -h" the command becomes "periodo". When the first argument is no command the
        // name stays empty, for which HelpTextOf gives the whole help.
        if (const CommandSpec* spec = FindCommand(args.front())) info.command = spec->name;
      }
      return {info, {}, {}};
    }
  }
  if (args.empty()) return Refuse("manca il comando", "");

  const std::string_view typed(args.front());
  const CommandSpec* spec = FindCommand(typed);
  if (spec == nullptr) return Refuse("comando sconosciuto '" + std::string(typed) + "'", "");
  const std::string_view name = spec->name;

  Arguments parsed;
  parsed.command = name;
  unsigned seen = 0;
  bool optionsEnded = false;
  // Starts after the command, which has to come first: "--json periodo" is refused for an unknown
  // command "--json".
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view text(args[i]);
    // Once "--" has been met everything is positional, a text such as "--json" or a second "--"
    // included.
    if (optionsEnded || !IsOption(text)) {
      parsed.positionals.emplace_back(text);
      continue;
    }
    if (text == "--") {
      optionsEnded = true;
      continue;
    }
    // Splits at the first "=", so a value may contain others: "--separatore==" gives "=". Without
    // one, equals is npos and substr takes the whole text as the name.
    const std::size_t equals = text.starts_with("--") ? text.find('=') : std::string_view::npos;
    const std::string_view optionName = text.substr(0, equals);
    unsigned bit = 0;
    const OptionSpec* option = FindOption(optionName, bit);
    if (option == nullptr) {
      return Refuse("opzione sconosciuta: " + std::string(optionName), name);
    }
    // Kept apart from the unknown option so that the message can differ: "--iso" exists, but
    // "periodo" does not take it.
    if ((spec->options & bit) == 0) {
      return Refuse(
          "opzione non valida per il comando " + std::string(name) + ": " + std::string(optionName),
          name);
    }
    if (option->flag != nullptr) {
      // "--json=" is refused too: the sign alone counts, even with nothing after it.
      if (equals != std::string_view::npos) {
        return Refuse("l'opzione " + std::string(optionName) + " non vuole un valore", name);
      }
      parsed.*(option->flag) = true;
    } else {
      std::string value;
      if (equals != std::string_view::npos) {
        // "--separatore=" stores an empty string, which is not the same as an option left out; the
        // command can tell the two apart.
        value = text.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        // Takes the next argument whatever it looks like, which lets "--festivi -" name the
        // standard input. Advancing i keeps the loop from reading the value again as an argument.
        value = args[++i];
      } else {
        return Refuse("manca il valore dell'opzione " + std::string(optionName), name);
      }
      if (option->list != nullptr) {
        (parsed.*(option->list)).push_back(std::move(value));
      } else {
        parsed.*(option->value) = std::move(value);
      }
    }
    // Marks the row, not the spelling, so "--whole-day" and "--giorno-intero" count as the same
    // option in the check below.
    seen |= bit;
  }
  // Counted after the loop because options may stand between the positional arguments.
  if (parsed.positionals.size() < spec->minPositionals ||
      parsed.positionals.size() > spec->maxPositionals) {
    return Refuse("numero di argomenti errato per il comando " + std::string(name), name);
  }
  // As in the window, the whole-day option belongs to the date-only mode.
  if ((seen & kWholeDay) && (seen & kDateTime)) {
    // Can arise just for batch, the one command whose mask holds both bits. Checking after the
    // loop makes the order of the two options irrelevant.
    return Refuse("--giorno-intero non si usa con --data-ora", name);
  }
  return {std::move(parsed), {}, {}};
}

}  // namespace quorvane::cli
