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
