// The deadline window's table and its look: the program's grey form, its
// white segmented date box, the framed gradient behind the result and the
// band of the buttons below, as in the calculator.
#include "DeadlineLayout.h"

#include <QLabel>
#include <QPushButton>

#include "Twips.h"
#include "quorvane/Deadline.h"
#include "quorvane/FieldRules.h"

namespace quorvane::deadlines {

using namespace quorvane::forms;

namespace {

// Colour of the form itself. Controls that must stand out from it name their own in their rows:
// "window" for the date and length boxes and the slashes, "#FFFFFF" for the deadline and the
// steps.
constexpr const char* kBackground = "#E0E0E0";

// Inner size, twips.
constexpr int kFormWidth = 7200;
// The rows below are placed against this height. The button band ends at 6180 + 840 = 7020 and
// runs from -15 to 7215 across, so its left, right and bottom edges fall 15 twips outside the form
// and are clipped. The check boxes follow each other every 300 twips, the last at 2220; one more
// would run from 2520 to 2790, over the result frame that starts at 2595. Making room for it means
// moving every row from the frame down, and raising this height by the same amount.
constexpr int kFormHeight = 7005;

// Shared by the two slashes of the date box, which are opaque in the same "window" colour as the
// box. No alignment is given here because DeadlineEntry's constructor sets it: it fixes each slash
// to the height of the day field and centres its text, so a slash lines up with the digits beside
// it.
constexpr unsigned kSeparator = kAutoSize | kOpaque;
// Flags are single bits joined with |, so a row can add to this set, as the deadline does with
// kBold. The weekday and the steps spell out their own flags instead: the weekday has no border or
// fill, and the steps wrap and are not centred. All three carry kValueLabel, and they are the
// labels DeadlineResult rewrites for each deadline; the note, whose text is fixed by its row, does
// not.
constexpr unsigned kResultBox = kAlignCenter | kBorder | kOpaque | kValueLabel;

// clang-format off
constexpr Control<DeadlineControls> kControls[] = {
    // Beneath everything: the frame of the result and the band of the buttons.
    {&DeadlineWindowControls::resultFrame, {.name = "imgCornice", .left = 0, .top = 2595, .width = 7215, .height = 3525,
     .flags = kBorder, .picture = ":/pictures/main/gradient_frame.svg"}},
    {&DeadlineWindowControls::buttonBand, {.name = "imgGradiente", .left = -15, .top = 6180, .width = 7230, .height = 840,
     .flags = kBorder, .picture = ":/pictures/minicalc/gradient.svg"}},

    // The date the term runs from, or the hearing it is counted back from.
    {&DeadlineEntryControls::dateCaption, {.name = "lblLabel(0)", .left = 240, .top = 150, .width = 2400, .height = 255,
     .caption = "Data iniziale (gg mm aaaa)"}},
    {&DeadlineEntryControls::dateBox, {.name = "PicData", .left = 240, .top = 405, .width = 1290, .height = 390,
     .flags = kBorder, .background = "window"}},
    {&DeadlineEntryControls::day, &DeadlineEntryControls::dateBox, {.name = "txtData(0)", .left = 0, .top = 30, .width = 255, .height = 315,
     .flags = kAlignRight, .maxLength = FieldMaxLength(FieldKind::Day), .accessibleName = "giorno data iniziale"}},
    {&DeadlineEntryControls::daySlash, &DeadlineEntryControls::dateBox, {.name = "lblSeparatore(0)", .left = 285, .top = 30, .width = 60, .height = 315,
     .caption = "/", .flags = kSeparator, .background = "window", .accessibleName = ""}},
    {&DeadlineEntryControls::month, &DeadlineEntryControls::dateBox, {.name = "txtData(1)", .left = 345, .top = 30, .width = 255, .height = 315,
     .flags = kAlignRight, .maxLength = FieldMaxLength(FieldKind::Month), .accessibleName = "mese data iniziale"}},
    {&DeadlineEntryControls::monthSlash, &DeadlineEntryControls::dateBox, {.name = "lblSeparatore(1)", .left = 615, .top = 30, .width = 60, .height = 315,
     .caption = "/", .flags = kSeparator, .background = "window", .accessibleName = ""}},
    {&DeadlineEntryControls::year, &DeadlineEntryControls::dateBox, {.name = "txtData(2)", .left = 720, .top = 30, .width = 450, .height = 315,
     .flags = kAlignRight, .maxLength = FieldMaxLength(FieldKind::Year), .accessibleName = "anno data iniziale"}},

    // The length of the term and its unit.
    {&DeadlineEntryControls::lengthCaption, {.name = "lblLabel(1)", .left = 2700, .top = 150, .width = 1000, .height = 255,
     .caption = "Durata"}},
    {&DeadlineEntryControls::lengthBox, {.name = "picDurata", .left = 2700, .top = 405, .width = 900, .height = 390,
     .flags = kBorder, .background = "window"}},
    {&DeadlineEntryControls::length, &DeadlineEntryControls::lengthBox, {.name = "txtDurata", .left = 30, .top = 30, .width = 810, .height = 315,
     .tooltip = "Durata del termine nell'unità scelta", .flags = kAlignCenter, .maxLength = FieldMaxLength(FieldKind::TermLength),
     .accessibleName = "durata del termine"}},
    {&DeadlineEntryControls::unitBox, {.name = "picUnita", .left = 3840, .top = 405, .width = 3000, .height = 390}},
    {&DeadlineEntryControls::days, &DeadlineEntryControls::unitBox, {.name = "optUnita(0)", .left = 0, .top = 60, .width = 945, .height = 270,
     .caption = "giorni", .tooltip = "Termine in giorni di calendario", .flags = kChecked}},
    {&DeadlineEntryControls::months, &DeadlineEntryControls::unitBox, {.name = "optUnita(1)", .left = 990, .top = 60, .width = 840, .height = 270,
     .caption = "mesi", .tooltip = "Termine in mesi, secondo il calendario comune"}},
    {&DeadlineEntryControls::years, &DeadlineEntryControls::unitBox, {.name = "optUnita(2)", .left = 1875, .top = 60, .width = 840, .height = 270,
     .caption = "anni", .tooltip = "Termine in anni, secondo il calendario comune"}},

    // Forward from an event, or back from a hearing.
    {&DeadlineEntryControls::directionBox, {.name = "picVerso", .left = 240, .top = 960, .width = 5500, .height = 300}},
    {&DeadlineEntryControls::forward, &DeadlineEntryControls::directionBox, {.name = "optVerso(0)", .left = 0, .top = 15, .width = 1400, .height = 270,
     .caption = "in avanti", .tooltip = "Il termine decorre dalla data iniziale, che non si conta", .flags = kChecked}},
    {&DeadlineEntryControls::backward, &DeadlineEntryControls::directionBox, {.name = "optVerso(1)", .left = 1500, .top = 15, .width = 3400, .height = 270,
     .caption = "a ritroso, prima dell'udienza",
     .tooltip = "Il termine si conta all'indietro dalla data dell'udienza, che non si conta"}},

    // The two rules a user may switch off.
    {&DeadlineEntryControls::summerSuspension, {.name = "chkSospensione", .left = 240, .top = 1320, .width = 5300, .height = 270,
     .caption = "Sospensione feriale dei termini",
     .tooltip = "I termini non decorrono dal 1° al 31 agosto dal 2015, dal 1° agosto al 15 settembre dal "
                "1970 al 2014, mai fino al 1964 (dal 1965 al 1969 il periodo non è noto); da togliere per "
                "le materie escluse, come le cause di lavoro e i procedimenti urgenti",
     .flags = kChecked}},
    {&DeadlineEntryControls::saturdayExtension, {.name = "chkSabato", .left = 240, .top = 1620, .width = 5300, .height = 270,
     .caption = "Proroga del termine che scade di sabato",
     .tooltip = "Dal 1° marzo 2006 il termine che scade di sabato passa al primo giorno seguente non festivo "
                "(a ritroso, al giorno lavorativo precedente); vale per gli atti fuori udienza, e fino al 3 "
                "luglio 2009 per i soli procedimenti iniziati dopo il 1° marzo 2006",
     .flags = kChecked}},

    // The days off beyond the national ones, both off unless asked for.
    {&DeadlineEntryControls::inRome, {.name = "chkRoma", .left = 240, .top = 1920, .width = 5300, .height = 270,
     .caption = "Atto da compiere a Roma (29 giugno festivo)",
     .tooltip = "Il 29 giugno, SS. Pietro e Paolo, proroga il termine di un atto da compiere a Roma "
                "negli anni in cui la legge lo fa festivo lì: fino al 1976 e dal 1986"}},
    {&DeadlineEntryControls::localDays, {.name = "chkLocali", .left = 240, .top = 2220, .width = 5300, .height = 270,
     .caption = "Conta anche le festività locali scelte",
     .tooltip = "Conta anche le festività locali della finestra principale; le feste patronali e i "
                "giorni di riposo propri non prorogano i termini processuali (Cass. 17079/2007)"}},

    {&DeadlineWindowControls::calculate, {.name = "cmdCalcola", .left = 5925, .top = 1080, .width = 1125, .height = 600,
     .caption = "Calcola", .tooltip = "Calcola la scadenza del termine"}},

    // The result: the deadline in large type, its weekday, the note, the steps.
    {&DeadlineResultControls::deadlineCaption, {.name = "lblLabel(2)", .left = 240, .top = 2700, .width = 2700, .height = 255,
     .caption = "Scadenza", .flags = kBold}},
    {&DeadlineResultControls::deadline, {.name = "lblScadenza", .left = 240, .top = 2955, .width = 2700, .height = 555,
     .fontPoints = 18, .flags = kResultBox | kBold, .background = "#FFFFFF", .accessibleDescription = "scadenza"}},
    {&DeadlineResultControls::weekday, {.name = "lblGiorno", .left = 240, .top = 3540, .width = 2700, .height = 255,
     .fontPoints = 9.75, .flags = kAlignCenter | kValueLabel,
     .accessibleDescription = "giorno della settimana della scadenza"}},
    {&DeadlineResultControls::note, {.name = "lblNota", .left = 3150, .top = 2955, .width = 3840, .height = 900,
     .caption = quorvane::kDeadlineNote.data(), .fontPoints = 8.25, .flags = kItalic | kWordWrap}},
    {&DeadlineResultControls::stepsCaption, {.name = "lblLabel(3)", .left = 240, .top = 3900, .width = 3000, .height = 255,
     .caption = "Passaggi del calcolo", .flags = kBold}},
    {&DeadlineResultControls::steps, {.name = "lblPassi", .left = 240, .top = 4155, .width = 6735, .height = 1830,
     .flags = kBorder | kOpaque | kWordWrap | kValueLabel, .background = "#FFFFFF",
     .accessibleDescription = "passaggi del calcolo"}},

    {&DeadlineResultControls::copy, {.name = "cmdCopia", .left = 4350, .top = 6360, .width = 1200, .height = 480,
     .caption = "Copia", .tooltip = "Copia la scadenza e i passaggi del calcolo", .flags = kDisabled}},
    {&DeadlineWindowControls::close, {.name = "cmdChiudi", .left = 5850, .top = 6360, .width = 1200, .height = 480,
     .caption = "Chiudi"}},
};
// clang-format on
static_assert(IsWellOrdered(kControls));

}  // namespace

// Sets up the form first, then creates the controls from kControls, and last adjusts the steps
// label in ways its row does not express. A row with two member pointers names a control and the
// box it lies in, and its left and top count from that box: the month field at 345 inside a date
// box at 240 starts at 585 on the form. Moving a box therefore moves its contents, while a caption
// above it has to be moved by hand.
DeadlineControls BuildDeadlineWindow(QWidget* form) {
  form->setWindowTitle(QStringLiteral("Calcolo scadenze"));
  // Every position in the table is absolute and no layout manager rearranges the controls, so the
  // size is fixed and the user cannot stretch the window. A twip is 1/1440 inch: at 96 dots per
  // inch, 15 twips make a pixel and the form is 480 by 467 pixels. Qt applies this size to the
  // inside of the window, without its title bar and frame.
  form->setFixedSize(TwipsToPixels(kFormWidth), TwipsToPixels(kFormHeight));
  SetFormLook(form, kBackground);

  // One object serves all the parts, because DeadlineControls derives from their three structs: it
  // can be passed as it is where DeadlineEntry or DeadlineResult expects its own base. All its
  // pointers are null at this point.
  DeadlineControls controls;
  // Fills the pointers through the member named in each row, so nothing may use a control before
  // this call. A new control needs both a member in one of the structs and a row here; with the
  // member alone its pointer would stay null, and DeadlineEntry and DeadlineResult use theirs
  // without testing them.
  BuildControls(form, kControls, controls);
  // The steps read from the top down, however few they are.
  controls.steps->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Left, top, right, bottom, in pixels and not in twips, so these do not pass through
  // TwipsToPixels. They keep the text off the label's border and leave the label's size as it is,
  // so the steps wrap in a narrower space: at 96 dots per inch 6735 twips are 449 pixels, of which
  // the margins take 8. Both settings belong to the label, not to its text, and survive each
  // setText and clear in DeadlineResult.
  controls.steps->setContentsMargins(4, 2, 4, 2);
  // Copies pointers, not widgets: the controls live on the form, and the pointers must not be used
  // after it is destroyed.
  return controls;
}

}  // namespace quorvane::deadlines
