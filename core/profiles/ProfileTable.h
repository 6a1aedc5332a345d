#pragma once

#include <QString>

// The nine fixed player profiles, addressed everywhere by their index 0..8.
struct ProfileInfo {
    QString name;        // plain form, e.g. "Orlantis"
    QString code;        // registry code, e.g. "ORL"
    int headerBlanks;    // leading blanks of the summary header
    QString paddedName;  // the shortest names spaced out to the others' width
    QString spacedName;  // every name letter-spaced, all about the same width
};

const ProfileInfo& profileInfo(int index);

// The name as the interface shows it in a list (the padded form) and under the portrait (the
// letter-spaced form). The spaced forms even out the names' widths in the Chinese interface's
// half-em Latin letters; a language of its own sets the name plain, in a proportional face.
QString shownPaddedName(int index);
QString shownSpacedName(int index);

// The selection dialog's caption, its era and motto in the interface's language: blanks, the
// spaced name, the era, "\t\n\t\n", the motto.
QString profileCaption(int index);

// The summary header that starts a challenge's log: the blanks, "<", the padded name, ">",
// "\r\n" (one more blank for profiles 1, 6 and 7), then "\r\n". A translation words the
// header line itself, with the plain name.
QString summaryHeader(int index);
