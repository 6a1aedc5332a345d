#pragma once

#include <QString>

// A caption as it reads, for assistive technology: letter-spaced captions ("重  置",
// "O r l a n t i s" with narrow blanks) closed up, blanks between Chinese characters taken out,
// other blanks kept single, and the ends trimmed.
QString plainCaption(const QString& caption);
