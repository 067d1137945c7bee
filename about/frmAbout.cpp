#include "frmAbout.h"

#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>

#include "AboutSettings.h"
#include "HandCursor.h"
#include "KeyboardButton.h"
#include "Picture.h"
#include "Platform.h"
#include "Shape.h"
#include "TopMost.h"
#include "Twips.h"
#include "UserLocale.h"
#include "WindowState.h"
#include "quorvane/Format.h"

using namespace quorvane::forms;

namespace {

constexpr const char* kBackground = "#E0E0E0";
constexpr const char* kPale = "#A9C4EF";

// Inner size of the window, twips.
constexpr int kFormWidth = 6495;
constexpr int kFormHeight = 4755;

// On the banner the site's name goes right of the globe, in the empty band
// from x 29 to the last pixel but two of the 147-pixel picture.
constexpr int kBannerTextLeft = 29;
constexpr int kBannerTextRight = 2;

constexpr const char* kDisclaimer =
    "Disclaimer: questo programma viene fornito \"as is\" (così com'è) senza nessuna "
    "garanzia di funzionamento.\r\nL 'autore, in ogni caso, non potrà essere ritenuto "
    "responsabile per eventuali danni derivati dall'utilizzo di questo programma.";

constexpr unsigned kCentred = kAlignCenter;
constexpr unsigned kValue = kAlignCenter | kValueLabel;

// Separators: two lines a pixel apart, dark over light, read as a groove.
constexpr const char* kGrooveDark = "buttonshadow";
constexpr const char* kGrooveLight = "buttonhighlight";

// Stacking order: later rows lie on top, so the shadow of the name comes
// before the name and the bottom band before the button on it.
// clang-format off
constexpr ControlSpec kControls[] = {
    {.name = "imgGradiente", .kind = ControlKind::Picture, .left = 0, .top = 4125, .width = 6525, .height = 750,
     .picture = ":/pictures/about/gradient.svg"},

    {.name = "Image4", .kind = ControlKind::Picture, .left = 75, .top = 75, .width = 750, .height = 765,
     .picture = ":/pictures/about/calendar_sheet.svg"},
    {.name = "Image2", .kind = ControlKind::Picture, .left = 525, .top = 300, .width = 690, .height = 690,
     .picture = ":/pictures/about/clock.svg"},
    {.name = "lblCalendario(0)", .kind = ControlKind::Label, .left = 75, .top = 150, .width = 690, .height = 240,
     .fontPoints = 9, .flags = kValue | kBold, .foreground = "#FFFFFF",
     .accessibleDescription = "mese e anno di oggi"},
    {.name = "lblCalendario(1)", .kind = ControlKind::Label, .left = 75, .top = 420, .width = 690, .height = 390,
     .fontPoints = 14.25, .flags = kValue | kBold, .foreground = "#000000",
     .accessibleDescription = "giorno di oggi"},

    {.name = "Label2(1)", .kind = ControlKind::Label, .left = 1395, .top = 120, .width = 2490, .height = 465,
     .caption = "QUORVANE", .fontPoints = 20.25, .fontFamily = "Arial Black",
     .flags = kCentred | kBold | kItalic, .foreground = kPale, .accessibleName = ""},
    {.name = "Label2(0)", .kind = ControlKind::Label, .left = 1350, .top = 75, .width = 2490, .height = 465,
     .caption = "QUORVANE", .fontPoints = 20.25, .fontFamily = "Arial Black",
     .flags = kCentred | kBold | kItalic},
    {.name = "lblVersione", .kind = ControlKind::Label, .left = 3975, .top = 225, .width = 2175, .height = 345,
     .fontPoints = 14.25, .flags = kValue | kBold | kOpaque, .foreground = "highlighttext",
     .background = kPale, .accessibleDescription = "versione del programma"},
    {.name = "Label1", .kind = ControlKind::Label, .left = 1200, .top = 675, .width = 4920, .height = 255,
     .caption = "Programma per l'esecuzione di calcoli tra date e/o ore", .fontPoints = 9,
     .flags = kCentred},
    {.name = "Line1(0)", .kind = ControlKind::Line, .left = 150, .top = 1110, .width = 6150, .height = 15,
     .foreground = kGrooveDark},
    {.name = "Line1(1)", .kind = ControlKind::Line, .left = 150, .top = 1125, .width = 6150, .height = 15,
     .foreground = kGrooveLight},

    {.name = "Image1", .kind = ControlKind::Picture, .left = 225, .top = 1380, .width = 480, .height = 480,
     .picture = ":/pictures/about/logo.svg"},
    {.name = "Label3", .kind = ControlKind::Label, .left = 1500, .top = 1305, .width = 4395, .height = 225,
     .caption = quorvane::about::kCredits, .fontPoints = 9, .flags = kCentred | kBold},
    {.name = "imgMail2", .kind = ControlKind::Picture, .left = 1650, .top = 1575, .width = 480, .height = 480,
     .picture = ":/pictures/about/mail_person.svg"},
    {.name = "lblEmail", .kind = ControlKind::Label, .left = 2400, .top = 1725, .width = 2385, .height = 300,
     .caption = quorvane::about::kAuthorEmail, .tooltip = "e-mail", .fontPoints = 11.25,
     .flags = kCentred | kBold | kUnderline, .foreground = "#0000FF", .accessibleName = "e-mail",
     .accessibleDescription = quorvane::about::kAuthorEmail},
    {.name = "Line1(7)", .kind = ControlKind::Line, .left = 150, .top = 2130, .width = 6150, .height = 15,
     .foreground = kGrooveDark},
    {.name = "Line1(6)", .kind = ControlKind::Line, .left = 150, .top = 2145, .width = 6150, .height = 15,
     .foreground = kGrooveLight},

    {.name = "Image3", .kind = ControlKind::Picture, .left = 150, .top = 2325, .width = 720, .height = 720,
     .picture = ":/pictures/about/exclamation.svg"},
    {.name = "lblWarning", .kind = ControlKind::Label, .left = 900, .top = 2250, .width = 5160, .height = 855,
     .fontPoints = 8.25, .flags = kValue | kWordWrap, .foreground = "#FF0000",
     .accessibleDescription = "avvertenze sull'uso del programma"},
    {.name = "Line1(9)", .kind = ControlKind::Line, .left = 150, .top = 3210, .width = 6150, .height = 15,
     .foreground = kGrooveDark},
    {.name = "Line1(8)", .kind = ControlKind::Line, .left = 150, .top = 3225, .width = 6150, .height = 15,
     .foreground = kGrooveLight},

    {.name = "Label7", .kind = ControlKind::Label, .left = 750, .top = 3705, .width = 2580, .height = 405,
     .caption = "Per aggiornamenti visita il sito:", .fontPoints = 9, .flags = kAlignRight},
    {.name = "imgsito", .kind = ControlKind::Picture, .left = 3525, .top = 3600, .width = 2205, .height = 390,
     .tooltip = quorvane::about::kSiteUrl, .flags = kButton, .picture = ":/pictures/about/site_banner.svg",
     .accessibleDescription = "sito per gli aggiornamenti"},

    {.name = "cmdChiudi", .kind = ControlKind::Button, .left = 2535, .top = 4275, .width = 1320, .height = 405,
     .caption = "Chiudi", .tooltip = "Esci", .fontPoints = 9},
};
// clang-format on

// The site's name as the banner shows it: the host without a leading "www.".
QString SiteName() {
  const QUrl site(QString::fromUtf8(quorvane::about::kSiteUrl), QUrl::TolerantMode);
  QString name = site.host().isEmpty() ? site.toString() : site.host();
  if (name.startsWith(QLatin1String("www."))) name.remove(0, 4);
  return name;
}

// Whether a centred text shows whole, slanted strokes beyond its advance included.
bool FitsCentred(const QFont& font, const QString& text, int width) {
  const QFontMetrics metrics(font);
  const int start = (width - metrics.horizontalAdvance(text)) / 2;
  const QRect ink = metrics.boundingRect(text);
  return start + ink.left() >= 0 && start + ink.right() < width;
}

// The addresses and the credits line are whatever the build names, and the
// title's stand-in font may run wider than the one it stands for: the table's
// size is the largest, and a text that would be cut is set smaller until it
// shows whole, down to a still readable size.
void ShrinkToFit(QLabel* label) {
  constexpr int kSmallestPixels = 8;
  QFont font = label->font();
  int pixels = font.pixelSize();
  while (pixels > kSmallestPixels && !FitsCentred(font, label->text(), label->width() - 2))
    font.setPixelSize(--pixels);
  label->setFont(font);
}

}  // namespace

frmAbout::frmAbout(QWidget* owner, const quorvane::WindowState& state)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Informazioni"));
  setWindowIcon(QIcon(QStringLiteral(":/pictures/about/puzzle.svg")));
  setFixedSize(TwipsToPixels(kFormWidth), TwipsToPixels(kFormHeight));
  SetFormLook(this, kBackground);

  BuildLayout();
  Form_Load(state);
}

QString frmAbout::VersionText() {
  return QStringLiteral("Versione %1.%2.%3")
      .arg(PROJECT_VERSION_MAJOR)
      .arg(PROJECT_VERSION_MINOR)
      .arg(PROJECT_VERSION_PATCH);
}

void frmAbout::BuildLayout() {
  controls_ = BuildControls(this, kControls);
  for (const ControlSpec& spec : kControls) {
    if (spec.kind != ControlKind::Line) continue;
    if (auto* line = dynamic_cast<Shape*>(controls_.Find(spec.name)))
      line->setBorder(ParseColor(spec.foreground));
  }
  for (int index = 0; index < 2; ++index)
    lblCalendario_[index] = controls_.Get<QLabel>("lblCalendario", index);
  lblVersione_ = controls_.Get<QLabel>("lblVersione");
  lblEmail_ = controls_.Get<QLabel>("lblEmail");
  lblWarning_ = controls_.Get<QLabel>("lblWarning");
  imgsito_ = controls_.Get<Picture>("imgsito");
  cmdChiudi_ = controls_.Get<QPushButton>("cmdChiudi");
  PaintSiteName();
  for (const char* name : {"Label2(0)", "Label2(1)", "lblEmail", "Label3"})
    ShrinkToFit(controls_.Get<QLabel>(name));

  cmdChiudi_->setDefault(true);
  cmdChiudi_->setFocus();
  connect(cmdChiudi_, &QPushButton::clicked, this, &frmAbout::cmdChiudi_Click);
  connect(imgsito_, &Picture::clicked, this, &frmAbout::imgsito_Click);
  lblEmail_->installEventFilter(this);
  // The two links are buttons for the keyboard too: Space or Enter on a
  // focused link opens it rather than pressing the default "Chiudi".
  ActAsButton(lblEmail_, [this] { lblEmail_Click(); });
  setTabOrder(lblEmail_, imgsito_);
  setTabOrder(imgsito_, cmdChiudi_);
}

// The banner picture carries no text of its own, so that it serves whatever
// site the build names; the name is written over its empty band, shrunk until
// it fits. Clicks pass through to the banner.
void frmAbout::PaintSiteName() {
  auto* name = new QLabel(SiteName(), imgsito_);
  name->setObjectName(QStringLiteral("imgsito.name"));
  name->setAttribute(Qt::WA_TransparentForMouseEvents);
  name->setTextFormat(Qt::PlainText);
  name->setAlignment(Qt::AlignCenter);
  name->setAccessibleName(QString());
  const QRect band(kBannerTextLeft, 1, imgsito_->width() - kBannerTextLeft - kBannerTextRight,
                   imgsito_->height() - 2);
  name->setGeometry(band);
  QFont font(QStringLiteral("Arial"));
  font.setBold(true);
  font.setPixelSize(PointsToPixels(9));
  name->setFont(font);
  ShrinkToFit(name);
  QPalette palette = name->palette();
  palette.setColor(QPalette::WindowText, ParseColor("#184C9E"));
  name->setPalette(palette);
}

void frmAbout::Form_Load(const quorvane::WindowState& state) {
  quorvane::SetHandCursor(this);
  if (state.onTop) quorvane::SetTopMost(this, true);

  lblVersione_->setText(VersionText());

  const QCursor hand = quorvane::HandCursor();
  lblEmail_->setCursor(hand);
  cmdChiudi_->setCursor(hand);
  imgsito_->setCursor(hand);

  lblWarning_->setText(QString::fromUtf8(kDisclaimer));

  // One reading of the clock for both texts, so that an opening at midnight
  // cannot show the month of one day over the number of the next.
  const quorvane::SerialDate now = quorvane::Now();
  const quorvane::FormatLocale locale = UserFormatLocale();
  lblCalendario_[0]->setText(QString::fromStdString(quorvane::FormatValue(now, "mmm yy", locale)));
  lblCalendario_[1]->setText(QString::fromStdString(quorvane::FormatValue(now, "dd", locale)));
}

void frmAbout::cmdChiudi_Click() {
  if (QWidget* owner = parentWidget()) owner->show();
  accept();
}

// A link that nothing can open is not reported: the window closes all the same.
void frmAbout::lblEmail_Click() {
  QUrl mail;
  mail.setScheme(QStringLiteral("mailto"));
  mail.setPath(QString::fromUtf8(quorvane::about::kAuthorEmail));
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("Subject"),
                     QStringLiteral("Quorvane - ") + lblVersione_->text());
  mail.setQuery(query);
  quorvane::CurrentPlatform().OpenUrl(mail);
  accept();
}

void frmAbout::imgsito_Click() {
  quorvane::CurrentPlatform().OpenUrl(
      QUrl(QString::fromUtf8(quorvane::about::kSiteUrl), QUrl::TolerantMode));
  accept();
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblEmail_ && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton &&
        lblEmail_->rect().contains(mouse->position().toPoint())) {
      lblEmail_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
  // Esc is "Chiudi", which also brings the main window back, rather than a
  // plain rejection of the dialog.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    cmdChiudi_->click();
    return;
  }
  QDialog::keyPressEvent(event);
}
