#include "ui/main/CMyZorbanixDlg.h"

#include "core/state/ChallengeState.h"
#include "core/state/InterfaceLocale.h"
#include "platform/DesktopTheme.h"
#include "platform/LiveStatusLabel.h"
#include "platform/PaneStatusBar.h"
#include "platform/PictureWidget.h"
#include "resources/MainMenu.h"
#include "resources/MainWindowControls.h"
#include "resources/MainWindowLayout.h"
#include "resources/Pictures.h"
#include "resources/ResourceIds.h"
#include "resources/Strings.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/dialogs/GameFont.h"
#include "ui/dialogs/TimedRoundDialog.h"
#include "ui/main/KeyboardPlay.h"
#include "ui/main/MainTable.h"
#include "ui/main/MainWindowGeometry.h"
#include "ui/main/MenuItemAccessible.h"
#include "ui/main/TableAccessibleNames.h"
#include "ui/main/TableFocus.h"
#include "ui/main/ThinkingClockLabel.h"
#include "ui/main/ThinkingPauseFilter.h"
#include "ui/play/TableControls.h"
#include "ui/play/TablePlay.h"
#include "ui/play/TimedWay.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>

namespace {

// At the density of the screen the window is on.
QImage pictureOrNull(int resource, const QWidget* shownOn) {
    return resource > 0 ? resourcePicture(resource, shownOn->devicePixelRatioF()) : QImage();
}

QColor textColour(ControlColour colour) {
    switch (colour) {
        case ControlColour::Blue:
            return QColor(0, 0, 255);
        case ControlColour::Magenta:
            return QColor(255, 0, 255);
        case ControlColour::Golden:
            return QColor(238, 199, 16);
        case ControlColour::Default:
            break;
    }
    return QColor();
}

// A name set again unchanged would still be announced as a change.
void setAccessibleNameOnce(QWidget* widget, const QString& name) {
    if (widget && widget->accessibleName() != name) widget->setAccessibleName(name);
}

// A picture reads by what it shows, and the blank one says what will show there.
void namePicture(QWidget* picture, int resource) {
    setAccessibleNameOnce(picture, pictureName(resource));
    const QString description = pictureDescription(resource);
    if (picture && picture->accessibleDescription() != description)
        picture->setAccessibleDescription(description);
}

QString translatedText(const char* source) {
    return QCoreApplication::translate("Strings", source);
}

QWidget* makeControl(const ControlSpec& spec, QWidget* parent) {
    const QString text = QCoreApplication::translate("MainWindowControls", spec.text);
    switch (spec.kind) {
        case MainControlKind::Picture:
            return new PictureWidget(parent);
        case MainControlKind::Button:
            return new QPushButton(text, parent);
        case MainControlKind::LeftText:
        case MainControlKind::CentredText: {
            auto* label = new QLabel(text, parent);
            label->setTextFormat(Qt::PlainText);
            // Static texts break their lines at blanks when the text is wider than the control.
            label->setWordWrap(true);
            label->setAlignment(
                Qt::AlignTop |
                (spec.kind == MainControlKind::LeftText ? Qt::AlignLeft : Qt::AlignHCenter));
            const QColor colour = textColour(spec.colour);
            if (colour.isValid()) {
                QPalette p = label->palette();
                p.setColor(QPalette::WindowText, colour);
                p.setColor(QPalette::Window, p.color(QPalette::Button));
                label->setPalette(p);
                label->setAutoFillBackground(true);
            }
            return label;
        }
    }
    return nullptr;
}

}  // namespace

CMyZorbanixDlg::CMyZorbanixDlg(const GameServices& game, QWidget* parent)
    : QMainWindow(parent), m_game(game) {
    // Before the controls, which take it from the window.
    setPalette(lightPalette());
    setWindowTitle(QString::fromUtf8(text::kWindowTitle));
    // The icon theme's icon of the installed game, else the one built into the program.
    setWindowIcon(resourceIcon(icon::kApplication));
    useThemedIconAfterFirstFrame(this, QGuiApplication::desktopFileName());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    m_table = new MainTable(this);
    setCentralWidget(m_table);
    // Of no size, so that the table looks as it did; still shown, so that it is in the tree
    // assistive technology reads.
    m_announcer = new LiveStatusLabel(m_table);
    m_announcer->setGeometry(0, 0, 0, 0);
    m_play = std::make_unique<TablePlay>(
        *this, PlayServices{game.state, game.store, game.clock, game.history, game.thinkingClock});
    createControls();
    m_tableFocus = new TableFocus(*m_table, [this](int id) { return buttonControl(id); });
    createCommandMap();
    createMenu();
    m_play->refreshActions();
    new KeyboardPlay(*this, [this](int id) { return buttonControl(id); });
    // After the menus, so that it watches every one of them.
    m_pauseFilter = new ThinkingPauseFilter(
        *this, [this](PauseReason reason, bool held) { m_play->holdWindow(reason, held); }, this);

    // Until the initialisation sizes the window, it has the size and layout of its template.
    menuBar()->adjustSize();
    setFixedSize(kTemplateClientSize.width(),
                 kTemplateClientSize.height() + menuBar()->sizeHint().height());
    placeControls(kTemplateClientSize.width(), kTemplateClientSize.height());

    m_rotationTimer.setInterval(1500);
    m_firstFrameTimer.setInterval(150);
    connect(&m_rotationTimer, &QTimer::timeout, this, [this] { OnTimer(timer::kRotation); });
    connect(&m_firstFrameTimer, &QTimer::timeout, this, [this] { OnTimer(timer::kFirstFrame); });
    m_roundTicks.setInterval(100);
    connect(&m_roundTicks, &QTimer::timeout, this, [this] { m_play->tick(); });
}

// The pause filter and the clock label read the stopwatch, which goes before the widgets do.
CMyZorbanixDlg::~CMyZorbanixDlg() {
    // A read still running works with the application's history, which outlives the window,
    // but calls back into the window: it ends first, and what it would have done after is
    // dropped with the window's posted calls.
    m_game.reads.waitForDone();
    delete m_pauseFilter;
    delete m_clockLabel;
}

void CMyZorbanixDlg::createControls() {
    for (const ControlSpec& spec : mainWindowControls()) {
        QWidget* widget = makeControl(spec, m_table);
        widget->setObjectName(QString::number(spec.id));
        widget->setVisible(spec.id == control::kResultPicture);
        m_controls[spec.id] = widget;
        if (spec.kind != MainControlKind::Picture) nameControl(spec.id);
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (std::function<void()> click = buttonClick(spec.id))
                connect(button, &QPushButton::clicked, this, std::move(click));
        }
    }
    // Every repaint draws the cards, the portrait and the answer's face of the table drawn
    // last.
    const TableValue& t = m_shownTable;
    for (int k = 0; k < 4; ++k) {
        pictureControl(control::kCard1 + k)->setSource([this, k, &t] {
            return pictureOrNull(
                cardPictureResource(t.cardFace, k + 1, t.cards[static_cast<std::size_t>(k)]), this);
        });
    }
    pictureControl(control::kPortrait)->setSource([this, &t] {
        return pictureOrNull(picture::portrait(t.profile), this);
    });
    pictureControl(control::kResultPicture)->setSource([this, &t] {
        return t.face == TableValue::Face::Right   ? pictureOrNull(picture::kRightAnswer, this)
               : t.face == TableValue::Face::Wrong ? pictureOrNull(picture::kWrongAnswer, this)
                                                   : QImage();
    });
    pictureControl(control::kResultPicture)->setPicture(pictureOrNull(picture::kNeutral, this));
    namePicture(control(control::kResultPicture), picture::kNeutral);
    control(control::kRotatingPicture)->setAccessibleName(rotatingPictureName());
    nameTable();
}

// Assistive technology reads a control by the name set here, from its text or its picture,
// each time either changes.
void CMyZorbanixDlg::nameControl(int id) {
    setAccessibleNameOnce(control(id),
                          numberButtonName(id).value_or(tableControlName(id, controlText(id))));
}

// A number button of a question on the table reads as its card does ("12, queen of clubs").
std::optional<QString> CMyZorbanixDlg::numberButtonName(int id) const {
    const TableValue& t = m_shownTable;
    for (std::size_t k = 0; k < kNumberButtons.size(); ++k)
        if (kNumberButtons[k] == id && t.shown && t.cards[k] != 0 && !controlText(id).isEmpty())
            return pictureName(
                cardPictureResource(t.cardFace, static_cast<int>(k) + 1, t.cards[k]));
    return std::nullopt;
}

void CMyZorbanixDlg::nameTable() {
    const TableValue& t = m_shownTable;
    setAccessibleNameOnce(m_table, tableName(t.running));
    if (!t.running) return;
    for (const int id : kNumberButtons) nameControl(id);
    for (int k = 0; k < 4; ++k)
        setAccessibleNameOnce(control(control::kCard1 + k),
                              pictureName(cardPictureResource(
                                  t.cardFace, k + 1, t.cards[static_cast<std::size_t>(k)])));
}

void CMyZorbanixDlg::createMenu() {
    readMenuItemsPlainly();
    const auto& titles = mainMenuTitles();
    for (std::size_t m = 0; m < titles.size(); ++m)
        m_menus[m] = menuBar()->addMenu(QCoreApplication::translate("MainMenu", titles[m]));
    for (const MenuItemSpec& item : mainMenuItems()) {
        QAction* action = m_menus[static_cast<std::size_t>(item.menu)]->addAction(
            QCoreApplication::translate("MainMenu", item.text));
        if (*item.shortcut)
            action->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(item.shortcut)));
        // The window carries the action too, so its shortcut works while the menu is closed.
        addAction(action);
        m_commandActions[item.command] = action;
        if (const auto it = m_commands.find(item.command); it != m_commands.end())
            connect(action, &QAction::triggered, this, it->second);
    }
}

std::function<void()> CMyZorbanixDlg::buttonClick(int id) {
    if (const std::optional<OperandSource> source = operandSourceOf(id))
        return [this, source = *source] { m_play->SelectOperand(source); };
    if (const std::optional<char> sign = operatorSignOf(id))
        return [this, sign = *sign] { m_play->SelectOperator(sign); };
    switch (id) {
        case control::kNext:
            return [this] { m_play->OnNext(); };
        case control::kReset:
            return [this] { m_play->OnReset(); };
        case control::kEnd:
            return [this] { m_play->OnEnd(); };
        default:
            return nullptr;
    }
}

void CMyZorbanixDlg::createCommandMap() {
    using namespace command;
    m_commands = {
        {kStartChallenge, [this] { m_play->startChallenge(); }},
        {kUserSelect, [this] { runUserSelectCommand(this, m_game); }},
        {kSettings,
         [this] {
             runSettingsCommand(this, m_game);
             followThinkingClockSetting();
         }},
        {kExit, [this] { OnExit(); }},
        {kLeaderboard, [this] { runLeaderboardCommand(this, m_game); }},
        {kQuery,
         [this] {
             runQueryCommand(this, m_game,
                             [this](const QString& t) { setStatusPaneText(kQueryPane, t); });
         }},
        {kSummary, [this] { runSummaryCommand(this, m_game); }},
        {kRestore, [this] { runRestoreCommand(this, m_game); }},
        {kRules, [this] { runRulesCommand(this); }},
        // Linux windows have no system menu to extend: the Help menu's item is the one way
        // to the about box.
        {kAbout, [this] { runAboutCommand(this); }},
        {command::kUndo, [this] { m_play->undo(); }},
        {command::kHint, [this] { m_play->hint(); }},
        {command::kStatistics,
         [this] {
             if (const std::optional<QDate> day = runStatisticsCommand(this, m_game))
                 m_play->startDailyHand(*day);
         }},
        {command::kPractice, [this] { m_play->startPractice(); }},
        {command::kDailyHand, [this] { m_play->startDailyHand(); }},
        {command::kTimedRound, [this] { OnTimedRound(); }},
        {command::kBestRounds, [this] { runBestRoundsCommand(this, m_game); }},
    };
}

bool CMyZorbanixDlg::OnInitDialog(GameStart started) {
    m_largeFont = gameFont(19.2);
    m_smallFont = gameFont(15.6);
    switch (started) {
        case GameStart::Ready:
            break;
        case GameStart::WithoutBank:
            lockItemsWithoutBank();
            return true;
        case GameStart::WithoutStore:
            return true;
        case GameStart::Stopped:
            return false;
    }

    const QRect frame = mainWindowRect(m_desktopSize.value_or(desktopSize(this)));
    setFixedSize(frame.size());
    move(frame.topLeft());

    // The client area is everything below the menu bar; the status bar will take its
    // bottom 30 pixels.
    layout()->activate();
    m_clientWidth = m_table->width();
    m_clientHeight = m_table->height();
    m_table->setClientSize(QSize(m_clientWidth, m_clientHeight));
    placeControls(m_clientWidth, m_clientHeight);

    createStatusBar();
    return true;
}

// Without a bank there is nothing to deal, and the store was never prepared: only the query,
// the settings, the rules, the about box and leaving stay on offer.
void CMyZorbanixDlg::lockItemsWithoutBank() {
    for (const int id :
         {command::kStartChallenge, command::kUserSelect, command::kLeaderboard, command::kSummary,
          command::kRestore, command::kPractice, command::kDailyHand, command::kTimedRound})
        setCommandEnabled(id, false);
}

int CMyZorbanixDlg::DoModal(GameStart started) {
    if (!OnInitDialog(started)) return 1;
    show();
    return QApplication::exec();
}

void CMyZorbanixDlg::placeControls(int clientWidth, int clientHeight) {
    for (const auto& [id, rect] : mainWindowControlRects(clientWidth, clientHeight))
        if (QWidget* widget = control(id)) widget->setGeometry(rect);
}

void CMyZorbanixDlg::createStatusBar() {
    m_statusBar = new PaneStatusBar(statusPaneWidths(m_clientWidth), this);
    m_statusBar->setFixedHeight(kStatusBarHeight);
    setStatusBar(m_statusBar);
    setStatusPaneText(kCreditPane, translatedText(text::kCreditCaption));
    setStatusPaneText(kLevelPane, translatedText(text::kWelcome));
    setStatusPaneText(kQueryPane,
                      translatedCount("Strings", text::kQueryCountFormat, m_game.state.queryCount));
    // The counter keeps room for four digits when the clock takes a share of the bar.
    QLabel* queryPane = m_statusBar->pane(kQueryPane);
    queryPane->setMinimumWidth(
        queryPane->fontMetrics().horizontalAdvance(
            translatedCount("Strings", text::kQueryCountFormat, 9999) + QLatin1Char(' ')) +
        2 * (queryPane->frameWidth() + queryPane->margin()));
    m_clockLabel = new ThinkingClockLabel(
        m_play->stopwatch(), [this] { return m_play->questionOnTable(); }, m_statusBar);
    m_clockLabel->hide();
    followThinkingClockSetting();
    // Read at a glance: the bar's text, bold and half as large again.
    m_roundClock = new QLabel(m_statusBar);
    QFont large = m_roundClock->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.5);
    m_roundClock->setFont(large);
    m_roundClock->setMinimumWidth(
        m_roundClock->fontMetrics().horizontalAdvance(roundTimeText(5 * 60, true)) + 8);
    m_roundClock->hide();
    layout()->activate();
}

void CMyZorbanixDlg::followThinkingClockSetting() {
    if (!m_clockLabel) return;
    const bool shown = m_game.settings.showsThinkingClock();
    showInStatusBar(m_clockLabel, shown);
}

// A clock sits in the bar only while shown: even hidden, a widget of the bar takes room from
// the panes. Its room comes out of the level pane, the one with blanks to spare.
void CMyZorbanixDlg::showInStatusBar(QWidget* clock, bool shown) {
    if (shown == clock->isVisibleTo(m_statusBar)) return;
    if (shown) {
        m_statusBar->addPermanentWidget(clock);
        clock->show();
    } else {
        m_statusBar->removeWidget(clock);
    }
    m_statusBar->fitWithin(m_clientWidth, kLevelPane);
}

QWidget* CMyZorbanixDlg::control(int id) const {
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

PictureWidget* CMyZorbanixDlg::pictureControl(int id) const {
    return qobject_cast<PictureWidget*>(control(id));
}

QPushButton* CMyZorbanixDlg::buttonControl(int id) const {
    return qobject_cast<QPushButton*>(control(id));
}

QLabel* CMyZorbanixDlg::textControl(int id) const {
    return qobject_cast<QLabel*>(control(id));
}

void CMyZorbanixDlg::showControl(int id, bool show) {
    if (QWidget* widget = control(id)) widget->setVisible(show);
}

void CMyZorbanixDlg::enableControl(int id, bool enable) {
    if (QWidget* widget = control(id)) widget->setEnabled(enable);
}

void CMyZorbanixDlg::setControlText(int id, const QString& text) {
    if (QPushButton* button = buttonControl(id))
        button->setText(text);
    else if (QLabel* label = textControl(id))
        label->setText(text);
    nameControl(id);
}

QString CMyZorbanixDlg::controlText(int id) const {
    if (const QPushButton* button = buttonControl(id)) return button->text();
    if (const QLabel* label = textControl(id)) return label->text();
    return QString();
}

QRect CMyZorbanixDlg::controlRect(int id) const {
    const QWidget* widget = control(id);
    return widget ? widget->geometry() : QRect();
}

void CMyZorbanixDlg::setPicture(int id, int resource) {
    if (PictureWidget* picture = pictureControl(id)) {
        picture->setPicture(pictureOrNull(resource, this));
        namePicture(picture, resource);
    }
    // A deal sets the cards' pictures: the table is a card table from then on.
    if (m_table) setAccessibleNameOnce(m_table, tableName(m_shownTable.running));
}

void CMyZorbanixDlg::drawPicture(int id, int resource) {
    if (PictureWidget* picture = pictureControl(id)) {
        picture->drawStretched(pictureOrNull(resource, this));
        namePicture(picture, resource);
    }
}

void CMyZorbanixDlg::requestRepaint() {
    m_table->clearDrawing();
    m_table->update();
    nameTable();
}

void CMyZorbanixDlg::drawOnTable(int resource, QPoint topLeft) {
    m_table->drawPicture(pictureOrNull(resource, this), topLeft);
    setAccessibleNameOnce(m_table, pictureName(resource));
}

void CMyZorbanixDlg::setStatusPaneText(int pane, const QString& text) {
    if (m_statusBar) m_statusBar->setPaneText(pane, text);
}

QString CMyZorbanixDlg::statusPaneText(int pane) const {
    return m_statusBar ? m_statusBar->paneText(pane) : QString();
}

QMenu* CMyZorbanixDlg::dropDown(int menu) const {
    return menu >= 0 && menu < static_cast<int>(m_menus.size())
               ? m_menus[static_cast<std::size_t>(menu)]
               : nullptr;
}

QAction* CMyZorbanixDlg::commandAction(int command) const {
    const auto it = m_commandActions.find(command);
    return it == m_commandActions.end() ? nullptr : it->second;
}

void CMyZorbanixDlg::setCommandEnabled(int command, bool enabled) {
    if (QAction* action = commandAction(command)) action->setEnabled(enabled);
}

void CMyZorbanixDlg::keepCardsAtTableSize() {
    for (const int id : kCardPictures) {
        PictureWidget* card = pictureControl(id);
        if (card && card->drawing().isNull()) card->drawStretched(card->picture());
    }
}

// Declining to restart a complete level leaves the table blank but for the logo, centred.
void CMyZorbanixDlg::showLogoCentred() {
    const QImage logo = resourcePicture(picture::kLogo);
    drawOnTable(picture::kLogo,
                QPoint((m_clientWidth - logo.width()) / 2, (m_clientHeight - logo.height()) / 2));
}

void CMyZorbanixDlg::playSound(GameSound sound) {
    m_game.sounds.play(sound);
}

void CMyZorbanixDlg::announce(const QString& text, Urgency urgency) {
    m_announcer->announce(text, urgency == Urgency::Alert ? LiveStatusLabel::Urgency::Alert
                                                          : LiveStatusLabel::Urgency::Polite);
}

MessageAnswer CMyZorbanixDlg::showMessage(const QString& text, MessageKind kind) {
    return m_game.messages.show(this, text, kind);
}

void CMyZorbanixDlg::readAside(std::function<void()> read, std::function<void()> done) {
    m_game.reads.start([this, read = std::move(read), done = std::move(done)] {
        read();
        QMetaObject::invokeMethod(this, done, Qt::QueuedConnection);
    });
}

void CMyZorbanixDlg::OnTimedRound() {
    if (m_game.state.challengeRunning) return;
    const GameSettings::TimedRoundChoice last = m_game.settings.timedRoundChoice();
    const std::optional<TimedRoundDialog::Choice> choice =
        TimedRoundDialog::choose(this, last.level, last.minutes);
    if (!choice) return;
    m_game.settings.setTimedRoundChoice({choice->level, choice->minutes});
    m_play->startTimedRound(choice->level, choice->minutes);
}

void CMyZorbanixDlg::showTable(const TableValue& table) {
    m_tableFocus->prepare(table);
    const TableValue was = m_shownTable;
    m_shownTable = table;
    const TableValue& t = m_shownTable;

    if (t.shown || was.shown) {
        for (const int id : kTableControls) showControl(id, t.shown && !t.covered);
        if (t.shown && !was.shown) {
            for (const ControlSpec& spec : mainWindowControls())
                if (spec.font != ControlFont::None)
                    control(spec.id)->setFont(spec.font == ControlFont::Large ? m_largeFont
                                                                              : m_smallFont);
        }
        for (const ControlLook& look : controlLooks(t)) {
            if (look.text) setControlText(look.id, *look.text);
            if (look.enabled) enableControl(look.id, *look.enabled);
        }
    }
    showCards(t, was);
    if (t.shown && (!was.shown || t.profile != was.profile))
        setPicture(control::kPortrait, picture::portrait(t.profile));
    if (t.face != was.face) showFace(t.face);
    moveSelectionFrame(chosenButton(t));
    if (t.rotating && !was.rotating) startRotation();
    if (!t.rotating && was.rotating) stopRotation();
    m_table->setLogoShown(!t.running);

    setStatusPaneText(kLevelPane, t.note.value_or(t.levelPane));
    showRoundTime(t);
    for (const auto& [command, enabled] : commandStates(t)) setCommandEnabled(command, enabled);
    nameTable();
    m_tableFocus->follow(t, was);
}

void CMyZorbanixDlg::showRoundTime(const TableValue& t) {
    if (t.roundTime && !m_roundTicks.isActive()) m_roundTicks.start();
    if (!t.roundTime) m_roundTicks.stop();
    if (!m_roundClock) return;
    const bool shown = t.roundTime.has_value();
    if (shown) m_roundClock->setText(roundTimeText(t.roundTime->secondsLeft, t.roundTime->paused));
    showInStatusBar(m_roundClock, shown);
}

// Cards dealt onto a table just put out are the pictures their controls keep; later deals
// are drawn once over them.
void CMyZorbanixDlg::showCards(const TableValue& t, const TableValue& was) {
    if (t.cards == was.cards && t.cardFace == was.cardFace) return;
    if (t.cards == std::array<int, 4>{}) {
        if (t.shown) keepCardsAtTableSize();
        return;
    }
    for (std::size_t k = 0; k < kCardPictures.size(); ++k) {
        const int resource = cardPictureResource(t.cardFace, static_cast<int>(k) + 1, t.cards[k]);
        if (was.shown)
            drawPicture(kCardPictures[k], resource);
        else
            setPicture(kCardPictures[k], resource);
    }
}

void CMyZorbanixDlg::showFace(TableValue::Face face) {
    switch (face) {
        case TableValue::Face::Right:
            drawPicture(control::kResultPicture, picture::kRightAnswer);
            break;
        case TableValue::Face::Wrong:
            drawPicture(control::kResultPicture, picture::kWrongAnswer);
            break;
        case TableValue::Face::Neutral:
            setPicture(control::kResultPicture, picture::kNeutral);
            break;
    }
}

// The frame lies 3 pixels outside the chosen button; FrameRect's right and bottom lie just
// outside the rectangle, as QRect's x + width do.
void CMyZorbanixDlg::moveSelectionFrame(std::optional<int> chosenButton) {
    FrameRect frame;
    if (const QWidget* widget = chosenButton ? control(*chosenButton) : nullptr) {
        constexpr int kGap = 3;
        const QRect r = widget->geometry();
        frame = FrameRect{r.left() - kGap, r.top() - kGap, r.left() + r.width() + kGap,
                          r.top() + r.height() + kGap};
    }
    highlightRect = frame;
    noHighlight = frame.isEmpty();
    m_table->setFrame(frame);
}
