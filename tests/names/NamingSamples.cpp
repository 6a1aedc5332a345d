// Names the naming rule must refuse (marked "refused") and names it must let through. Not
// built into any program: the naming_rule test runs clang-tidy over this file alone.

struct Fraction {
    int num = 0;
    int den = 1;
};

Fraction ReduceFraction(Fraction f) {  // a documented operation keeps its spelling
    return f;
}

int DealCards(int count) {  // refused
    return count;
}

int dealCards(int count) {
    return count;
}

class ScorePane {
public:
    void OnNext() {}     // a handler keeps its spelling
    void ShowScore() {}  // refused
    void showScore() {}

private:
    int score = 0;  // refused
    int m_score = 0;
};
