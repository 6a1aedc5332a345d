#pragma once

#include <QString>

// What assistive technology reads for the controls of the game table, in the interface's
// language.

// A control showing this text: the operators as words (加, 减, 乘, 除), the result buttons
// with their step ("第一步结果：8"), letter-spaced captions as they read; other texts as shown.
QString tableControlName(int id, const QString& text);

// A picture by its resource number: a card by its value and, on a playing card, its suit and
// face ("1，黑桃 A"), a portrait by its profile, the answer faces and the logo; empty for no
// picture.
QString pictureName(int resource);
// What a picture that shows nothing yet is for: the blank answer face; empty for the others.
QString pictureDescription(int resource);

// The table itself: the logo it shows while idle, the card table during a challenge.
QString tableName(bool challengeRunning);

// The picture that turns beside the portrait during a challenge.
QString rotatingPictureName();
