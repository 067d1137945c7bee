// The table of the main window's controls and its building.
#include "MainControls.h"

#include "quorvane/FieldRules.h"

namespace quorvane {

namespace {

using namespace forms;

// Text colour of four rows: the captions and the total boxes of "domeniche" and "festivi". The
// "sabati" pair names no foreground, and that holds whatever chkWorkSat says, since the table is
// fixed at compile time. Like the other colours here it is text in #RRGGBB form. The constant must
// stay constexpr: it is a pointer to a string literal, which lives as long as the program, so the
// constexpr table can hold it and the rows never point at freed text.
constexpr const char* kRed = "#FF0000";
// A short name for the header's kFormBackground, so a change there reaches every row that uses it:
// the two date check boxes, the mode bar and its three radio buttons. These have to match the
// window around them, the check boxes above all, because their text sits in separate labels beside
// them. The other backgrounds are independent of it: "#FFFFFF" in the result boxes, and "window"
// in the date and time boxes and their separators, which have to agree with each other instead.
constexpr const char* kFormBack = kFormBackground;

// Captions and result boxes.
constexpr unsigned kCaption = kAlignCenter;
// The look shared by the totals and the period boxes. The flags are bits, so a row adds its own
// with |: the six date totals use kResultBox | kDisabled and so begin disabled, while the time
// totals and the period boxes take the set as it is. Every row with this set also gives a
// .background of "#FFFFFF"; keep the two together in a new row, as kOpaque goes with a background
// of the row's own. The weekday names share only kAlignCenter and kValueLabel, having neither
// border nor background.
constexpr unsigned kResultBox = kAlignCenter | kBorder | kOpaque | kValueLabel;

// The tab order puts the fields first, in the order the user fills them in,
// then the buttons beside them, the date options, the mode bar, the mode
// options, the pushpin and "Calcola"; the calendar joins after the mode bar
// and the toolbar follows as the status bar shows it (MainWindow::SetTabOrder).
// clang-format off
constexpr Control<MainControls> kControls[] = {
  // The frame behind the active area lies beneath everything; the mode switch
  // moves it (pixels) over the time area, the date area or both.
  {&ModeControls::activeAreaFrame, {.name = "imgBorder", .left = 0, .top = 1875, .width = 7215, .height = 1605,
   .flags = kBorder, .picture = ":/pictures/main/gradient_frame.svg"}},

  // Dates.
  {&EntryControls::startDateCaption, {.name = "lblLabel(10)", .left = 240, .top = 210, .width = 1695, .height = 255,
   .caption = "Inizio (gg mm aaaa)", .flags = kCaption | kDisabled}},
  {&EntryControls::endDateCaption, {.name = "lblLabel(11)", .left = 2100, .top = 210, .width = 1695, .height = 255,
   .caption = "Fine (gg mm aaaa)", .flags = kCaption | kDisabled}},

  {&EntryControls::startDateBox, {.name = "PicData(0)", .left = 240, .top = 435, .width = 1290, .height = 390,
   .flags = kBorder, .background = "window", .accessibleName = "data inizio"}},
  {&EntryControls::startDay, &EntryControls::startDateBox, {.name = "txtData(0)", .tab = 1, .left = 0, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight | kDisabled, .maxLength = FieldMaxLength(FieldKind::Day), .accessibleName = "giorno inizio"}},
  {&EntryControls::startDaySlash, &EntryControls::startDateBox, {.name = "lblSeparatore(3)", .left = 285, .top = 30,
   .width = 60, .height = 315, .caption = "/", .flags = kAutoSize | kOpaque | kDisabled, .background = "window"}},
  {&EntryControls::startMonth, &EntryControls::startDateBox, {.name = "txtData(1)", .tab = 2, .left = 345, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight | kDisabled, .maxLength = FieldMaxLength(FieldKind::Month), .accessibleName = "mese inizio"}},
  {&EntryControls::startMonthSlash, &EntryControls::startDateBox, {.name = "lblSeparatore(2)", .left = 615, .top = 30,
   .width = 60, .height = 315, .caption = "/", .flags = kAutoSize | kOpaque | kDisabled, .background = "window"}},
  {&EntryControls::startYear, &EntryControls::startDateBox, {.name = "txtData(2)", .tab = 3, .left = 720, .top = 30,
   .width = 450, .height = 315, .flags = kAlignRight | kDisabled, .maxLength = FieldMaxLength(FieldKind::Year), .accessibleName = "anno inizio"}},

  {&EntryControls::endDateBox, {.name = "PicData(1)", .left = 2100, .top = 435, .width = 1290, .height = 390,
   .flags = kBorder, .background = "window", .accessibleName = "data fine"}},
  {&EntryControls::endDay, &EntryControls::endDateBox, {.name = "txtData(3)", .tab = 4, .left = 20, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight | kDisabled, .maxLength = FieldMaxLength(FieldKind::Day), .accessibleName = "giorno fine"}},
  {&EntryControls::endDaySlash, &EntryControls::endDateBox, {.name = "lblSeparatore(1)", .left = 285, .top = 30,
   .width = 60, .height = 315, .caption = "/", .flags = kAutoSize | kOpaque | kDisabled, .background = "window"}},
  {&EntryControls::endMonth, &EntryControls::endDateBox, {.name = "txtData(4)", .tab = 5, .left = 345, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight | kDisabled, .maxLength = FieldMaxLength(FieldKind::Month), .accessibleName = "mese fine"}},
  {&EntryControls::endMonthSlash, &EntryControls::endDateBox, {.name = "lblSeparatore(0)", .left = 615, .top = 30,
   .width = 60, .height = 315, .caption = "/", .flags = kAutoSize | kOpaque | kDisabled, .background = "window"}},
  {&EntryControls::endYear, &EntryControls::endDateBox, {.name = "txtData(5)", .tab = 6, .left = 720, .top = 30,
   .width = 450, .height = 315, .flags = kAlignRight | kDisabled, .maxLength = FieldMaxLength(FieldKind::Year), .accessibleName = "anno fine"}},

  {&EntryControls::startCalendarButton, {.name = "cmdNowData(0)", .tab = 13, .left = 1560, .top = 435, .width = 375, .height = 390,
   .tooltip = "Scegli la data dal calendario", .flags = kDisabled, .picture = ":/pictures/main/symbol_calendar.svg"}},
  {&EntryControls::endCalendarButton, {.name = "cmdNowData(1)", .tab = 14, .left = 3420, .top = 435, .width = 375, .height = 390,
   .tooltip = "Scegli la data dal calendario", .flags = kDisabled, .picture = ":/pictures/main/symbol_calendar.svg"}},

  {&ResultControls::startWeekday, {.name = "lblWeekDay(0)", .left = 225, .top = 825, .width = 1290, .height = 240,
   .flags = kAlignCenter | kValueLabel, .accessibleDescription = "giorno della settimana inizio"}},
  {&ResultControls::endWeekday, {.name = "lblWeekDay(1)", .left = 2100, .top = 825, .width = 1290, .height = 240,
   .flags = kAlignCenter | kValueLabel, .accessibleDescription = "giorno della settimana fine"}},

  // Date totals.
  {&ResultControls::daysCaption, {.name = "lblLabel(15)", .left = 4200, .top = 285, .width = 900, .height = 255,
   .caption = "giorni", .flags = kCaption | kDisabled}},
  {&ResultControls::weeksCaption, {.name = "lblLabel(16)", .left = 5160, .top = 285, .width = 900, .height = 255,
   .caption = "settimane", .flags = kCaption | kDisabled}},
  {&ResultControls::workdaysCaption, {.name = "lblLabel(17)", .left = 6120, .top = 285, .width = 900, .height = 255,
   .caption = "lavorativi", .flags = kCaption | kDisabled}},
  {&ResultControls::totalDays, {.name = "lblTotali(0)", .left = 4200, .top = 495, .width = 900, .height = 255,
   .flags = kResultBox | kDisabled, .background = "#FFFFFF", .accessibleDescription = "Totale giorni"}},
  {&ResultControls::totalWeeks, {.name = "lblTotali(1)", .left = 5160, .top = 495, .width = 900, .height = 255,
   .flags = kResultBox | kDisabled, .background = "#FFFFFF", .accessibleDescription = "Totale settimane"}},
  {&ResultControls::totalWorkdays, {.name = "lblTotali(2)", .left = 6120, .top = 495, .width = 900, .height = 255,
   .flags = kResultBox | kDisabled, .background = "#FFFFFF", .accessibleDescription = "Totale giorni lavorativi"}},
  {&ResultControls::saturdaysCaption, {.name = "lblLabel(18)", .left = 4200, .top = 870, .width = 900, .height = 255,
   .caption = "sabati", .flags = kCaption | kDisabled}},
  {&ResultControls::sundaysCaption, {.name = "lblLabel(19)", .left = 5160, .top = 870, .width = 900, .height = 255,
   .caption = "domeniche", .flags = kCaption | kDisabled, .foreground = kRed}},
  {&ResultControls::holidaysCaption, {.name = "lblLabel(20)", .left = 6120, .top = 870, .width = 900, .height = 255,
   .caption = "festivi", .flags = kCaption | kDisabled, .foreground = kRed}},
  {&ResultControls::totalSaturdays, {.name = "lblTotali(3)", .left = 4200, .top = 1080, .width = 900, .height = 255,
   .flags = kResultBox | kDisabled, .background = "#FFFFFF", .accessibleDescription = "Totale sabati"}},
  {&ResultControls::totalSundays, {.name = "lblTotali(4)", .left = 5160, .top = 1080, .width = 900, .height = 255,
   .flags = kResultBox | kDisabled, .foreground = kRed, .background = "#FFFFFF",
   .accessibleDescription = "Totale domeniche"}},
  {&ResultControls::totalHolidays, {.name = "lblTotali(5)", .left = 6120, .top = 1080, .width = 900, .height = 255,
   .flags = kResultBox | kDisabled, .foreground = kRed, .background = "#FFFFFF",
   .accessibleDescription = "Totale festivi"}},

  // Date options: check boxes without captions beside their labels.
  {&ModeControls::wholeDayOption, {.name = "chkDayInt", .tab = 17, .left = 240, .top = 1050, .width = 210, .height = 210,
   .flags = kDisabled, .background = kFormBack, .accessibleName = "Calcola la data 'Fine' come giorno intero"}},
  {&ModeControls::wholeDayCaption, {.name = "lblChekBox(0)", .left = 495, .top = 1050, .width = 3390, .height = 240,
   .caption = "Calcola la data 'Fine' come giorno intero", .flags = kDisabled}},
  {&ModeControls::saturdayOption, {.name = "chkWorkSat", .tab = 18, .left = 4200, .top = 1425, .width = 210, .height = 210,
   .flags = kDisabled, .background = kFormBack, .accessibleName = "Calcola il sabato come festivo"}},
  {&ModeControls::saturdayCaption, {.name = "lblChekBox(1)", .left = 4470, .top = 1425, .width = 3240, .height = 240,
   .caption = "Calcola il sabato come festivo", .flags = kDisabled}},

  // The period in years, months and days.
  {&ResultControls::periodYearsCaption, {.name = "lblLabel(12)", .left = 150, .top = 1380, .width = 450, .height = 255,
   .caption = "anni", .flags = kDisabled}},
  {&ResultControls::periodYears, {.name = "lblDati(0)", .left = 630, .top = 1380, .width = 555, .height = 255,
   .fontPoints = 9.75, .flags = kResultBox, .background = "#FFFFFF", .accessibleDescription = "anni"}},
  {&ResultControls::periodMonthsCaption, {.name = "lblLabel(13)", .left = 1365, .top = 1380, .width = 480, .height = 255,
   .caption = "mesi", .flags = kDisabled}},
  {&ResultControls::periodMonths, {.name = "lblDati(1)", .left = 1875, .top = 1380, .width = 555, .height = 255,
   .fontPoints = 9.75, .flags = kResultBox, .background = "#FFFFFF", .accessibleDescription = "mesi"}},
  {&ResultControls::periodDaysCaption, {.name = "lblLabel(14)", .left = 2700, .top = 1380, .width = 510, .height = 255,
   .caption = "giorni", .flags = kDisabled}},
  {&ResultControls::periodDays, {.name = "lblDati(2)", .left = 3240, .top = 1380, .width = 555, .height = 255,
   .fontPoints = 9.75, .flags = kResultBox, .background = "#FFFFFF", .accessibleDescription = "giorni"}},

  // Times.
  {&EntryControls::startTimeCaption, {.name = "lblLabel(0)", .left = 165, .top = 1995, .width = 1695, .height = 255,
   .caption = "Inzio  (hh mm ss)", .flags = kCaption}},
  {&EntryControls::endTimeCaption, {.name = "lblLabel(1)", .left = 2025, .top = 1995, .width = 1695, .height = 255,
   .caption = "Fine   (hh mm ss)", .flags = kCaption}},

  {&EntryControls::startTimeBox, {.name = "PicData(2)", .left = 165, .top = 2235, .width = 1290, .height = 390,
   .flags = kBorder, .background = "window", .accessibleName = "ora inizio"}},
  {&EntryControls::startHours, &EntryControls::startTimeBox, {.name = "txtTime(0)", .tab = 7, .left = 20, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight, .maxLength = FieldMaxLength(FieldKind::Hours), .accessibleName = "ore inizio"}},
  {&EntryControls::startHoursColon, &EntryControls::startTimeBox, {.name = "lblSeparatore(5)", .left = 330, .top = 0,
   .width = 60, .height = 315, .caption = ":", .fontPoints = 12, .flags = kBold | kAutoSize | kOpaque,
   .background = "window"}},
  {&EntryControls::startMinutes, &EntryControls::startTimeBox, {.name = "txtTime(1)", .tab = 8, .left = 450, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight, .maxLength = FieldMaxLength(FieldKind::Minutes), .accessibleName = "minuti inizio"}},
  {&EntryControls::startMinutesColon, &EntryControls::startTimeBox, {.name = "lblSeparatore(4)", .left = 750, .top = 0,
   .width = 60, .height = 315, .caption = ":", .fontPoints = 12, .flags = kBold | kAutoSize | kOpaque,
   .background = "window"}},
  {&EntryControls::startSeconds, &EntryControls::startTimeBox, {.name = "txtTime(2)", .tab = 9, .left = 900, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight, .maxLength = FieldMaxLength(FieldKind::Seconds), .accessibleName = "secondi inizio"}},

  {&EntryControls::endTimeBox, {.name = "PicData(3)", .left = 2025, .top = 2235, .width = 1290, .height = 390,
   .flags = kBorder, .background = "window", .accessibleName = "ora fine"}},
  {&EntryControls::endHours, &EntryControls::endTimeBox, {.name = "txtTime(3)", .tab = 10, .left = 20, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight, .maxLength = FieldMaxLength(FieldKind::Hours), .accessibleName = "ore fine"}},
  {&EntryControls::endHoursColon, &EntryControls::endTimeBox, {.name = "lblSeparatore(6)", .left = 330, .top = 0,
   .width = 60, .height = 315, .caption = ":", .fontPoints = 12, .flags = kBold | kAutoSize | kOpaque,
   .background = "window"}},
  {&EntryControls::endMinutes, &EntryControls::endTimeBox, {.name = "txtTime(4)", .tab = 11, .left = 450, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight, .maxLength = FieldMaxLength(FieldKind::Minutes), .accessibleName = "minuti fine"}},
  {&EntryControls::endMinutesColon, &EntryControls::endTimeBox, {.name = "lblSeparatore(7)", .left = 750, .top = 0,
   .width = 60, .height = 315, .caption = ":", .fontPoints = 12, .flags = kBold | kAutoSize | kOpaque,
   .background = "window"}},
  {&EntryControls::endSeconds, &EntryControls::endTimeBox, {.name = "txtTime(5)", .tab = 12, .left = 900, .top = 30,
   .width = 255, .height = 315, .flags = kAlignRight, .maxLength = FieldMaxLength(FieldKind::Seconds), .accessibleName = "secondi fine"}},

  {&EntryControls::startNowButton, {.name = "cmdNowTime(0)", .tab = 15, .left = 1485, .top = 2235, .width = 375, .height = 390,
   .tooltip = "Imposta l'ora corrente", .picture = ":/pictures/main/symbol_clock.svg"}},
  {&EntryControls::endNowButton, {.name = "cmdNowTime(1)", .tab = 16, .left = 3345, .top = 2235, .width = 375, .height = 390,
   .tooltip = "Imposta l'ora corrente", .picture = ":/pictures/main/symbol_clock.svg"}},

  // The interval in hours, minutes and seconds.
  {&ResultControls::periodHoursCaption, {.name = "lblLabel(3)", .left = 105, .top = 2805, .width = 345, .height = 255,
   .caption = "ore"}},
  {&ResultControls::periodHours, {.name = "lblDati(3)", .left = 480, .top = 2805, .width = 570, .height = 255,
   .tooltip = "Totale ore tra 'Inizio ' e 'Fine'", .flags = kResultBox, .background = "#FFFFFF",
   .accessibleDescription = "ore"}},
  {&ResultControls::periodMinutesCaption, {.name = "lblLabel(4)", .left = 1230, .top = 2805, .width = 525, .height = 255,
   .caption = "minuti"}},
  {&ResultControls::periodMinutes, {.name = "lblDati(4)", .left = 1785, .top = 2805, .width = 570, .height = 255,
   .tooltip = "Totale minuti tra 'Inizio ' e 'Fine'", .flags = kResultBox, .background = "#FFFFFF",
   .accessibleDescription = "minuti"}},
  {&ResultControls::periodSecondsCaption, {.name = "lblLabel(5)", .left = 2445, .top = 2805, .width = 675, .height = 255,
   .caption = "secondi"}},
  {&ResultControls::periodSeconds, {.name = "lblDati(5)", .left = 3150, .top = 2805, .width = 570, .height = 255,
   .tooltip = "Totale secondi tra 'Inizio ' e 'Fine'", .flags = kResultBox, .background = "#FFFFFF",
   .accessibleDescription = "secondi"}},

  // Time totals.
  {&ResultControls::totalHours, {.name = "lblTotali(6)", .left = 4200, .top = 2025, .width = 1410, .height = 255,
   .flags = kResultBox, .background = "#FFFFFF", .accessibleDescription = "Totale ore"}},
  {&ResultControls::totalHoursCaption, {.name = "lblLabel(2)", .left = 5700, .top = 2025, .width = 1500, .height = 255,
   .caption = "totale ore"}},
  {&ResultControls::totalMinutes, {.name = "lblTotali(7)", .left = 4200, .top = 2415, .width = 1410, .height = 255,
   .flags = kResultBox, .background = "#FFFFFF", .accessibleDescription = "Totale minuti"}},
  {&ResultControls::totalMinutesCaption, {.name = "lblLabel(6)", .left = 5700, .top = 2415, .width = 1500, .height = 255,
   .caption = "totale minuti"}},
  {&ResultControls::totalSeconds, {.name = "lblTotali(8)", .left = 4200, .top = 2805, .width = 1410, .height = 255,
   .flags = kResultBox, .background = "#FFFFFF", .accessibleDescription = "Totale secondi"}},
  {&ResultControls::totalSecondsCaption, {.name = "lblLabel(7)", .left = 5700, .top = 2805, .width = 1500, .height = 255,
   .caption = "totale secondi"}},

  // The mode bar.
  {&ModeControls::bar, {.name = "picOption", .tab = 19, .left = 0, .top = 3405, .width = 7215, .height = 900,
   .background = kFormBack, .accessibleName = "barra delle modalità"}},
  {&ModeControls::gradient, &ModeControls::bar, {.name = "imgGradiente", .left = 0, .top = 0,
   .width = 7215, .height = 900, .picture = ":/pictures/main/gradient_modebar.svg"}},
  {&ModeControls::timeModePicture, &ModeControls::bar, {.name = "imgTipoCalcolo(0)", .left = 75, .top = 105,
   .width = 690, .height = 690, .picture = ":/pictures/main/mode_time.svg"}},
  {&ModeControls::dateTimeModePicture, &ModeControls::bar, {.name = "imgTipoCalcolo(1)", .left = 75, .top = 105,
   .width = 660, .height = 675, .flags = kHidden, .picture = ":/pictures/main/mode_datetime.svg"}},
  {&ModeControls::dateModePicture, &ModeControls::bar, {.name = "imgTipoCalcolo(2)", .left = 75, .top = 105,
   .width = 660, .height = 675, .flags = kHidden, .picture = ":/pictures/main/mode_date.svg"}},
  {&ModeControls::dateMode, &ModeControls::bar, {.name = "optDataTime(2)", .tab = 22, .left = 930, .top = 330,
   .width = 780, .height = 225, .caption = "Data", .tooltip = "Consente di eseguire calcoli tra date",
   .background = kFormBack}},
  {&ModeControls::dateTimeMode, &ModeControls::bar, {.name = "optDataTime(1)", .tab = 21, .left = 1800, .top = 330,
   .width = 1140, .height = 240, .caption = "Data+Ora",
   .tooltip = "Consente di eseguire calcoli tra date e  tempo (ore, minuti e secondi)", .background = kFormBack}},
  {&ModeControls::timeMode, &ModeControls::bar, {.name = "optDataTime(0)", .tab = 20, .left = 3150, .top = 330,
   .width = 645, .height = 240, .caption = "Ora",
   .tooltip = "Consente di eseguire calcoli con il tempo (ore, minuti e secondi)", .flags = kChecked,
   .background = kFormBack}},
  {&ToolbarControls::pushpin, &ModeControls::bar, {.name = "imgOnTop", .tab = 23, .left = 4275, .top = 210,
   .width = 480, .height = 480, .tooltip = "Consente di mantenere la finestra attiva sempre in primo piano",
   .flags = kButton, .picture = ":/core/icons/pushpin_lying.svg"}},
  {&ModeControls::pocketCalculator, &ModeControls::bar, {.name = "Image3", .left = 5325, .top = 90,
   .width = 525, .height = 720, .picture = ":/pictures/main/pocket_calculator.svg"}},
  {&ModeControls::calculate, &ModeControls::bar, {.name = "cmdCalcola", .tab = 24, .left = 5925, .top = 150,
   .width = 1125, .height = 600, .caption = "Calcola", .tooltip = "Esegue il calcolo in base ai dati digitati"}},

  // The toolbar pictures wait below the loaded height until the status bar
  // takes them into its parts.
  {&ToolbarControls::dateTimeSettings, {.name = "picToolBarra(0)", .left = 2400, .top = 5100, .width = 300, .height = 285,
   .tooltip = "Modifica data e/o ora di sistema", .flags = kButton,
   .picture = ":/pictures/toolbar/datetime_settings.svg"}},
  {&ToolbarControls::about, {.name = "picToolBarra(1)", .left = 2850, .top = 5100, .width = 300, .height = 285,
   .tooltip = "Informazioni sul programma", .flags = kButton,
   .picture = ":/pictures/toolbar/about.svg"}},
  {&ToolbarControls::help, {.name = "picToolBarra(2)", .left = 3300, .top = 5100, .width = 240, .height = 240,
   .tooltip = "Guida all'utilizzo del programma", .flags = kButton,
   .picture = ":/pictures/toolbar/help.svg"}},
  {&ToolbarControls::calculator, {.name = "picToolBarra(3)", .left = 3750, .top = 5100, .width = 270, .height = 270,
   .tooltip = "Visualizza una sezione che consente di eseguire somme e sottrazioni tra date o ore",
   .flags = kButton, .picture = ":/pictures/toolbar/minicalc.svg"}},
};
// clang-format on

static_assert(IsWellOrdered(kControls));
// Evaluated while compiling, so the table and whatever it calls, FieldMaxLength included, must
// stay constexpr. The rows now use the places 1 to 24, each once: 1 to 6 the date fields, 7 to 12
// the time fields, 13 to 16 the buttons beside them, 17 and 18 the date options, 19 to 22 the mode
// bar and its options, 23 the pushpin, 24 "Calcola". A row copied with its .tab left at 12, say,
// would repeat the place of the end seconds. To put a control in the middle, renumber the places
// after it; the rows themselves need not move.
static_assert(TabPlacesTakenOnce(kControls));

}  // namespace

// Before this body runs, the four base structs have set all their pointers to nullptr, so a member
// that no row of the table names stays null instead of holding garbage. When adding a control, add
// both the member in the header and its row here. The pointers are plain ones and the struct has
// no destructor of its own: destroying a MainControls deletes no widget, and a copy of it points
// at the same widgets. Nothing here resets them either, so they must not be used once the form's
// controls are gone.
MainControls::MainControls(QWidget* form) {
  // *this serves as all four structs at once: a row's &EntryControls::startDay or
  // &ToolbarControls::pushpin picks its member out of the one object, which lets a single pass
  // fill every part. A row with a second member pointer sits inside that control, and the row for
  // the container has to come earlier so that its pointer is already filled: startDateBox before
  // startDay, bar before its pictures and buttons. The container need not belong to the same part,
  // as the pushpin lies in the mode bar. Positions inside a container count from its own corner:
  // endDay has .left = 20 within a box at 2100.
  BuildControls(form, kControls, *this);
}

// The order comes from the .tab numbers and not from the rows, which follow the stacking. In the
// mode bar, for instance, the rows run dateMode (22), dateTimeMode (21), timeMode (20), yet the
// tab order meets them as timeMode, dateTimeMode, dateMode. The list begins with startDay (1) and
// ends with calculate (24); rows without a .tab, such as captions, result boxes and the toolbar
// pictures, have no place in it. The caller gets a vector of its own and may insert further stops,
// but the widgets it points at are the ones this object refers to.
std::vector<QWidget*> MainControls::TabStops() const {
  // The forms:: is needed in spite of the using directive above: inside this class the bare name
  // TabStops finds the member function first, which hides the one in the namespace and takes no
  // arguments, so the call would not compile. BuildControls has no member of the same name and can
  // go without. Passing the same table and object as the constructor did keeps the tab order tied
  // to the controls that were built, with no second list to maintain; the table is only read, so
  // the method can be const.
  return forms::TabStops(kControls, *this);
}

}  // namespace quorvane
