#include "BalloonTip.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <QWindow>
#include <algorithm>

#include "AccessibleRoles.h"
#include "ChildWindow.h"
#include "TopMost.h"

namespace quorvane {

namespace {

constexpr int kIconSize = 16;
constexpr int kIconGap = 6;   // between the icon and the title
constexpr int kTitleGap = 5;  // between the title line and the text
constexpr int kBalloonPad = 8;
constexpr int kPlainPad = 4;
constexpr int kRadius = 7;
constexpr int kTailHeight = 14;
constexpr int kTailWidth = 16;
constexpr int kTailInset = 18;     // the tail's tip from the balloon's left edge
constexpr int kBelowPointer = 21;  // a plain tip clears the arrow cursor

QStyle::StandardPixmap IconPixmapFor(BalloonIcon icon) {
  switch (icon) {
    case BalloonIcon::Information:
      return QStyle::SP_MessageBoxInformation;
    case BalloonIcon::Warning:
      return QStyle::SP_MessageBoxWarning;
    case BalloonIcon::Error:
      return QStyle::SP_MessageBoxCritical;
    case BalloonIcon::None:
      break;
  }
  return QStyle::SP_CustomBase;
}

}  // namespace

BalloonTip::BalloonTip(const BalloonSettings& settings) : settings_(settings) {}

BalloonTip::~BalloonTip() {
  hide();
}

void BalloonTip::show(const QString& title, const QString& text, QWidget* anchor) {
  hide();
  anchor_ = anchor;
  window_ = new Window(anchor, settings_, title, text);
  if (keptOnTop_) SetTopMost(window_, true);
}

void BalloonTip::hide() {
  delete window_.data();
  window_ = nullptr;
}

BalloonTip::Window::Window(QWidget* anchor, const BalloonSettings& settings, const QString& title,
                           const QString& text)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowTransparentForInput),
      anchor_(anchor),
      settings_(settings),
      title_(title),
      text_(text),
      lines_(text.isEmpty() ? QStringList()
                            : text.split(QRegularExpression(QStringLiteral("\r\n|\n")))) {
  setObjectName(QStringLiteral("BalloonTip"));
  // Read out as a tooltip: its title as the name, its text as the
  // description; one without a title is named by its text alone.
  forms::SetAccessibleRole(this, QAccessible::ToolTip);
  const bool titled = !title_.isEmpty();
  setAccessibleName(titled ? title_ : lines_.join(QLatin1Char(' ')));
  setAccessibleDescription(titled ? lines_.join(QLatin1Char('\n')) : QString());
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setPalette(QToolTip::palette());
  setFont(QToolTip::font());

  using std::chrono::milliseconds;
  if (settings_.delay < milliseconds(0))
    settings_.delay = milliseconds(QApplication::doubleClickInterval());
  if (settings_.visible < milliseconds(0))
    settings_.visible = milliseconds(10 * QApplication::doubleClickInterval());

  delay_.setSingleShot(true);
  visible_.setSingleShot(true);
  connect(&delay_, &QTimer::timeout, this, [this] {
    if (watch_ == Watch::Waiting) popUp(pointer_);
  });
  connect(&visible_, &QTimer::timeout, this, [this] {
    hide();
    watch_ = Watch::Done;
  });

  if (anchor != nullptr) {
    connect(anchor, &QObject::destroyed, this, [this] { pointerAway(); });
    // Made from a mouse move over the anchor: the pointer is already there
    // and may not move again, so start waiting now.
    if (anchor->isVisible() && anchor->underMouse()) pointerOnAnchor(QCursor::pos());
  }
  qApp->installEventFilter(this);
}

BalloonTip::Window::~Window() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

void BalloonTip::Window::popUp(QPoint pointer) {
  delay_.stop();
  pointer_ = pointer;
  if (text_.isEmpty()) {
    // Like the native tip: nothing to say, nothing shown.
    watch_ = Watch::Done;
    return;
  }
  layOut(pointer);
  show();  // a window coming up is mapped on top of the others
  // On X11 a tip window mapped without the stay-on-top hint comes up taking
  // the pointer after all, which would hide it again at once as the pointer
  // seems to leave the anchor. Handing the native window its flags once more,
  // now that it is on the screen, lets the pointer through.
  if (QWindow* handle = windowHandle()) {
    const Qt::WindowFlags flags = handle->flags();
    handle->setFlags(flags & ~Qt::WindowTransparentForInput);
    handle->setFlags(flags);
  }
  watch_ = Watch::Showing;
  visible_.start(settings_.visible);
}

bool BalloonTip::Window::onAnchor(const QObject* receiver, QPoint global) const {
  if (!anchor_ || !anchor_->isVisible()) return false;
  // Moves reach this window too while it has just come up under the pointer
  // and the windowing system has not yet let the pointer through it.
  if (receiver != anchor_->window()->windowHandle() && receiver != windowHandle()) return false;
  // Over a control that is a window of its own (the status bar, a box of
  // controls) the pointer has left the anchor, as it leaves a native one.
  return forms::OnOwnSurface(anchor_, global);
}

bool BalloonTip::Window::coversPointer() const {
  return isVisible() && geometry().contains(QCursor::pos());
}

void BalloonTip::Window::pointerOnAnchor(QPoint global) {
  switch (watch_) {
    case Watch::Idle:
      watch_ = Watch::Waiting;
      pointer_ = global;
      delay_.start(settings_.delay);
      break;
    case Watch::Waiting:
      // The pointer has to rest: every move starts the wait again.
      if (global != pointer_) {
        pointer_ = global;
        delay_.start(settings_.delay);
      }
      break;
    case Watch::Showing:
    case Watch::Done:
      break;
  }
}

void BalloonTip::Window::pointerAway() {
  delay_.stop();
  visible_.stop();
  hide();
  watch_ = Watch::Idle;
}

bool BalloonTip::Window::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
      // Every move reaches the top-level window first, whichever child lies
      // under the pointer: watching the windows sees the labels on the anchor too.
      if (watched->isWindowType()) {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (onAnchor(watched, global)) {
          pointerOnAnchor(global);
        } else {
          pointerAway();
        }
      }
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      if (watched->isWindowType() && anchor_ && watched == anchor_->window()->windowHandle()) {
        delay_.stop();
        visible_.stop();
        hide();
        watch_ = Watch::Done;
      }
      break;
    case QEvent::Leave:
      // A tip that comes up under the pointer takes it away from the anchor for
      // a moment; that is not the pointer leaving.
      if (anchor_ && (watched == anchor_.data() || watched == anchor_->window()->windowHandle()) &&
          !coversPointer()) {
        pointerAway();
      }
      break;
    case QEvent::Hide:
      if (anchor_ && watched == anchor_.data()) pointerAway();
      break;
    default:
      break;
  }
  return false;
}

QSize BalloonTip::Window::contentSize() const {
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics titleMetrics(bold);
  const QFontMetrics textMetrics(font());
  int width = 0;
  int height = 0;
  if (hasTitleLine()) {
    const int iconWidth =
        IconPixmapFor(settings_.icon) != QStyle::SP_CustomBase ? kIconSize + kIconGap : 0;
    width = iconWidth + titleMetrics.horizontalAdvance(title_);
    height = std::max(kIconSize, titleMetrics.height());
    if (!lines_.isEmpty()) height += kTitleGap;
  }
  for (const QString& line : lines_) {
    width = std::max(width, textMetrics.horizontalAdvance(line));
    height += textMetrics.height();
  }
  return {width, height};
}

void BalloonTip::Window::layOut(QPoint pointer) {
  const QSize content = contentSize();
  const int pad = settings_.shape == BalloonShape::Balloon ? kBalloonPad : kPlainPad;
  const int bodyWidth = content.width() + 2 * pad;
  const int bodyHeight = content.height() + 2 * pad;

  QPoint anchor = pointer;
  if (settings_.centred && anchor_) {
    anchor = anchor_->mapToGlobal(QPoint(anchor_->width() / 2, anchor_->height()));
  }
  const QScreen* screen = QGuiApplication::screenAt(anchor);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(anchor, QSize(1, 1));

  QPainterPath outline;
  QRect body;
  QPoint topLeft;
  if (settings_.shape == BalloonShape::Balloon) {
    const QSize size(bodyWidth, bodyHeight + kTailHeight);
    int left = anchor.x() - (settings_.centred ? bodyWidth / 2 : kTailInset);
    left = std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - size.width()));
    // The tail points up at the anchor unless the balloon would leave the
    // screen at the bottom; then it hangs above the anchor, tail down.
    tailAtBottom_ = anchor.y() + size.height() > area.bottom() + 1;
    topLeft = QPoint(left, tailAtBottom_ ? anchor.y() - size.height() : anchor.y());
    body = QRect(0, tailAtBottom_ ? 0 : kTailHeight, bodyWidth, bodyHeight);

    const int tipX = std::clamp(anchor.x() - left, kRadius, bodyWidth - kRadius);
    const bool tailRightOfTip = tipX <= bodyWidth / 2;
    const double baseA = tailRightOfTip ? tipX : tipX - kTailWidth;
    const double baseB = baseA + kTailWidth;
    const QRectF box = QRectF(body).adjusted(0, 0, -1, -1);
    outline.addRoundedRect(box, kRadius, kRadius);
    QPainterPath tail;
    const double baseY = tailAtBottom_ ? box.bottom() - 1 : box.top() + 1;
    const double tipY = tailAtBottom_ ? size.height() - 1 : 0;
    tail.moveTo(baseA, baseY);
    tail.lineTo(tipX, tipY);
    tail.lineTo(baseB, baseY);
    tail.closeSubpath();
    outline = outline.united(tail);
    resize(size);
  } else {
    topLeft = settings_.centred ? QPoint(anchor.x() - bodyWidth / 2, anchor.y())
                                : QPoint(anchor.x(), anchor.y() + kBelowPointer);
    topLeft.setX(
        std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - bodyWidth)));
    if (topLeft.y() + bodyHeight > area.bottom() + 1) topLeft.setY(anchor.y() - bodyHeight);
    body = QRect(0, 0, bodyWidth, bodyHeight);
    outline.addRect(QRectF(body).adjusted(0, 0, -1, -1));
    resize(body.size());
  }
  move(topLeft);
  outline_ = outline;
  content_ = body.adjusted(pad, pad, -pad, -pad);

  // The shape of the window itself, so that the corners and the space beside
  // the tail show what lies beneath even without a compositor. The shape is
  // drawn with the very pen and path of paintEvent, without smoothing, so the
  // border is never cut. The offscreen platform has no window shapes.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    QBitmap shape(size());
    shape.fill(Qt::color0);
    QPainter painter(&shape);
    painter.setPen(QPen(Qt::color1, 1));
    painter.setBrush(Qt::color1);
    painter.drawPath(outline);
    painter.end();
    setMask(shape);
  }
  update();
}

void BalloonTip::Window::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::ToolTipText), 1));
  painter.setBrush(palette().brush(QPalette::ToolTipBase));
  painter.drawPath(outline_);

  int y = content_.top();
  painter.setPen(palette().color(QPalette::ToolTipText));
  if (hasTitleLine()) {
    QFont bold = font();
    bold.setBold(true);
    const int lineHeight = std::max(kIconSize, QFontMetrics(bold).height());
    int x = content_.left();
    const QStyle::StandardPixmap kind = IconPixmapFor(settings_.icon);
    if (kind != QStyle::SP_CustomBase) {
      const QPixmap pixmap =
          style()->standardIcon(kind, nullptr, this).pixmap(kIconSize, kIconSize);
      painter.drawPixmap(x, y + (lineHeight - kIconSize) / 2, pixmap);
      x += kIconSize + kIconGap;
    }
    painter.setFont(bold);
    painter.drawText(QRect(x, y, content_.right() + 1 - x, lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title_);
    y += lineHeight + (lines_.isEmpty() ? 0 : kTitleGap);
  }
  painter.setFont(font());
  const int lineHeight = fontMetrics().height();
  for (const QString& line : lines_) {
    painter.drawText(QRect(content_.left(), y, content_.width(), lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
    y += lineHeight;
  }
}

}  // namespace quorvane
