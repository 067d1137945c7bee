// The deadline window's table and its look: the program's grey form, its
// white segmented date box, the framed gradient behind the result and the
// band of the buttons below, as in the calculator.
#include "DeadlineLayout.h"

#include <QLabel>
#include <QPushButton>

#include "Twips.h"
#include "quorvane/Deadline.h"

namespace quorvane::deadlines {

using namespace quorvane::forms;

namespace {

enum class Part { Window, Entry, Result };

struct DeadlineRow {
  Part part;
  ControlSpec spec;
};

constexpr const char* kBackground = "#E0E0E0";

// Inner size, twips.
constexpr int kFormWidth = 7200;
constexpr int kFormHeight = 7005;

constexpr unsigned kSeparator = kAutoSize | kOpaque;
constexpr unsigned kResultBox = kAlignCenter | kBorder | kOpaque | kValueLabel;

// clang-format off
constexpr DeadlineRow kControls[] = {
    // Beneath everything: the frame of the result and the band of the buttons.
    {Part::Window, {.name = "imgCornice", .kind = ControlKind::Picture, .left = 0, .top = 2595, .width = 7215, .height = 3525,
     .flags = kBorder, .picture = ":/pictures/main/gradient_frame.svg"}},
    {Part::Window, {.name = "imgGradiente", .kind = ControlKind::Picture, .left = -15, .top = 6180, .width = 7230, .height = 840,
     .flags = kBorder, .picture = ":/pictures/minicalc/gradient.svg"}},

    // The date the term runs from, or the hearing it is counted back from.
    {Part::Entry, {.name = "lblLabel(0)", .kind = ControlKind::Label, .left = 240, .top = 150, .width = 2400, .height = 255,
     .caption = "Data iniziale (gg mm aaaa)"}},
    {Part::Entry, {.name = "PicData", .kind = ControlKind::Panel, .left = 240, .top = 405, .width = 1290, .height = 390,
     .flags = kBorder, .background = "window"}},
    {Part::Entry, {.name = "txtData(0)", .kind = ControlKind::TextBox, .parent = "PicData", .left = 0, .top = 30, .width = 255, .height = 315,
     .flags = kAlignRight, .maxLength = 2, .accessibleName = "giorno data iniziale"}},
    {Part::Entry, {.name = "lblSeparatore(0)", .kind = ControlKind::Label, .parent = "PicData", .left = 285, .top = 30, .width = 60, .height = 315,
     .caption = "/", .flags = kSeparator, .background = "window", .accessibleName = ""}},
    {Part::Entry, {.name = "txtData(1)", .kind = ControlKind::TextBox, .parent = "PicData", .left = 345, .top = 30, .width = 255, .height = 315,
     .flags = kAlignRight, .maxLength = 2, .accessibleName = "mese data iniziale"}},
    {Part::Entry, {.name = "lblSeparatore(1)", .kind = ControlKind::Label, .parent = "PicData", .left = 615, .top = 30, .width = 60, .height = 315,
     .caption = "/", .flags = kSeparator, .background = "window", .accessibleName = ""}},
    {Part::Entry, {.name = "txtData(2)", .kind = ControlKind::TextBox, .parent = "PicData", .left = 720, .top = 30, .width = 450, .height = 315,
     .flags = kAlignRight, .maxLength = 4, .accessibleName = "anno data iniziale"}},

    // The length of the term and its unit.
    {Part::Entry, {.name = "lblLabel(1)", .kind = ControlKind::Label, .left = 2700, .top = 150, .width = 1000, .height = 255,
     .caption = "Durata"}},
    {Part::Entry, {.name = "picDurata", .kind = ControlKind::Panel, .left = 2700, .top = 405, .width = 900, .height = 390,
     .flags = kBorder, .background = "window"}},
    {Part::Entry, {.name = "txtDurata", .kind = ControlKind::TextBox, .parent = "picDurata", .left = 30, .top = 30, .width = 810, .height = 315,
     .tooltip = "Durata del termine nell'unità scelta", .flags = kAlignCenter, .maxLength = 5,
     .accessibleName = "durata del termine"}},
    {Part::Entry, {.name = "picUnita", .kind = ControlKind::Panel, .left = 3840, .top = 405, .width = 3000, .height = 390}},
    {Part::Entry, {.name = "optUnita(0)", .kind = ControlKind::Option, .parent = "picUnita", .left = 0, .top = 60, .width = 945, .height = 270,
     .caption = "giorni", .tooltip = "Termine in giorni di calendario", .flags = kChecked}},
    {Part::Entry, {.name = "optUnita(1)", .kind = ControlKind::Option, .parent = "picUnita", .left = 990, .top = 60, .width = 840, .height = 270,
     .caption = "mesi", .tooltip = "Termine in mesi, secondo il calendario comune"}},
    {Part::Entry, {.name = "optUnita(2)", .kind = ControlKind::Option, .parent = "picUnita", .left = 1875, .top = 60, .width = 840, .height = 270,
     .caption = "anni", .tooltip = "Termine in anni, secondo il calendario comune"}},

    // Forward from an event, or back from a hearing.
    {Part::Entry, {.name = "picVerso", .kind = ControlKind::Panel, .left = 240, .top = 960, .width = 5500, .height = 300}},
    {Part::Entry, {.name = "optVerso(0)", .kind = ControlKind::Option, .parent = "picVerso", .left = 0, .top = 15, .width = 1400, .height = 270,
     .caption = "in avanti", .tooltip = "Il termine decorre dalla data iniziale, che non si conta", .flags = kChecked}},
    {Part::Entry, {.name = "optVerso(1)", .kind = ControlKind::Option, .parent = "picVerso", .left = 1500, .top = 15, .width = 3400, .height = 270,
     .caption = "a ritroso, prima dell'udienza",
     .tooltip = "Il termine si conta all'indietro dalla data dell'udienza, che non si conta"}},

    // The two rules a user may switch off.
    {Part::Entry, {.name = "chkSospensione", .kind = ControlKind::Check, .left = 240, .top = 1320, .width = 5300, .height = 270,
     .caption = "Sospensione feriale dei termini",
     .tooltip = "I termini non decorrono dal 1° al 31 agosto dal 2015, dal 1° agosto al 15 settembre dal "
                "1970 al 2014, mai fino al 1964 (dal 1965 al 1969 il periodo non è noto); da togliere per "
                "le materie escluse, come le cause di lavoro e i procedimenti urgenti",
     .flags = kChecked}},
    {Part::Entry, {.name = "chkSabato", .kind = ControlKind::Check, .left = 240, .top = 1620, .width = 5300, .height = 270,
     .caption = "Proroga del termine che scade di sabato",
     .tooltip = "Dal 1° marzo 2006 il termine che scade di sabato passa al primo giorno seguente non festivo "
                "(a ritroso, al giorno lavorativo precedente); vale per gli atti fuori udienza, e fino al 3 "
                "luglio 2009 per i soli procedimenti iniziati dopo il 1° marzo 2006",
     .flags = kChecked}},

    // The days off beyond the national ones, both off unless asked for.
    {Part::Entry, {.name = "chkRoma", .kind = ControlKind::Check, .left = 240, .top = 1920, .width = 5300, .height = 270,
     .caption = "Atto da compiere a Roma (29 giugno festivo)",
     .tooltip = "Il 29 giugno, SS. Pietro e Paolo, proroga il termine di un atto da compiere a Roma "
                "negli anni in cui la legge lo fa festivo lì: fino al 1976 e dal 1986"}},
    {Part::Entry, {.name = "chkLocali", .kind = ControlKind::Check, .left = 240, .top = 2220, .width = 5300, .height = 270,
     .caption = "Conta anche le festività locali scelte",
     .tooltip = "Conta anche le festività locali della finestra principale; le feste patronali e i "
                "giorni di riposo propri non prorogano i termini processuali (Cass. 17079/2007)"}},

    {Part::Window, {.name = "cmdCalcola", .kind = ControlKind::Button, .left = 5925, .top = 1080, .width = 1125, .height = 600,
     .caption = "Calcola", .tooltip = "Calcola la scadenza del termine"}},

    // The result: the deadline in large type, its weekday, the note, the steps.
    {Part::Result, {.name = "lblLabel(2)", .kind = ControlKind::Label, .left = 240, .top = 2700, .width = 2700, .height = 255,
     .caption = "Scadenza", .flags = kBold}},
    {Part::Result, {.name = "lblScadenza", .kind = ControlKind::Label, .left = 240, .top = 2955, .width = 2700, .height = 555,
     .fontPoints = 18, .flags = kResultBox | kBold, .background = "#FFFFFF", .accessibleDescription = "scadenza"}},
    {Part::Result, {.name = "lblGiorno", .kind = ControlKind::Label, .left = 240, .top = 3540, .width = 2700, .height = 255,
     .fontPoints = 9.75, .flags = kAlignCenter | kValueLabel,
     .accessibleDescription = "giorno della settimana della scadenza"}},
    {Part::Result, {.name = "lblNota", .kind = ControlKind::Label, .left = 3150, .top = 2955, .width = 3840, .height = 900,
     .caption = quorvane::kDeadlineNote.data(), .fontPoints = 8.25, .flags = kItalic | kWordWrap}},
    {Part::Result, {.name = "lblLabel(3)", .kind = ControlKind::Label, .left = 240, .top = 3900, .width = 3000, .height = 255,
     .caption = "Passaggi del calcolo", .flags = kBold}},
    {Part::Result, {.name = "lblPassi", .kind = ControlKind::Label, .left = 240, .top = 4155, .width = 6735, .height = 1830,
     .flags = kBorder | kOpaque | kWordWrap | kValueLabel, .background = "#FFFFFF",
     .accessibleDescription = "passaggi del calcolo"}},

    {Part::Result, {.name = "cmdCopia", .kind = ControlKind::Button, .left = 4350, .top = 6360, .width = 1200, .height = 480,
     .caption = "Copia", .tooltip = "Copia la scadenza e i passaggi del calcolo", .flags = kDisabled}},
    {Part::Window, {.name = "cmdChiudi", .kind = ControlKind::Button, .left = 5850, .top = 6360, .width = 1200, .height = 480,
     .caption = "Chiudi"}},
};
// clang-format on

}  // namespace

DeadlineControls BuildDeadlineWindow(QWidget* form) {
  form->setWindowTitle(QStringLiteral("Calcolo scadenze"));
  form->setFixedSize(TwipsToPixels(kFormWidth), TwipsToPixels(kFormHeight));
  SetFormLook(form, kBackground);

  DeadlineControls controls;
  FormControls all;
  for (const DeadlineRow& row : kControls) {
    QWidget* widget = BuildControl(form, all, row.spec);
    FormControls& part = row.part == Part::Entry    ? controls.entry
                         : row.part == Part::Result ? controls.result
                                                    : controls.window;
    part.Add(row.spec.name, widget);
  }
  // The steps read from the top down, however few they are.
  controls.result.Get<QLabel>("lblPassi")->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  controls.result.Get<QLabel>("lblPassi")->setContentsMargins(4, 2, 4, 2);
  return controls;
}

}  // namespace quorvane::deadlines
