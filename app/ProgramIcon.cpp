#include "ProgramIcon.h"

namespace quorvane {

QIcon ProgramIcon() {
  // The pictures drawn for the small sizes read better there than the
  // scaled-down vector; the vector serves every other size.
  QIcon icon(QStringLiteral(":/core/icons/quorvane.svg"));
  for (int size : {16, 32, 48})
    icon.addFile(QStringLiteral(":/core/icons/quorvane%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace quorvane
