// The calculator's controls, one row each, in stacking order: the pictures,
// lines and labels drawn on a container come before the boxes, buttons and
// options that lie over them.
#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <map>
#include <string>

#include "EntryField.h"
#include "Shape.h"
#include "Twips.h"
#include "frmMiniCalc.h"

using namespace quorvane::forms;

namespace {

constexpr const char* kGradient = ":/pictures/minicalc/gradient.svg";
constexpr const char* kGreyArrow = ":/pictures/minicalc/arrow_right_grey.svg";
constexpr const char* kBlueArrow = ":/pictures/minicalc/arrow_right_blue.svg";
constexpr const char* kMinus = ":/pictures/minicalc/minus_blue.svg";
constexpr const char* kPlus = ":/pictures/minicalc/plus_blue.svg";
constexpr const char* kBackground = "#E0E0E0";
constexpr const char* kFrame = "#808080";

// Window client area, twips.
constexpr int kFormWidth = 7200;
constexpr int kFormHeight = 3900;

constexpr unsigned kCaption = kAlignCenter;
constexpr unsigned kValue = kAlignCenter | kValueLabel;
constexpr unsigned kBox = kAlignCenter;
constexpr unsigned kSeparator = kAlignCenter | kAutoSize | kOpaque;
constexpr unsigned kSunken = kBorder;

constexpr const char* kSubtractTip = "sottrae al valore precedente quello successivo";
constexpr const char* kAddTip = "somma al valore precedente quello successivo";

// clang-format off
constexpr ControlSpec kControls[] = {
    // Window level: the two gradient bands, the help lines and the pictures.
    {.name = "Image9", .kind = ControlKind::Picture, .left = -15, .top = 0, .width = 7230, .height = 900,
     .flags = kBorder, .picture = kGradient},
    {.name = "imgGradiente", .kind = ControlKind::Picture, .left = 0, .top = 3105, .width = 7230, .height = 825,
     .flags = kBorder, .picture = kGradient},
    {.name = "Image7", .kind = ControlKind::Picture, .left = 120, .top = 150, .width = 570, .height = 570,
     .picture = ":/pictures/minicalc/info_bubbles.svg"},
    {.name = "lblTitoloHelp", .kind = ControlKind::Label, .left = 525, .top = 105, .width = 6690, .height = 315,
     .fontPoints = 8.25, .flags = kValue | kBold, .accessibleDescription = "calcoli della modalità scelta"},
    {.name = "lblHelpTxt", .kind = ControlKind::Label, .left = 750, .top = 375, .width = 6315, .height = 465,
     .fontPoints = 8.25, .flags = kValue | kItalic | kWordWrap, .accessibleDescription = "istruzioni"},
    {.name = "Image2", .kind = ControlKind::Picture, .left = 5400, .top = 1350, .width = 720, .height = 720,
     .picture = ":/pictures/minicalc/refresh_arrows.svg"},
    {.name = "Line1", .kind = ControlKind::Line, .left = 4950, .top = 1695, .width = 525, .height = 15,
     .foreground = kFrame},
    {.name = "Image6", .kind = ControlKind::Picture, .left = 5400, .top = 3285, .width = 480, .height = 480,
     .picture = ":/pictures/minicalc/power_switch.svg"},
    {.name = "Image3", .kind = ControlKind::Picture, .left = 150, .top = 3255, .width = 480, .height = 480,
     .picture = ":/pictures/minicalc/clock.svg"},
    {.name = "Image4", .kind = ControlKind::Picture, .left = 2100, .top = 3255, .width = 480, .height = 480,
     .picture = ":/pictures/minicalc/calendar.svg"},

    // The time mode panel.
    {.name = "picBase(0)", .kind = ControlKind::Panel, .left = 75, .top = 1275, .width = 5070, .height = 1575},
    {.name = "lblTime(2)", .kind = ControlKind::Label, .parent = "picBase(0)", .left = 75, .top = 0, .width = 1680, .height = 255,
     .caption = "inizio / progressivo", .flags = kCaption},
    {.name = "Shape2", .kind = ControlKind::Shape, .parent = "picBase(0)", .left = 75, .top = 420, .width = 4995, .height = 600,
     .foreground = kFrame},
    {.name = "lblTime(0)", .kind = ControlKind::Label, .parent = "picBase(0)", .left = 195, .top = 630, .width = 1380, .height = 255,
     .caption = "hh  :  mm  :  ss", .flags = kCaption},
    {.name = "Label1(1)", .kind = ControlKind::Picture, .parent = "picBase(0)", .left = 1590, .top = 330, .width = 180, .height = 180,
     .picture = kGreyArrow},
    {.name = "Label1(2)", .kind = ControlKind::Picture, .parent = "picBase(0)", .left = 2625, .top = 330, .width = 180, .height = 180,
     .picture = kGreyArrow},
    {.name = "lblTime(3)", .kind = ControlKind::Label, .parent = "picBase(0)", .left = 2850, .top = 0, .width = 1380, .height = 255,
     .caption = "Somma", .flags = kValue, .accessibleDescription = "operazione"},
    {.name = "Shape1", .kind = ControlKind::Shape, .parent = "picBase(0)", .left = 1830, .top = 240, .width = 705, .height = 390,
     .foreground = kFrame, .background = kBackground},
    {.name = "Image1(1)", .kind = ControlKind::Picture, .parent = "picBase(0)", .left = 2220, .top = 120, .width = 240, .height = 240,
     .picture = kMinus},
    {.name = "Image1(0)", .kind = ControlKind::Picture, .parent = "picBase(0)", .left = 2220, .top = 510, .width = 240, .height = 240,
     .picture = kPlus},
    {.name = "lblTime(1)", .kind = ControlKind::Label, .parent = "picBase(0)", .left = 2880, .top = 630, .width = 1380, .height = 255,
     .caption = "hh  :  mm  :  ss", .flags = kValue, .accessibleDescription = "formato dei valori da sommare o sottrarre"},
    {.name = "picCalc(0)", .kind = ControlKind::Panel, .parent = "picBase(0)", .left = 195, .top = 240, .width = 1380, .height = 390,
     .flags = kSunken, .background = "window"},
    {.name = "txtCalc(0)", .kind = ControlKind::TextBox, .parent = "picCalc(0)", .left = 60, .top = 45, .width = 300, .height = 315,
     .caption = "00", .flags = kBox, .maxLength = 2, .accessibleName = "ore progressivo"},
    {.name = "lblSeparatore(5)", .kind = ControlKind::Label, .parent = "picCalc(0)", .left = 390, .top = 0, .width = 90, .height = 285,
     .caption = ":", .fontPoints = 12, .flags = kSeparator | kBold, .foreground = "windowtext", .background = "window"},
    {.name = "txtCalc(1)", .kind = ControlKind::TextBox, .parent = "picCalc(0)", .left = 510, .top = 45, .width = 300, .height = 315,
     .caption = "00", .flags = kBox, .maxLength = 2, .accessibleName = "minuti progressivo"},
    {.name = "lblSeparatore(4)", .kind = ControlKind::Label, .parent = "picCalc(0)", .left = 870, .top = 0, .width = 90, .height = 285,
     .caption = ":", .fontPoints = 12, .flags = kSeparator | kBold, .foreground = "windowtext", .background = "window"},
    {.name = "txtCalc(2)", .kind = ControlKind::TextBox, .parent = "picCalc(0)", .left = 990, .top = 45, .width = 300, .height = 315,
     .caption = "00", .flags = kBox, .maxLength = 2, .accessibleName = "secondi progressivo"},
    {.name = "optSomma(1)", .kind = ControlKind::Option, .parent = "picBase(0)", .left = 1950, .top = 120, .width = 180, .height = 330,
     .tooltip = kSubtractTip, .fontPoints = 14.25, .flags = kBold},
    {.name = "optSomma(0)", .kind = ControlKind::Option, .parent = "picBase(0)", .left = 1950, .top = 480, .width = 180, .height = 330,
     .tooltip = kAddTip, .fontPoints = 14.25, .flags = kBold | kChecked},
    {.name = "picCalc(1)", .kind = ControlKind::Panel, .parent = "picBase(0)", .left = 2880, .top = 240, .width = 1380, .height = 390,
     .flags = kSunken, .background = "window"},
    {.name = "txtCalc(3)", .kind = ControlKind::TextBox, .parent = "picCalc(1)", .left = 15, .top = 45, .width = 360, .height = 315,
     .caption = "00", .tooltip = "ore da sommare o sottrarre", .flags = kBox, .maxLength = 2, .accessibleName = "ore da sommare o sottrarre"},
    {.name = "lblSeparatore(6)", .kind = ControlKind::Label, .parent = "picCalc(1)", .left = 390, .top = 0, .width = 90, .height = 285,
     .caption = ":", .fontPoints = 12, .flags = kSeparator | kBold, .foreground = "windowtext", .background = "window"},
    {.name = "txtCalc(4)", .kind = ControlKind::TextBox, .parent = "picCalc(1)", .left = 480, .top = 45, .width = 360, .height = 315,
     .caption = "00", .tooltip = "minuti da sommare o sottrarre", .flags = kBox, .maxLength = 2, .accessibleName = "minuti da sommare o sottrarre"},
    {.name = "lblSeparatore(7)", .kind = ControlKind::Label, .parent = "picCalc(1)", .left = 870, .top = 0, .width = 90, .height = 285,
     .caption = ":", .fontPoints = 12, .flags = kSeparator | kBold, .foreground = "windowtext", .background = "window"},
    {.name = "txtCalc(5)", .kind = ControlKind::TextBox, .parent = "picCalc(1)", .left = 960, .top = 45, .width = 360, .height = 315,
     .caption = "00", .tooltip = "secondi da sommare o sottrarre", .flags = kBox, .maxLength = 2, .accessibleName = "secondi da sommare o sottrarre"},
    {.name = "cmdSommaOre", .kind = ControlKind::Button, .parent = "picBase(0)", .left = 4425, .top = 225, .width = 495, .height = 390,
     .caption = "=", .tooltip = "Esegue il calcolo", .fontPoints = 8.25},
    {.name = "picOption", .kind = ControlKind::Panel, .parent = "picBase(0)", .left = 0, .top = 1200, .width = 3450, .height = 375},
    {.name = "Image5", .kind = ControlKind::Picture, .parent = "picOption", .left = 75, .top = 75, .width = 240, .height = 240,
     .picture = kBlueArrow},
    {.name = "optFormat(0)", .kind = ControlKind::Option, .parent = "picOption", .left = 450, .top = 0, .width = 1245, .height = 375,
     .caption = "hh:mm:ss",
     .tooltip = "Consente di inserire i valori nel formato normale (max 60 minuti e/o secondi)", .flags = kChecked},
    {.name = "optFormat(1)", .kind = ControlKind::Option, .parent = "picOption", .left = 1875, .top = 0, .width = 1410, .height = 375,
     .caption = "hh:mmm:sss", .tooltip = "consente di inserire valori superiori ai 60 minuti e/o secondi"},

    // The date mode panel.
    {.name = "picBase(1)", .kind = ControlKind::Panel, .left = 75, .top = 1275, .width = 5070, .height = 1575,
     .flags = kHidden},
    {.name = "lblTime(6)", .kind = ControlKind::Label, .parent = "picBase(1)", .left = 75, .top = 0, .width = 1680, .height = 255,
     .caption = "inizio / progressivo", .flags = kCaption},
    {.name = "Shape4", .kind = ControlKind::Shape, .parent = "picBase(1)", .left = 75, .top = 420, .width = 4995, .height = 600,
     .foreground = kFrame},
    {.name = "lblTime(4)", .kind = ControlKind::Label, .parent = "picBase(1)", .left = 195, .top = 630, .width = 1380, .height = 255,
     .caption = "gg / mm / aaaa", .flags = kCaption},
    {.name = "Label1(0)", .kind = ControlKind::Picture, .parent = "picBase(1)", .left = 1590, .top = 330, .width = 180, .height = 180,
     .picture = kGreyArrow},
    {.name = "Label1(3)", .kind = ControlKind::Picture, .parent = "picBase(1)", .left = 2625, .top = 330, .width = 180, .height = 180,
     .picture = kGreyArrow},
    {.name = "lblTime(7)", .kind = ControlKind::Label, .parent = "picBase(1)", .left = 2925, .top = 0, .width = 1380, .height = 255,
     .caption = "Somma", .flags = kValue, .accessibleDescription = "operazione"},
    {.name = "Shape3", .kind = ControlKind::Shape, .parent = "picBase(1)", .left = 1845, .top = 240, .width = 705, .height = 390,
     .foreground = kFrame, .background = kBackground},
    {.name = "Image1(4)", .kind = ControlKind::Picture, .parent = "picBase(1)", .left = 2220, .top = 120, .width = 240, .height = 240,
     .picture = kMinus},
    {.name = "Image1(5)", .kind = ControlKind::Picture, .parent = "picBase(1)", .left = 2220, .top = 510, .width = 240, .height = 240,
     .picture = kPlus},
    {.name = "lblTime(5)", .kind = ControlKind::Label, .parent = "picBase(1)", .left = 2850, .top = 630, .width = 1380, .height = 255,
     .caption = "giorni", .flags = kValue, .accessibleDescription = "unità da sommare o sottrarre"},
    {.name = "picCalc(2)", .kind = ControlKind::Panel, .parent = "picBase(1)", .left = 195, .top = 240, .width = 1380, .height = 390,
     .flags = kSunken, .background = "window"},
    {.name = "txtData(0)", .kind = ControlKind::TextBox, .parent = "picCalc(2)", .left = 45, .top = 45, .width = 300, .height = 315,
     .caption = "00", .flags = kBox, .maxLength = 2, .accessibleName = "giorno progressivo"},
    {.name = "lblSeparatore(1)", .kind = ControlKind::Label, .parent = "picCalc(2)", .left = 360, .top = 0, .width = 60, .height = 270,
     .caption = "/", .fontPoints = 12, .flags = kSeparator, .foreground = "windowtext", .background = "window"},
    {.name = "txtData(1)", .kind = ControlKind::TextBox, .parent = "picCalc(2)", .left = 420, .top = 45, .width = 300, .height = 315,
     .caption = "00", .flags = kBox, .maxLength = 2, .accessibleName = "mese progressivo"},
    {.name = "lblSeparatore(0)", .kind = ControlKind::Label, .parent = "picCalc(2)", .left = 720, .top = 0, .width = 60, .height = 270,
     .caption = "/", .fontPoints = 12, .flags = kSeparator, .foreground = "windowtext", .background = "window"},
    {.name = "txtData(2)", .kind = ControlKind::TextBox, .parent = "picCalc(2)", .left = 840, .top = 45, .width = 420, .height = 315,
     .caption = "0000", .flags = kBox, .maxLength = 4, .accessibleName = "anno progressivo"},
    {.name = "optSommaData(1)", .kind = ControlKind::Option, .parent = "picBase(1)", .left = 1950, .top = 120, .width = 225, .height = 330,
     .tooltip = kSubtractTip, .fontPoints = 14.25, .flags = kBold},
    {.name = "optSommaData(0)", .kind = ControlKind::Option, .parent = "picBase(1)", .left = 1950, .top = 480, .width = 225, .height = 330,
     .tooltip = kAddTip, .fontPoints = 14.25, .flags = kBold | kChecked},
    {.name = "picCalc(3)", .kind = ControlKind::Panel, .parent = "picBase(1)", .left = 2880, .top = 240, .width = 1380, .height = 390,
     .flags = kSunken, .background = "window"},
    {.name = "txtSommaDati", .kind = ControlKind::TextBox, .parent = "picCalc(3)", .left = 120, .top = 45, .width = 1080, .height = 315,
     .caption = "0000", .tooltip = "giorni da sommare o sottrarre", .flags = kBox, .maxLength = 4, .accessibleName = "giorni da sommare o sottrarre"},
    {.name = "cmdSommaData", .kind = ControlKind::Button, .parent = "picBase(1)", .left = 4425, .top = 225, .width = 495, .height = 390,
     .caption = "=", .tooltip = "Esegue il calcolo", .fontPoints = 8.25},
    {.name = "picOptionData", .kind = ControlKind::Panel, .parent = "picBase(1)", .left = 0, .top = 1200, .width = 5025, .height = 375},
    {.name = "Image8", .kind = ControlKind::Picture, .parent = "picOptionData", .left = 75, .top = 75, .width = 240, .height = 240,
     .picture = kBlueArrow},
    {.name = "optTipoDati(0)", .kind = ControlKind::Option, .parent = "picOptionData", .left = 450, .top = 0, .width = 870, .height = 375,
     .caption = "Giorni", .tooltip = "Consente di sommare o sottrarre dei giorni dalla data iniziale", .flags = kChecked},
    {.name = "optTipoDati(1)", .kind = ControlKind::Option, .parent = "picOptionData", .left = 1350, .top = 0, .width = 1260, .height = 375,
     .caption = "Settimane", .tooltip = "Consente di sommare o sottrarre delle settimane dalla data iniziale"},
    {.name = "optTipoDati(2)", .kind = ControlKind::Option, .parent = "picOptionData", .left = 2625, .top = 0, .width = 885, .height = 375,
     .caption = "Mesi", .tooltip = "Consente di sommare o sottrarre dei mesi dalla data iniziale"},
    {.name = "optTipoDati(3)", .kind = ControlKind::Option, .parent = "picOptionData", .left = 3600, .top = 0, .width = 1110, .height = 375,
     .caption = "Trimestri", .tooltip = "Consente di sommare o sottrarre dei trimestri dalla data iniziale"},

    // Window level: buttons and the mode switch.
    {.name = "cmdClear", .kind = ControlKind::Button, .left = 6150, .top = 1455, .width = 900, .height = 480,
     .caption = "Reset", .tooltip = "Reimposta 'Inizio / progressivo\" al valore iniziale"},
    {.name = "cmdChiudi", .kind = ControlKind::Button, .left = 6150, .top = 3285, .width = 900, .height = 480,
     .caption = "Chiudi"},
    {.name = "optBase(0)", .kind = ControlKind::Option, .left = 750, .top = 3420, .width = 1005, .height = 240,
     .caption = "Tempo", .tooltip = "Esegue calcoli tra unità di tempo", .flags = kChecked},
    {.name = "optBase(1)", .kind = ControlKind::Option, .left = 2700, .top = 3420, .width = 855, .height = 240,
     .caption = "Data", .tooltip = "Esegue calcoli tra date e giorni"},
};
// clang-format on

// The shapes take their colours from the table: the border from the
// foreground, the fill from the background (none: not filled).
void StyleShapes(const FormControls& controls) {
  for (const ControlSpec& spec : kControls) {
    if (spec.kind != ControlKind::Shape && spec.kind != ControlKind::Line) continue;
    auto* shape = dynamic_cast<Shape*>(controls.Find(spec.name));
    if (!shape) continue;
    shape->SetBorder(ParseColor(spec.foreground));
    if (spec.background) shape->SetFill(ParseColor(spec.background));
  }
}

// The boxes with a border are sunken like classic entry boxes, and their
// controls are placed inside the border and cut off by it, as designed.
void SinkBorderedPanels(const FormControls& controls) {
  for (const ControlSpec& spec : kControls) {
    if (spec.kind != ControlKind::Panel || !(spec.flags & kBorder)) continue;
    auto* panel = qobject_cast<QFrame*>(controls.Find(spec.name));
    if (!panel) continue;
    panel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    const int inset = panel->frameWidth();
    for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      child->setGeometry(
          child->geometry().translated(inset, inset).intersected(panel->contentsRect()));
    }
  }
}

// Options are filled with the form's grey like the rest of the design, but
// their round indicators stay white.
void FillOptionBackgrounds(QWidget* form) {
  for (QRadioButton* option : form->findChildren<QRadioButton*>()) {
    QPalette palette = option->palette();
    palette.setColor(option->backgroundRole(), QColor(kBackground));
    option->setPalette(palette);
    option->setAutoFillBackground(true);
  }
}

// The add and subtract options have no caption and are drawn narrower than
// the style's round indicator, which would lose its right edge (plainly so on
// a screen that scales); they widen to hold it, into the free space before the
// plus and minus pictures.
void WidenCaptionlessOptions(const FormControls& controls) {
  for (const ControlSpec& spec : kControls) {
    if (spec.kind != ControlKind::Option || *spec.caption) continue;
    auto* option = qobject_cast<QRadioButton*>(controls.Find(spec.name));
    if (!option) continue;
    const int indicator =
        option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option);
    if (option->width() < indicator) option->resize(indicator, option->height());
  }
}

// Qt counts every auto-exclusive option below a widget, at any depth, as one
// group, so "Tempo" would take the selection from the add option inside its
// panel. An explicit group per container keeps each array apart.
void GroupOptionsByContainer(QWidget* form, const FormControls& controls) {
  std::map<std::string, QButtonGroup*> groups;
  for (const ControlSpec& spec : kControls) {
    if (spec.kind != ControlKind::Option) continue;
    auto* option = qobject_cast<QRadioButton*>(controls.Find(spec.name));
    if (!option) continue;
    QButtonGroup*& group = groups[spec.parent ? spec.parent : ""];
    if (!group) group = new QButtonGroup(form);
    group->addButton(option);
    if (spec.flags & kChecked) option->setChecked(true);
  }
}

}  // namespace

frmMiniCalc::frmMiniCalc(QWidget* owner, const quorvane::WindowState& state)
    : QWidget(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Calcoli tra tempo e tra date"));
  setWindowIcon(QIcon(QStringLiteral(":/pictures/minicalc/sigma.svg")));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(PointsToPixels(8.25));
  setFont(font);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(kBackground));
  setPalette(palette);
  setAutoFillBackground(true);
  setFixedSize(TwipsToPixels(kFormWidth), TwipsToPixels(kFormHeight));

  BuildLayout();
  ConnectHandlers();
  CentreOnScreen();
  Form_Load(state);
}

frmMiniCalc::~frmMiniCalc() {
  // The boxes outlive this part of the window by a moment and lose the focus
  // as they go; their handlers must not run on a half-destroyed window.
  for (EntryField* box : findChildren<EntryField*>()) {
    box->removeEventFilter(this);
    disconnect(box, nullptr, this, nullptr);
  }
  for (QRadioButton* option : findChildren<QRadioButton*>()) option->removeEventFilter(this);
}

void frmMiniCalc::BuildLayout() {
  controls_ = BuildControls(this, kControls);
  StyleShapes(controls_);
  SinkBorderedPanels(controls_);
  GroupOptionsByContainer(this, controls_);
  FillOptionBackgrounds(this);
  WidenCaptionlessOptions(controls_);

  for (int i = 0; i < 6; ++i) txtCalc_[i] = controls_.Get<EntryField>("txtCalc", i);
  for (int i = 0; i < 3; ++i) txtData_[i] = controls_.Get<EntryField>("txtData", i);
  txtSommaDati_ = controls_.Get<EntryField>("txtSommaDati");
  for (int i = 0; i < 2; ++i) {
    picBase_[i] = controls_.Find(Indexed("picBase", i));
    optBase_[i] = controls_.Get<QRadioButton>("optBase", i);
    optFormat_[i] = controls_.Get<QRadioButton>("optFormat", i);
    optSomma_[i] = controls_.Get<QRadioButton>("optSomma", i);
    optSommaData_[i] = controls_.Get<QRadioButton>("optSommaData", i);
  }
  for (int i = 0; i < 4; ++i) optTipoDati_[i] = controls_.Get<QRadioButton>("optTipoDati", i);
  for (int i = 0; i < 8; ++i) lblTime_[i] = controls_.Get<QLabel>("lblTime", i);
  picOption_ = controls_.Find("picOption");
  lblTitoloHelp_ = controls_.Get<QLabel>("lblTitoloHelp");
  lblHelpTxt_ = controls_.Get<QLabel>("lblHelpTxt");
  cmdSommaOre_ = controls_.Get<QPushButton>("cmdSommaOre");
  cmdSommaData_ = controls_.Get<QPushButton>("cmdSommaData");
  cmdClear_ = controls_.Get<QPushButton>("cmdClear");
  cmdChiudi_ = controls_.Get<QPushButton>("cmdChiudi");

  // A focused button takes Enter as well as Space: after the seconds the
  // focus waits on "=" for exactly that.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(true);

  // Key preview: every typed character passes the window before the control
  // that has the focus (see eventFilter).
  installEventFilter(this);
  for (EntryField* box : findChildren<EntryField*>()) box->installEventFilter(this);
  // And the arrow keys that step through an option group (ArrowOnOption).
  for (QRadioButton* option : findChildren<QRadioButton*>()) option->installEventFilter(this);
}

void frmMiniCalc::ConnectHandlers() {
  for (int i = 0; i < 6; ++i) {
    EntryField* box = txtCalc_[i];
    connect(box, &QLineEdit::textChanged, this, [this, i] { txtCalc_Change(i); });
    connect(box, &EntryField::gotFocus, box, &EntryField::SelectWholeText);
  }
  for (int i = 0; i < 3; ++i) {
    EntryField* box = txtData_[i];
    connect(box, &QLineEdit::textChanged, this, [this, i] { txtData_Change(i); });
    connect(box, &EntryField::lostFocus, this, [this, i] { txtData_LostFocus(i); });
    connect(box, &EntryField::gotFocus, box, &EntryField::SelectWholeText);
  }
  connect(txtSommaDati_, &EntryField::gotFocus, txtSommaDati_, &EntryField::SelectWholeText);

  // An option's click handler runs when the option becomes selected, by the
  // mouse or by the "+" and "-" keys; clicking the selected one does nothing.
  const auto onSelected = [this](QRadioButton* option, auto handler, std::int16_t index) {
    connect(option, &QRadioButton::toggled, this, [this, handler, index](bool checked) {
      if (checked) (this->*handler)(index);
    });
  };
  for (std::int16_t i = 0; i < 2; ++i) {
    onSelected(optBase_[i], &frmMiniCalc::optBase_Click, i);
    onSelected(optFormat_[i], &frmMiniCalc::optFormat_Click, i);
    onSelected(optSomma_[i], &frmMiniCalc::optSomma_Click, i);
    onSelected(optSommaData_[i], &frmMiniCalc::optSommaData_Click, i);
  }
  for (std::int16_t i = 0; i < 4; ++i)
    onSelected(optTipoDati_[i], &frmMiniCalc::optTipoDati_Click, i);

  connect(cmdSommaOre_, &QPushButton::clicked, this, [this] { cmdSommaOre_Click(); });
  connect(cmdSommaData_, &QPushButton::clicked, this, [this] { cmdSommaData_Click(); });
  connect(cmdClear_, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
  connect(cmdChiudi_, &QPushButton::clicked, this, [this] { cmdChiudi_Click(); });
  ConnectSummary();
}

void frmMiniCalc::CentreOnScreen() {
  const QScreen* screen = parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen();
  if (!screen) return;
  QRect frame = rect();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}
