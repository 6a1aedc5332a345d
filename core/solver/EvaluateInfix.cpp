#include "core/solver/EvaluateInfix.h"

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
    std::string operators;  // a stack: its back is the top
    std::vector<std::string> postfix;
    postfix.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            std::string number(1, c);
            if (i + 1 < text.size() && IsDigit(text[i + 1])) number += text[++i];
            postfix.push_back(std::move(number));
        } else if (c == '(') {
            operators.push_back(c);
        } else if (c == ')') {
            while (!operators.empty() && operators.back() != '(') {
                postfix.emplace_back(1, operators.back());
                operators.pop_back();
            }
            if (!operators.empty()) operators.pop_back();
        } else {
            while (!operators.empty() && PrecedenceLevel(operators.back()) >= PrecedenceLevel(c)) {
                postfix.emplace_back(1, operators.back());
                operators.pop_back();
            }
            operators.push_back(c);
        }
    }
    while (!operators.empty()) {
        postfix.emplace_back(1, operators.back());
        operators.pop_back();
    }
    return postfix;
}

double EvaluatePostfix(const std::vector<std::string>& postfix) {
    std::vector<double> values;  // a stack: its back is the top
    values.reserve(postfix.size());
    for (const std::string& token : postfix) {
        if (IsDigit(token.front())) {
            int number = 0;
            for (char digit : token) number = number * 10 + (digit - '0');
            values.push_back(number);
            continue;
        }
        if (values.size() < 2) return 0.0;
        const double right = values.back();
        values.pop_back();
        const double left = values.back();
        values.pop_back();
        switch (token.front()) {
            case '+':
                values.push_back(left + right);
                break;
            case '-':
                values.push_back(left - right);
                break;
            case '*':
                values.push_back(left * right);
                break;
            case '/':
                if (right == 0.0) return 0.0;
                values.push_back(left / right);
                break;
            default:
                return 0.0;
        }
    }
    return values.empty() ? 0.0 : values.back();
}

double EvaluateInfix(std::string_view text) {
    return EvaluatePostfix(InfixToPostfix(text));
}
