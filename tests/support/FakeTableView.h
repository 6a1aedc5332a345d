#pragma once

#include "resources/MainWindowControls.h"
#include "resources/Pictures.h"
#include "resources/ResourceIds.h"
#include "ui/play/TableControls.h"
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

// A view of the game table without widgets. It keeps the last table value it was shown and,
// read onto the window's numbered controls, what each control, command and status pane
// shows; it writes every event into `calls` in order ("sound right", "draw 1080 272",
// "message 恭喜您…"), so a test can check both the table and the order of what was shown.
// Controls start as the window's do: their first texts, enabled, hidden but for the result
// picture with its blank picture. Questions take the queued answers (No when none is queued).
class FakeTableView : public TableView {
public:
    struct Control {
        QString text;
        bool enabled = true;
        bool visible = false;
        int picture = 0;  // kept
        int drawn = 0;    // drawn over it, 0 for none
    };
    enum StatusPane { kCreditPane = 0, kLevelPane = 1, kQueryPane = 2 };

    FakeTableView() {
        for (const ControlSpec& spec : mainWindowControls())
            controls[spec.id] = Control{QString::fromUtf8(spec.text), true,
                                        spec.id == control::kResultPicture, 0, 0};
        controls[control::kResultPicture].picture = picture::kNeutral;
    }

    const Control& at(int id) const { return controls.at(id); }
    bool enabled(int id) const { return at(id).enabled; }
    bool visible(int id) const { return at(id).visible; }
    QString text(int id) const { return at(id).text; }
    bool commandEnabled(int command) const {
        const auto it = commands.find(command);
        return it == commands.end() || it->second;
    }

    // As the window draws the value: a table never put out keeps its template.
    void showTable(const TableValue& t) override {
        const TableValue was = table;
        table = t;
        if (t.shown || was.shown) {
            for (const int id : kTableControls) controls[id].visible = t.shown && !t.covered;
            for (const ControlLook& look : controlLooks(t)) {
                if (look.text) controls[look.id].text = *look.text;
                if (look.enabled) controls[look.id].enabled = *look.enabled;
            }
        }
        if (t.cards != was.cards || t.cardFace != was.cardFace) {
            if (t.cards == std::array<int, 4>{}) {
                if (t.shown) call(QStringLiteral("keep cards"));
            } else {
                for (std::size_t k = 0; k < kCardPictures.size(); ++k) {
                    const int resource =
                        cardPictureResource(t.cardFace, static_cast<int>(k) + 1, t.cards[k]);
                    was.shown ? drawPicture(kCardPictures[k], resource)
                              : setPicture(kCardPictures[k], resource);
                }
            }
        }
        if (t.shown && (!was.shown || t.profile != was.profile))
            setPicture(control::kPortrait, picture::portrait(t.profile));
        if (t.face != was.face) {
            if (t.face == TableValue::Face::Neutral)
                setPicture(control::kResultPicture, picture::kNeutral);
            else
                drawPicture(control::kResultPicture, t.face == TableValue::Face::Right
                                                         ? picture::kRightAnswer
                                                         : picture::kWrongAnswer);
        }
        if (t.rotating != was.rotating)
            call(t.rotating ? QStringLiteral("rotation on") : QStringLiteral("rotation off"));
        controls[control::kRotatingPicture].visible = t.rotating;
        rotating = t.rotating;
        panes[kLevelPane] = t.note.value_or(t.levelPane);
        for (const auto& [command, enabled] : commandStates(t)) commands[command] = enabled;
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

    TableValue table;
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
    void call(const QString& what) { calls << what; }
    void setPicture(int id, int resource) {
        call(QStringLiteral("picture %1 %2").arg(id).arg(resource));
        controls[id].picture = resource;
        controls[id].drawn = 0;
    }
    void drawPicture(int id, int resource) {
        call(QStringLiteral("draw %1 %2").arg(id).arg(resource));
        controls[id].drawn = resource;
    }
};
