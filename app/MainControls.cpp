// The table of the main window's controls and its building.
#include "MainControls.h"

#include <algorithm>
#include <utility>

namespace quorvane {

namespace {

using namespace forms;
using enum MainPart;

constexpr const char* kRed = "#FF0000";
constexpr const char* kFormBack = kFormBackground;

// Captions and result boxes.
constexpr unsigned kCaption = kAlignCenter;
constexpr unsigned kResultBox = kAlignCenter | kBorder | kOpaque | kValueLabel;

// The tab order puts the fields first, in the order the user fills them in,
// then the buttons beside them, the date options, the mode bar, the mode
// options, the pushpin and "Calcola"; the calendar joins after the mode bar
// and the toolbar follows as the status bar shows it (frmMain::SetTabOrder).
// clang-format off
constexpr MainControl kControls[] = {
  // The frame behind the active area lies beneath everything; the mode switch
  // moves it (pixels) over the time area, the date area or both.
  {Modes, 0, {.name = "imgBorder", .kind = ControlKind::Picture, .left = 0, .top = 1875, .width = 7215, .height = 1605,
   .flags = kBorder, .picture = ":/pictures/main/gradient_frame.svg"}},

  // Dates.
  {Entry, 0, {.name = "lblLabel(10)", .kind = ControlKind::Label, .left = 240, .top = 210, .width = 1695, .height = 255,
   .caption = "Inizio (gg mm aaaa)", .flags = kCaption | kDisabled}},
  {Entry, 0, {.name = "lblLabel(11)", .kind = ControlKind::Label, .left = 2100, .top = 210, .width = 1695, .height = 255,
   .caption = "Fine (gg mm aaaa)", .flags = kCaption | kDisabled}},

  {Entry, 0, {.name = "PicData(0)", .kind = ControlKind::Panel, .left = 240, .top = 435, .width = 1290, .height = 390,
   .flags = kBorder, .background = "window", .accessibleName = "data inizio"}},
  {Entry, 1, {.name = "txtData(0)", .kind = ControlKind::TextBox, .parent = "PicData(0)", .left = 0, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight | kDisabled, .maxLength = 2, .accessibleName = "giorno inizio"}},
  {Entry, 0, {.name = "lblSeparatore(3)", .kind = ControlKind::Label, .parent = "PicData(0)", .left = 285, .top = 30,
   .width = 60, .height = 315, .caption = "/", .flags = kAutoSize | kOpaque | kDisabled, .background = "window"}},
  {Entry, 2, {.name = "txtData(1)", .kind = ControlKind::TextBox, .parent = "PicData(0)", .left = 345, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight | kDisabled, .maxLength = 2, .accessibleName = "mese inizio"}},
  {Entry, 0, {.name = "lblSeparatore(2)", .kind = ControlKind::Label, .parent = "PicData(0)", .left = 615, .top = 30,
   .width = 60, .height = 315, .caption = "/", .flags = kAutoSize | kOpaque | kDisabled, .background = "window"}},
  {Entry, 3, {.name = "txtData(2)", .kind = ControlKind::TextBox, .parent = "PicData(0)", .left = 720, .top = 30,
   .width = 450, .height = 315, .flags = kAlignRight | kDisabled, .maxLength = 4, .accessibleName = "anno inizio"}},

  {Entry, 0, {.name = "PicData(1)", .kind = ControlKind::Panel, .left = 2100, .top = 435, .width = 1290, .height = 390,
   .flags = kBorder, .background = "window", .accessibleName = "data fine"}},
  {Entry, 4, {.name = "txtData(3)", .kind = ControlKind::TextBox, .parent = "PicData(1)", .left = 20, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight | kDisabled, .maxLength = 2, .accessibleName = "giorno fine"}},
  {Entry, 0, {.name = "lblSeparatore(1)", .kind = ControlKind::Label, .parent = "PicData(1)", .left = 285, .top = 30,
   .width = 60, .height = 315, .caption = "/", .flags = kAutoSize | kOpaque | kDisabled, .background = "window"}},
  {Entry, 5, {.name = "txtData(4)", .kind = ControlKind::TextBox, .parent = "PicData(1)", .left = 345, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight | kDisabled, .maxLength = 2, .accessibleName = "mese fine"}},
  {Entry, 0, {.name = "lblSeparatore(0)", .kind = ControlKind::Label, .parent = "PicData(1)", .left = 615, .top = 30,
   .width = 60, .height = 315, .caption = "/", .flags = kAutoSize | kOpaque | kDisabled, .background = "window"}},
  {Entry, 6, {.name = "txtData(5)", .kind = ControlKind::TextBox, .parent = "PicData(1)", .left = 720, .top = 30,
   .width = 450, .height = 315, .flags = kAlignRight | kDisabled, .maxLength = 4, .accessibleName = "anno fine"}},

  {Entry, 13, {.name = "cmdNowData(0)", .kind = ControlKind::Button, .left = 1560, .top = 435, .width = 375, .height = 390,
   .tooltip = "Scegli la data dal calendario", .flags = kDisabled, .picture = ":/pictures/main/symbol_calendar.svg"}},
  {Entry, 14, {.name = "cmdNowData(1)", .kind = ControlKind::Button, .left = 3420, .top = 435, .width = 375, .height = 390,
   .tooltip = "Scegli la data dal calendario", .flags = kDisabled, .picture = ":/pictures/main/symbol_calendar.svg"}},

  {Results, 0, {.name = "lblWeekDay(0)", .kind = ControlKind::Label, .left = 225, .top = 825, .width = 1290, .height = 240,
   .flags = kAlignCenter | kValueLabel, .accessibleDescription = "giorno della settimana inizio"}},
  {Results, 0, {.name = "lblWeekDay(1)", .kind = ControlKind::Label, .left = 2100, .top = 825, .width = 1290, .height = 240,
   .flags = kAlignCenter | kValueLabel, .accessibleDescription = "giorno della settimana fine"}},

  // Date totals.
  {Results, 0, {.name = "lblLabel(15)", .kind = ControlKind::Label, .left = 4200, .top = 285, .width = 900, .height = 255,
   .caption = "giorni", .flags = kCaption | kDisabled}},
  {Results, 0, {.name = "lblLabel(16)", .kind = ControlKind::Label, .left = 5160, .top = 285, .width = 900, .height = 255,
   .caption = "settimane", .flags = kCaption | kDisabled}},
  {Results, 0, {.name = "lblLabel(17)", .kind = ControlKind::Label, .left = 6120, .top = 285, .width = 900, .height = 255,
   .caption = "lavorativi", .flags = kCaption | kDisabled}},
  {Results, 0, {.name = "lblTotali(0)", .kind = ControlKind::Label, .left = 4200, .top = 495, .width = 900, .height = 255,
   .flags = kResultBox | kDisabled, .background = "#FFFFFF", .accessibleDescription = "Totale giorni"}},
  {Results, 0, {.name = "lblTotali(1)", .kind = ControlKind::Label, .left = 5160, .top = 495, .width = 900, .height = 255,
   .flags = kResultBox | kDisabled, .background = "#FFFFFF", .accessibleDescription = "Totale settimane"}},
  {Results, 0, {.name = "lblTotali(2)", .kind = ControlKind::Label, .left = 6120, .top = 495, .width = 900, .height = 255,
   .flags = kResultBox | kDisabled, .background = "#FFFFFF", .accessibleDescription = "Totale giorni lavorativi"}},
  {Results, 0, {.name = "lblLabel(18)", .kind = ControlKind::Label, .left = 4200, .top = 870, .width = 900, .height = 255,
   .caption = "sabati", .flags = kCaption | kDisabled}},
  {Results, 0, {.name = "lblLabel(19)", .kind = ControlKind::Label, .left = 5160, .top = 870, .width = 900, .height = 255,
   .caption = "domeniche", .flags = kCaption | kDisabled, .foreground = kRed}},
  {Results, 0, {.name = "lblLabel(20)", .kind = ControlKind::Label, .left = 6120, .top = 870, .width = 900, .height = 255,
   .caption = "festivi", .flags = kCaption | kDisabled, .foreground = kRed}},
  {Results, 0, {.name = "lblTotali(3)", .kind = ControlKind::Label, .left = 4200, .top = 1080, .width = 900, .height = 255,
   .flags = kResultBox | kDisabled, .background = "#FFFFFF", .accessibleDescription = "Totale sabati"}},
  {Results, 0, {.name = "lblTotali(4)", .kind = ControlKind::Label, .left = 5160, .top = 1080, .width = 900, .height = 255,
   .flags = kResultBox | kDisabled, .foreground = kRed, .background = "#FFFFFF",
   .accessibleDescription = "Totale domeniche"}},
  {Results, 0, {.name = "lblTotali(5)", .kind = ControlKind::Label, .left = 6120, .top = 1080, .width = 900, .height = 255,
   .flags = kResultBox | kDisabled, .foreground = kRed, .background = "#FFFFFF",
   .accessibleDescription = "Totale festivi"}},

  // Date options: check boxes without captions beside their labels.
  {Modes, 17, {.name = "chkDayInt", .kind = ControlKind::Check, .left = 240, .top = 1050, .width = 210, .height = 210,
   .flags = kDisabled, .background = kFormBack, .accessibleName = "Calcola la data 'Fine' come giorno intero"}},
  {Modes, 0, {.name = "lblChekBox(0)", .kind = ControlKind::Label, .left = 495, .top = 1050, .width = 3390, .height = 240,
   .caption = "Calcola la data 'Fine' come giorno intero", .flags = kDisabled}},
  {Modes, 18, {.name = "chkWorkSat", .kind = ControlKind::Check, .left = 4200, .top = 1425, .width = 210, .height = 210,
   .flags = kDisabled, .background = kFormBack, .accessibleName = "Calcola il sabato come festivo"}},
  {Modes, 0, {.name = "lblChekBox(1)", .kind = ControlKind::Label, .left = 4470, .top = 1425, .width = 3240, .height = 240,
   .caption = "Calcola il sabato come festivo", .flags = kDisabled}},

  // The period in years, months and days.
  {Results, 0, {.name = "lblLabel(12)", .kind = ControlKind::Label, .left = 150, .top = 1380, .width = 450, .height = 255,
   .caption = "anni", .flags = kDisabled}},
  {Results, 0, {.name = "lblDati(0)", .kind = ControlKind::Label, .left = 630, .top = 1380, .width = 555, .height = 255,
   .fontPoints = 9.75, .flags = kResultBox, .background = "#FFFFFF", .accessibleDescription = "anni"}},
  {Results, 0, {.name = "lblLabel(13)", .kind = ControlKind::Label, .left = 1365, .top = 1380, .width = 480, .height = 255,
   .caption = "mesi", .flags = kDisabled}},
  {Results, 0, {.name = "lblDati(1)", .kind = ControlKind::Label, .left = 1875, .top = 1380, .width = 555, .height = 255,
   .fontPoints = 9.75, .flags = kResultBox, .background = "#FFFFFF", .accessibleDescription = "mesi"}},
  {Results, 0, {.name = "lblLabel(14)", .kind = ControlKind::Label, .left = 2700, .top = 1380, .width = 510, .height = 255,
   .caption = "giorni", .flags = kDisabled}},
  {Results, 0, {.name = "lblDati(2)", .kind = ControlKind::Label, .left = 3240, .top = 1380, .width = 555, .height = 255,
   .fontPoints = 9.75, .flags = kResultBox, .background = "#FFFFFF", .accessibleDescription = "giorni"}},

  // Times.
  {Entry, 0, {.name = "lblLabel(0)", .kind = ControlKind::Label, .left = 165, .top = 1995, .width = 1695, .height = 255,
   .caption = "Inzio  (hh mm ss)", .flags = kCaption}},
  {Entry, 0, {.name = "lblLabel(1)", .kind = ControlKind::Label, .left = 2025, .top = 1995, .width = 1695, .height = 255,
   .caption = "Fine   (hh mm ss)", .flags = kCaption}},

  {Entry, 0, {.name = "PicData(2)", .kind = ControlKind::Panel, .left = 165, .top = 2235, .width = 1290, .height = 390,
   .flags = kBorder, .background = "window", .accessibleName = "ora inizio"}},
  {Entry, 7, {.name = "txtTime(0)", .kind = ControlKind::TextBox, .parent = "PicData(2)", .left = 20, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight, .maxLength = 2, .accessibleName = "ore inizio"}},
  {Entry, 0, {.name = "lblSeparatore(5)", .kind = ControlKind::Label, .parent = "PicData(2)", .left = 330, .top = 0,
   .width = 60, .height = 315, .caption = ":", .fontPoints = 12, .flags = kBold | kAutoSize | kOpaque,
   .background = "window"}},
  {Entry, 8, {.name = "txtTime(1)", .kind = ControlKind::TextBox, .parent = "PicData(2)", .left = 450, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight, .maxLength = 2, .accessibleName = "minuti inizio"}},
  {Entry, 0, {.name = "lblSeparatore(4)", .kind = ControlKind::Label, .parent = "PicData(2)", .left = 750, .top = 0,
   .width = 60, .height = 315, .caption = ":", .fontPoints = 12, .flags = kBold | kAutoSize | kOpaque,
   .background = "window"}},
  {Entry, 9, {.name = "txtTime(2)", .kind = ControlKind::TextBox, .parent = "PicData(2)", .left = 900, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight, .maxLength = 4, .accessibleName = "secondi inizio"}},

  {Entry, 0, {.name = "PicData(3)", .kind = ControlKind::Panel, .left = 2025, .top = 2235, .width = 1290, .height = 390,
   .flags = kBorder, .background = "window", .accessibleName = "ora fine"}},
  {Entry, 10, {.name = "txtTime(3)", .kind = ControlKind::TextBox, .parent = "PicData(3)", .left = 20, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight, .maxLength = 2, .accessibleName = "ore fine"}},
  {Entry, 0, {.name = "lblSeparatore(6)", .kind = ControlKind::Label, .parent = "PicData(3)", .left = 330, .top = 0,
   .width = 60, .height = 315, .caption = ":", .fontPoints = 12, .flags = kBold | kAutoSize | kOpaque,
   .background = "window"}},
  {Entry, 11, {.name = "txtTime(4)", .kind = ControlKind::TextBox, .parent = "PicData(3)", .left = 450, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight, .maxLength = 2, .accessibleName = "minuti fine"}},
  {Entry, 0, {.name = "lblSeparatore(7)", .kind = ControlKind::Label, .parent = "PicData(3)", .left = 750, .top = 0,
   .width = 60, .height = 315, .caption = ":", .fontPoints = 12, .flags = kBold | kAutoSize | kOpaque,
   .background = "window"}},
  {Entry, 12, {.name = "txtTime(5)", .kind = ControlKind::TextBox, .parent = "PicData(3)", .left = 900, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight, .maxLength = 4, .accessibleName = "secondi fine"}},

  {Entry, 15, {.name = "cmdNowTime(0)", .kind = ControlKind::Button, .left = 1485, .top = 2235, .width = 375, .height = 390,
   .tooltip = "Imposta l'ora corrente", .picture = ":/pictures/main/symbol_clock.svg"}},
  {Entry, 16, {.name = "cmdNowTime(1)", .kind = ControlKind::Button, .left = 3345, .top = 2235, .width = 375, .height = 390,
   .tooltip = "Imposta l'ora corrente", .picture = ":/pictures/main/symbol_clock.svg"}},

  // The interval in hours, minutes and seconds.
  {Results, 0, {.name = "lblLabel(3)", .kind = ControlKind::Label, .left = 105, .top = 2805, .width = 345, .height = 255,
   .caption = "ore"}},
  {Results, 0, {.name = "lblDati(3)", .kind = ControlKind::Label, .left = 480, .top = 2805, .width = 570, .height = 255,
   .tooltip = "Totale ore tra 'Inizio ' e 'Fine'", .flags = kResultBox, .background = "#FFFFFF",
   .accessibleDescription = "ore"}},
  {Results, 0, {.name = "lblLabel(4)", .kind = ControlKind::Label, .left = 1230, .top = 2805, .width = 525, .height = 255,
   .caption = "minuti"}},
  {Results, 0, {.name = "lblDati(4)", .kind = ControlKind::Label, .left = 1785, .top = 2805, .width = 570, .height = 255,
   .tooltip = "Totale minuti tra 'Inizio ' e 'Fine'", .flags = kResultBox, .background = "#FFFFFF",
   .accessibleDescription = "minuti"}},
  {Results, 0, {.name = "lblLabel(5)", .kind = ControlKind::Label, .left = 2445, .top = 2805, .width = 675, .height = 255,
   .caption = "secondi"}},
  {Results, 0, {.name = "lblDati(5)", .kind = ControlKind::Label, .left = 3150, .top = 2805, .width = 570, .height = 255,
   .tooltip = "Totale secondi tra 'Inizio ' e 'Fine'", .flags = kResultBox, .background = "#FFFFFF",
   .accessibleDescription = "secondi"}},

  // Time totals.
  {Results, 0, {.name = "lblTotali(6)", .kind = ControlKind::Label, .left = 4200, .top = 2025, .width = 1410, .height = 255,
   .flags = kResultBox, .background = "#FFFFFF", .accessibleDescription = "Totale ore"}},
  {Results, 0, {.name = "lblLabel(2)", .kind = ControlKind::Label, .left = 5700, .top = 2025, .width = 1500, .height = 255,
   .caption = "totale ore"}},
  {Results, 0, {.name = "lblTotali(7)", .kind = ControlKind::Label, .left = 4200, .top = 2415, .width = 1410, .height = 255,
   .flags = kResultBox, .background = "#FFFFFF", .accessibleDescription = "Totale minuti"}},
  {Results, 0, {.name = "lblLabel(6)", .kind = ControlKind::Label, .left = 5700, .top = 2415, .width = 1500, .height = 255,
   .caption = "totale minuti"}},
  {Results, 0, {.name = "lblTotali(8)", .kind = ControlKind::Label, .left = 4200, .top = 2805, .width = 1410, .height = 255,
   .flags = kResultBox, .background = "#FFFFFF", .accessibleDescription = "Totale secondi"}},
  {Results, 0, {.name = "lblLabel(7)", .kind = ControlKind::Label, .left = 5700, .top = 2805, .width = 1500, .height = 255,
   .caption = "totale secondi"}},

  // The mode bar.
  {Modes, 19, {.name = "picOption", .kind = ControlKind::Panel, .left = 0, .top = 3405, .width = 7215, .height = 900,
   .background = kFormBack, .accessibleName = "barra delle modalità"}},
  {Modes, 0, {.name = "imgGradiente", .kind = ControlKind::Picture, .parent = "picOption", .left = 0, .top = 0,
   .width = 7215, .height = 900, .picture = ":/pictures/main/gradient_modebar.svg"}},
  {Modes, 0, {.name = "imgTipoCalcolo(0)", .kind = ControlKind::Picture, .parent = "picOption", .left = 75, .top = 105,
   .width = 690, .height = 690, .picture = ":/pictures/main/mode_time.svg"}},
  {Modes, 0, {.name = "imgTipoCalcolo(1)", .kind = ControlKind::Picture, .parent = "picOption", .left = 75, .top = 105,
   .width = 660, .height = 675, .flags = kHidden, .picture = ":/pictures/main/mode_datetime.svg"}},
  {Modes, 0, {.name = "imgTipoCalcolo(2)", .kind = ControlKind::Picture, .parent = "picOption", .left = 75, .top = 105,
   .width = 660, .height = 675, .flags = kHidden, .picture = ":/pictures/main/mode_date.svg"}},
  {Modes, 22, {.name = "optDataTime(2)", .kind = ControlKind::Option, .parent = "picOption", .left = 930, .top = 330,
   .width = 780, .height = 225, .caption = "Data", .tooltip = "Consente di eseguire calcoli tra date",
   .background = kFormBack}},
  {Modes, 21, {.name = "optDataTime(1)", .kind = ControlKind::Option, .parent = "picOption", .left = 1800, .top = 330,
   .width = 1140, .height = 240, .caption = "Data+Ora",
   .tooltip = "Consente di eseguire calcoli tra date e  tempo (ore, minuti e secondi)", .background = kFormBack}},
  {Modes, 20, {.name = "optDataTime(0)", .kind = ControlKind::Option, .parent = "picOption", .left = 3150, .top = 330,
   .width = 645, .height = 240, .caption = "Ora",
   .tooltip = "Consente di eseguire calcoli con il tempo (ore, minuti e secondi)", .flags = kChecked,
   .background = kFormBack}},
  {Toolbar, 23, {.name = "imgOnTop", .kind = ControlKind::Picture, .parent = "picOption", .left = 4275, .top = 210,
   .width = 480, .height = 480, .tooltip = "Consente di mantenere la finestra attiva sempre in primo piano",
   .flags = kButton, .picture = ":/core/icons/pushpin201.svg"}},
  {Modes, 0, {.name = "Image3", .kind = ControlKind::Picture, .parent = "picOption", .left = 5325, .top = 90,
   .width = 525, .height = 720, .picture = ":/pictures/main/pocket_calculator.svg"}},
  {Modes, 24, {.name = "cmdCalcola", .kind = ControlKind::Button, .parent = "picOption", .left = 5925, .top = 150,
   .width = 1125, .height = 600, .caption = "Calcola", .tooltip = "Esegue il calcolo in base ai dati digitati"}},

  // The toolbar pictures wait below the loaded height until the status bar
  // takes them into its parts.
  {Toolbar, 0, {.name = "picToolBarra(0)", .kind = ControlKind::Picture, .left = 2400, .top = 5100, .width = 300, .height = 285,
   .tooltip = "Modifica data e/o ora di sistema", .flags = kButton,
   .picture = ":/pictures/toolbar/datetime_settings.svg"}},
  {Toolbar, 0, {.name = "picToolBarra(1)", .kind = ControlKind::Picture, .left = 2850, .top = 5100, .width = 300, .height = 285,
   .tooltip = "Informazioni sul programma", .flags = kButton,
   .picture = ":/pictures/toolbar/about.svg"}},
  {Toolbar, 0, {.name = "picToolBarra(2)", .kind = ControlKind::Picture, .left = 3300, .top = 5100, .width = 240, .height = 240,
   .tooltip = "Guida all'utilizzo del programma", .flags = kButton,
   .picture = ":/pictures/toolbar/help.svg"}},
  {Toolbar, 0, {.name = "picToolBarra(3)", .kind = ControlKind::Picture, .left = 3750, .top = 5100, .width = 270, .height = 270,
   .tooltip = "Visualizza una sezione che consente di eseguire somme e sottrazioni tra date o ore",
   .flags = kButton, .picture = ":/pictures/toolbar/minicalc.svg"}},
};
// clang-format on

// Each place in the tab order is taken once, from 1 up without a gap, so
// that the order does not hang on the order of the rows.
constexpr bool TabPlacesTakenOnce() {
  int places = 0;
  for (const MainControl& row : kControls) places += row.tab > 0 ? 1 : 0;
  for (int place = 1; place <= places; ++place) {
    int taken = 0;
    for (const MainControl& row : kControls) taken += row.tab == place ? 1 : 0;
    if (taken != 1) return false;
  }
  return true;
}
static_assert(TabPlacesTakenOnce());

std::size_t IndexOf(MainPart part) {
  return static_cast<std::size_t>(part);
}

}  // namespace

MainControls::MainControls(QWidget* form) {
  // Parents come before their children, whatever part owns them.
  FormControls all;
  std::vector<std::pair<int, QWidget*>> tabbed;
  for (const MainControl& row : kControls) {
    QWidget* control = BuildControl(form, all, row.spec);
    parts_[IndexOf(row.part)].Add(row.spec.name, control);
    if (row.tab > 0) tabbed.emplace_back(row.tab, control);
  }
  std::sort(tabbed.begin(), tabbed.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [place, control] : tabbed) tabStops_.push_back(control);
}

const FormControls& MainControls::Of(MainPart part) const {
  return parts_[IndexOf(part)];
}

}  // namespace quorvane
