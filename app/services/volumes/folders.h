#pragma once

#include <QString>

// How the card folder (source) and the target folder relate, compared in canonical form.
enum class FolderOverlap { none, same, sourceInTarget, targetInSource };

// The form in which two folder paths are compared: absolute, normalised (no "." or "..", no doubled or
// trailing separators), every symbolic link in the part that exists resolved, all in lower case. A path
// whose last names do not exist yet keeps them after the real path of its nearest existing ancestor.
// Where the type test or the link resolution fails, the unresolved absolute path is kept.
QString canonicalPath(const QString &path);

// Whether one of the two folders lies inside the other, by whole path components ("Photos2" is not
// inside "Photos"), or is the other or lies inside it when reached under another path (a bind mount, a
// second mount): the folders and those above them are compared by device and inode too, and the target
// with every folder a few levels below the source.
FolderOverlap folderOverlap(const QString &source, const QString &target);
