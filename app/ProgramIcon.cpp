#include "ProgramIcon.h"

#include "BuiltInPictures.h"

namespace quorvane {

QIcon ProgramIcon() {
  // The pictures drawn for the window sizes only: a vector icon would be
  // parsed and rendered at every size the window system asks for (64 and
  // 128 pixels for X) before the window is mapped, for no visible gain.
  QIcon icon;
  for (int size : {16, 32, 48})
    icon.addPixmap(forms::ReadBuiltInPng(QStringLiteral(":/core/icons/quorvane%1.png").arg(size)));
  return icon;
}

}  // namespace quorvane
