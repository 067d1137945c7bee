// One running copy of the program per user.
//
// The first copy holds a lock file in the user's runtime folder for as long as
// it runs. The lock records the holder's process, so a copy that crashed or was
// killed leaves no lock behind that blocks the next start:
//
//   SingleInstance instance;
//   if (!instance.TryAcquire()) { /* another copy runs: say so and end */ }
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace quorvane {

class SingleInstance {
 public:
  // The lock file "<name>.lock" in the user's runtime folder (the temporary
  // folder when the system has none).
  explicit SingleInstance(const QString& name = QStringLiteral("quorvane"));

  // True when this process now holds the lock, or held it already; false
  // while another living process holds it.
  bool TryAcquire();

  QString LockPath() const { return path_; }

 private:
  QString path_;
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace quorvane
