#!/usr/bin/env bash
# The windows reach the platform only through its door (platform/Platform.h),
# which tests replace: no source of the windows or of their shared parts names
# one of the platform's own classes or calls. Lists every line that does.
#
#   windows_use_the_door.sh SOURCE_DIR
set -uo pipefail

if (($# != 1)); then
  echo "usage: windows_use_the_door.sh SOURCE_DIR" >&2
  exit 2
fi
cd "$1" || exit 2

folders=(app minicalc about widgets)
# The clipboard, temporary files, standard paths, processes, the shell, message
# boxes, sounds, the clock, the beep, the environment, file locks, files and
# folders (QFile, QFileInfo, QDir, QSaveFile...), and settings made anywhere
# but behind the door (a QSettings it hands out is read and written as it is).
around_the_door='QClipboard|clipboard\(|QTemporaryDir|QTemporaryFile|QStandardPaths|QProcess|QDesktopServices|QMessageBox|QSoundEffect|QMediaPlayer|QDateTime::current|QDate::currentDate|QTime::currentTime|QApplication::beep|getenv|qEnvironmentVariable|QLockFile|flock|QFile|QDir|QSaveFile|QSettings[[:space:]]*[({]|QSettings[[:space:]]+[A-Za-z_][A-Za-z0-9_]*[[:space:]]*[({;]|new[[:space:]]+QSettings|<QSettings>[[:space:]]*\('

for folder in "${folders[@]}"; do
  [[ -d $folder ]] || {
    echo "windows_use_the_door: no folder $folder in $PWD" >&2
    exit 2
  }
done

found=$(grep -rnE --include='*.cpp' --include='*.h' --include='*.h.in' "$around_the_door" \
  "${folders[@]}")
case $? in
  0)
    echo "platform calls around the door (go through CurrentPlatform() instead):"
    echo "$found"
    exit 1
    ;;
  1) echo "no platform calls around the door in ${folders[*]}" ;;
  *) exit 2 ;;
esac
