#pragma once

#include "resources/MainWindowControls.h"
#include "resources/ResourceIds.h"
#include "ui/play/TableView.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// A view of the game table without widgets. It keeps what it was told per control, command
// and status pane, and writes every call into `calls` in order ("sound right",
// "draw 1080 272", "message 恭喜您…"), so a test can check both the table and the order of
// what was shown. Controls start as the window's do: their first texts, enabled, hidden but
// for the result picture with its blank picture. Questions take the queued answers (No when
// none is queued).
class FakeTableView : public TableView {
public:
    struct Control {
        QString text;
        bool enabled = true;
        bool visible = false;
        int picture = 0;  // kept
        int drawn = 0;    // drawn over it, 0 for none
        std::optional<FontSize> font;
    };

    FakeTableView() {
        for (const ControlSpec& spec : mainWindowControls())
            controls[spec.id] = Control{QString::fromUtf8(spec.text),
                                        true,
                                        spec.id == control::kResultPicture,
                                        0,
                                        0,
                                        std::nullopt};
        controls[control::kResultPicture].picture = picture::kNeutral;
    }

    // The rectangle the fake gives a control: different for every control.
    static QRect rectOf(int id) { return QRect(id % 100 * 10, id % 7 * 20, 40 + id % 5, 30); }

    const Control& at(int id) const { return controls.at(id); }
    bool enabled(int id) const { return at(id).enabled; }
    bool visible(int id) const { return at(id).visible; }
    QString text(int id) const { return at(id).text; }
    bool commandEnabled(int command) const {
        const auto it = commands.find(command);
        return it == commands.end() || it->second;
    }

    void showControl(int id, bool show) override {
        call(QStringLiteral("%1 %2").arg(show ? "show" : "hide").arg(id));
        if (has(id)) controls[id].visible = show;
    }
    void enableControl(int id, bool enable) override {
        if (has(id)) controls[id].enabled = enable;
    }
    void setControlText(int id, const QString& text) override {
        if (has(id)) controls[id].text = text;
    }
    void setControlFont(int id, FontSize size) override {
        if (has(id)) controls[id].font = size;
    }
    QRect controlRect(int id) const override { return has(id) ? rectOf(id) : QRect(); }
    void setPicture(int id, int resource) override {
        call(QStringLiteral("picture %1 %2").arg(id).arg(resource));
        if (!has(id)) return;
        controls[id].picture = resource;
        controls[id].drawn = 0;
    }
    void drawPicture(int id, int resource) override {
        call(QStringLiteral("draw %1 %2").arg(id).arg(resource));
        if (has(id)) controls[id].drawn = resource;
    }
    void keepCardsAtTableSize() override { call(QStringLiteral("keep cards")); }
    void requestRepaint() override { call(QStringLiteral("repaint")); }
    void showLogoCentred() override { call(QStringLiteral("logo")); }

    void setStatusPaneText(int pane, const QString& text) override {
        panes[pane] = text;
        if (pane == kLevelPane) m_noteShown = false;
    }
    void showPlayNote(const QString& text) override {
        const QString under = m_noteShown ? m_underNote : panes[kLevelPane];
        setStatusPaneText(kLevelPane, text);
        m_underNote = under;
        m_noteShown = true;
    }
    void endPlayNote() override {
        if (m_noteShown) setStatusPaneText(kLevelPane, m_underNote);
    }

    void setCommandEnabled(int command, bool enabled) override { commands[command] = enabled; }
    void startRotation() override {
        call(QStringLiteral("rotation on"));
        rotating = true;
    }
    void stopRotation() override {
        call(QStringLiteral("rotation off"));
        rotating = false;
    }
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

    std::map<int, Control> controls;
    std::map<int, bool> commands;
    std::map<int, QString> panes;
    bool rotating = false;
    QStringList calls;
    QStringList messages;
    QStringList announcements;  // "alert " before an urgent one
    std::vector<MessageKind> messageKinds;
    std::deque<MessageAnswer> answers;
    std::function<void(const QString& text)> onMessage;
    bool holdReads = false;
    std::deque<std::pair<std::function<void()>, std::function<void()>>> heldReads;

private:
    bool has(int id) const { return controls.count(id) != 0; }
    void call(const QString& what) { calls << what; }

    bool m_noteShown = false;
    QString m_underNote;
};
