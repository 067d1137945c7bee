#include "AboutWindow.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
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

namespace quorvane {

using namespace forms;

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
constexpr Control<AboutControls> kControls[] = {
    {&AboutControls::bottomBand, {.name = "imgGradiente", .left = 0, .top = 4125, .width = 6525, .height = 750,
     .picture = ":/pictures/about/gradient.svg"}},

    {&AboutControls::calendarSheet, {.name = "Image4", .left = 75, .top = 75, .width = 750, .height = 765,
     .picture = ":/pictures/about/calendar_sheet.svg"}},
    {&AboutControls::clockPicture, {.name = "Image2", .left = 525, .top = 300, .width = 690, .height = 690,
     .picture = ":/pictures/about/clock.svg"}},
    {&AboutControls::monthOfToday, {.name = "lblCalendario(0)", .left = 75, .top = 150, .width = 690, .height = 240,
     .fontPoints = 9, .flags = kValue | kBold, .foreground = "#FFFFFF",
     .accessibleDescription = "mese e anno di oggi"}},
    {&AboutControls::dayOfToday, {.name = "lblCalendario(1)", .left = 75, .top = 420, .width = 690, .height = 390,
     .fontPoints = 14.25, .flags = kValue | kBold, .foreground = "#000000",
     .accessibleDescription = "giorno di oggi"}},

    {&AboutControls::nameShadow, {.name = "Label2(1)", .left = 1395, .top = 120, .width = 2490, .height = 465,
     .caption = "QUORVANE", .fontPoints = 20.25, .fontFamily = "Arial Black",
     .flags = kCentred | kBold | kItalic, .foreground = kPale, .accessibleName = ""}},
    {&AboutControls::name, {.name = "Label2(0)", .left = 1350, .top = 75, .width = 2490, .height = 465,
     .caption = "QUORVANE", .fontPoints = 20.25, .fontFamily = "Arial Black",
     .flags = kCentred | kBold | kItalic}},
    {&AboutControls::version, {.name = "lblVersione", .left = 3975, .top = 225, .width = 2175, .height = 345,
     .fontPoints = 14.25, .flags = kValue | kBold | kOpaque, .foreground = "highlighttext",
     .background = kPale, .accessibleDescription = "versione del programma"}},
    {&AboutControls::purpose, {.name = "Label1", .left = 1200, .top = 675, .width = 4920, .height = 255,
     .caption = "Programma per l'esecuzione di calcoli tra date e/o ore", .fontPoints = 9,
     .flags = kCentred}},
    {&AboutControls::topGrooveDark, {.name = "Line1(0)", .left = 150, .top = 1110, .width = 6150, .height = 15,
     .foreground = kGrooveDark}},
    {&AboutControls::topGrooveLight, {.name = "Line1(1)", .left = 150, .top = 1125, .width = 6150, .height = 15,
     .foreground = kGrooveLight}},

    {&AboutControls::logo, {.name = "Image1", .left = 225, .top = 1380, .width = 480, .height = 480,
     .picture = ":/pictures/about/logo.svg"}},
    {&AboutControls::credits, {.name = "Label3", .left = 1500, .top = 1305, .width = 4395, .height = 225,
     .caption = about::kCredits, .fontPoints = 9, .flags = kCentred | kBold}},
    {&AboutControls::mailPicture, {.name = "imgMail2", .left = 1650, .top = 1575, .width = 480, .height = 480,
     .picture = ":/pictures/about/mail_person.svg"}},
    {&AboutControls::email, {.name = "lblEmail", .left = 2400, .top = 1725, .width = 2385, .height = 300,
     .caption = about::kAuthorEmail, .tooltip = "e-mail", .fontPoints = 11.25,
     .flags = kCentred | kBold | kUnderline, .foreground = "#0000FF", .accessibleName = "e-mail",
     .accessibleDescription = about::kAuthorEmail}},
    {&AboutControls::middleGrooveDark, {.name = "Line1(7)", .left = 150, .top = 2130, .width = 6150, .height = 15,
     .foreground = kGrooveDark}},
    {&AboutControls::middleGrooveLight, {.name = "Line1(6)", .left = 150, .top = 2145, .width = 6150, .height = 15,
     .foreground = kGrooveLight}},

    {&AboutControls::warningPicture, {.name = "Image3", .left = 150, .top = 2325, .width = 720, .height = 720,
     .picture = ":/pictures/about/exclamation.svg"}},
    {&AboutControls::disclaimer, {.name = "lblWarning", .left = 900, .top = 2250, .width = 5160, .height = 855,
     .fontPoints = 8.25, .flags = kValue | kWordWrap, .foreground = "#FF0000",
     .accessibleDescription = "avvertenze sull'uso del programma"}},
    {&AboutControls::bottomGrooveDark, {.name = "Line1(9)", .left = 150, .top = 3210, .width = 6150, .height = 15,
     .foreground = kGrooveDark}},
    {&AboutControls::bottomGrooveLight, {.name = "Line1(8)", .left = 150, .top = 3225, .width = 6150, .height = 15,
     .foreground = kGrooveLight}},

    {&AboutControls::siteCaption, {.name = "Label7", .left = 750, .top = 3705, .width = 2580, .height = 405,
     .caption = "Per aggiornamenti visita il sito:", .fontPoints = 9, .flags = kAlignRight}},
    {&AboutControls::site, {.name = "imgsito", .left = 3525, .top = 3600, .width = 2205, .height = 390,
     .tooltip = about::kSiteUrl, .flags = kButton, .picture = ":/pictures/about/site_banner.svg",
     .accessibleDescription = "sito per gli aggiornamenti"}},

    {&AboutControls::close, {.name = "cmdChiudi", .left = 2535, .top = 4275, .width = 1320, .height = 405,
     .caption = "Chiudi", .tooltip = "Esci", .fontPoints = 9}},
};
// clang-format on
static_assert(IsWellOrdered(kControls));

// The site's name as the banner shows it: the host without a leading "www.".
QString SiteName() {
  const QUrl site(QString::fromUtf8(about::kSiteUrl), QUrl::TolerantMode);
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

AboutWindow::AboutWindow(QWidget* owner, const WindowState& state)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Informazioni"));
  setWindowIcon(QIcon(QStringLiteral(":/pictures/about/puzzle.svg")));
  setFixedSize(TwipsToPixels(kFormWidth), TwipsToPixels(kFormHeight));
  SetFormLook(this, kBackground);

  buildLayout();
  prepareOpening(state);
}

QString AboutWindow::VersionText() {
  return QStringLiteral("Versione %1.%2.%3")
      .arg(PROJECT_VERSION_MAJOR)
      .arg(PROJECT_VERSION_MINOR)
      .arg(PROJECT_VERSION_PATCH);
}

void AboutWindow::buildLayout() {
  BuildControls(this, kControls, controls_);
  for (const Control<AboutControls>& row : kControls) {
    if (auto* line = dynamic_cast<Line*>(ControlOf(row, controls_)))
      line->setBorder(ParseColor(row.spec.foreground));
  }
  paintSiteName();
  for (QLabel* label : {controls_.name, controls_.nameShadow, controls_.email, controls_.credits})
    ShrinkToFit(label);

  QPushButton* close = controls_.close;
  close->setDefault(true);
  close->setFocus();
  connect(close, &QPushButton::clicked, this, &AboutWindow::closeAndShowOwner);
  connect(controls_.site, &Picture::clicked, this, &AboutWindow::openSite);
  // Esc is "Chiudi", which also brings the main window back, rather than a
  // plain rejection of the dialog.
  auto* closeKey = new QAction(this);
  closeKey->setObjectName(QStringLiteral("keyChiudi"));
  closeKey->setShortcut(Qt::Key_Escape);
  connect(closeKey, &QAction::triggered, close, &QPushButton::click);
  addAction(closeKey);
  // A label has no click of its own: the e-mail address watches its mouse.
  controls_.email->installEventFilter(this);
  // The two links are buttons for the keyboard too: Space or Enter on a
  // focused link opens it rather than pressing the default "Chiudi".
  ActAsButton(controls_.email, [this] { writeToAuthor(); });
  setTabOrder(controls_.email, controls_.site);
  setTabOrder(controls_.site, close);
}

// The banner picture carries no text of its own, so that it serves whatever
// site the build names; the name is written over its empty band, shrunk until
// it fits. Clicks pass through to the banner.
void AboutWindow::paintSiteName() {
  Picture* site = controls_.site;
  auto* name = new QLabel(SiteName(), site);
  name->setObjectName(QStringLiteral("imgsito.name"));
  name->setAttribute(Qt::WA_TransparentForMouseEvents);
  name->setTextFormat(Qt::PlainText);
  name->setAlignment(Qt::AlignCenter);
  name->setAccessibleName(QString());
  const QRect band(kBannerTextLeft, 1, site->width() - kBannerTextLeft - kBannerTextRight,
                   site->height() - 2);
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

void AboutWindow::prepareOpening(const WindowState& state) {
  SetHandCursor(this);
  if (state.onTop) SetTopMost(this, true);

  controls_.version->setText(VersionText());

  const QCursor hand = HandCursor();
  controls_.email->setCursor(hand);
  controls_.close->setCursor(hand);
  controls_.site->setCursor(hand);

  controls_.disclaimer->setText(QString::fromUtf8(kDisclaimer));

  // One reading of the clock for both texts, so that an opening at midnight
  // cannot show the month of one day over the number of the next.
  const SerialDate now = Now();
  const FormatLocale locale = UserFormatLocale();
  controls_.monthOfToday->setText(QString::fromStdString(FormatValue(now, "mmm yy", locale)));
  controls_.dayOfToday->setText(QString::fromStdString(FormatValue(now, "dd", locale)));
}

void AboutWindow::closeAndShowOwner() {
  if (QWidget* owner = parentWidget()) owner->show();
  accept();
}

// A link that nothing can open is not reported: the window closes all the same.
void AboutWindow::writeToAuthor() {
  QUrl mail;
  mail.setScheme(QStringLiteral("mailto"));
  mail.setPath(QString::fromUtf8(about::kAuthorEmail));
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("Subject"),
                     QStringLiteral("Quorvane - ") + controls_.version->text());
  mail.setQuery(query);
  CurrentPlatform().OpenUrl(mail);
  accept();
}

void AboutWindow::openSite() {
  CurrentPlatform().OpenUrl(QUrl(QString::fromUtf8(about::kSiteUrl), QUrl::TolerantMode));
  accept();
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
  QLabel* email = controls_.email;
  if (watched == email && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && email->rect().contains(mouse->position().toPoint())) {
      writeToAuthor();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace quorvane
