// One running copy of the program per user.
//
// The first copy holds a lock on a file in the user's runtime folder for as
// long as it runs. The system ends the lock with the process, so a copy that
// crashed or was killed leaves no lock behind that blocks the next start:
//
//   SingleInstance instance;
//   if (!instance.TryAcquire()) { /* another copy runs: say so and end */ }
//
// The lock goes through the platform door (Platform.h), which keeps it for
// the rest of the run once taken.
#pragma once

#include <QString>

namespace quorvane {

class SingleInstance {
 public:
  // The lock file "<name>.lock" in the user's runtime folder; where the
  // system has none, "<name>-<user>.lock" in the temporary folder, which
  // other users share.
  explicit SingleInstance(const QString& name = QStringLiteral("quorvane"));

  // True when this process now holds the lock, or held it already; false
  // while another living process holds it. Where the lock file cannot be
  // used, a lock of the user's outside the file system (an abstract socket)
  // takes its place; only where neither can be had does the start go on.
  bool TryAcquire();

  const QString& LockPath() const { return path_; }

 private:
  QString name_;
  QString path_;
};

}  // namespace quorvane
