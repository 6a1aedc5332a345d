#include "core/solver/EvaluateInfix.h"

#include <stack>

namespace {

int PrecedenceLevel(char op) {
    switch (op) {
        case '*':
        case '/':
            return 1;
        case '+':
        case '-':
            return 0;
        default:
            return -1;
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::vector<std::string> InfixToPostfix(std::string_view text) {
    std::stack<char, std::vector<char>> operators;
    std::vector<std::string> postfix;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            std::string number(1, c);
            if (i + 1 < text.size() && IsDigit(text[i + 1])) number += text[++i];
            postfix.push_back(std::move(number));
        } else if (c == '(') {
            operators.push(c);
        } else if (c == ')') {
            while (!operators.empty() && operators.top() != '(') {
                postfix.emplace_back(1, operators.top());
                operators.pop();
            }
            if (!operators.empty()) operators.pop();
        } else {
            while (!operators.empty() && PrecedenceLevel(operators.top()) >= PrecedenceLevel(c)) {
                postfix.emplace_back(1, operators.top());
                operators.pop();
            }
            operators.push(c);
        }
    }
    while (!operators.empty()) {
        postfix.emplace_back(1, operators.top());
        operators.pop();
    }
    return postfix;
}

double EvaluatePostfix(const std::vector<std::string>& postfix) {
    std::stack<double, std::vector<double>> values;
    for (const std::string& token : postfix) {
        if (IsDigit(token.front())) {
            values.push(std::stoi(token));
            continue;
        }
        if (values.size() < 2) return 0.0;
        const double right = values.top();
        values.pop();
        const double left = values.top();
        values.pop();
        switch (token.front()) {
            case '+':
                values.push(left + right);
                break;
            case '-':
                values.push(left - right);
                break;
            case '*':
                values.push(left * right);
                break;
            case '/':
                if (right == 0.0) return 0.0;
                values.push(left / right);
                break;
            default:
                return 0.0;
        }
    }
    return values.empty() ? 0.0 : values.top();
}

double EvaluateInfix(std::string_view text) {
    return EvaluatePostfix(InfixToPostfix(text));
}
