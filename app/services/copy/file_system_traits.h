#pragma once

#include <QString>

// What a destination's file system keeps of what is written to it, as the probe of the destination found
// it (see `Destination::probeWritable`). The defaults are those of an ordinary local disk.
struct FileSystemTraits {
    // A modification time that is set survives (to within the two seconds FAT keeps). Where it does not,
    // the time of a copy says nothing about the card file it came from.
    bool keepsFileTimes = true;
    // Names that differ only in letter case name one file: the file system folds them itself.
    bool foldsCase = false;
    // A file system that other systems read without regard to case (FAT, exFAT, NTFS), reached through a
    // driver that tells cases apart: two names that differ only in case must not both be made.
    bool caseBlindElsewhere = false;
    // The characters it refuses in names, of those that card file names may carry.
    QString refusedCharacters;

    // The characters probed: those that FAT, exFAT and NTFS refuse.
    static QString probedCharacters();
    // `name` with every refused character replaced by "_".
    QString permittedName(const QString &name) const;
};

// True for the mount type (as /proc/self/mountinfo or statfs name it) of a file system that other
// systems read without regard to case: FAT, exFAT, NTFS, and the FUSE drivers of block devices, which
// serve those.
bool caseBlindType(const QString &mountType);
// The mount type of the file system that holds the open folder `folder`; empty when unknown.
QString mountTypeOf(int folder);
