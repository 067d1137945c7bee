/*
 * Lets the user edit a LocalHolidayChoice on a fixed-size modal form. The constructor builds the
 * controls from the kControls table into controls_, fills the comune box, connects the signals and
 * shows the given choice. From then on the controls themselves hold the edits: days are added,
 * removed and imported straight in the list widget. On OK, accept() reads everything back through
 * ReadControls() and stores it in choice_ before the dialog closes; input that makes no valid
 * choice is reported by Refuse() and leaves the dialog open. Cancelling leaves choice_ as it was
 * given.
 */
#include "LocalHolidaysDialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "HandCursor.h"
#include "MainControls.h"
#include "Platform.h"
#include "Twips.h"
#include "quorvane/DaysOff.h"
#include "quorvane/HolidayRule.h"
#include "quorvane/Patroni.h"

namespace quorvane {

namespace {

using forms::ControlSpec;

constexpr const char* kCaption = "Festività locali";

// Inner size, twips: a small fixed form like the program's other windows.
constexpr int kFormWidth = 4800;
// The table below is laid out against these two sizes: its widest controls end at 120 + 4560 =
// 4680, 120 short of the width, and the buttons end at 5100 + 390 = 5490, 150 short of the height.
// A control moved or added past them would be cut off, since the form cannot be resized.
constexpr int kFormHeight = 5640;

// "gg/mm, oppure una regola: 1:mar:05, 2:dom:05+4, pasqua+50": the first
// form of a rule, then an example of each other form, from the engine's one
// list of them, put together at compile time for the table of controls.
template <class Put>
constexpr void OwnDayHintPieces(Put put) {
  // Piece 0 is written as its general form, all later ones as examples. The loop starts at 1 for
  // that reason, and the comma is skipped at 1 because the text before it already ends in a colon
  // and a space.
  put(kRuleForms[0].form);
  put(", oppure una regola: ");
  for (std::size_t i = 1; i < kRuleForms.size(); ++i) {
    if (i > 1) put(", ");
    put(kRuleForms[i].example);
  }
}
// First of two passes over the same pieces: an array needs its size as a constant, so the lengths
// are summed before a character is copied. Both passes go through OwnDayHintPieces, so the size
// cannot drift from the text.
constexpr std::size_t OwnDayHintLength() {
  std::size_t length = 0;
  OwnDayHintPieces([&length](std::string_view piece) { length += piece.size(); });
  return length;
}
// Second pass, copying the characters. The array is one longer than the text and starts zeroed, so
// the last element stays zero and data() can be used as a C string.
constexpr auto kOwnDayHintText = [] {
  std::array<char, OwnDayHintLength() + 1> text{};
  std::size_t at = 0;
  OwnDayHintPieces([&](std::string_view piece) {
    for (const char c : piece) text[at++] = c;
  });
  return text;
}();
// Points into an array of static storage, which is what lets the constexpr table below hold it as
// a plain pointer.
constexpr const char* kOwnDayHint = kOwnDayHintText.data();
constexpr const char* kNewDayHint =
    "Una data (gg/mm/aaaa) o un giorno di ogni anno (gg/mm); dopo # il nome";

constexpr const char* kTodaysListHint =
    "Ogni anno conta le festività nazionali di oggi (il 4 ottobre dal 2026)";
constexpr const char* kByLawHint =
    "Ogni anno conta le festività nazionali che la legge gli dava, dalla legge 260/1949: prima del "
    "1° giugno 1949 quelle del 1949";

constexpr const char* kImportTitle = "Importa giorni di riposo";
constexpr const char* kImportFilter = "File di testo (*.txt);;Tutti i file (*)";

// In the order Tab follows: the patron, then the list and what changes it.
// clang-format off
constexpr forms::Control<LocalHolidaysControls> kControls[] = {
    {&LocalHolidaysControls::patronCaption, {.name = "lblLabel(0)", .left = 120, .top = 90, .width = 4560, .height = 255,
     .caption = "Santo patrono", .flags = forms::kBold}},
    {&LocalHolidaysControls::byComune, {.name = "optPatrono(0)", .left = 120, .top = 420, .width = 1500, .height = 300,
     .caption = "Comune", .flags = forms::kChecked, .background = kFormBackground}},
    {&LocalHolidaysControls::comune, {.name = "cboComune", .left = 1680, .top = 405, .width = 3000, .height = 330,
     .tooltip = "Il comune capoluogo di cui si conta il santo patrono", .accessibleName = "comune"}},
    {&LocalHolidaysControls::byOwnDay, {.name = "optPatrono(1)", .left = 120, .top = 840, .width = 1500, .height = 300,
     .caption = "Giorno proprio", .background = kFormBackground}},
    {&LocalHolidaysControls::ownDay, {.name = "txtGiornoProprio", .left = 1680, .top = 825, .width = 1500, .height = 330,
     .tooltip = kOwnDayHint, .flags = forms::kDisabled, .maxLength = 20,
     .accessibleName = "giorno proprio del patrono", .accessibleDescription = kOwnDayHint}},

    {&LocalHolidaysControls::daysOffCaption, {.name = "lblLabel(1)", .left = 120, .top = 1350, .width = 4560, .height = 255,
     .caption = "Altri giorni di riposo", .flags = forms::kBold}},
    {&LocalHolidaysControls::days, {.name = "lstGiorni", .left = 120, .top = 1650, .width = 3000, .height = 1680,
     .accessibleName = "altri giorni di riposo"}},
    {&LocalHolidaysControls::newDay, {.name = "txtNuovoGiorno", .left = 120, .top = 3405, .width = 3000, .height = 330,
     .tooltip = kNewDayHint, .maxLength = 120, .accessibleName = "nuovo giorno di riposo",
     .accessibleDescription = kNewDayHint}},
    {&LocalHolidaysControls::add, {.name = "cmdAggiungi", .left = 3240, .top = 3390, .width = 1440, .height = 360,
     .caption = "Aggiungi", .tooltip = "Aggiunge all'elenco il giorno scritto a sinistra"}},
    {&LocalHolidaysControls::remove, {.name = "cmdRimuovi", .left = 3240, .top = 1650, .width = 1440, .height = 360,
     .caption = "Rimuovi", .tooltip = "Toglie dall'elenco i giorni selezionati", .flags = forms::kDisabled}},
    {&LocalHolidaysControls::import, {.name = "cmdImporta", .left = 3240, .top = 2100, .width = 1440, .height = 360,
     .caption = "Importa…", .tooltip = "Aggiunge i giorni di un file di testo, uno per riga"}},

    {&LocalHolidaysControls::nationalCaption, {.name = "lblLabel(2)", .left = 120, .top = 3960, .width = 4560, .height = 255,
     .caption = "Festività nazionali", .flags = forms::kBold}},
    {&LocalHolidaysControls::nationalBox, {.name = "picNazionali", .left = 120, .top = 4260, .width = 4560, .height = 600,
     .accessibleName = "festività nazionali"}},
    {&LocalHolidaysControls::todaysList, &LocalHolidaysControls::nationalBox, {.name = "optNazionali(0)", .left = 0, .top = 0, .width = 4560, .height = 300,
     .caption = "l'elenco di oggi per ogni anno", .tooltip = kTodaysListHint, .flags = forms::kChecked,
     .background = kFormBackground, .accessibleDescription = kTodaysListHint}},
    {&LocalHolidaysControls::byLaw, &LocalHolidaysControls::nationalBox, {.name = "optNazionali(1)", .left = 0, .top = 300, .width = 4560, .height = 300,
     .caption = "quelle in vigore in ogni anno, dal 1949", .tooltip = kByLawHint,
     .background = kFormBackground, .accessibleDescription = kByLawHint}},

    {&LocalHolidaysControls::ok, {.name = "cmdOK", .left = 1920, .top = 5100, .width = 1260, .height = 390,
     .caption = "OK"}},
    {&LocalHolidaysControls::cancel, {.name = "cmdAnnulla", .left = 3420, .top = 5100, .width = 1260, .height = 390,
     .caption = "Annulla"}},
};
// clang-format on
static_assert(forms::IsWellOrdered(kControls));

// The length is passed along because a string_view need not end in a zero.
QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An engine message as the dialog says it: a sentence with its capital and
// its full stop.
QString Sentence(std::string_view text) {
  // Turns "il file è vuoto" into "Il file è vuoto." The emptiness test guards the access to the
  // first character; the text must come without its own full stop, or it would end in two.
  QString sentence = Utf8(text);
  if (!sentence.isEmpty()) sentence[0] = sentence[0].toUpper();
  return sentence + QLatin1Char('.');
}

// A blank box and the entry kNoComune, in any case and with spaces around it, both mean that no
// comune is chosen.
bool IsNoComune(const QString& text) {
  return text.trimmed().isEmpty() ||
         text.trimmed().compare(QLatin1String(LocalHolidaysDialog::kNoComune),
                                Qt::CaseInsensitive) == 0;
}

}  // namespace

LocalHolidaysDialog::LocalHolidaysDialog(const LocalHolidayChoice& choice, QWidget* owner)
    : QDialog(owner), choice_(choice) {
  SetLooks();
  // Fills the pointers of controls_; everything below, and every other method, goes through them,
  // so nothing may use a control before this.
  forms::BuildControls(this, kControls, controls_);
  controls_.newDay->setPlaceholderText(QStringLiteral("gg/mm/aaaa o gg/mm"));
  controls_.ownDay->setPlaceholderText(QStringLiteral("gg/mm"));

  // Must stay the first entry: Show() falls back to index 0 when there is no comune to select.
  controls_.comune->addItem(QLatin1String(kNoComune));
  QStringList names;
  for (const std::string_view name : Comuni()) {
    controls_.comune->addItem(Utf8(name));
    names << Utf8(name);
  }
  controls_.comune->setMaxVisibleItems(12);
  // Typing finds a comune by any part of its name, or of another name it
  // goes by ("Bozen"), which OK then takes for the comune.
  for (const ComuneName& other : OtherComuneNames()) names << Utf8(other.name);
  auto* finder = new QCompleter(names, controls_.comune);
  controls_.comune->setCompleter(finder);
  // A list is needed here, not completion in the line itself: a match in the middle of a name has
  // no typed beginning that could be completed in place.
  finder->setCompletionMode(QCompleter::PopupCompletion);
  finder->setFilterMode(Qt::MatchContains);
  finder->setCaseSensitivity(Qt::CaseInsensitive);
  controls_.days->setSelectionMode(QAbstractItemView::ExtendedSelection);

  // The two patron buttons exclude each other, so the toggling of one of them tells of a switch in
  // either direction.
  connect(controls_.byOwnDay, &QRadioButton::toggled, this, [this](bool on) { ShowPatronWay(on); });
  connect(controls_.days, &QListWidget::itemSelectionChanged, this,
          [this] { controls_.remove->setEnabled(!controls_.days->selectedItems().isEmpty()); });
  connect(controls_.add, &QPushButton::clicked, this, [this] { AddDay(); });
  connect(controls_.remove, &QPushButton::clicked, this, [this] { RemoveSelectedDays(); });
  connect(controls_.import, &QPushButton::clicked, this, [this] { ImportDays(); });
  auto* ok = controls_.ok;
  // Enter presses this button from the other fields, which is why the box of a new day needs the
  // event filter below.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(controls_.cancel, &QPushButton::clicked, this, [this] { reject(); });
  // Enter in the box of a new day adds it rather than closing the dialog.
  controls_.newDay->installEventFilter(this);

  SetHandCursor(this);
  // Comes last, since it looks the comune up among the entries added above and sets off the
  // signals connected above.
  Show(choice);
}

void LocalHolidaysDialog::SetLooks() {
  setObjectName(QStringLiteral("frmFestivitaLocali"));
  setWindowTitle(QString::fromUtf8(kCaption));
  // CustomizeWindowHint drops the default window decorations, so just the ones named here appear.
  // Set before the dialog is shown, because changing the flags of a visible window hides it.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(true);
  forms::SetFormLook(this, kFormBackground);
  setFixedSize(forms::TwipsToPixels(kFormWidth), forms::TwipsToPixels(kFormHeight));
}

// Puts a choice into the controls. An own patron day takes precedence over a comune when it
// decides which button is checked.
void LocalHolidaysDialog::Show(const LocalHolidayChoice& choice) {
  const bool ownDay = !choice.ownPatronDay.isEmpty();
  (ownDay ? controls_.byOwnDay : controls_.byComune)->setChecked(true);
  // Called directly as well as by the signal: byComune starts checked in the table, and checking
  // it again emits no toggled().
  ShowPatronWay(ownDay);
  const int at =
      choice.comune.isEmpty() ? 0 : controls_.comune->findText(choice.comune, Qt::MatchExactly);
  // findText() gives -1 for a name that is not among the entries; the box then shows "no comune"
  // at 0.
  controls_.comune->setCurrentIndex(at < 0 ? 0 : at);
  controls_.ownDay->setText(choice.ownPatronDay);
  controls_.days->clear();
  controls_.days->addItems(choice.daysOff);
  (choice.holidaysByLaw ? controls_.byLaw : controls_.todaysList)->setChecked(true);
}

// The disabled box keeps its text, so switching back and forth loses nothing; ReadControls() reads
// only the way that is checked.
void LocalHolidaysDialog::ShowPatronWay(bool ownDay) {
  controls_.comune->setEnabled(!ownDay);
  controls_.ownDay->setEnabled(ownDay);
}

// The list widget is the one place the edited days are kept, so this reads them back in the order
// shown.
QStringList LocalHolidaysDialog::Days() const {
  QStringList lines;
  for (int i = 0; i < controls_.days->count(); ++i) lines << controls_.days->item(i)->text();
  return lines;
}

// Adds the lines not yet listed and returns an empty string, or returns the reason and adds none.
// Both limits are tested before the widget is touched. They are the ones ReadLocalHolidays()
// applies: a longer list, once saved, would make the next start refuse the whole choice.
QString LocalHolidaysDialog::AppendDays(const QStringList& lines) {
  // Each line looked up once among those listed, whatever their number.
  QStringList listed = Days();
  // Lines are compared as whole texts: two that differ in a single character both stay.
  QSet<QString> present(listed.begin(), listed.end());
  QStringList added;
  for (const QString& line : lines) {
    if (present.contains(line)) continue;
    // Recorded at once, so that a line repeated within `lines` is dropped too: with 24/12 listed,
    // adding 24/12, 26/12 and 26/12 appends one line and gives a count of 2.
    present.insert(line);
    added << line;
  }
  const qsizetype count = listed.size() + added.size();
  // The limit itself is allowed: 99,999 days listed take one more, but not two.
  if (count > kMaxDaysOff)
    return QStringLiteral("l'elenco avrebbe %1 giorni di riposo, più dei 100.000 che può contenere")
        .arg(QLocale(QLocale::Italian, QLocale::Italy).toString(static_cast<qlonglong>(count)));
  // Changes the local copy alone, to measure the text the joined list would make.
  listed << added;
  if (DaysOffTextLength(listed) > kMaxDaysOffText)
    return QStringLiteral("l'elenco supererebbe i 4 MiB che le impostazioni possono conservare");
  controls_.days->addItems(added);
  return {};
}

// Adds the day typed in the box. A blank box is ignored without a message, and a refused text
// stays there to be corrected, since the box is cleared only once AppendDays() has succeeded.
void LocalHolidaysDialog::AddDay() {
  if (controls_.newDay->text().trimmed().isEmpty()) return;
  const DayOffLine day = ReadDayOffLine(controls_.newDay->text());
  if (day.line.isEmpty()) {
    Refuse(QStringLiteral("Giorno di riposo non valido: %1.").arg(day.error), controls_.newDay);
    return;
  }
  if (const QString full = AppendDays({day.line}); !full.isEmpty()) {
    Refuse(QStringLiteral("Il giorno non è stato aggiunto: %1.").arg(full), controls_.newDay);
    return;
  }
  controls_.newDay->clear();
  if (!day.note.isEmpty()) {
    CurrentPlatform().ShowMessage(
        this, QStringLiteral("Il giorno è stato aggiunto, ma %1.").arg(day.note),
        MessageIcon::Information);
  }
}

void LocalHolidaysDialog::RemoveSelectedDays() {
  // The list made anew from the days kept: an item deleted costs a look
  // through the rest of the list and of the selection, and all of a long
  // list deleted one by one took minutes.
  const QList<QListWidgetItem*> selected = controls_.days->selectedItems();
  if (selected.isEmpty()) return;
  // These pointers serve for comparison and hold only until clear() below, which deletes the
  // items; the texts to keep are copied out before it.
  const QSet<QListWidgetItem*> going(selected.begin(), selected.end());
  QStringList kept;
  int firstGone = -1;
  for (int i = 0; i < controls_.days->count(); ++i) {
    QListWidgetItem* item = controls_.days->item(i);
    if (!going.contains(item)) {
      kept << item->text();
    } else if (firstGone < 0) {
      firstGone = i;
    }
  }
  controls_.days->clear();
  controls_.days->addItems(kept);
  // The day after those removed comes where the first of them was, current
  // but not selected, so that "Rimuovi" waits for a new choice.
  if (!kept.isEmpty()) {
    // Removing rows 1 and 3 of five keeps three: min(1, 2) selects row 1, where the former row 2
    // now stands. Removing rows 3 and 4 gives min(3, 2) = 2, the new last row.
    const int row = std::min(firstGone, static_cast<int>(kept.size()) - 1);
    controls_.days->setCurrentRow(row, QItemSelectionModel::NoUpdate);
    controls_.days->scrollToItem(controls_.days->item(row));
  }
  // Set by hand, as emptying the list need not send the selection signal that otherwise governs
  // this button.
  controls_.remove->setEnabled(false);
}

// Imports a whole file or nothing: each failure returns before the list changes. The steps are
// choosing, reading within the size limit, parsing, then AppendDays() for duplicates and limits.
void LocalHolidaysDialog::ImportDays() {
  const QString path = CurrentPlatform().ChooseFileToOpen(this, QString::fromUtf8(kImportTitle),
                                                          QString::fromUtf8(kImportFilter));
  // An empty path means that no file was chosen, which calls for no message.
  if (path.isEmpty()) return;
  // Only a regular file is read: a pipe or a device chosen by mistake would
  // hold the dialog, a device that never ends would be read without end.
  const FileReading file =
      CurrentPlatform().ReadUserFile(path, static_cast<qint64>(kMaxDaysOffFileSize));
  const QString shown = Printable(path);
  switch (file.outcome) {
    case FileReading::Outcome::Read:
      break;
    case FileReading::Outcome::Unreadable:
      Refuse(QStringLiteral("Il file '%1' non si può leggere.").arg(shown), nullptr);
      return;
    case FileReading::Outcome::Folder:
      Refuse(QStringLiteral("'%1' è una cartella, non un file: i giorni di riposo si importano da "
                            "un file di testo.")
                 .arg(shown),
             nullptr);
      return;
    case FileReading::Outcome::NotRegular:
      Refuse(QStringLiteral("'%1' non è un file regolare (è una pipe, un dispositivo o un socket): "
                            "i giorni di riposo si importano da un file di testo.")
                 .arg(shown),
             nullptr);
      return;
    case FileReading::Outcome::TooLarge:
      Refuse(Sentence(DaysOffTooLargeMessage("il file '" + shown.toStdString() + "'",
                                             "giorni di riposo")),
             nullptr);
      return;
  }
  // The bytes are passed with their length and without a copy, so a zero byte inside the file does
  // not end the text early.
  const DaysOffReading reading = ReadDaysOff(
      std::string_view(file.content.constData(), static_cast<std::size_t>(file.content.size())));
  // A single invalid line refuses the file, and the message gives its number.
  if (!reading.Ok()) {
    Refuse(QStringLiteral("Il file non è stato importato: la riga %1 non è valida (%2).")
               .arg(reading.Error().line)
               .arg(Utf8(reading.Error().text)),
           nullptr);
    return;
  }
  // The days are written out again from what was parsed, so the list gets them in the form
  // DayOffLines() gives, not as the file spelled them.
  const QStringList lines = DayOffLines(reading->rules, reading->dates);
  if (lines.isEmpty()) {
    Refuse(QStringLiteral("Il file non contiene giorni di riposo."), nullptr);
    return;
  }
  // Taken before the append, because AppendDays() reports success also when every line was already
  // listed; only the count tells whether anything was added.
  const int listed = controls_.days->count();
  if (const QString full = AppendDays(lines); !full.isEmpty()) {
    Refuse(QStringLiteral("Il file non è stato importato: %1.").arg(full), nullptr);
    return;
  }
  // A file of days listed already brings nothing new to note.
  const QString notes = ImportNotes(reading->notes);
  if (controls_.days->count() > listed && !notes.isEmpty())
    CurrentPlatform().ShowMessage(this, notes, MessageIcon::Information);
}

// Three results: a comune's name, an empty string when none is wanted, or nullopt when the text
// was refused and the user has been told. Callers must keep the last two apart.
std::optional<QString> LocalHolidaysDialog::ReadComune() {
  const QString text = controls_.comune->currentText().trimmed();
  if (IsNoComune(text)) return QString();
  const std::string typed = text.toStdString();
  const ComuneFound found = FindComune(text.toStdString());
  QStringList names;
  // What these names are depends on the kind: the comune found, the several a text could mean, or,
  // when none matches, suggestions that may be missing.
  for (const std::string_view name : found.comuni) names << Utf8(name);
  switch (found.kind) {
    case ComuneFound::Kind::One:
      // The name found is returned instead of the typed text, so that another name such as "Bozen"
      // is stored as the comune's entry, which Show() later looks up by exact match.
      return names.front();
    case ComuneFound::Kind::Several:
      Refuse(
          QStringLiteral("'%1' indica più comuni: %2.").arg(text, names.join(QStringLiteral(", "))),
          controls_.comune);
      return std::nullopt;
    case ComuneFound::Kind::None:
      break;
  }
  QString message = QStringLiteral("Il comune '%1' non è tra i capoluoghi di provincia.").arg(text);
  if (!names.isEmpty())
    message += QStringLiteral(" Forse: %1?").arg(names.join(QStringLiteral(", ")));
  Refuse(message, controls_.comune);
  return std::nullopt;
}

// Gives the choice the controls describe, or nullopt once Refuse() has explained what is wrong.
std::optional<LocalHolidayChoice> LocalHolidaysDialog::ReadControls() {
  LocalHolidayChoice choice;
  // Only the checked way is read, so a choice never carries both an own day and a comune, even if
  // the disabled box still holds text.
  if (controls_.byOwnDay->isChecked()) {
    const QString rule = controls_.ownDay->text().trimmed();
    // An own day left blank is accepted and means no patron day at all.
    if (!rule.isEmpty()) {
      const Outcome<HolidayRule> reading = ReadHolidayRule(rule.toStdString());
      if (!reading) {
        Refuse(QStringLiteral("Giorno proprio non valido: %1.")
                   .arg(ErrorQuoting(reading.Error(), rule)),
               controls_.ownDay);
        return std::nullopt;
      }
      // Stored as the parsed rule writes itself, not as it was typed.
      choice.ownPatronDay = Utf8(reading->Text());
    }
  } else {
    const std::optional<QString> comune = ReadComune();
    if (!comune) return std::nullopt;
    choice.comune = *comune;
  }
  // Not checked again: days added here passed ReadDayOffLine() or ReadDaysOff() on their way into
  // the list.
  choice.daysOff = Days();
  choice.holidaysByLaw = controls_.byLaw->isChecked();
  return choice;
}

// A refused input returns without closing. choice_ must be set before QDialog::accept(), which
// emits accepted(): the handler connected in LocalHolidays::Edit() reads Choice() at that moment.
void LocalHolidaysDialog::accept() {
  const std::optional<LocalHolidayChoice> choice = ReadControls();
  if (!choice) return;
  choice_ = *choice;
  QDialog::accept();
}

// `focus` is the control to correct, or null when no control is at fault, as with an imported
// file.
void LocalHolidaysDialog::Refuse(const QString& message, QWidget* focus) {
  CurrentPlatform().ShowMessage(this, message, MessageIcon::Error);
  if (focus) focus->setFocus(Qt::OtherFocusReason);
}

bool LocalHolidaysDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == controls_.newDay && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Key_Return is the main key, Key_Enter the one on the numeric keypad.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      AddDay();
      // Ends the event here; passed on, it would reach the dialog and press the default OK button.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace quorvane
