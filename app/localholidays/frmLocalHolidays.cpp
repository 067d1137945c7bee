/*
 * Runs a modal form that edits a copy of the caller's holiday choice and hands back a new one only
 * when OK accepts it. The constructor builds the widgets from a table of positions, connects them,
 * then fills them from the choice given. While the dialog is open the widgets hold the working
 * state: days typed or imported pass through AppendDays into the list, and removals rebuild that
 * list. On OK, accept has ReadControls turn the widgets back into a choice, and choice_ changes
 * only if that succeeds. Refusals go through Refuse, which shows the reason and leaves the form
 * open.
 */
#include "frmLocalHolidays.h"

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
#include <string>

#include "HandCursor.h"
#include "MainControls.h"
#include "Platform.h"
#include "Twips.h"
#include "quorvane/DaysOff.h"
#include "quorvane/HolidayRule.h"
#include "quorvane/Patroni.h"

namespace quorvane {

namespace {

using forms::ControlKind;
using forms::ControlSpec;

constexpr const char* kCaption = "Festività locali";

// Inner size, twips: a small fixed form like the program's other windows.
constexpr int kFormWidth = 4800;
// The table below must fit inside this size. The lowest buttons start at 5100 and are 390 high, so
// they end at 5490 and leave 150 below; the right column ends at 1680 + 3000 = 4680, which leaves
// 120 of the 4800 width.
constexpr int kFormHeight = 5640;

// Serves as both the tooltip and the accessible description of its field, so one change reaches
// both.
constexpr const char* kOwnDayHint = "gg/mm, oppure una regola: 1:mar:05, 2:dom:05+4, pasqua+50";
constexpr const char* kNewDayHint =
    "Una data (gg/mm/aaaa) o un giorno di ogni anno (gg/mm); dopo # il nome";

constexpr const char* kTodaysListHint =
    "Ogni anno conta le festività nazionali di oggi (il 4 ottobre dal 2026)";
constexpr const char* kByLawHint =
    "Ogni anno conta le festività nazionali che la legge gli dava, dalla legge 260/1949: prima del "
    "1° giugno 1949 quelle del 1949";

constexpr const char* kImportTitle = "Importa giorni di riposo";
// Qt splits the filters at the double semicolon and takes the patterns from the parentheses, so
// translated text must keep both.
constexpr const char* kImportFilter = "File di testo (*.txt);;Tutti i file (*)";

// In the order Tab follows: the patron, then the list and what changes it.
// clang-format off
constexpr ControlSpec kControls[] = {
    {.name = "lblLabel(0)", .kind = ControlKind::Label, .left = 120, .top = 90, .width = 4560, .height = 255,
     .caption = "Santo patrono", .flags = forms::kBold},
    {.name = "optPatrono(0)", .kind = ControlKind::Option, .left = 120, .top = 420, .width = 1500, .height = 300,
     .caption = "Comune", .flags = forms::kChecked, .background = kFormBackground},
    {.name = "cboComune", .kind = ControlKind::ComboBox, .left = 1680, .top = 405, .width = 3000, .height = 330,
     .tooltip = "Il comune capoluogo di cui si conta il santo patrono", .accessibleName = "comune"},
    {.name = "optPatrono(1)", .kind = ControlKind::Option, .left = 120, .top = 840, .width = 1500, .height = 300,
     .caption = "Giorno proprio", .background = kFormBackground},
    {.name = "txtGiornoProprio", .kind = ControlKind::Edit, .left = 1680, .top = 825, .width = 1500, .height = 330,
     .tooltip = kOwnDayHint, .flags = forms::kDisabled, .maxLength = 20,
     .accessibleName = "giorno proprio del patrono", .accessibleDescription = kOwnDayHint},

    {.name = "lblLabel(1)", .kind = ControlKind::Label, .left = 120, .top = 1350, .width = 4560, .height = 255,
     .caption = "Altri giorni di riposo", .flags = forms::kBold},
    {.name = "lstGiorni", .kind = ControlKind::List, .left = 120, .top = 1650, .width = 3000, .height = 1680,
     .accessibleName = "altri giorni di riposo"},
    {.name = "txtNuovoGiorno", .kind = ControlKind::Edit, .left = 120, .top = 3405, .width = 3000, .height = 330,
     .tooltip = kNewDayHint, .maxLength = 120, .accessibleName = "nuovo giorno di riposo",
     .accessibleDescription = kNewDayHint},
    {.name = "cmdAggiungi", .kind = ControlKind::Button, .left = 3240, .top = 3390, .width = 1440, .height = 360,
     .caption = "Aggiungi", .tooltip = "Aggiunge all'elenco il giorno scritto a sinistra"},
    {.name = "cmdRimuovi", .kind = ControlKind::Button, .left = 3240, .top = 1650, .width = 1440, .height = 360,
     .caption = "Rimuovi", .tooltip = "Toglie dall'elenco i giorni selezionati", .flags = forms::kDisabled},
    {.name = "cmdImporta", .kind = ControlKind::Button, .left = 3240, .top = 2100, .width = 1440, .height = 360,
     .caption = "Importa…", .tooltip = "Aggiunge i giorni di un file di testo, uno per riga"},

    {.name = "lblLabel(2)", .kind = ControlKind::Label, .left = 120, .top = 3960, .width = 4560, .height = 255,
     .caption = "Festività nazionali", .flags = forms::kBold},
    {.name = "picNazionali", .kind = ControlKind::Panel, .left = 120, .top = 4260, .width = 4560, .height = 600,
     .accessibleName = "festività nazionali"},
    {.name = "optNazionali(0)", .kind = ControlKind::Option, .parent = "picNazionali", .left = 0, .top = 0, .width = 4560, .height = 300,
     .caption = "l'elenco di oggi per ogni anno", .tooltip = kTodaysListHint, .flags = forms::kChecked,
     .background = kFormBackground, .accessibleDescription = kTodaysListHint},
    {.name = "optNazionali(1)", .kind = ControlKind::Option, .parent = "picNazionali", .left = 0, .top = 300, .width = 4560, .height = 300,
     .caption = "quelle in vigore in ogni anno, dal 1949", .tooltip = kByLawHint,
     .background = kFormBackground, .accessibleDescription = kByLawHint},

    {.name = "cmdOK", .kind = ControlKind::Button, .left = 1920, .top = 5100, .width = 1260, .height = 390,
     .caption = "OK"},
    {.name = "cmdAnnulla", .kind = ControlKind::Button, .left = 3420, .top = 5100, .width = 1260, .height = 390,
     .caption = "Annulla"},
};
// clang-format on

QString Utf8(std::string_view text) {
  // The length is passed along because a string_view need not end in a zero byte.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An engine message as the dialog says it: a sentence with its capital and
// its full stop.
QString Sentence(std::string_view text) {
  // Empty text skips the capital, since there is no first character to change, and gives a lone
  // full stop.
  QString sentence = Utf8(text);
  if (!sentence.isEmpty()) sentence[0] = sentence[0].toUpper();
  return sentence + QLatin1Char('.');
}

// A box left blank means the same as the first entry, so "", "  " and " nessuno " all count as no
// comune.
bool IsNoComune(const QString& text) {
  return text.trimmed().isEmpty() ||
         text.trimmed().compare(QLatin1String(frmLocalHolidays::kNoComune), Qt::CaseInsensitive) ==
             0;
}

}  // namespace

// The order matters: the widgets must exist before the pointers are fetched, and the comuni must
// be in the box before Show looks one up there.
frmLocalHolidays::frmLocalHolidays(const LocalHolidayChoice& choice, QWidget* owner)
    : QDialog(owner), choice_(choice) {
  SetLooks();
  controls_ = forms::BuildControls(this, kControls);
  // A table name such as "optPatrono(1)" is fetched as the name and its index. Renaming a row of
  // the table means changing the matching call here.
  byComune_ = controls_.Get<QRadioButton>("optPatrono", 0);
  byOwnDay_ = controls_.Get<QRadioButton>("optPatrono", 1);
  comune_ = controls_.Get<QComboBox>("cboComune");
  ownDay_ = controls_.Get<QLineEdit>("txtGiornoProprio");
  days_ = controls_.Get<QListWidget>("lstGiorni");
  newDay_ = controls_.Get<QLineEdit>("txtNuovoGiorno");
  remove_ = controls_.Get<QPushButton>("cmdRimuovi");
  byLaw_ = controls_.Get<QRadioButton>("optNazionali", 1);
  newDay_->setPlaceholderText(QStringLiteral("gg/mm/aaaa o gg/mm"));
  ownDay_->setPlaceholderText(QStringLiteral("gg/mm"));

  // This entry has to stay at row 0, which Show selects when there is no comune to show. It is
  // left out of the completer's names, so typing does not suggest it.
  comune_->addItem(QLatin1String(kNoComune));
  QStringList names;
  for (const std::string_view name : Comuni()) {
    comune_->addItem(Utf8(name));
    names << Utf8(name);
  }
  comune_->setMaxVisibleItems(12);
  // Typing finds a comune by any part of its name, or of another name it
  // goes by ("Bozen"), which OK then takes for the comune.
  for (const ComuneName& other : OtherComuneNames()) names << Utf8(other.name);
  // The combo box is the completer's parent and so deletes it.
  auto* finder = new QCompleter(names, comune_);
  comune_->setCompleter(finder);
  // Suggestions need a popup because a match may lie inside a name: "ozen" finds "Bozen", which
  // could not be shown by completing the typed text in place.
  finder->setCompletionMode(QCompleter::PopupCompletion);
  finder->setFilterMode(Qt::MatchContains);
  finder->setCaseSensitivity(Qt::CaseInsensitive);
  days_->setSelectionMode(QAbstractItemView::ExtendedSelection);

  // One connection covers both ways, since radio buttons under one parent exclude each other and
  // checking either one toggles this one. The national pair sits in its own panel; directly on the
  // form, all four would form one group and a choice in one pair would clear the other.
  connect(byOwnDay_, &QRadioButton::toggled, this, [this](bool on) { ShowPatronWay(on); });
  // Keeps "Rimuovi" usable only while something is selected. RemoveSelectedDays has to switch it
  // off itself, as rebuilding the list does not come through here.
  connect(days_, &QListWidget::itemSelectionChanged, this,
          [this] { remove_->setEnabled(!days_->selectedItems().isEmpty()); });
  connect(controls_.Get<QPushButton>("cmdAggiungi"), &QPushButton::clicked, this,
          [this] { AddDay(); });
  connect(remove_, &QPushButton::clicked, this, [this] { RemoveSelectedDays(); });
  connect(controls_.Get<QPushButton>("cmdImporta"), &QPushButton::clicked, this,
          [this] { ImportDays(); });
  auto* ok = controls_.Get<QPushButton>("cmdOK");
  // Enter presses this button when the focused field does not use the key itself; the event filter
  // installed below makes the exception for the new day.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(controls_.Get<QPushButton>("cmdAnnulla"), &QPushButton::clicked, this,
          [this] { reject(); });
  // Enter in the box of a new day adds it rather than closing the dialog.
  newDay_->installEventFilter(this);

  SetHandCursor(this);
  Show(choice);
}

void frmLocalHolidays::SetLooks() {
  setObjectName(QStringLiteral("frmFestivitaLocali"));
  setWindowTitle(QString::fromUtf8(kCaption));
  // CustomizeWindowHint drops the default title bar hints, so only those named here remain, with
  // no minimize or maximize button for a window of fixed size.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(true);
  forms::SetFormLook(this, kFormBackground);
  setFixedSize(forms::TwipsToPixels(kFormWidth), forms::TwipsToPixels(kFormHeight));
}

// A day of the user's own takes precedence: if the choice held both, the own day's option is
// checked and the comune is merely selected in its disabled box.
void frmLocalHolidays::Show(const LocalHolidayChoice& choice) {
  const bool ownDay = !choice.ownPatronDay.isEmpty();
  (ownDay ? byOwnDay_ : byComune_)->setChecked(true);
  // Called directly because toggled fires only on a change. The table starts with the comune
  // option checked, so opening on a comune would otherwise send no signal.
  ShowPatronWay(ownDay);
  // findText gives -1 for a name that is not in the box, and the next line turns that into row 0,
  // "Nessuno".
  const int at = choice.comune.isEmpty() ? 0 : comune_->findText(choice.comune, Qt::MatchExactly);
  comune_->setCurrentIndex(at < 0 ? 0 : at);
  ownDay_->setText(choice.ownPatronDay);
  days_->clear();
  days_->addItems(choice.daysOff);
  controls_.Get<QRadioButton>("optNazionali", choice.holidaysByLaw ? 1 : 0)->setChecked(true);
}

// Disabling a field keeps its text, so going back to the other option brings back what was there.
// ReadControls reads only the side that is checked.
void frmLocalHolidays::ShowPatronWay(bool ownDay) {
  comune_->setEnabled(!ownDay);
  ownDay_->setEnabled(ownDay);
}

QStringList frmLocalHolidays::Days() const {
  QStringList lines;
  for (int i = 0; i < days_->count(); ++i) lines << days_->item(i)->text();
  return lines;
}

// Lines are compared as exact text, so "24/12" and "24/12 # vigilia" are two entries. With A and B
// listed, the lines B, C, C add C once: B is already present, and the first C joins the set before
// the second is looked up. Both limits are checked before the widget is touched, which is what
// makes the addition all or nothing.
QString frmLocalHolidays::AppendDays(const QStringList& lines) {
  // Each line looked up once among those listed, whatever their number.
  QStringList listed = Days();
  QSet<QString> present(listed.begin(), listed.end());
  QStringList added;
  for (const QString& line : lines) {
    if (present.contains(line)) continue;
    present.insert(line);
    added << line;
  }
  const qsizetype count = listed.size() + added.size();
  // The limit itself is allowed: 99 999 days listed and 1 new one pass, 2 new ones make 100 001
  // and are refused. The reasons returned here are clauses without capital or full stop, because
  // the callers put them after a colon in their own sentence.
  if (count > kMaxDaysOff)
    return QStringLiteral("l'elenco avrebbe %1 giorni di riposo, più dei 100.000 che può contenere")
        .arg(QLocale(QLocale::Italian, QLocale::Italy).toString(static_cast<qlonglong>(count)));
  // The local copy is extended only to measure the text of the whole list; the widget then
  // receives just the new lines, so its present rows stay untouched.
  listed << added;
  if (DaysOffTextLength(listed) > kMaxDaysOffText)
    return QStringLiteral("l'elenco supererebbe i 4 MiB che le impostazioni possono conservare");
  days_->addItems(added);
  return {};
}

// The field is cleared only on success, so a refused day stays there to be corrected. A day
// already listed counts as success: AppendDays returns no reason and the list stays as it is.
void frmLocalHolidays::AddDay() {
  if (newDay_->text().trimmed().isEmpty()) return;
  const DayOffLine day = ReadDayOffLine(newDay_->text());
  // An empty line is the sign of failure, with the reason in error. A note, by contrast, comes
  // with a line that was accepted and is shown after the addition.
  if (day.line.isEmpty()) {
    Refuse(QStringLiteral("Giorno di riposo non valido: %1.").arg(day.error), newDay_);
    return;
  }
  if (const QString full = AppendDays({day.line}); !full.isEmpty()) {
    Refuse(QStringLiteral("Il giorno non è stato aggiunto: %1.").arg(full), newDay_);
    return;
  }
  newDay_->clear();
  if (!day.note.isEmpty()) {
    CurrentPlatform().ShowMessage(
        this, QStringLiteral("Il giorno è stato aggiunto, ma %1.").arg(day.note),
        MessageIcon::Information);
  }
}

void frmLocalHolidays::RemoveSelectedDays() {
  // The list made anew from the days kept: an item deleted costs a look
  // through the rest of the list and of the selection, and all of a long
  // list deleted one by one took minutes.
  const QList<QListWidgetItem*> selected = days_->selectedItems();
  if (selected.isEmpty()) return;
  // A set makes each row's lookup quick however many are selected. These are pointers to items the
  // list owns, so they must not be used once clear() below has deleted them.
  const QSet<QListWidgetItem*> going(selected.begin(), selected.end());
  QStringList kept;
  // Stays -1 until the first removed row is met; since the selection is not empty, it is set by
  // the time the loop ends.
  int firstGone = -1;
  for (int i = 0; i < days_->count(); ++i) {
    QListWidgetItem* item = days_->item(i);
    if (!going.contains(item)) {
      kept << item->text();
    } else if (firstGone < 0) {
      firstGone = i;
    }
  }
  days_->clear();
  days_->addItems(kept);
  // The day after those removed comes where the first of them was, current
  // but not selected, so that "Rimuovi" waits for a new choice.
  if (!kept.isEmpty()) {
    // With rows 0 to 4 and rows 1 and 3 removed, three are kept and min(1, 2) gives row 1, the
    // former row 2. With only row 4 removed, min(4, 3) gives row 3, the new last one.
    const int row = std::min(firstGone, static_cast<int>(kept.size()) - 1);
    days_->setCurrentRow(row, QItemSelectionModel::NoUpdate);
    days_->scrollToItem(days_->item(row));
  }
  // Clearing the list resets its selection without itemSelectionChanged, so the handler connected
  // in the constructor does not do this.
  remove_->setEnabled(false);
}

// Reads, parses and formats the whole file before AppendDays is called, so a failure at an earlier
// step leaves the list as it was. Refusals here pass no widget to focus, since no field holds the
// wrong text.
void frmLocalHolidays::ImportDays() {
  const QString path = CurrentPlatform().ChooseFileToOpen(this, QString::fromUtf8(kImportTitle),
                                                          QString::fromUtf8(kImportFilter));
  // No path means no file was picked, which ends the import without a message.
  if (path.isEmpty()) return;
  // Only a regular file is read: a pipe or a device chosen by mistake would
  // hold the dialog, a device that never ends would be read without end.
  const FileReading file =
      CurrentPlatform().ReadUserFile(path, static_cast<qint64>(kMaxDaysOffFileSize));
  const QString shown = Printable(path);
  // Only Read goes on to the parsing below; the other outcomes say what was wrong with the file
  // and return.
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
  // The view borrows the bytes of file.content, which must stay alive while it is read. The
  // explicit size keeps a zero byte in the file from cutting the text short.
  const DaysOffReading reading = ReadDaysOff(
      std::string_view(file.content.constData(), static_cast<std::size_t>(file.content.size())));
  if (!reading.Ok()) {
    Refuse(QStringLiteral("Il file non è stato importato: la riga %1 non è valida (%2).")
               .arg(reading.Error().line)
               .arg(Utf8(reading.Error().text)),
           nullptr);
    return;
  }
  const QStringList lines = DayOffLines(reading->rules, reading->dates);
  if (lines.isEmpty()) {
    Refuse(QStringLiteral("Il file non contiene giorni di riposo."), nullptr);
    return;
  }
  // Taken before the addition, so that comparing it with the count afterwards tells whether any
  // line was new.
  const int listed = days_->count();
  if (const QString full = AppendDays(lines); !full.isEmpty()) {
    Refuse(QStringLiteral("Il file non è stato importato: %1.").arg(full), nullptr);
    return;
  }
  // A file of days listed already brings nothing new to note.
  const QString notes = ImportNotes(reading->notes);
  if (days_->count() > listed && !notes.isEmpty())
    CurrentPlatform().ShowMessage(this, notes, MessageIcon::Information);
}

// Has three results: a name, an empty string for no comune, and nullopt once a refusal has been
// shown. The caller must therefore test the optional and not the text. Typed text need not be the
// listed name: "RM" gives Roma.
std::optional<QString> frmLocalHolidays::ReadComune() {
  const QString text = comune_->currentText().trimmed();
  if (IsNoComune(text)) return QString();
  const std::string typed = text.toStdString();
  const ComuneFound found = FindComune(text.toStdString());
  // The names found mean different things by kind: the answer itself for One, the candidates to
  // choose from for Several, and possible suggestions, perhaps none, for None.
  QStringList names;
  for (const std::string_view name : found.comuni) names << Utf8(name);
  switch (found.kind) {
    case ComuneFound::Kind::One:
      return names.front();
    case ComuneFound::Kind::Several:
      Refuse(
          QStringLiteral("'%1' indica più comuni: %2.").arg(text, names.join(QStringLiteral(", "))),
          comune_);
      return std::nullopt;
    case ComuneFound::Kind::None:
      break;
  }
  QString message = QStringLiteral("Il comune '%1' non è tra i capoluoghi di provincia.").arg(text);
  if (!names.isEmpty())
    message += QStringLiteral(" Forse: %1?").arg(names.join(QStringLiteral(", ")));
  Refuse(message, comune_);
  return std::nullopt;
}

// Stops at the first thing refused, so one press of OK shows one message at most. Only the checked
// patron option is read and the other field of the choice stays empty, even if its disabled
// control still holds text.
std::optional<LocalHolidayChoice> frmLocalHolidays::ReadControls() {
  LocalHolidayChoice choice;
  if (byOwnDay_->isChecked()) {
    const QString rule = ownDay_->text().trimmed();
    // An own day left blank is not an error: the choice then has neither an own day nor a comune.
    if (!rule.isEmpty()) {
      const Outcome<HolidayRule> reading = ReadHolidayRule(rule.toStdString());
      if (!reading) {
        Refuse(QStringLiteral("Giorno proprio non valido: %1.")
                   .arg(ErrorQuoting(reading.Error(), rule)),
               ownDay_);
        return std::nullopt;
      }
      // Keeps the text the parsed rule gives of itself, not the characters typed.
      choice.ownPatronDay = Utf8(reading->Text());
    }
  } else {
    const std::optional<QString> comune = ReadComune();
    if (!comune) return std::nullopt;
    choice.comune = *comune;
  }
  choice.daysOff = Days();
  choice.holidaysByLaw = byLaw_->isChecked();
  return choice;
}

// Returning without QDialog::accept keeps the dialog open after a refusal. choice_ is set first,
// so code that runs on the accepted signal already finds the new choice in Choice().
void frmLocalHolidays::accept() {
  const std::optional<LocalHolidayChoice> choice = ReadControls();
  if (!choice) return;
  choice_ = *choice;
  QDialog::accept();
}

// The focus moves after the message has been shown, so the user lands on the field to correct; a
// null focus leaves it where it was.
void frmLocalHolidays::Refuse(const QString& message, QWidget* focus) {
  CurrentPlatform().ShowMessage(this, message, MessageIcon::Error);
  if (focus) focus->setFocus(Qt::OtherFocusReason);
}

bool frmLocalHolidays::eventFilter(QObject* watched, QEvent* event) {
  if (watched == newDay_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Qt::Key_Return is the main key and Qt::Key_Enter the one on the keypad. Returning true ends
    // the event here, so it cannot reach the default button; that holds for an empty field too,
    // where AddDay does nothing and the dialog stays open.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      AddDay();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace quorvane
