// The calculator's layout table and the rules of its look. The rows are
// grouped as the window is seen, from the top band down; the part named
// first in each row drives the control.
#include "CalculatorLayout.h"

#include <QButtonGroup>
#include <QFrame>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <map>

#include "AccessibleRoles.h"
#include "Shape.h"
#include "Twips.h"
#include "quorvane/FieldRules.h"

namespace quorvane::minicalc {

using namespace quorvane::forms;

namespace {

// The ":/" prefix names a file built into the program through Qt's resource system. The path is
// looked up only at run time, so a misspelt one still compiles; a picture that is renamed must be
// renamed in the resource list and here together.
constexpr const char* kGradient = ":/pictures/minicalc/gradient.svg";
// Placed twice in each panel, left and right of the signs frame. An arrow 180 twips high at 330
// has its middle at 420, the top of timeFrame and dateFrame, so it sits right on that line. Moving
// a frame means moving its arrows too.
constexpr const char* kGreyArrow = ":/pictures/minicalc/arrow_right_grey.svg";
constexpr const char* kBlueArrow = ":/pictures/minicalc/arrow_right_blue.svg";
// The sign pictures are centred on the edges of the signs frame: 240 twips high at 120 gives a
// middle of 240, the frame's top edge, and the plus at 510 gives 630, its bottom edge (240 + 390).
constexpr const char* kMinus = ":/pictures/minicalc/minus_blue.svg";
constexpr const char* kPlus = ":/pictures/minicalc/plus_blue.svg";
// One grey for the form, the inside of the signs frames and the options that lie over them. If
// these differed, the options would show as patches of another colour.
constexpr const char* kBackground = "#E0E0E0";
// Shared by the frames and by the line that leads to the Reset picture. A panel at 1275 with its
// frame at 420 puts the frame's top edge at 1695 in the window, which is the top of resetLine, so
// the two read as one line and need the same colour.
constexpr const char* kFrame = "#808080";

// Window client area, twips.
constexpr int kFormWidth = 7200;
// Twips are 1/1440 inch, so at 96 dots per inch, 15 to a pixel, the window is 480 by 260 pixels.
// The gradient bands are drawn larger on purpose of the numbers: the lower one ends at 3105 + 825
// = 3930, and the window cuts off what lies beyond 3900.
constexpr int kFormHeight = 3900;

// For labels whose text stays as the table gives it. It has the same value as kBox, which is for
// entry fields; with two names either can change without the other.
constexpr unsigned kCaption = kAlignCenter;
// For labels that present a value, such as the operation or the unit. Their rows also give an
// accessibleDescription, which says what the changing text stands for; a new row with these flags
// should do the same.
constexpr unsigned kValue = kAlignCenter | kValueLabel;
constexpr unsigned kBox = kAlignCenter;
// For the ":" and "/" between the entry fields. The time rows add kBold and the date rows do not,
// so the weight is left out here. Being opaque, they need a background in their row: "window", the
// same as the box around them.
constexpr unsigned kSeparator = kAlignCenter | kAutoSize | kOpaque;
// Marks the four boxes that hold entry fields. SinkBorderedPanels looks for this flag, so a box
// without it gets neither the sunken border nor the shift of its contents.
constexpr unsigned kSunken = kBorder;

// The add and subtract options have no caption, so these tips are the only text in their rows that
// tells the user what they do. The time and the date panel share them because the sign means the
// same in both.
constexpr const char* kSubtractTip = "sottrae al valore precedente quello successivo";
constexpr const char* kAddTip = "somma al valore precedente quello successivo";

// clang-format off
constexpr Control<CalcControls> kControls[] = {
    // Window level: the two gradient bands, the title and help lines, the pictures.
    {&CalcWindowControls::topBand, {.name = "Image9", .left = -15, .top = 0, .width = 7230, .height = 900,
     .flags = kBorder, .picture = kGradient}},
    {&CalcWindowControls::bottomBand, {.name = "imgGradiente", .left = 0, .top = 3105, .width = 7230, .height = 825,
     .flags = kBorder, .picture = kGradient}},
    {&CalcModeControls::titlePicture, {.name = "Image7", .left = 120, .top = 150, .width = 570, .height = 570,
     .picture = ":/pictures/minicalc/info_bubbles.svg"}},
    {&CalcModeControls::title, {.name = "lblTitoloHelp", .left = 525, .top = 105, .width = 6690, .height = 315,
     .fontPoints = 8.25, .flags = kValue | kBold, .accessibleDescription = "calcoli della modalità scelta"}},
    {&CalcModeControls::help, {.name = "lblHelpTxt", .left = 750, .top = 375, .width = 6315, .height = 465,
     .fontPoints = 8.25, .flags = kValue | kItalic | kWordWrap, .accessibleDescription = "istruzioni"}},
    {&CalcWindowControls::resetPicture, {.name = "Image2", .left = 5400, .top = 1350, .width = 720, .height = 720,
     .picture = ":/pictures/minicalc/refresh_arrows.svg"}},
    {&CalcWindowControls::resetLine, {.name = "Line1", .left = 4950, .top = 1695, .width = 525, .height = 15,
     .foreground = kFrame}},
    {&CalcWindowControls::closePicture, {.name = "Image6", .left = 5400, .top = 3285, .width = 480, .height = 480,
     .picture = ":/pictures/minicalc/power_switch.svg"}},
    {&CalcModeControls::timeModePicture, {.name = "Image3", .left = 150, .top = 3255, .width = 480, .height = 480,
     .picture = ":/pictures/minicalc/clock.svg"}},
    {&CalcModeControls::dateModePicture, {.name = "Image4", .left = 2100, .top = 3255, .width = 480, .height = 480,
     .picture = ":/pictures/minicalc/calendar.svg"}},

    // The time mode panel, with the add or subtract options and the time formats.
    {&CalcTimeControls::timePanel, {.name = "picBase(0)", .left = 75, .top = 1275, .width = 5070, .height = 1575}},
    {&CalcTimeControls::timeStartCaption, &CalcTimeControls::timePanel, {.name = "lblTime(2)", .left = 75, .top = 0, .width = 1680, .height = 255,
     .caption = "inizio / progressivo", .flags = kCaption}},
    {&CalcTimeControls::timeFrame, &CalcTimeControls::timePanel, {.name = "Shape2", .left = 75, .top = 420, .width = 4995, .height = 600,
     .foreground = kFrame}},
    {&CalcTimeControls::timeStartPattern, &CalcTimeControls::timePanel, {.name = "lblTime(0)", .left = 195, .top = 630, .width = 1380, .height = 255,
     .caption = "hh  :  mm  :  ss", .flags = kCaption}},
    {&CalcTimeControls::timeStartArrow, &CalcTimeControls::timePanel, {.name = "Label1(1)", .left = 1590, .top = 330, .width = 180, .height = 180,
     .picture = kGreyArrow}},
    {&CalcTimeControls::timeAmountArrow, &CalcTimeControls::timePanel, {.name = "Label1(2)", .left = 2625, .top = 330, .width = 180, .height = 180,
     .picture = kGreyArrow}},
    {&CalcModeControls::timeOperation, &CalcTimeControls::timePanel, {.name = "lblTime(3)", .left = 2850, .top = 0, .width = 1380, .height = 255,
     .caption = "Somma", .flags = kValue, .accessibleDescription = "operazione"}},
    {&CalcModeControls::timeSignsFrame, &CalcTimeControls::timePanel, {.name = "Shape1", .left = 1830, .top = 240, .width = 705, .height = 390,
     .foreground = kFrame, .background = kBackground}},
    {&CalcModeControls::timeMinus, &CalcTimeControls::timePanel, {.name = "Image1(1)", .left = 2220, .top = 120, .width = 240, .height = 240,
     .picture = kMinus}},
    {&CalcModeControls::timePlus, &CalcTimeControls::timePanel, {.name = "Image1(0)", .left = 2220, .top = 510, .width = 240, .height = 240,
     .picture = kPlus}},
    {&CalcModeControls::timeAmountFormat, &CalcTimeControls::timePanel, {.name = "lblTime(1)", .left = 2880, .top = 630, .width = 1380, .height = 255,
     .caption = "hh  :  mm  :  ss", .flags = kValue, .accessibleDescription = "formato dei valori da sommare o sottrarre"}},
    {&CalcTimeControls::timeStartBox, &CalcTimeControls::timePanel, {.name = "picCalc(0)", .left = 195, .top = 240, .width = 1380, .height = 390,
     .flags = kSunken, .background = "window"}},
    {&CalcTimeControls::startHours, &CalcTimeControls::timeStartBox, {.name = "txtCalc(0)", .left = 60, .top = 45, .width = 300, .height = 315,
     .caption = "00", .flags = kBox, .maxLength = FieldMaxLength(FieldKind::BoxHours), .accessibleName = "ore progressivo"}},
    {&CalcTimeControls::startHoursSeparator, &CalcTimeControls::timeStartBox, {.name = "lblSeparatore(5)", .left = 390, .top = 0, .width = 90, .height = 285,
     .caption = ":", .fontPoints = 12, .flags = kSeparator | kBold, .foreground = "windowtext", .background = "window"}},
    {&CalcTimeControls::startMinutes, &CalcTimeControls::timeStartBox, {.name = "txtCalc(1)", .left = 510, .top = 45, .width = 300, .height = 315,
     .caption = "00", .flags = kBox, .maxLength = FieldMaxLength(FieldKind::BoxMinutes), .accessibleName = "minuti progressivo"}},
    {&CalcTimeControls::startMinutesSeparator, &CalcTimeControls::timeStartBox, {.name = "lblSeparatore(4)", .left = 870, .top = 0, .width = 90, .height = 285,
     .caption = ":", .fontPoints = 12, .flags = kSeparator | kBold, .foreground = "windowtext", .background = "window"}},
    {&CalcTimeControls::startSeconds, &CalcTimeControls::timeStartBox, {.name = "txtCalc(2)", .left = 990, .top = 45, .width = 300, .height = 315,
     .caption = "00", .flags = kBox, .maxLength = FieldMaxLength(FieldKind::BoxSeconds), .accessibleName = "secondi progressivo"}},
    {&CalcModeControls::subtractTime, &CalcTimeControls::timePanel, {.name = "optSomma(1)", .left = 1950, .top = 120, .width = 180, .height = 330,
     .tooltip = kSubtractTip, .fontPoints = 14.25, .flags = kBold}},
    {&CalcModeControls::addTime, &CalcTimeControls::timePanel, {.name = "optSomma(0)", .left = 1950, .top = 480, .width = 180, .height = 330,
     .tooltip = kAddTip, .fontPoints = 14.25, .flags = kBold | kChecked}},
    {&CalcTimeControls::timeAmountBox, &CalcTimeControls::timePanel, {.name = "picCalc(1)", .left = 2880, .top = 240, .width = 1380, .height = 390,
     .flags = kSunken, .background = "window"}},
    {&CalcTimeControls::amountHours, &CalcTimeControls::timeAmountBox, {.name = "txtCalc(3)", .left = 15, .top = 45, .width = 360, .height = 315,
     .caption = "00", .tooltip = "ore da sommare o sottrarre", .flags = kBox, .maxLength = FieldMaxLength(FieldKind::BoxHours), .accessibleName = "ore da sommare o sottrarre"}},
    {&CalcTimeControls::amountHoursSeparator, &CalcTimeControls::timeAmountBox, {.name = "lblSeparatore(6)", .left = 390, .top = 0, .width = 90, .height = 285,
     .caption = ":", .fontPoints = 12, .flags = kSeparator | kBold, .foreground = "windowtext", .background = "window"}},
    {&CalcTimeControls::amountMinutes, &CalcTimeControls::timeAmountBox, {.name = "txtCalc(4)", .left = 480, .top = 45, .width = 360, .height = 315,
     .caption = "00", .tooltip = "minuti da sommare o sottrarre", .flags = kBox, .maxLength = FieldMaxLength(FieldKind::StepMinutes), .accessibleName = "minuti da sommare o sottrarre"}},
    {&CalcTimeControls::amountMinutesSeparator, &CalcTimeControls::timeAmountBox, {.name = "lblSeparatore(7)", .left = 870, .top = 0, .width = 90, .height = 285,
     .caption = ":", .fontPoints = 12, .flags = kSeparator | kBold, .foreground = "windowtext", .background = "window"}},
    {&CalcTimeControls::amountSeconds, &CalcTimeControls::timeAmountBox, {.name = "txtCalc(5)", .left = 960, .top = 45, .width = 360, .height = 315,
     .caption = "00", .tooltip = "secondi da sommare o sottrarre", .flags = kBox, .maxLength = FieldMaxLength(FieldKind::StepSeconds), .accessibleName = "secondi da sommare o sottrarre"}},
    {&CalcTimeControls::timeEquals, &CalcTimeControls::timePanel, {.name = "cmdSommaOre", .left = 4425, .top = 225, .width = 495, .height = 390,
     .caption = "=", .tooltip = "Esegue il calcolo", .fontPoints = 8.25}},
    {&CalcModeControls::formatBox, &CalcTimeControls::timePanel, {.name = "picOption", .left = 0, .top = 1200, .width = 3450, .height = 375}},
    {&CalcModeControls::formatArrow, &CalcModeControls::formatBox, {.name = "Image5", .left = 75, .top = 75, .width = 240, .height = 240,
     .picture = kBlueArrow}},
    {&CalcModeControls::normalFormat, &CalcModeControls::formatBox, {.name = "optFormat(0)", .left = 450, .top = 0, .width = 1245, .height = 375,
     .caption = "hh:mm:ss",
     .tooltip = "Consente di inserire i valori nel formato normale (max 60 minuti e/o secondi)", .flags = kChecked}},
    {&CalcModeControls::extendedFormat, &CalcModeControls::formatBox, {.name = "optFormat(1)", .left = 1875, .top = 0, .width = 1410, .height = 375,
     .caption = "hh:mmm:sss", .tooltip = "consente di inserire valori superiori ai 60 minuti e/o secondi"}},

    // The date mode panel, with the add or subtract options and the units.
    {&CalcDateControls::datePanel, {.name = "picBase(1)", .left = 75, .top = 1275, .width = 5070, .height = 1575,
     .flags = kHidden}},
    {&CalcDateControls::dateStartCaption, &CalcDateControls::datePanel, {.name = "lblTime(6)", .left = 75, .top = 0, .width = 1680, .height = 255,
     .caption = "inizio / progressivo", .flags = kCaption}},
    {&CalcDateControls::dateFrame, &CalcDateControls::datePanel, {.name = "Shape4", .left = 75, .top = 420, .width = 4995, .height = 600,
     .foreground = kFrame}},
    {&CalcDateControls::dateStartPattern, &CalcDateControls::datePanel, {.name = "lblTime(4)", .left = 195, .top = 630, .width = 1380, .height = 255,
     .caption = "gg / mm / aaaa", .flags = kCaption}},
    {&CalcDateControls::dateStartArrow, &CalcDateControls::datePanel, {.name = "Label1(0)", .left = 1590, .top = 330, .width = 180, .height = 180,
     .picture = kGreyArrow}},
    {&CalcDateControls::dateAmountArrow, &CalcDateControls::datePanel, {.name = "Label1(3)", .left = 2625, .top = 330, .width = 180, .height = 180,
     .picture = kGreyArrow}},
    {&CalcModeControls::dateOperation, &CalcDateControls::datePanel, {.name = "lblTime(7)", .left = 2925, .top = 0, .width = 1380, .height = 255,
     .caption = "Somma", .flags = kValue, .accessibleDescription = "operazione"}},
    {&CalcModeControls::dateSignsFrame, &CalcDateControls::datePanel, {.name = "Shape3", .left = 1845, .top = 240, .width = 705, .height = 390,
     .foreground = kFrame, .background = kBackground}},
    {&CalcModeControls::dateMinus, &CalcDateControls::datePanel, {.name = "Image1(4)", .left = 2220, .top = 120, .width = 240, .height = 240,
     .picture = kMinus}},
    {&CalcModeControls::datePlus, &CalcDateControls::datePanel, {.name = "Image1(5)", .left = 2220, .top = 510, .width = 240, .height = 240,
     .picture = kPlus}},
    {&CalcModeControls::dateAmountUnit, &CalcDateControls::datePanel, {.name = "lblTime(5)", .left = 2850, .top = 630, .width = 1380, .height = 255,
     .caption = "giorni", .flags = kValue, .accessibleDescription = "unità da sommare o sottrarre"}},
    {&CalcDateControls::dateStartBox, &CalcDateControls::datePanel, {.name = "picCalc(2)", .left = 195, .top = 240, .width = 1380, .height = 390,
     .flags = kSunken, .background = "window"}},
    {&CalcDateControls::startDay, &CalcDateControls::dateStartBox, {.name = "txtData(0)", .left = 45, .top = 45, .width = 300, .height = 315,
     .caption = "00", .flags = kBox, .maxLength = FieldMaxLength(FieldKind::BoxDay), .accessibleName = "giorno progressivo"}},
    {&CalcDateControls::daySeparator, &CalcDateControls::dateStartBox, {.name = "lblSeparatore(1)", .left = 360, .top = 0, .width = 60, .height = 270,
     .caption = "/", .fontPoints = 12, .flags = kSeparator, .foreground = "windowtext", .background = "window"}},
    {&CalcDateControls::startMonth, &CalcDateControls::dateStartBox, {.name = "txtData(1)", .left = 420, .top = 45, .width = 300, .height = 315,
     .caption = "00", .flags = kBox, .maxLength = FieldMaxLength(FieldKind::BoxMonth), .accessibleName = "mese progressivo"}},
    {&CalcDateControls::monthSeparator, &CalcDateControls::dateStartBox, {.name = "lblSeparatore(0)", .left = 720, .top = 0, .width = 60, .height = 270,
     .caption = "/", .fontPoints = 12, .flags = kSeparator, .foreground = "windowtext", .background = "window"}},
    {&CalcDateControls::startYear, &CalcDateControls::dateStartBox, {.name = "txtData(2)", .left = 840, .top = 45, .width = 420, .height = 315,
     .caption = "0000", .flags = kBox, .maxLength = FieldMaxLength(FieldKind::BoxYear), .accessibleName = "anno progressivo"}},
    {&CalcModeControls::subtractDate, &CalcDateControls::datePanel, {.name = "optSommaData(1)", .left = 1950, .top = 120, .width = 225, .height = 330,
     .tooltip = kSubtractTip, .fontPoints = 14.25, .flags = kBold}},
    {&CalcModeControls::addDate, &CalcDateControls::datePanel, {.name = "optSommaData(0)", .left = 1950, .top = 480, .width = 225, .height = 330,
     .tooltip = kAddTip, .fontPoints = 14.25, .flags = kBold | kChecked}},
    {&CalcDateControls::dateAmountBox, &CalcDateControls::datePanel, {.name = "picCalc(3)", .left = 2880, .top = 240, .width = 1380, .height = 390,
     .flags = kSunken, .background = "window"}},
    {&CalcDateControls::dateAmount, &CalcDateControls::dateAmountBox, {.name = "txtSommaDati", .left = 120, .top = 45, .width = 1080, .height = 315,
     .caption = "0000", .tooltip = "giorni da sommare o sottrarre", .flags = kBox, .maxLength = FieldMaxLength(FieldKind::DayAmount), .accessibleName = "giorni da sommare o sottrarre"}},
    {&CalcDateControls::dateEquals, &CalcDateControls::datePanel, {.name = "cmdSommaData", .left = 4425, .top = 225, .width = 495, .height = 390,
     .caption = "=", .tooltip = "Esegue il calcolo", .fontPoints = 8.25}},
    {&CalcModeControls::unitBox, &CalcDateControls::datePanel, {.name = "picOptionData", .left = 0, .top = 1200, .width = 5025, .height = 375}},
    {&CalcModeControls::unitArrow, &CalcModeControls::unitBox, {.name = "Image8", .left = 75, .top = 75, .width = 240, .height = 240,
     .picture = kBlueArrow}},
    {&CalcModeControls::days, &CalcModeControls::unitBox, {.name = "optTipoDati(0)", .left = 450, .top = 0, .width = 870, .height = 375,
     .caption = "Giorni", .tooltip = "Consente di sommare o sottrarre dei giorni dalla data iniziale", .flags = kChecked}},
    {&CalcModeControls::weeks, &CalcModeControls::unitBox, {.name = "optTipoDati(1)", .left = 1350, .top = 0, .width = 1260, .height = 375,
     .caption = "Settimane", .tooltip = "Consente di sommare o sottrarre delle settimane dalla data iniziale"}},
    {&CalcModeControls::months, &CalcModeControls::unitBox, {.name = "optTipoDati(2)", .left = 2625, .top = 0, .width = 885, .height = 375,
     .caption = "Mesi", .tooltip = "Consente di sommare o sottrarre dei mesi dalla data iniziale"}},
    {&CalcModeControls::quarters, &CalcModeControls::unitBox, {.name = "optTipoDati(3)", .left = 3600, .top = 0, .width = 1110, .height = 375,
     .caption = "Trimestri", .tooltip = "Consente di sommare o sottrarre dei trimestri dalla data iniziale"}},

    // Window level: buttons and the mode switch.
    {&CalcWindowControls::reset, {.name = "cmdClear", .left = 6150, .top = 1455, .width = 900, .height = 480,
     .caption = "Reset", .tooltip = "Reimposta 'Inizio / progressivo\" al valore iniziale"}},
    {&CalcWindowControls::close, {.name = "cmdChiudi", .left = 6150, .top = 3285, .width = 900, .height = 480,
     .caption = "Chiudi"}},
    {&CalcModeControls::timeMode, {.name = "optBase(0)", .left = 750, .top = 3420, .width = 1005, .height = 240,
     .caption = "Tempo", .tooltip = "Esegue calcoli tra unità di tempo", .flags = kChecked}},
    {&CalcModeControls::dateMode, {.name = "optBase(1)", .left = 2700, .top = 3420, .width = 855, .height = 240,
     .caption = "Data", .tooltip = "Esegue calcoli tra date e giorni"}},
};
// clang-format on
static_assert(IsWellOrdered(kControls));

// The shapes take their colours from the table: the border from the
// foreground, the fill from the background (none: not filled).
void StyleShapes(const CalcControls& controls) {
  for (const Control<CalcControls>& row : kControls) {
    // The cast gives null for a control of another class, so the class alone decides which rows
    // are styled and a new shape needs no entry here.
    auto* shape = dynamic_cast<Shape*>(ControlOf(row, controls));
    if (!shape) continue;
    // The border colour is taken without a test, unlike the fill, so a shape's row has to name a
    // foreground.
    shape->setBorder(ParseColor(row.spec.foreground));
    // The fill matters for the signs frames. They span 240 to 630 in the panel and the larger
    // frame's top line runs through them at 420; the fill, stacked above that line, hides it
    // behind the options.
    if (row.spec.background) shape->setFill(ParseColor(row.spec.background));
  }
}

// The boxes with a border are sunken like classic entry boxes, and their
// controls are placed inside the border and cut off by it, as designed.
void SinkBorderedPanels(const CalcControls& controls) {
  for (const Control<CalcControls>& row : kControls) {
    // Boxes only: a label is a frame too.
    const auto* box = std::get_if<QFrame * CalcControls::*>(&row.member);
    // Both tests are needed. The gradient bands carry kBorder as well, so the flag alone would
    // take in too much, while the panels and option boxes are containers without the flag and must
    // keep their children where the table puts them.
    if (!box || !(row.spec.flags & kBorder)) continue;
    // box points to the member pointer held in the row, so this reads as controls.*(*box): the
    // widget that was built for the row.
    QFrame* panel = controls.**box;
    panel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Read after the style is set, because the width depends on it: Qt gives a WinPanel frame 2
    // pixels.
    const int inset = panel->frameWidth();
    // Direct children only. Anything nested inside an entry field has coordinates relative to that
    // field and moves along with it; shifting it too would displace it twice.
    for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // At 15 twips a pixel startHours is 20 by 21 pixels at (4, 3) in a box of 92 by 26. The
      // shift takes it to (6, 5), where it would end at 26, but the inside of the border ends at
      // 24, so its height is cut to 19. The shift adds to the present position, so a second run
      // would move the controls again.
      child->setGeometry(
          child->geometry().translated(inset, inset).intersected(panel->contentsRect()));
    }
  }
}

// Options are filled with the form's grey like the rest of the design, but
// their round indicators stay white.
void FillOptionBackgrounds(QWidget* form) {
  // The search goes through all levels below the form, so it reaches the options inside the panels
  // and their boxes as well as the mode switch, which lies on the lower gradient band.
  for (QRadioButton* option : form->findChildren<QRadioButton*>()) {
    QPalette palette = option->palette();
    // Asks the option which palette role it paints its background with and changes that one alone.
    // The other roles, Base among them, keep their colours.
    palette.setColor(option->backgroundRole(), QColor(kBackground));
    option->setPalette(palette);
    // Qt does not fill a child widget with its own background unless told to. Without this the
    // edge of the signs frame would show through: the subtract option covers 120 to 450 and the
    // edge crosses it at 240.
    option->setAutoFillBackground(true);
  }
}

// The add and subtract options have no caption and are drawn narrower than
// the style's round indicator, which would lose its right edge (plainly so on
// a screen that scales); they widen to hold it, into the free space before the
// plus and minus pictures.
void WidenCaptionlessOptions(const CalcControls& controls) {
  for (const Control<CalcControls>& row : kControls) {
    // Tests the first character, so a row that leaves the caption out must get an empty string
    // from the spec's default, never null.
    if (*row.spec.caption) continue;
    // Pictures, shapes and boxes have no caption either; the cast drops them.
    auto* option = qobject_cast<QRadioButton*>(ControlOf(row, controls));
    if (!option) continue;
    // Asked of the option's own style, since the size of the indicator differs between styles and
    // screens and cannot be a figure in the table.
    const int indicator =
        option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option);
    // Only the width grows; the left edge stays. At 15 twips a pixel the time options are 12
    // pixels wide and the date options 15, so an indicator of 14 widens the first pair to 14 and
    // leaves the second alone. From 1950 to the picture at 2220 there is room for 18 pixels; a
    // wider indicator would run over the picture.
    if (option->width() < indicator) option->resize(indicator, option->height());
  }
}

// Qt counts every auto-exclusive option below a widget, at any depth, as one
// group, so "Tempo" would take the selection from the add option inside its
// panel. An explicit group per container keeps each array apart.
void GroupOptionsByContainer(QWidget* form, const CalcControls& controls) {
  // Keyed by the direct parent, which gives five groups: the mode switch on the form, the sign
  // options of each panel, the time formats and the date units. Options meant to exclude each
  // other must therefore share one parent.
  std::map<QWidget*, QButtonGroup*> groups;
  for (const Control<CalcControls>& row : kControls) {
    auto* option = qobject_cast<QRadioButton*>(ControlOf(row, controls));
    if (!option) continue;
    // A parent seen for the first time gets a null entry. Holding it by reference lets the next
    // line store the new group in the map itself.
    QButtonGroup*& group = groups[option->parentWidget()];
    // The form owns the groups, so they outlive this map and go away with the window. A button
    // group is exclusive unless told otherwise.
    if (!group) group = new QButtonGroup(form);
    group->addButton(option);
    // Checked only once the option is in its group, so that it can switch off none but its own
    // neighbours. The table marks one option in each of the five groups; with two in one group,
    // the later row would win.
    if (row.spec.flags & kChecked) option->setChecked(true);
  }
}

}  // namespace

// Sets up the bare window, creates the controls from the table and then makes the corrections that
// the table cannot express. Those passes look up widgets that already exist, so they all follow
// BuildControls. The form should be a fresh one: a second call would add a second set of controls.
CalcControls BuildCalcWindow(QWidget* form) {
  form->setWindowTitle(QStringLiteral("Calcoli tra tempo e tra date"));
  // A window of its own, named by its caption, not a filler.
  SetAccessibleRole(form, QAccessible::Window);
  // Qt draws SVG icons through its SVG plugin, which has to be installed with the program for the
  // icon to appear.
  form->setWindowIcon(QIcon(QStringLiteral(":/pictures/minicalc/sigma.svg")));
  SetFormLook(form, kBackground);
  // The controls have absolute positions and no layout moves them, so a window of another size
  // would cut them off or leave a bare margin.
  form->setFixedSize(TwipsToPixels(kFormWidth), TwipsToPixels(kFormHeight));

  // Every row is built in table order, whichever part it belongs to: the order
  // of creation is the stacking order and the order of the focus chain.
  CalcControls controls;
  // A row that names a parent stands after that parent's row, because the parent must exist first.
  // The two panels have the same place and size; datePanel starts hidden, in step with timeMode
  // being the checked mode, so a change to one needs the other.
  BuildControls(form, kControls, controls);

  StyleShapes(controls);
  SinkBorderedPanels(controls);
  // Must come after the build, as it reads each option's real parent and settles the first
  // selection again, now group by group.
  GroupOptionsByContainer(form, controls);
  FillOptionBackgrounds(form);
  WidenCaptionlessOptions(controls);
  // A focused button takes Enter as well as Space: after the seconds the
  // focus waits on "=" for exactly that.
  for (QPushButton* button : form->findChildren<QPushButton*>()) button->setAutoDefault(true);
  // The structure only points to the widgets. They belong to the form through their parents, so
  // the pointers are good for as long as the form lives. Handlers the caller connects from here on
  // do not see the first selections made above.
  return controls;
}

}  // namespace quorvane::minicalc
