// Files the program reads where anything may stand instead: the user's
// settings and a file chosen to import. Only a regular file is read. A pipe
// with no writer would hold a plain open for ever, a device may never end,
// and a folder reads as nothing; so the path is opened without blocking and
// the open file, not the name, says what it is (a link is followed, and what
// it leads to counts). These are what the Qt platform does behind the door
// (Platform.h); the windows reach them only through it.
//
//   KindOfFile("~/.config/Quorvane/Quorvane.ini")   -> FileKind::Regular
//   ReadRegularFile("/tmp/fifo", 1 << 20).outcome   -> FileReading::Outcome::NotRegular
#pragma once

#include <QByteArray>
#include <QString>

namespace quorvane {

enum class FileKind {
  Missing,  // nothing bears the name (a link to nothing included)
  Regular,
  Folder,
  Other,  // a pipe, a socket or a device
};

// What stands at the path now. A name that cannot be opened for another
// reason (no permission) is taken for what the folder entry says it is.
FileKind KindOfFile(const QString& path);

struct FileReading {
  enum class Outcome {
    Read,        // content holds the whole file
    Unreadable,  // missing, or refused by the system
    Folder,
    NotRegular,  // a pipe, a socket or a device
    TooLarge,    // more than the bytes asked for at most
  };
  Outcome outcome = Outcome::Unreadable;
  QByteArray content;
};

// The whole file, when it is a regular file of at most maxSize bytes.
FileReading ReadRegularFile(const QString& path, qint64 maxSize);

}  // namespace quorvane
