// The yardstick for the window benchmark: the least a Qt Widgets program does
// to put a titled window on screen. It has the main window's inner size, so
// that both ask the X server for the same amount of drawing.
#include <QApplication>
#include <QWidget>

namespace {

// frmMain's inner size: the form down to its mode bar and the status bar.
constexpr int kWidth = 474;
constexpr int kHeight = 287 + 22;

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Finestra Qt"));
  window.setFixedSize(kWidth, kHeight);
  window.show();
  return QApplication::exec();
}
