#include "TempFolder.h"

#include <QDir>
#include <QFileInfo>

#include "Platform.h"

namespace quorvane {

QString GetTempFolder() {
  QString folder = CurrentPlatform().TempFolder();
  if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) &&
      !folder.endsWith(QDir::separator())) {
    folder += QDir::separator();
  }
  return folder;
}

bool FileExists(const QString& path) noexcept {
  try {
    // The file system cannot name such paths; asking would only print warnings.
    if (path.isEmpty() || path.contains(QChar(u'\0'))) return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
  } catch (...) {
    return false;
  }
}

}  // namespace quorvane
