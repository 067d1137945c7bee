// The layout of the main window: every control in one table, in stacking
// order (later rows lie on top), positions and sizes in design twips.
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <array>

#include "EntryField.h"
#include "Picture.h"
#include "Twips.h"
#include "calendar/PerpetualCalendar.h"
#include "frmMain.h"

using namespace quorvane::forms;

namespace {

// Describes the main window's controls as constant rows and turns them into a finished window.
// BuildLayout sets the window's colour and font, has BuildControls create the widgets, and sorts
// them by name and number into the member arrays that the rest of the class indexes. It then
// corrects alignments and offsets on the widgets themselves. SetTabOrder and CentreOnScreen work
// on that result: the first reads the filled members and the toolbar's positions on screen, the
// second the window's size, so both belong after BuildLayout.
constexpr const char* kRed = "#FF0000";
// The rows of the check boxes, the options and the mode bar name this colour, and BuildLayout puts
// the same string into the window's palette. With two different values the check boxes would show
// as patches on the window.
constexpr const char* kFormBack = "#E0E0E0";

// Captions and result boxes.
constexpr unsigned kCaption = kAlignCenter;
// Rows add kDisabled to this set when their box starts out of use. The table describes the window
// in the mode "Ora", whose option carries kChecked: lblTotali(0) to lblTotali(5), the date totals,
// are kResultBox | kDisabled, while lblTotali(6) to lblTotali(8), the time totals, use the set as
// it is.
constexpr unsigned kResultBox = kAlignCenter | kBorder | kOpaque | kValueLabel;

// clang-format off
constexpr ControlSpec kControls[] = {
  // The frame behind the active area lies beneath everything; the mode switch
  // moves it (pixels) over the time area, the date area or both.
  {.name = "imgBorder", .kind = ControlKind::Picture, .left = 0, .top = 1875, .width = 7215, .height = 1605,
   .flags = kBorder, .picture = ":/pictures/main/gradient_frame.svg"},

  // Dates.
  {.name = "lblLabel(10)", .kind = ControlKind::Label, .left = 240, .top = 210, .width = 1695, .height = 255,
   .caption = "Inizio (gg mm aaaa)", .flags = kCaption | kDisabled},
  {.name = "lblLabel(11)", .kind = ControlKind::Label, .left = 2100, .top = 210, .width = 1695, .height = 255,
   .caption = "Fine (gg mm aaaa)", .flags = kCaption | kDisabled},

  {.name = "PicData(0)", .kind = ControlKind::Panel, .left = 240, .top = 435, .width = 1290, .height = 390,
   .flags = kBorder, .background = "window"},
  {.name = "txtData(0)", .kind = ControlKind::TextBox, .parent = "PicData(0)", .left = 0, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight | kDisabled, .maxLength = 2, .accessibleName = "giorno inizio"},
  {.name = "lblSeparatore(3)", .kind = ControlKind::Label, .parent = "PicData(0)", .left = 285, .top = 30,
   .width = 60, .height = 315, .caption = "/", .flags = kAutoSize | kOpaque | kDisabled, .background = "window"},
  {.name = "txtData(1)", .kind = ControlKind::TextBox, .parent = "PicData(0)", .left = 345, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight | kDisabled, .maxLength = 2, .accessibleName = "mese inizio"},
  {.name = "lblSeparatore(2)", .kind = ControlKind::Label, .parent = "PicData(0)", .left = 615, .top = 30,
   .width = 60, .height = 315, .caption = "/", .flags = kAutoSize | kOpaque | kDisabled, .background = "window"},
  {.name = "txtData(2)", .kind = ControlKind::TextBox, .parent = "PicData(0)", .left = 720, .top = 30,
   .width = 450, .height = 315, .flags = kAlignRight | kDisabled, .maxLength = 4, .accessibleName = "anno inizio"},

  {.name = "PicData(1)", .kind = ControlKind::Panel, .left = 2100, .top = 435, .width = 1290, .height = 390,
   .flags = kBorder, .background = "window"},
  {.name = "txtData(3)", .kind = ControlKind::TextBox, .parent = "PicData(1)", .left = 20, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight | kDisabled, .maxLength = 2, .accessibleName = "giorno fine"},
  {.name = "lblSeparatore(1)", .kind = ControlKind::Label, .parent = "PicData(1)", .left = 285, .top = 30,
   .width = 60, .height = 315, .caption = "/", .flags = kAutoSize | kOpaque | kDisabled, .background = "window"},
  {.name = "txtData(4)", .kind = ControlKind::TextBox, .parent = "PicData(1)", .left = 345, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight | kDisabled, .maxLength = 2, .accessibleName = "mese fine"},
  {.name = "lblSeparatore(0)", .kind = ControlKind::Label, .parent = "PicData(1)", .left = 615, .top = 30,
   .width = 60, .height = 315, .caption = "/", .flags = kAutoSize | kOpaque | kDisabled, .background = "window"},
  {.name = "txtData(5)", .kind = ControlKind::TextBox, .parent = "PicData(1)", .left = 720, .top = 30,
   .width = 450, .height = 315, .flags = kAlignRight | kDisabled, .maxLength = 4, .accessibleName = "anno fine"},

  {.name = "cmdNowData(0)", .kind = ControlKind::Button, .left = 1560, .top = 435, .width = 375, .height = 390,
   .tooltip = "Scegli la data dal calendario", .flags = kDisabled, .picture = ":/pictures/main/symbol_calendar.svg"},
  {.name = "cmdNowData(1)", .kind = ControlKind::Button, .left = 3420, .top = 435, .width = 375, .height = 390,
   .tooltip = "Scegli la data dal calendario", .flags = kDisabled, .picture = ":/pictures/main/symbol_calendar.svg"},

  {.name = "lblWeekDay(0)", .kind = ControlKind::Label, .left = 225, .top = 825, .width = 1290, .height = 240,
   .flags = kAlignCenter | kValueLabel, .accessibleDescription = "giorno della settimana inizio"},
  {.name = "lblWeekDay(1)", .kind = ControlKind::Label, .left = 2100, .top = 825, .width = 1290, .height = 240,
   .flags = kAlignCenter | kValueLabel, .accessibleDescription = "giorno della settimana fine"},

  // Date totals.
  {.name = "lblLabel(15)", .kind = ControlKind::Label, .left = 4200, .top = 285, .width = 900, .height = 255,
   .caption = "giorni", .flags = kCaption | kDisabled},
  {.name = "lblLabel(16)", .kind = ControlKind::Label, .left = 5160, .top = 285, .width = 900, .height = 255,
   .caption = "settimane", .flags = kCaption | kDisabled},
  {.name = "lblLabel(17)", .kind = ControlKind::Label, .left = 6120, .top = 285, .width = 900, .height = 255,
   .caption = "lavorativi", .flags = kCaption | kDisabled},
  {.name = "lblTotali(0)", .kind = ControlKind::Label, .left = 4200, .top = 495, .width = 900, .height = 255,
   .flags = kResultBox | kDisabled, .background = "#FFFFFF", .accessibleDescription = "Totale giorni"},
  {.name = "lblTotali(1)", .kind = ControlKind::Label, .left = 5160, .top = 495, .width = 900, .height = 255,
   .flags = kResultBox | kDisabled, .background = "#FFFFFF", .accessibleDescription = "Totale settimane"},
  {.name = "lblTotali(2)", .kind = ControlKind::Label, .left = 6120, .top = 495, .width = 900, .height = 255,
   .flags = kResultBox | kDisabled, .background = "#FFFFFF", .accessibleDescription = "Totale giorni lavorativi"},
  {.name = "lblLabel(18)", .kind = ControlKind::Label, .left = 4200, .top = 870, .width = 900, .height = 255,
   .caption = "sabati", .flags = kCaption | kDisabled},
  {.name = "lblLabel(19)", .kind = ControlKind::Label, .left = 5160, .top = 870, .width = 900, .height = 255,
   .caption = "domeniche", .flags = kCaption | kDisabled, .foreground = kRed},
  {.name = "lblLabel(20)", .kind = ControlKind::Label, .left = 6120, .top = 870, .width = 900, .height = 255,
   .caption = "festivi", .flags = kCaption | kDisabled, .foreground = kRed},
  {.name = "lblTotali(3)", .kind = ControlKind::Label, .left = 4200, .top = 1080, .width = 900, .height = 255,
   .flags = kResultBox | kDisabled, .background = "#FFFFFF", .accessibleDescription = "Totale sabati"},
  {.name = "lblTotali(4)", .kind = ControlKind::Label, .left = 5160, .top = 1080, .width = 900, .height = 255,
   .flags = kResultBox | kDisabled, .foreground = kRed, .background = "#FFFFFF",
   .accessibleDescription = "Totale domeniche"},
  {.name = "lblTotali(5)", .kind = ControlKind::Label, .left = 6120, .top = 1080, .width = 900, .height = 255,
   .flags = kResultBox | kDisabled, .foreground = kRed, .background = "#FFFFFF",
   .accessibleDescription = "Totale festivi"},

  // Date options: check boxes without captions beside their labels.
  {.name = "chkDayInt", .kind = ControlKind::Check, .left = 240, .top = 1050, .width = 210, .height = 210,
   .flags = kDisabled, .background = kFormBack, .accessibleName = "Calcola la data 'Fine' come giorno intero"},
  {.name = "lblChekBox(0)", .kind = ControlKind::Label, .left = 495, .top = 1050, .width = 3390, .height = 240,
   .caption = "Calcola la data 'Fine' come giorno intero", .flags = kDisabled},
  {.name = "chkWorkSat", .kind = ControlKind::Check, .left = 4200, .top = 1425, .width = 210, .height = 210,
   .flags = kDisabled, .background = kFormBack, .accessibleName = "Calcola il sabato come festivo"},
  {.name = "lblChekBox(1)", .kind = ControlKind::Label, .left = 4470, .top = 1425, .width = 3240, .height = 240,
   .caption = "Calcola il sabato come festivo", .flags = kDisabled},

  // The period in years, months and days.
  {.name = "lblLabel(12)", .kind = ControlKind::Label, .left = 150, .top = 1380, .width = 450, .height = 255,
   .caption = "anni", .flags = kDisabled},
  {.name = "lblDati(0)", .kind = ControlKind::Label, .left = 630, .top = 1380, .width = 555, .height = 255,
   .fontPoints = 9.75, .flags = kResultBox, .background = "#FFFFFF", .accessibleDescription = "anni"},
  {.name = "lblLabel(13)", .kind = ControlKind::Label, .left = 1365, .top = 1380, .width = 480, .height = 255,
   .caption = "mesi", .flags = kDisabled},
  {.name = "lblDati(1)", .kind = ControlKind::Label, .left = 1875, .top = 1380, .width = 555, .height = 255,
   .fontPoints = 9.75, .flags = kResultBox, .background = "#FFFFFF", .accessibleDescription = "mesi"},
  {.name = "lblLabel(14)", .kind = ControlKind::Label, .left = 2700, .top = 1380, .width = 510, .height = 255,
   .caption = "giorni", .flags = kDisabled},
  {.name = "lblDati(2)", .kind = ControlKind::Label, .left = 3240, .top = 1380, .width = 555, .height = 255,
   .fontPoints = 9.75, .flags = kResultBox, .background = "#FFFFFF", .accessibleDescription = "giorni"},

  // Times.
  {.name = "lblLabel(0)", .kind = ControlKind::Label, .left = 165, .top = 1995, .width = 1695, .height = 255,
   .caption = "Inzio  (hh mm ss)", .flags = kCaption},
  {.name = "lblLabel(1)", .kind = ControlKind::Label, .left = 2025, .top = 1995, .width = 1695, .height = 255,
   .caption = "Fine   (hh mm ss)", .flags = kCaption},

  {.name = "PicData(2)", .kind = ControlKind::Panel, .left = 165, .top = 2235, .width = 1290, .height = 390,
   .flags = kBorder, .background = "window"},
  {.name = "txtTime(0)", .kind = ControlKind::TextBox, .parent = "PicData(2)", .left = 20, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight, .maxLength = 2, .accessibleName = "ore inizio"},
  {.name = "lblSeparatore(5)", .kind = ControlKind::Label, .parent = "PicData(2)", .left = 330, .top = 0,
   .width = 60, .height = 315, .caption = ":", .fontPoints = 12, .flags = kBold | kAutoSize | kOpaque,
   .background = "window"},
  {.name = "txtTime(1)", .kind = ControlKind::TextBox, .parent = "PicData(2)", .left = 450, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight, .maxLength = 2, .accessibleName = "minuti inizio"},
  {.name = "lblSeparatore(4)", .kind = ControlKind::Label, .parent = "PicData(2)", .left = 750, .top = 0,
   .width = 60, .height = 315, .caption = ":", .fontPoints = 12, .flags = kBold | kAutoSize | kOpaque,
   .background = "window"},
  {.name = "txtTime(2)", .kind = ControlKind::TextBox, .parent = "PicData(2)", .left = 900, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight, .maxLength = 4, .accessibleName = "secondi inizio"},

  {.name = "PicData(3)", .kind = ControlKind::Panel, .left = 2025, .top = 2235, .width = 1290, .height = 390,
   .flags = kBorder, .background = "window"},
  {.name = "txtTime(3)", .kind = ControlKind::TextBox, .parent = "PicData(3)", .left = 20, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight, .maxLength = 2, .accessibleName = "ore fine"},
  {.name = "lblSeparatore(6)", .kind = ControlKind::Label, .parent = "PicData(3)", .left = 330, .top = 0,
   .width = 60, .height = 315, .caption = ":", .fontPoints = 12, .flags = kBold | kAutoSize | kOpaque,
   .background = "window"},
  {.name = "txtTime(4)", .kind = ControlKind::TextBox, .parent = "PicData(3)", .left = 450, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight, .maxLength = 2, .accessibleName = "minuti fine"},
  {.name = "lblSeparatore(7)", .kind = ControlKind::Label, .parent = "PicData(3)", .left = 750, .top = 0,
   .width = 60, .height = 315, .caption = ":", .fontPoints = 12, .flags = kBold | kAutoSize | kOpaque,
   .background = "window"},
  {.name = "txtTime(5)", .kind = ControlKind::TextBox, .parent = "PicData(3)", .left = 900, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight, .maxLength = 4, .accessibleName = "secondi fine"},

  {.name = "cmdNowTime(0)", .kind = ControlKind::Button, .left = 1485, .top = 2235, .width = 375, .height = 390,
   .tooltip = "Imposta l'ora corrente", .picture = ":/pictures/main/symbol_clock.svg"},
  {.name = "cmdNowTime(1)", .kind = ControlKind::Button, .left = 3345, .top = 2235, .width = 375, .height = 390,
   .tooltip = "Imposta l'ora corrente", .picture = ":/pictures/main/symbol_clock.svg"},

  // The interval in hours, minutes and seconds.
  {.name = "lblLabel(3)", .kind = ControlKind::Label, .left = 105, .top = 2805, .width = 345, .height = 255,
   .caption = "ore"},
  {.name = "lblDati(3)", .kind = ControlKind::Label, .left = 480, .top = 2805, .width = 570, .height = 255,
   .tooltip = "Totale ore tra 'Inizio ' e 'Fine'", .flags = kResultBox, .background = "#FFFFFF",
   .accessibleDescription = "ore"},
  {.name = "lblLabel(4)", .kind = ControlKind::Label, .left = 1230, .top = 2805, .width = 525, .height = 255,
   .caption = "minuti"},
  {.name = "lblDati(4)", .kind = ControlKind::Label, .left = 1785, .top = 2805, .width = 570, .height = 255,
   .tooltip = "Totale minuti tra 'Inizio ' e 'Fine'", .flags = kResultBox, .background = "#FFFFFF",
   .accessibleDescription = "minuti"},
  {.name = "lblLabel(5)", .kind = ControlKind::Label, .left = 2445, .top = 2805, .width = 675, .height = 255,
   .caption = "secondi"},
  {.name = "lblDati(5)", .kind = ControlKind::Label, .left = 3150, .top = 2805, .width = 570, .height = 255,
   .tooltip = "Totale secondi tra 'Inizio ' e 'Fine'", .flags = kResultBox, .background = "#FFFFFF",
   .accessibleDescription = "secondi"},

  // Time totals.
  {.name = "lblTotali(6)", .kind = ControlKind::Label, .left = 4200, .top = 2025, .width = 1410, .height = 255,
   .flags = kResultBox, .background = "#FFFFFF", .accessibleDescription = "Totale ore"},
  {.name = "lblLabel(2)", .kind = ControlKind::Label, .left = 5700, .top = 2025, .width = 1500, .height = 255,
   .caption = "totale ore"},
  {.name = "lblTotali(7)", .kind = ControlKind::Label, .left = 4200, .top = 2415, .width = 1410, .height = 255,
   .flags = kResultBox, .background = "#FFFFFF", .accessibleDescription = "Totale minuti"},
  {.name = "lblLabel(6)", .kind = ControlKind::Label, .left = 5700, .top = 2415, .width = 1500, .height = 255,
   .caption = "totale minuti"},
  {.name = "lblTotali(8)", .kind = ControlKind::Label, .left = 4200, .top = 2805, .width = 1410, .height = 255,
   .flags = kResultBox, .background = "#FFFFFF", .accessibleDescription = "Totale secondi"},
  {.name = "lblLabel(7)", .kind = ControlKind::Label, .left = 5700, .top = 2805, .width = 1500, .height = 255,
   .caption = "totale secondi"},

  // The mode bar.
  {.name = "picOption", .kind = ControlKind::Panel, .left = 0, .top = 3405, .width = 7215, .height = 900,
   .background = kFormBack, .accessibleName = "barra delle modalità"},
  {.name = "imgGradiente", .kind = ControlKind::Picture, .parent = "picOption", .left = 0, .top = 0,
   .width = 7215, .height = 900, .picture = ":/pictures/main/gradient_modebar.svg"},
  {.name = "imgTipoCalcolo(0)", .kind = ControlKind::Picture, .parent = "picOption", .left = 75, .top = 105,
   .width = 690, .height = 690, .picture = ":/pictures/main/mode_time.svg"},
  {.name = "imgTipoCalcolo(1)", .kind = ControlKind::Picture, .parent = "picOption", .left = 75, .top = 105,
   .width = 660, .height = 675, .flags = kHidden, .picture = ":/pictures/main/mode_datetime.svg"},
  {.name = "imgTipoCalcolo(2)", .kind = ControlKind::Picture, .parent = "picOption", .left = 75, .top = 105,
   .width = 660, .height = 675, .flags = kHidden, .picture = ":/pictures/main/mode_date.svg"},
  {.name = "optDataTime(2)", .kind = ControlKind::Option, .parent = "picOption", .left = 930, .top = 330,
   .width = 780, .height = 225, .caption = "Data", .tooltip = "Consente di eseguire calcoli tra date",
   .background = kFormBack},
  {.name = "optDataTime(1)", .kind = ControlKind::Option, .parent = "picOption", .left = 1800, .top = 330,
   .width = 1140, .height = 240, .caption = "Data+Ora",
   .tooltip = "Consente di eseguire calcoli tra date e  tempo (ore, minuti e secondi)", .background = kFormBack},
  {.name = "optDataTime(0)", .kind = ControlKind::Option, .parent = "picOption", .left = 3150, .top = 330,
   .width = 645, .height = 240, .caption = "Ora",
   .tooltip = "Consente di eseguire calcoli con il tempo (ore, minuti e secondi)", .flags = kChecked,
   .background = kFormBack},
  {.name = "imgOnTop", .kind = ControlKind::Picture, .parent = "picOption", .left = 4275, .top = 210,
   .width = 480, .height = 480, .tooltip = "Consente di mantenere la finestra attiva sempre in primo piano",
   .flags = kButton, .picture = ":/core/icons/pushpin201.svg"},
  {.name = "Image3", .kind = ControlKind::Picture, .parent = "picOption", .left = 5325, .top = 90,
   .width = 525, .height = 720, .picture = ":/pictures/main/pocket_calculator.svg"},
  {.name = "cmdCalcola", .kind = ControlKind::Button, .parent = "picOption", .left = 5925, .top = 150,
   .width = 1125, .height = 600, .caption = "Calcola", .tooltip = "Esegue il calcolo in base ai dati digitati"},

  // The toolbar pictures wait below the loaded height until the status bar
  // takes them into its parts.
  {.name = "picToolBarra(0)", .kind = ControlKind::Picture, .left = 2400, .top = 5100, .width = 300, .height = 285,
   .tooltip = "Modifica data e/o ora di sistema", .flags = kButton,
   .picture = ":/pictures/toolbar/datetime_settings.svg"},
  {.name = "picToolBarra(1)", .kind = ControlKind::Picture, .left = 2850, .top = 5100, .width = 300, .height = 285,
   .tooltip = "Informazioni sul programma", .flags = kButton,
   .picture = ":/pictures/toolbar/about.svg"},
  {.name = "picToolBarra(2)", .kind = ControlKind::Picture, .left = 3300, .top = 5100, .width = 240, .height = 240,
   .tooltip = "Guida all'utilizzo del programma", .flags = kButton,
   .picture = ":/pictures/toolbar/help.svg"},
  {.name = "picToolBarra(3)", .kind = ControlKind::Picture, .left = 3750, .top = 5100, .width = 270, .height = 270,
   .tooltip = "Visualizza una sezione che consente di eseguire somme e sottrazioni tra date o ore",
   .flags = kButton, .picture = ":/pictures/toolbar/minicalc.svg"},
};
// clang-format on

template <class T, std::size_t N>
void Collect(const FormControls& controls, const char* array, std::array<T*, N>& into,
             int first = 0) {
  // The counter is both the number in the control's name and the slot in the array, so a control
  // keeps its table number: six slots for "txtData" ask for numbers 0 to 5. With `first` at 1,
  // slot 0 would stay untouched. The size of the member array decides how many controls are asked
  // for, and its element type decides the widget class, so both must agree with the rows of the
  // table.
  for (int i = first; i < static_cast<int>(N); ++i)
    into[static_cast<std::size_t>(i)] = controls.Get<T>(array, i);
}

}  // namespace

// Fills the members in a fixed order: window look, widgets, member arrays, then corrections that
// go through those arrays. It has to run before any handler of the class, because handlers such as
// txtData_Change index the arrays and use the widget without testing it for null.
void frmMain::BuildLayout() {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Quorvane"));
  // A changed copy of the current palette: the Window colour is replaced and the other roles keep
  // their values. Child widgets inherit the result unless they are given colours of their own.
  QPalette back = palette();
  back.setColor(QPalette::Window, ParseColor(kFormBack));
  setPalette(back);
  setAutoFillBackground(true);
  QFont font(QStringLiteral("Arial"));
  // A size in pixels does not follow the screen's logical resolution, as one in points would, so
  // the text keeps its proportion to the boxes around it. At 96 dots per inch 8.25 points make 11
  // pixels. Rows with a fontPoints value ask for another size, such as 12 for the ":" between the
  // time fields.
  font.setPixelSize(quorvane::forms::PointsToPixels(8.25));
  setFont(font);

  // Each row that names a parent stands below the row of that parent, so going down the table the
  // box comes before its contents; keep it that way when adding rows. Positions of such rows count
  // from the parent: txtData(1) at 345 in PicData(0) at 240 lies 585 twips from the window's left
  // edge, before the border is added below.
  controls_ = BuildControls(this, kControls);

  // Numbers 0 to 2 are day, month and year of the start, 3 to 5 those of the end. The change
  // rules, the padding of the field before and the focus moves all work from these numbers, so
  // renumbering rows changes the behaviour of the fields and not just their names.
  Collect(controls_, "txtData", txtData_);
  // The same scheme as the dates: hours, minutes and seconds of the start in 0 to 2, of the end in
  // 3 to 5. cmdNowTime_Click relies on it when it writes three fields in a row from slot 0 or slot
  // 3.
  Collect(controls_, "txtTime", txtTime_);
  // Slots 0 to 2 show the period in years, months and days, slots 3 to 5 the interval in hours,
  // minutes and seconds.
  Collect(controls_, "lblDati", lblDati_);
  // Slots 0 to 5 are the date totals in the order days, weeks, working days, Saturdays, Sundays,
  // holidays; slots 6 to 8 are the totals in hours, minutes and seconds.
  Collect(controls_, "lblTotali", lblTotali_);
  Collect(controls_, "lblWeekDay", lblWeekDay_);
  // The numbers follow neither the rows nor the screen: 0 to 7 are captions of the time area, 10
  // to 20 those of the date area. The table has no rows 8 and 9, and the list of numbers used for
  // the alignment below steps over them.
  Collect(controls_, "lblLabel", lblLabel_);
  // Slots 0 to 3 are the "/" of the dates, 4 to 7 the ":" of the times. The loop over the slashes
  // below depends on this split.
  Collect(controls_, "lblSeparatore", lblSeparatore_);
  Collect(controls_, "lblChekBox", lblChekBox_);
  // 0 is "Ora", 1 is "Data+Ora", 2 is "Data". The pictures in imgTipoCalcolo use the same numbers,
  // so one index names a mode in both arrays.
  Collect(controls_, "optDataTime", optDataTime_);
  Collect(controls_, "cmdNowData", cmdNowData_);
  Collect(controls_, "cmdNowTime", cmdNowTime_);
  // Boxes 0 and 1 hold the dates, 2 and 3 the times, start before end. cmdNowData_Click uses the
  // number of its button for the box as well, so date boxes and calendar buttons must keep
  // matching numbers.
  Collect(controls_, "PicData", picData_);
  // The three mode pictures share one place on the bar, at 75, 105. Number 0 alone lacks kHidden,
  // in step with the option that starts checked; a change of the starting mode has to alter both
  // rows.
  Collect(controls_, "imgTipoCalcolo", imgTipoCalcolo_);
  Collect(controls_, "picToolBarra", picToolBarra_);
  // Single controls are fetched by their bare table name. The name is a plain string on both
  // sides, so the compiler does not notice when a row is renamed and this call is not.
  chkDayInt_ = controls_.Get<QCheckBox>("chkDayInt");
  chkWorkSat_ = controls_.Get<QCheckBox>("chkWorkSat");
  cmdCalcola_ = controls_.Get<QPushButton>("cmdCalcola");
  // Find names no widget class, unlike the Get calls around it. The code here treats the bar as a
  // plain widget, for its focus policy and its place in the tab order.
  picOption_ = controls_.Find("picOption");
  imgBorder_ = controls_.Get<Picture>("imgBorder");
  imgGradiente_ = controls_.Get<Picture>("imgGradiente");
  imgOnTop_ = controls_.Get<Picture>("imgOnTop");

  // The captions above the boxes reach down into them; written from their
  // top edge they keep their descenders.
  for (int i : {0, 1, 10, 11, 15, 16, 17, 18, 19, 20}) {
    // The overlap comes from the table: lblLabel(10) starts at 210 and is 255 high, so it ends at
    // 465, while the box below it starts at 435. The last 30 twips of the caption lie under the
    // box, which is a later row.
    QLabel* label = lblLabel_[static_cast<std::size_t>(i)];
    // The mask keeps the horizontal part of the alignment and drops the vertical one, so a caption
    // centred both ways stays centred across and moves to the top. Setting AlignTop alone would
    // lose the centring.
    label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
  }

  // The "/" stand on the line of the digits beside them, which the fields
  // centre in their height.
  for (int i = 0; i <= 3; ++i) {
    QLabel* slash = lblSeparatore_[static_cast<std::size_t>(i)];
    // Slash and field have the same top in the table, 30, so with equal heights their middles
    // meet. The rows carry kAutoSize, and a fixed height keeps the label from taking its height
    // from the text. One field serves as the measure because the six date fields share the height
    // 315.
    slash->setFixedHeight(txtData_[0]->height());
    slash->setAlignment(Qt::AlignCenter);
  }

  // Positions inside a bordered box count from the inside of its border.
  for (QWidget* box : picData_) {
    // Qt counts a child's position from the outer corner of the frame, border included, so the
    // width of the border has to be added. The cast is not checked at run time: every entry of
    // picData_ must be a QFrame, which matters if the kind of these rows is changed.
    const int inset = static_cast<QFrame*>(box)->frameWidth();
    // Direct children only, since anything deeper moves along with its parent and would be shifted
    // twice. The shift is relative to the present position, so it must be applied once per box.
    // With a border of one pixel, a field at 23, 2 ends at 24, 3; slashes and fields move alike
    // and stay on one line.
    for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      child->move(child->pos() + QPoint(inset, inset));
  }

  // The mode bar takes the focus after a date was picked in the calendar.
  picOption_->setFocusPolicy(Qt::ClickFocus);
}

// Qt's setTabOrder links just two widgets, so the whole order is made of pairs, each control tied
// to the one chained before it. The toolbar pictures must already sit in the status bar when this
// runs, because their order is read from where they stand at that moment.
void frmMain::SetTabOrder() {
  // The fields first, in the order the user fills them in; the buttons, the
  // options and "Calcola" after them, then the toolbar in the status bar.
  QWidget* previous = nullptr;
  // `previous` is captured by reference and so carries the end of the chain from call to call,
  // across all the loops below.
  auto chain = [&previous](QWidget* next) {
    // A null control leaves `previous` as it was, so the chain closes over the gap: with A, null,
    // B the pair linked is A and B.
    if (!next) return;
    // The first control has nothing before it and is just remembered. Qt requires both widgets of
    // a pair to be in the same window.
    if (previous) setTabOrder(previous, next);
    previous = next;
  };
  // Disabled fields stay in the chain and Tab passes over them, so the order need not be rebuilt
  // for each mode. In the starting state of the table, with the date fields disabled, the first
  // field reached is txtTime(0).
  for (QWidget* field : txtData_) chain(field);
  for (QWidget* field : txtTime_) chain(field);
  // The calendar and clock buttons follow all twelve fields although they stand beside them on
  // screen, so tabbing through a date or a time is not interrupted by a button.
  chain(cmdNowData_[0]);
  chain(cmdNowData_[1]);
  chain(cmdNowTime_[0]);
  chain(cmdNowTime_[1]);
  chain(chkDayInt_);
  chain(chkWorkSat_);
  // Opening the calendar gives the focus to the mode bar, which is no tab
  // stop itself: from there Tab goes on into the open calendar (the month bar,
  // then the day cells), and past it to the options. A closed calendar is
  // hidden and Tab skips it.
  chain(picOption_);
  // A calendar not built yet puts itself after the mode bar when it is.
  if (calendar_ && calendar_->IsBuilt()) {
    // The grid is one tab stop, which the calendar keeps after its scroll bar.
    chain(calendar_->Scroll());
    // One cell stands for the whole grid, the one that KeyboardCell names at the time of this
    // call. The test of IsBuilt comes first so that the scroll bar and the cells are not asked for
    // before they have been created.
    chain(calendar_->Cell(calendar_->KeyboardCell()));
  }
  // The order is that of the numbers, "Ora", "Data+Ora", "Data". On screen these stand from right
  // to left, at 3150, 1800 and 930 twips.
  for (QWidget* option : optDataTime_) chain(option);
  chain(imgOnTop_);
  chain(cmdCalcola_);
  // The toolbar pictures as the status bar shows them, left to right.
  std::array<Picture*, 4> toolbar = picToolBarra_;
  // Sorts a copy: the numbers in picToolBarra_ say which tool a picture is and must not change
  // with its place.
  std::sort(toolbar.begin(), toolbar.end(), [this](const QWidget* a, const QWidget* b) {
    // The pictures may sit in different parts of the status bar, where x() counts from each part's
    // own edge. Mapped to the window they become comparable: two pictures at 4 in parts that start
    // at 100 and 200 give 104 and 204. mapTo needs the window to be an ancestor of each picture.
    return a->mapTo(this, QPoint()).x() < b->mapTo(this, QPoint()).x();
  });
  for (QWidget* picture : toolbar) chain(picture);
}

// Centres the window with its title bar and borders, not just its contents, so it needs the final
// size of the window.
void frmMain::CentreOnScreen() {
  // Prefers the screen the window is on, so that with several screens it does not jump to another;
  // the primary screen is the fallback.
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  // Without any screen the window keeps its position.
  if (!screen) return;
  QRect frame = frameGeometry();
  // The available area leaves out space reserved by the system, such as a task bar. In an area
  // 1920 wide starting at 0, a frame 500 wide gets its left edge at 710. moveCenter shifts the
  // rectangle and keeps its size.
  frame.moveCenter(screen->availableGeometry().center());
  // For a top-level window move() places the corner of the frame, which is why the corner comes
  // from the frame's rectangle and not from geometry(); the latter would set the window off by the
  // title bar and border.
  move(frame.topLeft());
}
