#pragma once

#include <deque>
#include <string>
#include <string_view>

// Removes the first "(" of a text that holds one, together with a ")": the last ")" of the
// text when another "(" opens before the first ")" (the outer pair of a nested form), else the
// first ")".
std::string removeFirstParenthesisPair(std::string_view text);

// One simplification pass over the result queue: each text loses its first pair of parentheses
// when the shorter text is still worth 24. Repeats are dropped; first appearance fixes the order.
void ReduceParentheses(std::deque<std::string>& resultQueue);
