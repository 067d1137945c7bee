// The dialog "Festività locali" with lists as long as it takes: importing a
// file of days into a list of N (95 000 into 100 000 the case that counts:
// under 0.2 s, so that the dialog needs neither a thread nor a spinning loop
// to stay responsive), by list length so that the growth shows; the import
// that fills the list to its limit, the one refused past it; removing every
// day at once. The dialog runs on the offscreen platform with the recording
// platform, which answers the file dialog with the file at once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <memory>

#include "RecordingPlatform.h"
#include "localholidays/LocalHolidaysDialog.h"

namespace {

using quorvane::LocalHolidaysDialog;

// `count` dates, one a day from `first`.
QStringList Dates(QDate first, int count) {
  QStringList days;
  days.reserve(count);
  for (int i = 0; i < count; ++i) days << first.addDays(i).toString(QStringLiteral("dd/MM/yyyy"));
  return days;
}

const QDate kFirst(1800, 1, 1);

class ImportRun {
 public:
  ImportRun() { platform_->fileToOpen = folder_.filePath(QStringLiteral("giorni.txt")); }

  void WriteFile(const QStringList& days) {
    QFile file(platform_->fileToOpen);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write the file");
    file.write(days.join(QLatin1Char('\n')).toUtf8());
  }

  // A dialog opened on the list, the file imported into it; whether it was.
  template <class State>
  void Import(State& state, const QStringList& listed, qsizetype expected) {
    for (auto _ : state) {
      state.PauseTiming();
      auto dialog = std::make_unique<quorvane::LocalHolidaysDialog>(
          quorvane::LocalHolidayChoice{.daysOff = listed}, nullptr);
      platform_->messages.clear();
      state.ResumeTiming();
      dialog->ImportDays();
      state.PauseTiming();
      if (dialog->Days().size() != expected) state.SkipWithError("the list is not as expected");
      dialog.reset();
      state.ResumeTiming();
    }
  }

  quorvane::test::ScopedPlatform platform_;

 private:
  QTemporaryDir folder_;
};

// 95 of every 100 days of a list of N, imported again: nothing is added.
void BM_ImportListedDays(benchmark::State& state) {
  const auto listed = static_cast<int>(state.range(0));
  ImportRun run;
  const QStringList days = Dates(kFirst, listed);
  run.WriteFile(days.mid(0, listed / 100 * 95));
  run.Import(state, days, listed);
  state.counters["listed"] = listed;
}
BENCHMARK(BM_ImportListedDays)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

// 95 000 new days into a list of 5 000: the list filled to its limit.
void BM_ImportFillingTheList(benchmark::State& state) {
  ImportRun run;
  const QStringList days = Dates(kFirst, quorvane::kMaxDaysOff);
  run.WriteFile(days.mid(5000));
  run.Import(state, days.mid(0, 5000), quorvane::kMaxDaysOff);
}
BENCHMARK(BM_ImportFillingTheList)->Unit(benchmark::kMillisecond);

// 95 000 new days into a full list of 100 000: refused whole.
void BM_ImportPastTheLimit(benchmark::State& state) {
  ImportRun run;
  const QStringList days = Dates(kFirst, quorvane::kMaxDaysOff);
  run.WriteFile(Dates(kFirst.addDays(quorvane::kMaxDaysOff), 95000));
  run.Import(state, days, quorvane::kMaxDaysOff);
  if (run.platform_->messages.size() != 1) state.SkipWithError("no refusal");
}
BENCHMARK(BM_ImportPastTheLimit)->Unit(benchmark::kMillisecond);

// Every day of a list of 100 000 selected and removed at once.
void BM_RemoveEveryDay(benchmark::State& state) {
  ImportRun run;
  const QStringList days = Dates(kFirst, quorvane::kMaxDaysOff);
  for (auto _ : state) {
    state.PauseTiming();
    auto dialog = std::make_unique<quorvane::LocalHolidaysDialog>(
        quorvane::LocalHolidayChoice{.daysOff = days}, nullptr);
    dialog->Controls().days->selectAll();
    state.ResumeTiming();
    dialog->RemoveSelectedDays();
    state.PauseTiming();
    if (!dialog->Days().isEmpty()) state.SkipWithError("days are left");
    dialog.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RemoveEveryDay)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The dialog is made and driven, never shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
