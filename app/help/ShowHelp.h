// The built-in help page, written out and handed to the desktop's HTML viewer.
//
// The page goes into a folder of the program's own inside the temporary
// folder, created on first use with owner-only access and an unpredictable
// name (<temp>/quorvane-XXXXXX/HelpQuorvane.htm), and stays there for the
// whole run: each ShowHelp writes it again, RemoveHelpPage takes the file and
// the folder away when the main window closes. A shared temporary folder lets
// other users plant a file or a link under a fixed name; a private folder
// gives them nothing to aim at. A run killed before it removed its folder
// leaves it behind; the next start removes it.
#pragma once

#include <QString>

class QWidget;

namespace quorvane {

// Writes the page byte for byte and opens it with the default viewer; no
// window event runs meanwhile. On any failure, a page that no viewer took
// included, shows "Impossibile visualizzare le informazioni." (error icon)
// and returns false.
bool ShowHelp(QWidget* owner);

// At start: removes the folders of help pages that earlier runs, killed
// before they could, left behind. Only this user's real folders of the
// program's name that hold nothing else, and never one a running copy is
// using (each run holds a lock in its folder). Never reports anything;
// returns how many went.
int RemoveAbandonedHelpFolders();

// Deletes the page and its folder. Never reports anything; nothing happens
// when no page was written.
void RemoveHelpPage();

// Where the page of this run lies, or empty text before the first ShowHelp.
QString HelpPagePath();

}  // namespace quorvane
