#include "QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLibrary>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "quorvane/Clock.h"
#include "sound/SoundModule.h"

namespace quorvane {

namespace {

// Signals once, after the first paint of a top-level window has been handled
// (or after a quarter of a second, if no window paints).
class FirstFrameWatcher : public QObject {
  Q_OBJECT

 public:
  explicit FirstFrameWatcher(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
    QTimer::singleShot(250, this, &FirstFrameWatcher::Done);
  }

 signals:
  void framed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
      QTimer::singleShot(0, this, &FirstFrameWatcher::Done);  // once the paint is done
    return false;
  }

 private:
  void Done() {
    if (done_) return;
    done_ = true;
    QCoreApplication::instance()->removeEventFilter(this);
    emit framed();
  }

  bool done_ = false;
};

// Refuses every close of a window for as long as it lives.
class CloseRefusal : public QObject {
 public:
  explicit CloseRefusal(QWidget* window) : window_(window) {
    if (window_) window_->installEventFilter(this);
  }
  ~CloseRefusal() override {
    if (window_) window_->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || event->type() != QEvent::Close) return false;
    event->ignore();
    return true;
  }

 private:
  QPointer<QWidget> window_;
};

}  // namespace

QtPlatform::~QtPlatform() {
  delete frameWatcher_.data();  // its handler points back here
}

// The windows read the command line's clock.
SerialDate QtPlatform::Now() {
  return SystemNow();
}

void QtPlatform::Beep() {
  QApplication::beep();
}

QtPlatform::PlayFunction QtPlatform::SoundPlayer() {
  if (soundLoaded_) return play_;
  soundLoaded_ = true;
  if (QCoreApplication::instance() == nullptr) return nullptr;
  // Beside the program, or where the installation (and the build tree,
  // laid out the same way) puts it.
  const QDir programDir(QCoreApplication::applicationDirPath());
  for (const char* name : QUORVANE_SOUND_MODULES) {
    for (const QString& dir :
         {programDir.path(), programDir.filePath(QStringLiteral(QUORVANE_SOUND_MODULE_DIR))}) {
      QLibrary module(QDir(dir).filePath(QString::fromLatin1(name)));
      if (!module.load()) continue;
      play_ = reinterpret_cast<PlayFunction>(module.resolve(QUORVANE_PLAY_SOUND_SYMBOL));
      if (play_ != nullptr) return play_;
      module.unload();
    }
  }
  return play_;
}

void QtPlatform::PlaySound(SoundEffect sound) {
  const char* source = sound == SoundEffect::CalculatorOpens ? "qrc:/core/sounds/chime.wav"
                                                             : "qrc:/core/sounds/click.wav";
  if (soundLoaded_) {
    if (play_ != nullptr) play_(source);
    return;
  }
  // The main window's load already plays a click: loading the module then
  // would hold up the first frame, so the first sound waits for it (or a
  // quarter of a second without a window). Only the last one asked for is
  // heard, as a new sound cuts the old.
  pendingSound_ = source;
  if (frameWatcher_ || QCoreApplication::instance() == nullptr) return;
  auto* watcher = new FirstFrameWatcher(QCoreApplication::instance());
  frameWatcher_ = watcher;
  QObject::connect(watcher, &FirstFrameWatcher::framed, watcher, [this, watcher] {
    watcher->deleteLater();
    frameWatcher_ = nullptr;
    const char* pending = std::exchange(pendingSound_, nullptr);
    if (PlayFunction play = SoundPlayer(); play != nullptr && pending != nullptr) play(pending);
  });
}

void QtPlatform::ShowMessage(QWidget* owner, const QString& text, MessageIcon icon) {
  // The box's loop runs under the handler that asked for it, which goes on
  // with its window afterwards. Modality keeps the user's clicks and the
  // close box away from that window, not an assistive tool's press on its
  // "Chiudi": until the box is answered the window stays.
  const CloseRefusal keepOwner(owner ? owner->window() : nullptr);
  QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information,
                  QStringLiteral("Quorvane"), text, QMessageBox::Ok, owner);
  box.exec();
}

bool QtPlatform::OpenUrl(const QUrl& url) {
  return QDesktopServices::openUrl(url);
}

bool QtPlatform::StartDetached(const QString& program, const QStringList& arguments) {
  return QProcess::startDetached(program, arguments);
}

QString QtPlatform::FindExecutable(const QString& name) {
  return QStandardPaths::findExecutable(name);
}

void QtPlatform::SetTopMost(QWidget* window, bool onTop) {
  if (window == nullptr) return;
  QWidget* top = window->window();
  Qt::WindowFlags flags = top->windowFlags();
  if (flags.testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
  flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
  // QWidget::setWindowFlags would take the window off the screen and have it
  // mapped anew, where a window manager may place it elsewhere. The native
  // window takes the new stacking hint as it stands, so it is handed the flags
  // directly and the window neither moves nor flickers.
  top->overrideWindowFlags(flags);
  if (QWindow* handle = top->windowHandle()) handle->setFlags(flags);
}

QString QtPlatform::TempFolder() {
  QString path = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
  if (path.isEmpty()) path = QDir::tempPath();
  if (path.isEmpty()) return {};
  path = QDir::toNativeSeparators(path);
  if (!path.endsWith(QDir::separator())) path += QDir::separator();
  return path;
}

QString QtPlatform::MakePrivateFolder(const QString& pathTemplate) {
  return CreatePrivateFolder(pathTemplate);
}

int QtPlatform::RemoveAbandonedFolders(const QString& pathTemplate, const QString& lockName,
                                       const QStringList& files) {
  return quorvane::RemoveAbandonedFolders(pathTemplate, lockName, files);
}

std::unique_ptr<ReplacementFile> QtPlatform::NewReplacementFile(const QString& destination) {
  return ReplacementFile::Create(destination);
}

void QtPlatform::SetClipboardText(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

QString QtPlatform::RuntimeFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString QtPlatform::UserName() {
  QString user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = qEnvironmentVariable("LOGNAME");
  return user;
}

FileLock::Result QtPlatform::HoldFileLock(const QString& path) {
  std::unique_ptr<FileLock>& lock = locks_[path];
  if (!lock) lock = std::make_unique<FileLock>(path);
  return lock->TryLock();
}

SettingsFile QtPlatform::UserSettingsFile() {
  // Where QSettings keeps the user's INI file of organisation and program
  // "Quorvane" (~/.config/Quorvane/Quorvane.ini), whatever names the
  // application object was given. The path is made here rather than asked of
  // QSettings, which reads the file as it is made.
  const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                       QStringLiteral("/Quorvane/Quorvane.ini");
  return {path, KindOfFile(path)};
}

QString QtPlatform::ChooseFileToOpen(QWidget* owner, const QString& title, const QString& filter) {
  return QFileDialog::getOpenFileName(owner, title, QString(), filter);
}

FileReading QtPlatform::ReadUserFile(const QString& path, qint64 maxSize) {
  return ReadRegularFile(path, maxSize);
}

FileLock::Result QtPlatform::HoldUserLock(const QString& name) {
  std::unique_ptr<UserLock>& lock = userLocks_[name];
  if (!lock) lock = std::make_unique<UserLock>(name);
  return lock->TryLock();
}

}  // namespace quorvane

#include "QtPlatform.moc"
