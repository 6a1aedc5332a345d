#pragma once

#include <vector>

// Names for assistive technology of the dialog controls that show no text of their own (lists,
// drop-down lists, pictures, signs), by dialog and control number; UTF-8, marked for
// translation in the context "DialogControlNames".
struct DialogControlName {
    int dialog;
    int control;
    const char* name;
};

const std::vector<DialogControlName>& dialogControlNames();

// The access keys of the dialog controls that show a caption, by dialog and the caption's
// Chinese text in the dialog's table (translations bring their own); the key is a Latin letter
// or digit, the same as the English caption's where it has one.
struct DialogAccessKey {
    int dialog;
    const char* text;
    char key;
};

const std::vector<DialogAccessKey>& dialogAccessKeys();
