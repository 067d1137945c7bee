// The start value on the clipboard, the way the main window copies its
// results: one line per item, its name and its text apart by a tab.
//
//   Modalità\tTempo
//   inizio / progressivo\t01:00:00
//
// Ctrl+C anywhere in the window copies it, and so does "Copia riepilogo" in
// the context menu of the start boxes, their frame and their captions. While
// a start box is empty there is no value, and nothing is copied.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QPoint;
class QWidget;

namespace quorvane::minicalc {

struct StartValue {
  QString mode;     // the selected mode's caption, "Tempo" or "Data"
  QString caption;  // "inizio / progressivo"
  QString value;    // "01:00:00", "05/01/2009"; empty while a start box is empty
};

class StartValueCopy : public QObject {
  Q_OBJECT

 public:
  // `start` reads the value shown at the moment; the menus belong to `window`.
  StartValueCopy(QWidget* window, std::function<StartValue()> start);

  // The text copied; empty while there is no value.
  QString SummaryText() const;
  // Puts the text on the clipboard; false, and the clipboard left alone, while
  // there is no value.
  bool Copy();

  // "Copia riepilogo" as the context menu of `area`.
  void OfferOn(QWidget* area);
  // The box's own context menu, with "Copia riepilogo" on top of it.
  void ShowBoxMenu(QLineEdit* box, const QPoint& globalPosition);

 private:
  QAction* NewCopyAction(QObject* parent);

  std::function<StartValue()> start_;
  QMenu* menu_ = nullptr;
};

}  // namespace quorvane::minicalc
