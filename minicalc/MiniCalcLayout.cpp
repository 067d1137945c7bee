// The calculator's layout table and the rules of its look. The rows are
// grouped as the window is seen, from the top band down; the part named
// first in each row drives the control.
#include "MiniCalcLayout.h"

#include <QButtonGroup>
#include <QFrame>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <map>
#include <string>

#include "AccessibleRoles.h"
#include "Shape.h"
#include "Twips.h"
#include "quorvane/FieldRules.h"

namespace quorvane::minicalc {

using namespace quorvane::forms;

namespace {

// Says which member of CalcControls receives a control, not where it sits on screen. The two can
// differ: "lblTime(3)" and the "optSomma" options lie inside the time panel "picBase(0)", yet
// their part is Modes, because the mode bar drives them. ControlsOf turns each value into its
// member, so a new value needs a case there and a member to match.
enum class Part { Window, Modes, Time, Date };

// One row of the table. The passes below unpack it as [part, spec], by position, so the order of
// the two members matters. They find the built control again by spec.name, so a name has to be
// unique in the whole table, not just within its part.
struct CalcRow {
  // Affects only the sorting of the results in BuildCalcWindow. Changing it moves no widget, but
  // hands the control to another part of the calculator.
  Part part;
  // Left and top count from the parent's corner, or from the window's when no parent is given.
  // "txtCalc(0)" thus lies 75 + 195 + 60 = 330 twips from the left edge of the window and 1275 +
  // 240 + 45 = 1560 from the top, before SinkBorderedPanels moves it by the border. The panels
  // "picBase(0)" and "picBase(1)" fill the same rectangle, so the second starts hidden.
  ControlSpec spec;
};

// The leading ":" makes these Qt resource paths, so the pictures come out of the resources built
// into the program and not from the disk. The gradient serves both bands, the top and the bottom
// one.
constexpr const char* kGradient = ":/pictures/minicalc/gradient.svg";
// Grey arrows lead from the start value to the operation and on to the amount; the blue one marks
// the row of options at the foot of each panel.
constexpr const char* kGreyArrow = ":/pictures/minicalc/arrow_right_grey.svg";
constexpr const char* kBlueArrow = ":/pictures/minicalc/arrow_right_blue.svg";
constexpr const char* kMinus = ":/pictures/minicalc/minus_blue.svg";
constexpr const char* kPlus = ":/pictures/minicalc/plus_blue.svg";
// One grey for the form, for the shapes behind the plus and minus options and for the options
// themselves. FillOptionBackgrounds paints the options with it, so they blend in only while all of
// these use the same constant.
constexpr const char* kBackground = "#E0E0E0";
constexpr const char* kFrame = "#808080";

// Window client area, twips.
constexpr int kFormWidth = 7200;
// With 15 twips to a pixel (96 dpi) the client area is 480 by 260 pixels. The bands are made a
// little larger on purpose of the table's own numbers: the top one runs from -15 to 7215 and the
// lower one ends at 3105 + 825 = 3930, so the borders on those sides fall outside the window and
// are cut off.
constexpr int kFormHeight = 3900;

// For labels whose text stays as the table gives it. These names are plain bit sets, so a row can
// add further flags with "|", as the title does with kBold.
constexpr unsigned kCaption = kAlignCenter;
// For labels that show the current choice or its help. Every row that uses it belongs to Modes and
// also gives an accessibleDescription, since the text alone ("giorni", "Somma") does not tell a
// screen reader what it stands for. A new label of this sort should do the same.
constexpr unsigned kValue = kAlignCenter | kValueLabel;
// Has the same bits as kCaption, but is used by the text boxes alone, so the two can change
// separately. The boxes take their maxLength from FieldMaxLength, which must stay constexpr
// because the table is. For "txtSommaDati" that is only the length for days, the unit checked at
// the start; DateAccumulator::Reset sets it anew for the chosen unit.
constexpr unsigned kBox = kAlignCenter;
// Rows with these flags also name "window" as background and "windowtext" as foreground, so that
// ":" and "/" look like part of the white entry box around them and not like labels on the grey
// form.
constexpr unsigned kSeparator = kAlignCenter | kAutoSize | kOpaque;
// Just kBorder under another name: SinkBorderedPanels tests for kBorder, so any panel given that
// flag becomes sunken and has its children shifted. The gradient pictures carry kBorder as well
// and are left out there by their kind.
constexpr unsigned kSunken = kBorder;

// Shared by the time and the date pair of options, as is the text below, so both modes explain the
// operation in the same words.
constexpr const char* kSubtractTip = "sottrae al valore precedente quello successivo";
constexpr const char* kAddTip = "somma al valore precedente quello successivo";

// clang-format off
constexpr CalcRow kControls[] = {
    // Window level: the two gradient bands, the title and help lines, the pictures.
    {Part::Window, {.name = "Image9", .kind = ControlKind::Picture, .left = -15, .top = 0, .width = 7230, .height = 900,
     .flags = kBorder, .picture = kGradient}},
    {Part::Window, {.name = "imgGradiente", .kind = ControlKind::Picture, .left = 0, .top = 3105, .width = 7230, .height = 825,
     .flags = kBorder, .picture = kGradient}},
    {Part::Modes, {.name = "Image7", .kind = ControlKind::Picture, .left = 120, .top = 150, .width = 570, .height = 570,
     .picture = ":/pictures/minicalc/info_bubbles.svg"}},
    {Part::Modes, {.name = "lblTitoloHelp", .kind = ControlKind::Label, .left = 525, .top = 105, .width = 6690, .height = 315,
     .fontPoints = 8.25, .flags = kValue | kBold, .accessibleDescription = "calcoli della modalità scelta"}},
    {Part::Modes, {.name = "lblHelpTxt", .kind = ControlKind::Label, .left = 750, .top = 375, .width = 6315, .height = 465,
     .fontPoints = 8.25, .flags = kValue | kItalic | kWordWrap, .accessibleDescription = "istruzioni"}},
    {Part::Window, {.name = "Image2", .kind = ControlKind::Picture, .left = 5400, .top = 1350, .width = 720, .height = 720,
     .picture = ":/pictures/minicalc/refresh_arrows.svg"}},
    {Part::Window, {.name = "Line1", .kind = ControlKind::Line, .left = 4950, .top = 1695, .width = 525, .height = 15,
     .foreground = kFrame}},
    {Part::Window, {.name = "Image6", .kind = ControlKind::Picture, .left = 5400, .top = 3285, .width = 480, .height = 480,
     .picture = ":/pictures/minicalc/power_switch.svg"}},
    {Part::Modes, {.name = "Image3", .kind = ControlKind::Picture, .left = 150, .top = 3255, .width = 480, .height = 480,
     .picture = ":/pictures/minicalc/clock.svg"}},
    {Part::Modes, {.name = "Image4", .kind = ControlKind::Picture, .left = 2100, .top = 3255, .width = 480, .height = 480,
     .picture = ":/pictures/minicalc/calendar.svg"}},

    // The time mode panel, with the add or subtract options and the time formats.
    {Part::Time, {.name = "picBase(0)", .kind = ControlKind::Panel, .left = 75, .top = 1275, .width = 5070, .height = 1575}},
    {Part::Time, {.name = "lblTime(2)", .kind = ControlKind::Label, .parent = "picBase(0)", .left = 75, .top = 0, .width = 1680, .height = 255,
     .caption = "inizio / progressivo", .flags = kCaption}},
    {Part::Time, {.name = "Shape2", .kind = ControlKind::Shape, .parent = "picBase(0)", .left = 75, .top = 420, .width = 4995, .height = 600,
     .foreground = kFrame}},
    {Part::Time, {.name = "lblTime(0)", .kind = ControlKind::Label, .parent = "picBase(0)", .left = 195, .top = 630, .width = 1380, .height = 255,
     .caption = "hh  :  mm  :  ss", .flags = kCaption}},
    {Part::Time, {.name = "Label1(1)", .kind = ControlKind::Picture, .parent = "picBase(0)", .left = 1590, .top = 330, .width = 180, .height = 180,
     .picture = kGreyArrow}},
    {Part::Time, {.name = "Label1(2)", .kind = ControlKind::Picture, .parent = "picBase(0)", .left = 2625, .top = 330, .width = 180, .height = 180,
     .picture = kGreyArrow}},
    {Part::Modes, {.name = "lblTime(3)", .kind = ControlKind::Label, .parent = "picBase(0)", .left = 2850, .top = 0, .width = 1380, .height = 255,
     .caption = "Somma", .flags = kValue, .accessibleDescription = "operazione"}},
    {Part::Modes, {.name = "Shape1", .kind = ControlKind::Shape, .parent = "picBase(0)", .left = 1830, .top = 240, .width = 705, .height = 390,
     .foreground = kFrame, .background = kBackground}},
    {Part::Modes, {.name = "Image1(1)", .kind = ControlKind::Picture, .parent = "picBase(0)", .left = 2220, .top = 120, .width = 240, .height = 240,
     .picture = kMinus}},
    {Part::Modes, {.name = "Image1(0)", .kind = ControlKind::Picture, .parent = "picBase(0)", .left = 2220, .top = 510, .width = 240, .height = 240,
     .picture = kPlus}},
    {Part::Modes, {.name = "lblTime(1)", .kind = ControlKind::Label, .parent = "picBase(0)", .left = 2880, .top = 630, .width = 1380, .height = 255,
     .caption = "hh  :  mm  :  ss", .flags = kValue, .accessibleDescription = "formato dei valori da sommare o sottrarre"}},
    {Part::Time, {.name = "picCalc(0)", .kind = ControlKind::Panel, .parent = "picBase(0)", .left = 195, .top = 240, .width = 1380, .height = 390,
     .flags = kSunken, .background = "window"}},
    {Part::Time, {.name = "txtCalc(0)", .kind = ControlKind::TextBox, .parent = "picCalc(0)", .left = 60, .top = 45, .width = 300, .height = 315,
     .caption = "00", .flags = kBox, .maxLength = FieldMaxLength(FieldKind::BoxHours), .accessibleName = "ore progressivo"}},
    {Part::Time, {.name = "lblSeparatore(5)", .kind = ControlKind::Label, .parent = "picCalc(0)", .left = 390, .top = 0, .width = 90, .height = 285,
     .caption = ":", .fontPoints = 12, .flags = kSeparator | kBold, .foreground = "windowtext", .background = "window"}},
    {Part::Time, {.name = "txtCalc(1)", .kind = ControlKind::TextBox, .parent = "picCalc(0)", .left = 510, .top = 45, .width = 300, .height = 315,
     .caption = "00", .flags = kBox, .maxLength = FieldMaxLength(FieldKind::BoxMinutes), .accessibleName = "minuti progressivo"}},
    {Part::Time, {.name = "lblSeparatore(4)", .kind = ControlKind::Label, .parent = "picCalc(0)", .left = 870, .top = 0, .width = 90, .height = 285,
     .caption = ":", .fontPoints = 12, .flags = kSeparator | kBold, .foreground = "windowtext", .background = "window"}},
    {Part::Time, {.name = "txtCalc(2)", .kind = ControlKind::TextBox, .parent = "picCalc(0)", .left = 990, .top = 45, .width = 300, .height = 315,
     .caption = "00", .flags = kBox, .maxLength = FieldMaxLength(FieldKind::BoxSeconds), .accessibleName = "secondi progressivo"}},
    {Part::Modes, {.name = "optSomma(1)", .kind = ControlKind::Option, .parent = "picBase(0)", .left = 1950, .top = 120, .width = 180, .height = 330,
     .tooltip = kSubtractTip, .fontPoints = 14.25, .flags = kBold}},
    {Part::Modes, {.name = "optSomma(0)", .kind = ControlKind::Option, .parent = "picBase(0)", .left = 1950, .top = 480, .width = 180, .height = 330,
     .tooltip = kAddTip, .fontPoints = 14.25, .flags = kBold | kChecked}},
    {Part::Time, {.name = "picCalc(1)", .kind = ControlKind::Panel, .parent = "picBase(0)", .left = 2880, .top = 240, .width = 1380, .height = 390,
     .flags = kSunken, .background = "window"}},
    {Part::Time, {.name = "txtCalc(3)", .kind = ControlKind::TextBox, .parent = "picCalc(1)", .left = 15, .top = 45, .width = 360, .height = 315,
     .caption = "00", .tooltip = "ore da sommare o sottrarre", .flags = kBox, .maxLength = FieldMaxLength(FieldKind::BoxHours), .accessibleName = "ore da sommare o sottrarre"}},
    {Part::Time, {.name = "lblSeparatore(6)", .kind = ControlKind::Label, .parent = "picCalc(1)", .left = 390, .top = 0, .width = 90, .height = 285,
     .caption = ":", .fontPoints = 12, .flags = kSeparator | kBold, .foreground = "windowtext", .background = "window"}},
    {Part::Time, {.name = "txtCalc(4)", .kind = ControlKind::TextBox, .parent = "picCalc(1)", .left = 480, .top = 45, .width = 360, .height = 315,
     .caption = "00", .tooltip = "minuti da sommare o sottrarre", .flags = kBox, .maxLength = FieldMaxLength(FieldKind::StepMinutes), .accessibleName = "minuti da sommare o sottrarre"}},
    {Part::Time, {.name = "lblSeparatore(7)", .kind = ControlKind::Label, .parent = "picCalc(1)", .left = 870, .top = 0, .width = 90, .height = 285,
     .caption = ":", .fontPoints = 12, .flags = kSeparator | kBold, .foreground = "windowtext", .background = "window"}},
    {Part::Time, {.name = "txtCalc(5)", .kind = ControlKind::TextBox, .parent = "picCalc(1)", .left = 960, .top = 45, .width = 360, .height = 315,
     .caption = "00", .tooltip = "secondi da sommare o sottrarre", .flags = kBox, .maxLength = FieldMaxLength(FieldKind::StepSeconds), .accessibleName = "secondi da sommare o sottrarre"}},
    {Part::Time, {.name = "cmdSommaOre", .kind = ControlKind::Button, .parent = "picBase(0)", .left = 4425, .top = 225, .width = 495, .height = 390,
     .caption = "=", .tooltip = "Esegue il calcolo", .fontPoints = 8.25}},
    {Part::Modes, {.name = "picOption", .kind = ControlKind::Panel, .parent = "picBase(0)", .left = 0, .top = 1200, .width = 3450, .height = 375}},
    {Part::Modes, {.name = "Image5", .kind = ControlKind::Picture, .parent = "picOption", .left = 75, .top = 75, .width = 240, .height = 240,
     .picture = kBlueArrow}},
    {Part::Modes, {.name = "optFormat(0)", .kind = ControlKind::Option, .parent = "picOption", .left = 450, .top = 0, .width = 1245, .height = 375,
     .caption = "hh:mm:ss",
     .tooltip = "Consente di inserire i valori nel formato normale (max 60 minuti e/o secondi)", .flags = kChecked}},
    {Part::Modes, {.name = "optFormat(1)", .kind = ControlKind::Option, .parent = "picOption", .left = 1875, .top = 0, .width = 1410, .height = 375,
     .caption = "hh:mmm:sss", .tooltip = "consente di inserire valori superiori ai 60 minuti e/o secondi"}},

    // The date mode panel, with the add or subtract options and the units.
    {Part::Date, {.name = "picBase(1)", .kind = ControlKind::Panel, .left = 75, .top = 1275, .width = 5070, .height = 1575,
     .flags = kHidden}},
    {Part::Date, {.name = "lblTime(6)", .kind = ControlKind::Label, .parent = "picBase(1)", .left = 75, .top = 0, .width = 1680, .height = 255,
     .caption = "inizio / progressivo", .flags = kCaption}},
    {Part::Date, {.name = "Shape4", .kind = ControlKind::Shape, .parent = "picBase(1)", .left = 75, .top = 420, .width = 4995, .height = 600,
     .foreground = kFrame}},
    {Part::Date, {.name = "lblTime(4)", .kind = ControlKind::Label, .parent = "picBase(1)", .left = 195, .top = 630, .width = 1380, .height = 255,
     .caption = "gg / mm / aaaa", .flags = kCaption}},
    {Part::Date, {.name = "Label1(0)", .kind = ControlKind::Picture, .parent = "picBase(1)", .left = 1590, .top = 330, .width = 180, .height = 180,
     .picture = kGreyArrow}},
    {Part::Date, {.name = "Label1(3)", .kind = ControlKind::Picture, .parent = "picBase(1)", .left = 2625, .top = 330, .width = 180, .height = 180,
     .picture = kGreyArrow}},
    {Part::Modes, {.name = "lblTime(7)", .kind = ControlKind::Label, .parent = "picBase(1)", .left = 2925, .top = 0, .width = 1380, .height = 255,
     .caption = "Somma", .flags = kValue, .accessibleDescription = "operazione"}},
    {Part::Modes, {.name = "Shape3", .kind = ControlKind::Shape, .parent = "picBase(1)", .left = 1845, .top = 240, .width = 705, .height = 390,
     .foreground = kFrame, .background = kBackground}},
    {Part::Modes, {.name = "Image1(4)", .kind = ControlKind::Picture, .parent = "picBase(1)", .left = 2220, .top = 120, .width = 240, .height = 240,
     .picture = kMinus}},
    {Part::Modes, {.name = "Image1(5)", .kind = ControlKind::Picture, .parent = "picBase(1)", .left = 2220, .top = 510, .width = 240, .height = 240,
     .picture = kPlus}},
    {Part::Modes, {.name = "lblTime(5)", .kind = ControlKind::Label, .parent = "picBase(1)", .left = 2850, .top = 630, .width = 1380, .height = 255,
     .caption = "giorni", .flags = kValue, .accessibleDescription = "unità da sommare o sottrarre"}},
    {Part::Date, {.name = "picCalc(2)", .kind = ControlKind::Panel, .parent = "picBase(1)", .left = 195, .top = 240, .width = 1380, .height = 390,
     .flags = kSunken, .background = "window"}},
    {Part::Date, {.name = "txtData(0)", .kind = ControlKind::TextBox, .parent = "picCalc(2)", .left = 45, .top = 45, .width = 300, .height = 315,
     .caption = "00", .flags = kBox, .maxLength = FieldMaxLength(FieldKind::BoxDay), .accessibleName = "giorno progressivo"}},
    {Part::Date, {.name = "lblSeparatore(1)", .kind = ControlKind::Label, .parent = "picCalc(2)", .left = 360, .top = 0, .width = 60, .height = 270,
     .caption = "/", .fontPoints = 12, .flags = kSeparator, .foreground = "windowtext", .background = "window"}},
    {Part::Date, {.name = "txtData(1)", .kind = ControlKind::TextBox, .parent = "picCalc(2)", .left = 420, .top = 45, .width = 300, .height = 315,
     .caption = "00", .flags = kBox, .maxLength = FieldMaxLength(FieldKind::BoxMonth), .accessibleName = "mese progressivo"}},
    {Part::Date, {.name = "lblSeparatore(0)", .kind = ControlKind::Label, .parent = "picCalc(2)", .left = 720, .top = 0, .width = 60, .height = 270,
     .caption = "/", .fontPoints = 12, .flags = kSeparator, .foreground = "windowtext", .background = "window"}},
    {Part::Date, {.name = "txtData(2)", .kind = ControlKind::TextBox, .parent = "picCalc(2)", .left = 840, .top = 45, .width = 420, .height = 315,
     .caption = "0000", .flags = kBox, .maxLength = FieldMaxLength(FieldKind::BoxYear), .accessibleName = "anno progressivo"}},
    {Part::Modes, {.name = "optSommaData(1)", .kind = ControlKind::Option, .parent = "picBase(1)", .left = 1950, .top = 120, .width = 225, .height = 330,
     .tooltip = kSubtractTip, .fontPoints = 14.25, .flags = kBold}},
    {Part::Modes, {.name = "optSommaData(0)", .kind = ControlKind::Option, .parent = "picBase(1)", .left = 1950, .top = 480, .width = 225, .height = 330,
     .tooltip = kAddTip, .fontPoints = 14.25, .flags = kBold | kChecked}},
    {Part::Date, {.name = "picCalc(3)", .kind = ControlKind::Panel, .parent = "picBase(1)", .left = 2880, .top = 240, .width = 1380, .height = 390,
     .flags = kSunken, .background = "window"}},
    {Part::Date, {.name = "txtSommaDati", .kind = ControlKind::TextBox, .parent = "picCalc(3)", .left = 120, .top = 45, .width = 1080, .height = 315,
     .caption = "0000", .tooltip = "giorni da sommare o sottrarre", .flags = kBox, .maxLength = FieldMaxLength(FieldKind::DayAmount), .accessibleName = "giorni da sommare o sottrarre"}},
    {Part::Date, {.name = "cmdSommaData", .kind = ControlKind::Button, .parent = "picBase(1)", .left = 4425, .top = 225, .width = 495, .height = 390,
     .caption = "=", .tooltip = "Esegue il calcolo", .fontPoints = 8.25}},
    {Part::Modes, {.name = "picOptionData", .kind = ControlKind::Panel, .parent = "picBase(1)", .left = 0, .top = 1200, .width = 5025, .height = 375}},
    {Part::Modes, {.name = "Image8", .kind = ControlKind::Picture, .parent = "picOptionData", .left = 75, .top = 75, .width = 240, .height = 240,
     .picture = kBlueArrow}},
    {Part::Modes, {.name = "optTipoDati(0)", .kind = ControlKind::Option, .parent = "picOptionData", .left = 450, .top = 0, .width = 870, .height = 375,
     .caption = "Giorni", .tooltip = "Consente di sommare o sottrarre dei giorni dalla data iniziale", .flags = kChecked}},
    {Part::Modes, {.name = "optTipoDati(1)", .kind = ControlKind::Option, .parent = "picOptionData", .left = 1350, .top = 0, .width = 1260, .height = 375,
     .caption = "Settimane", .tooltip = "Consente di sommare o sottrarre delle settimane dalla data iniziale"}},
    {Part::Modes, {.name = "optTipoDati(2)", .kind = ControlKind::Option, .parent = "picOptionData", .left = 2625, .top = 0, .width = 885, .height = 375,
     .caption = "Mesi", .tooltip = "Consente di sommare o sottrarre dei mesi dalla data iniziale"}},
    {Part::Modes, {.name = "optTipoDati(3)", .kind = ControlKind::Option, .parent = "picOptionData", .left = 3600, .top = 0, .width = 1110, .height = 375,
     .caption = "Trimestri", .tooltip = "Consente di sommare o sottrarre dei trimestri dalla data iniziale"}},

    // Window level: buttons and the mode switch.
    {Part::Window, {.name = "cmdClear", .kind = ControlKind::Button, .left = 6150, .top = 1455, .width = 900, .height = 480,
     .caption = "Reset", .tooltip = "Reimposta 'Inizio / progressivo\" al valore iniziale"}},
    {Part::Window, {.name = "cmdChiudi", .kind = ControlKind::Button, .left = 6150, .top = 3285, .width = 900, .height = 480,
     .caption = "Chiudi"}},
    {Part::Modes, {.name = "optBase(0)", .kind = ControlKind::Option, .left = 750, .top = 3420, .width = 1005, .height = 240,
     .caption = "Tempo", .tooltip = "Esegue calcoli tra unità di tempo", .flags = kChecked}},
    {Part::Modes, {.name = "optBase(1)", .kind = ControlKind::Option, .left = 2700, .top = 3420, .width = 855, .height = 240,
     .caption = "Data", .tooltip = "Esegue calcoli tra date e giorni"}},
};
// clang-format on

FormControls& ControlsOf(CalcControls& controls, Part part) {
  // Returns a reference into the caller's struct, so that Add in BuildCalcWindow fills that struct
  // and not a copy. There is no default case, which lets a compiler that checks enum switches warn
  // when a Part is added and forgotten here.
  switch (part) {
    case Part::Window:
      return controls.window;
    case Part::Modes:
      return controls.modes;
    case Part::Time:
      return controls.time;
    case Part::Date:
      return controls.date;
  }
  // Reached only by a value outside the enum; every path of the function must return a reference
  // to something that lives on.
  return controls.window;
}

// The shapes take their colours from the table: the border from the
// foreground, the fill from the background (none: not filled).
void StyleShapes(const FormControls& controls) {
  // Takes the set of all controls, not one part's, because shapes belong to Time, Date and Modes
  // and the line to Window. Filling matters for the look: "Shape1" comes after "Shape2" in the
  // table and so lies above it, and its fill covers the stretch of the frame's top edge, at 420,
  // that would otherwise run through the add and subtract options.
  for (const auto& [part, spec] : kControls) {
    if (spec.kind != ControlKind::Shape && spec.kind != ControlKind::Line) continue;
    // The cast gives null both for a null pointer and for a widget of another class, so the one
    // test below covers a control that was not found and one that is no Shape.
    auto* shape = dynamic_cast<Shape*>(controls.Find(spec.name));
    if (!shape) continue;
    // The foreground is used without a test, unlike the background, so every Shape or Line row has
    // to name one. "Line1" and the two outer frames name only that and stay unfilled.
    shape->setBorder(ParseColor(spec.foreground));
    if (spec.background) shape->setFill(ParseColor(spec.background));
  }
}

// The boxes with a border are sunken like classic entry boxes, and their
// controls are placed inside the border and cut off by it, as designed.
void SinkBorderedPanels(const FormControls& controls) {
  // May run only once for a form: it moves the children from where they are now, so a second run
  // would shift them by the border again and cut off more. It applies to the four "picCalc"
  // panels.
  for (const auto& [part, spec] : kControls) {
    if (spec.kind != ControlKind::Panel || !(spec.flags & kBorder)) continue;
    auto* panel = qobject_cast<QFrame*>(controls.Find(spec.name));
    if (!panel) continue;
    // The style has to be set before the width is read, because frameWidth() follows from it; read
    // earlier, it would give the width of the old frame and the children would end up under the
    // border.
    panel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    const int inset = panel->frameWidth();
    // Direct children only, since a child's geometry is relative to its parent: anything deeper
    // moves along with its own parent and would otherwise be shifted twice.
    for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // Shifted first, then cut to the inside of the frame, both in the panel's coordinates.
      // Example with 15 twips to a pixel and a border of 2: "picCalc(0)" is 26 pixels high, its
      // inside runs from 2 to 24. The box "txtCalc(0)" at 3, 21 high, moves to 5 and would end at
      // 26; it is cut at 24 and keeps a height of 19.
      child->setGeometry(
          child->geometry().translated(inset, inset).intersected(panel->contentsRect()));
    }
  }
}

// Options are filled with the form's grey like the rest of the design, but
// their round indicators stay white.
void FillOptionBackgrounds(QWidget* form) {
  // Searches the widgets and not the table. findChildren goes through all levels, so the options
  // inside the panels are reached as well as "Tempo" and "Data" on the form itself.
  for (QRadioButton* option : form->findChildren<QRadioButton*>()) {
    QPalette palette = option->palette();
    // Changes just the palette entry the option's background is painted from. Styles normally take
    // the inside of the indicator from another entry, Base, which keeps its colour; a change to
    // the whole palette would turn the indicators grey too.
    palette.setColor(option->backgroundRole(), QColor(kBackground));
    option->setPalette(palette);
    // Without this the new colour would not show: a radio button does not fill its background by
    // itself.
    option->setAutoFillBackground(true);
  }
}

// The add and subtract options have no caption and are drawn narrower than
// the style's round indicator, which would lose its right edge (plainly so on
// a screen that scales); they widen to hold it, into the free space before the
// plus and minus pictures.
void WidenCaptionlessOptions(const FormControls& controls) {
  for (const auto& [part, spec] : kControls) {
    // Reads the first character of the caption, so the caption of an option row must be a string,
    // possibly empty, and not a null pointer. The four add and subtract options pass; the ones
    // with a text have their width from the design.
    if (spec.kind != ControlKind::Option || *spec.caption) continue;
    auto* option = qobject_cast<QRadioButton*>(controls.Find(spec.name));
    if (!option) continue;
    // The width comes from the style, and the option is passed along so that the style can take
    // its font, state and screen into account. The value can therefore differ between platforms
    // and should not be replaced by a constant.
    const int indicator =
        option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option);
    // Only ever widens, and the left edge stays put. With 15 twips to a pixel "optSomma(1)" is 12
    // wide, so an indicator of 13 widens it to 13, while "optSommaData(1)" with 15 stays as it is.
    // From their left edge at 1950 to the pictures at 2220 there are 18 pixels; a wider indicator
    // would reach under the picture.
    if (option->width() < indicator) option->resize(indicator, option->height());
  }
}

// Qt counts every auto-exclusive option below a widget, at any depth, as one
// group, so "Tempo" would take the selection from the add option inside its
// panel. An explicit group per container keeps each array apart.
void GroupOptionsByContainer(QWidget* form, const FormControls& controls) {
  // Keyed by the name of the parent, with the empty name for the window itself. The table gives
  // five groups: the mode switch, the operation and the format of the time panel, the operation
  // and the unit of the date panel.
  std::map<std::string, QButtonGroup*> groups;
  for (const auto& [part, spec] : kControls) {
    if (spec.kind != ControlKind::Option) continue;
    auto* option = qobject_cast<QRadioButton*>(controls.Find(spec.name));
    if (!option) continue;
    // A reference to the map's slot: a new key starts as null, and the assignment below stores the
    // new group there for the next option of the same container. The parent is tested first
    // because a std::string must not be made from a null pointer.
    QButtonGroup*& group = groups[spec.parent ? spec.parent : ""];
    // The form is the group's parent and deletes it; the map holds plain pointers and is gone when
    // this function ends. A QButtonGroup is exclusive unless told otherwise, which is what keeps
    // one option per group selected.
    if (!group) group = new QButtonGroup(form);
    group->addButton(option);
    // Done after the option has joined its group, so that checking it can only clear options of
    // the same group. Each of the five groups has exactly one kChecked row; with two, the later
    // row would win.
    if (spec.flags & kChecked) option->setChecked(true);
  }
}

}  // namespace

// Sets up the form, builds every row, then runs the finishing passes over the result. Meant for a
// new, empty form and to be called once. The controls returned are widgets below `form`, so the
// pointers are good only as long as it lives.
CalcControls BuildCalcWindow(QWidget* form) {
  form->setWindowTitle(QStringLiteral("Calcoli tra tempo e tra date"));
  // A window of its own, named by its caption, not a filler.
  SetAccessibleRole(form, QAccessible::Window);
  form->setWindowIcon(QIcon(QStringLiteral(":/pictures/minicalc/sigma.svg")));
  SetFormLook(form, kBackground);
  // The positions are absolute and no layout manager moves the controls, so a window of another
  // size would only show empty space or cut them off.
  form->setFixedSize(TwipsToPixels(kFormWidth), TwipsToPixels(kFormHeight));

  // Every row is built in table order, whichever part it belongs to: the order
  // of creation is the stacking order and the order of the focus chain.
  FormControls all;
  // The same widgets are entered twice: `all` is for looking up any control by name while
  // building, `parts` is the sorted set for the caller.
  CalcControls parts;
  // A panel's row must come before the rows that name it as parent, since only controls already
  // built can be found in `all`. Moving a row also changes the Tab order, which now runs from the
  // start boxes over the add and subtract options to the amount boxes and then "=", and can put a
  // control behind a gradient band or a shape.
  for (const auto& [part, spec] : kControls)
    ControlsOf(parts, part).Add(spec.name, BuildControl(form, all, spec));

  // The passes come after the loop because they look for finished controls, by name or below the
  // form; a control built later would miss its colours, inset or group.
  StyleShapes(all);
  SinkBorderedPanels(all);
  // Sets the initial choices too, before the caller has the controls and can connect anything to
  // them.
  GroupOptionsByContainer(form, all);
  FillOptionBackgrounds(form);
  WidenCaptionlessOptions(all);
  // A focused button takes Enter as well as Space: after the seconds the
  // focus waits on "=" for exactly that.
  for (QPushButton* button : form->findChildren<QPushButton*>()) button->setAutoDefault(true);
  // `all` ends here, but it held only pointers; the widgets stay with the form.
  return parts;
}

}  // namespace quorvane::minicalc
