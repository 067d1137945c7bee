// The About window "Informazioni": the program's name and version, today's
// date on a small calendar sheet, the credits, the author's e-mail address and
// web site as links, and the disclaimer.
//
// The toolbar creates one for each opening and shows it modally over the main
// window, so the calendar always shows the day it was opened:
//
//   frmAbout about(mainWindow, windowState);
//   about.exec();
//
// "Chiudi", Enter, Esc, the close box and either link close it. Controls are
// named as in the layout ("lblVersione", "lblCalendario(0)"), which is also
// their objectName.
#pragma once

#include <QDialog>
#include <array>

#include "FormTable.h"

class QLabel;
class QPushButton;

namespace quorvane {
struct WindowState;
namespace forms {
class Picture;
}
}  // namespace quorvane

class frmAbout : public QDialog {
  Q_OBJECT

 public:
  // Kept above other windows while the pushpin of `state` is in.
  frmAbout(QWidget* owner, const quorvane::WindowState& state);

  // "Versione 2.0.0" for this release: the version numbers in plain decimal.
  static QString VersionText();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildLayout();
  void PaintSiteName();
  void Form_Load(const quorvane::WindowState& state);
  void cmdChiudi_Click();
  void lblEmail_Click();
  void imgsito_Click();

  quorvane::forms::FormControls controls_;
  std::array<QLabel*, 2> lblCalendario_{};
  QLabel* lblVersione_ = nullptr;
  QLabel* lblEmail_ = nullptr;
  QLabel* lblWarning_ = nullptr;
  quorvane::forms::Picture* imgsito_ = nullptr;
  QPushButton* cmdChiudi_ = nullptr;
};
