// What the file tests ask of a file: its bytes, and whether anyone beside
// its owner may touch it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace quorvane::test {

// The permissions of the owner's group and of everyone else.
inline constexpr QFileDevice::Permissions kOthers =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// A file's bytes, or "<unreadable>" so that a comparison says why it failed.
inline QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}  // namespace quorvane::test
