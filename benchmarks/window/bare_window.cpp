// The yardstick for the window benchmark: the least a Qt Widgets program does
// to put a titled window on screen. It has the main window's inner size, so
// that both ask the X server for the same amount of drawing.
//
//   bare_window            the bare window
//   bare_window --label    the same with one line of text, which is the
//                          least that brings up the fonts (fontconfig, the
//                          font files, text shaping)
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>
#include <cstring>

namespace {

// MainWindow's inner size: the form down to its mode bar and the status bar.
constexpr int kWidth = 474;
constexpr int kHeight = 287 + 22;

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Finestra Qt"));
  window.setFixedSize(kWidth, kHeight);
  if (argc > 1 && std::strcmp(argv[1], "--label") == 0) {
    auto* label = new QLabel(QStringLiteral("Inizio (gg mm aaaa)"), &window);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    label->setFont(font);
    label->move(16, 14);
  }
  window.show();
  return QApplication::exec();
}
