#pragma once

#include "ui/play/TableValue.h"
#include "ui/play/TableView.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// A view of the game table without a window. It keeps the last table value it was shown, and
// writes the moments between values into `calls` in order: "sound right", "sound wrong",
// "repaint", "logo", "message 恭喜您…", and of the values shown, a changed face ("face right",
// "face wrong", "face neutral") and each new note of play ("note …"), so a test can check the
// order of what the player sees and hears. Questions take the queued answers (No when none is
// queued).
class FakeTableView : public TableView {
public:
    void showTable(const TableValue& t) override {
        if (t.face != table.face) call(QStringLiteral("face ") + faceName(t.face));
        if (t.note && t.note != table.note) call(QStringLiteral("note ") + *t.note);
        table = t;
    }
    void requestRepaint() override { call(QStringLiteral("repaint")); }
    void showLogoCentred() override { call(QStringLiteral("logo")); }

    void playSound(GameSound sound) override {
        call(sound == GameSound::AnswerRight ? QStringLiteral("sound right")
                                             : QStringLiteral("sound wrong"));
    }
    void announce(const QString& text, Urgency urgency) override {
        announcements << (urgency == Urgency::Alert ? QStringLiteral("alert ") : QString()) + text;
    }
    MessageAnswer showMessage(const QString& text, MessageKind kind) override {
        call(QStringLiteral("message ") + text);
        messages << text;
        messageKinds.push_back(kind);
        if (onMessage) onMessage(text);
        if (kind != MessageKind::Question) return MessageAnswer::Ok;
        if (answers.empty()) return MessageAnswer::No;
        const MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }

    // At once, unless holdReads: then each waits in heldReads until finishHeldReads.
    void readAside(std::function<void()> read, std::function<void()> done) override {
        if (!holdReads) {
            read();
            done();
            return;
        }
        heldReads.push_back({std::move(read), std::move(done)});
    }
    // The held reads in the order they were asked for, each read then done.
    void finishHeldReads() {
        while (!heldReads.empty()) {
            auto [read, done] = std::move(heldReads.front());
            heldReads.pop_front();
            read();
            done();
        }
    }

    // The calls since the last look, then forgotten.
    QStringList takeCalls() {
        const QStringList c = calls;
        calls.clear();
        return c;
    }

    static QString faceName(TableValue::Face face) {
        switch (face) {
            case TableValue::Face::Right:
                return QStringLiteral("right");
            case TableValue::Face::Wrong:
                return QStringLiteral("wrong");
            case TableValue::Face::Neutral:
                break;
        }
        return QStringLiteral("neutral");
    }

    TableValue table;  // as last shown
    QStringList calls;
    QStringList messages;
    QStringList announcements;  // "alert " before an urgent one
    std::vector<MessageKind> messageKinds;
    std::deque<MessageAnswer> answers;
    std::function<void(const QString& text)> onMessage;
    bool holdReads = false;
    std::deque<std::pair<std::function<void()>, std::function<void()>>> heldReads;

private:
    void call(const QString& what) { calls << what; }
};
