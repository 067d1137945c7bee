#include "TipWindow.h"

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

QStyle::StandardPixmap IconPixmapFor(int icon) {
  switch (icon) {
    case 1:
      return QStyle::SP_MessageBoxInformation;
    case 2:
      return QStyle::SP_MessageBoxWarning;
    case 3:
      return QStyle::SP_MessageBoxCritical;
    default:
      return QStyle::SP_CustomBase;
  }
}

}  // namespace

TipWindow::TipWindow(QWidget* tool, const Settings& settings)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowTransparentForInput),
      tool_(tool),
      settings_(settings) {
  setObjectName(QStringLiteral("BalloonTip"));
  // Read out as a tooltip: its title as the name, its text as the description.
  forms::SetAccessibleRole(this, QAccessible::ToolTip);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setPalette(QToolTip::palette());
  setFont(QToolTip::font());

  // Negative times ask for the platform's defaults, as the native control has them.
  if (settings_.delayMs < 0) settings_.delayMs = QApplication::doubleClickInterval();
  if (settings_.visibleMs < 0) settings_.visibleMs = 10 * QApplication::doubleClickInterval();

  delay_.setSingleShot(true);
  visible_.setSingleShot(true);
  connect(&delay_, &QTimer::timeout, this, [this] {
    if (watch_ == Watch::Waiting) Pop(pointer_);
  });
  connect(&visible_, &QTimer::timeout, this, [this] {
    hide();
    watch_ = Watch::Done;
  });

  if (tool != nullptr) {
    connect(tool, &QObject::destroyed, this, [this] { PointerAway(); });
    // Created from a mouse move over the tool: the pointer is already there and
    // may not move again, so start waiting now.
    if (tool->isVisible() && tool->underMouse()) PointerOnTool(QCursor::pos());
  }
  qApp->installEventFilter(this);
}

TipWindow::~TipWindow() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

void TipWindow::SetTitle(int icon, const QString& title) {
  icon_ = icon;
  title_ = title;
  titleSent_ = true;
  NameForAssistiveTools();
  if (isVisible()) Layout(pointer_);
}

void TipWindow::SetText(const QString& text) {
  text_ = text;
  lines_ =
      text.isEmpty() ? QStringList() : text.split(QRegularExpression(QStringLiteral("\r\n|\n")));
  NameForAssistiveTools();
  if (isVisible()) Layout(pointer_);
}

void TipWindow::NameForAssistiveTools() {
  // A tip without a title is named by its text alone.
  const bool titled = !title_.isEmpty();
  setAccessibleName(titled ? title_ : lines_.join(QLatin1Char(' ')));
  setAccessibleDescription(titled ? lines_.join(QLatin1Char('\n')) : QString());
}

void TipWindow::Pop(QPoint pointer) {
  delay_.stop();
  pointer_ = pointer;
  if (text_.isEmpty()) {
    // Like the native tip: nothing to say, nothing shown.
    watch_ = Watch::Done;
    return;
  }
  Layout(pointer);
  show();  // a window coming up is mapped on top of the others
  // On X11 a tip window mapped without the stay-on-top hint comes up taking
  // the pointer after all, which would hide it again at once as the pointer
  // seems to leave the tool. Handing the native window its flags once more,
  // now that it is on the screen, lets the pointer through.
  if (QWindow* handle = windowHandle()) {
    const Qt::WindowFlags flags = handle->flags();
    handle->setFlags(flags & ~Qt::WindowTransparentForInput);
    handle->setFlags(flags);
  }
  watch_ = Watch::Showing;
  visible_.start(settings_.visibleMs);
}

bool TipWindow::OnTool(const QObject* receiver, QPoint global) const {
  if (!tool_ || !tool_->isVisible()) return false;
  // Moves reach this window too while it has just come up under the pointer
  // and the windowing system has not yet let the pointer through it.
  if (receiver != tool_->window()->windowHandle() && receiver != windowHandle()) return false;
  // Over a control that is a window of its own (the status bar, a box of
  // controls) the pointer has left the tool, as it leaves a native one.
  return forms::OnOwnSurface(tool_, global);
}

bool TipWindow::CoversPointer() const {
  return isVisible() && geometry().contains(QCursor::pos());
}

void TipWindow::PointerOnTool(QPoint global) {
  switch (watch_) {
    case Watch::Idle:
      watch_ = Watch::Waiting;
      pointer_ = global;
      delay_.start(settings_.delayMs);
      break;
    case Watch::Waiting:
      // The pointer has to rest: every move starts the wait again.
      if (global != pointer_) {
        pointer_ = global;
        delay_.start(settings_.delayMs);
      }
      break;
    case Watch::Showing:
    case Watch::Done:
      break;
  }
}

void TipWindow::PointerAway() {
  delay_.stop();
  visible_.stop();
  hide();
  watch_ = Watch::Idle;
}

bool TipWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
      // Every move reaches the top-level window first, whichever child lies
      // under the pointer: watching the windows sees the labels on the tool too.
      if (watched->isWindowType()) {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (OnTool(watched, global)) {
          PointerOnTool(global);
        } else {
          PointerAway();
        }
      }
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      if (watched->isWindowType() && tool_ && watched == tool_->window()->windowHandle()) {
        delay_.stop();
        visible_.stop();
        hide();
        watch_ = Watch::Done;
      }
      break;
    case QEvent::Leave:
      // A tip that comes up under the pointer takes it away from the tool for
      // a moment; that is not the pointer leaving.
      if (tool_ && (watched == tool_.data() || watched == tool_->window()->windowHandle()) &&
          !CoversPointer()) {
        PointerAway();
      }
      break;
    case QEvent::Hide:
      if (tool_ && watched == tool_.data()) PointerAway();
      break;
    default:
      break;
  }
  return false;
}

QSize TipWindow::ContentSize() const {
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics titleMetrics(bold);
  const QFontMetrics textMetrics(font());
  int width = 0;
  int height = 0;
  if (HasTitleLine()) {
    const int iconWidth = IconPixmapFor(icon_) != QStyle::SP_CustomBase ? kIconSize + kIconGap : 0;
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

void TipWindow::Layout(QPoint pointer) {
  const QSize content = ContentSize();
  const int pad = settings_.balloon ? kBalloonPad : kPlainPad;
  const int bodyWidth = content.width() + 2 * pad;
  const int bodyHeight = content.height() + 2 * pad;

  QPoint anchor = pointer;
  if (settings_.centered && tool_) {
    anchor = tool_->mapToGlobal(QPoint(tool_->width() / 2, tool_->height()));
  }
  const QScreen* screen = QGuiApplication::screenAt(anchor);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(anchor, QSize(1, 1));

  QPainterPath outline;
  QRect body;
  QPoint topLeft;
  if (settings_.balloon) {
    const QSize size(bodyWidth, bodyHeight + kTailHeight);
    int left = anchor.x() - (settings_.centered ? bodyWidth / 2 : kTailInset);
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
    topLeft = settings_.centered ? QPoint(anchor.x() - bodyWidth / 2, anchor.y())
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

void TipWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::ToolTipText), 1));
  painter.setBrush(palette().brush(QPalette::ToolTipBase));
  painter.drawPath(outline_);

  int y = content_.top();
  painter.setPen(palette().color(QPalette::ToolTipText));
  if (HasTitleLine()) {
    QFont bold = font();
    bold.setBold(true);
    const int lineHeight = std::max(kIconSize, QFontMetrics(bold).height());
    int x = content_.left();
    const QStyle::StandardPixmap kind = IconPixmapFor(icon_);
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
