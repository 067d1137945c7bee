// The About window "Informazioni": the program's name and version, today's
// date on a small calendar sheet, the credits, the author's e-mail address and
// web site as links, and the disclaimer.
//
// The toolbar creates one for each opening and shows it modally over the main
// window, so the calendar always shows the day it was opened:
//
//   AboutWindow about(mainWindow, windowState);
//   about.exec();
//
// "Chiudi", Enter, Esc, the close box and either link close it. Controls keep
// the objectNames of the layout ("lblVersione", "lblCalendario(0)"), by which
// assistive tools and scripts know them.
#pragma once

#include <QDialog>

#include "FormTable.h"

class QLabel;
class QPushButton;

namespace quorvane {

struct WindowState;

// The window's controls, a member for each row of its table of positions
// (the names after the members are the controls' objectNames).
struct AboutControls {
  using Line = forms::Line;
  using Picture = forms::Picture;

  Picture* bottomBand = nullptr;      // imgGradiente
  Picture* calendarSheet = nullptr;   // Image4
  Picture* clockPicture = nullptr;    // Image2
  QLabel* monthOfToday = nullptr;     // lblCalendario(0)
  QLabel* dayOfToday = nullptr;       // lblCalendario(1)
  QLabel* nameShadow = nullptr;       // Label2(1)
  QLabel* name = nullptr;             // Label2(0)
  QLabel* version = nullptr;          // lblVersione
  QLabel* purpose = nullptr;          // Label1
  Line* topGrooveDark = nullptr;      // Line1(0)
  Line* topGrooveLight = nullptr;     // Line1(1)
  Picture* logo = nullptr;            // Image1
  QLabel* credits = nullptr;          // Label3
  Picture* mailPicture = nullptr;     // imgMail2
  QLabel* email = nullptr;            // lblEmail
  Line* middleGrooveDark = nullptr;   // Line1(7)
  Line* middleGrooveLight = nullptr;  // Line1(6)
  Picture* warningPicture = nullptr;  // Image3
  QLabel* disclaimer = nullptr;       // lblWarning
  Line* bottomGrooveDark = nullptr;   // Line1(9)
  Line* bottomGrooveLight = nullptr;  // Line1(8)
  QLabel* siteCaption = nullptr;      // Label7
  Picture* site = nullptr;            // imgsito
  QPushButton* close = nullptr;       // cmdChiudi
};

class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  // Kept above other windows while the pushpin of `state` is in.
  AboutWindow(QWidget* owner, const WindowState& state);

  // "Versione 2.0.0" for this release: the version numbers in plain decimal.
  static QString VersionText();

  // The controls, as the table of positions built them.
  const AboutControls& Controls() const { return controls_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildLayout();
  void paintSiteName();
  void prepareOpening(const WindowState& state);
  // "Chiudi": the window closes and the main window shows again.
  void closeAndShowOwner();
  // The links: a message to the author, the site; either closes the window.
  void writeToAuthor();
  void openSite();

  AboutControls controls_;
};

}  // namespace quorvane
