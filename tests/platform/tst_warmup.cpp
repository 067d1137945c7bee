// The start-up warm-up: it ends whether or not the application object ever
// comes, leaves the font list filled, and writes nothing on the terminal. A
// program of its own, since the warm-up must start before the application
// object does.
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>

#include "WarmUp.h"

namespace {

QStringList messages;

void Record(QtMsgType, const QMessageLogContext&, const QString& text) {
  messages << text;
}

int failures = 0;

void Expect(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "FAIL: %s\n", what);
  ++failures;
}

}  // namespace

int main(int argc, char* argv[]) {
  // A private runtime folder, as a session gives, so that Qt has nothing of
  // its own to say about the environment.
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  qInstallMessageHandler(&Record);
  {
    // A program that ends before its application object (a refused option,
    // say) must not wait for one.
    quorvane::FontWarmUp unused;
  }
  {
    quorvane::FontWarmUp warmUp;
    QApplication app(argc, argv);
    warmUp.ApplicationReady();
    warmUp.Wait();
    Expect(!QFontDatabase::families().isEmpty(), "the font list is filled");
    // Told again after the work ended, it does nothing more.
    warmUp.ApplicationReady();
  }
  Expect(messages.isEmpty(), "nothing is written on the terminal");
  for (const QString& message : messages) std::fprintf(stderr, "  %s\n", qPrintable(message));
  std::printf("%s\n", failures == 0 ? "warm-up: passed" : "warm-up: FAILED");
  return failures == 0 ? 0 : 1;
}
