#pragma once

#include <QString>

#include <vector>

class TableView;

// The states the game table is put into as a whole. A state is a table of control enablings,
// texts and hidden controls; controls it does not name keep what they have.
enum class TableState {
    Dealt,          // a question as dealt or reset: only the cards on offer
    Finished,       // the third step is done: only its result button stays lit
    Congratulated,  // the level is complete: nothing to choose, only 结束 usable
    Idle,           // no challenge: the table cleared and put away
};

struct ControlText {
    int id;
    const char* text;  // UTF-8
};

struct TableStateSpec {
    std::vector<int> hidden;  // in the order they are put away
    std::vector<int> disabled;
    std::vector<int> enabled;
    std::vector<ControlText> texts;
    bool neutralAnswerPicture = false;  // the result picture back to its blank picture
};

const TableStateSpec& tableState(TableState state);

// Whether applying a state also sets its texts and its answer picture: the start of a
// challenge keeps the texts the table already shows.
enum class TableTexts { Set, Keep };

// Puts the table into the state: texts, hidden controls, then enablings.
void applyTableState(TableView& view, TableState state, TableTexts texts = TableTexts::Set);
