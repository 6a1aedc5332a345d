#include "ui/dialogs/CDlgUserSelect.h"

#include "core/profiles/ProfileTable.h"
#include "core/state/Level.h"
#include "platform/PlainCaption.h"
#include "resources/Pictures.h"
#include "resources/ResourceIds.h"
#include "ui/dialogs/PictureFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

namespace {}  // namespace

CDlgUserSelect::CDlgUserSelect(ChallengeState& state, QWidget* owner)
    : TemplateDialog(dialog::kUserSelect, owner), m_state(state) {
    OnInitDialog();
}

void CDlgUserSelect::OnInitDialog() {
    auto* list = controlAs<QListWidget>(control::kProfileList);
    list->setIconSize(QSize(32, 32));
    for (int p = 0; p < kProfileCount; ++p) {
        const ProfileInfo& info = profileInfo(p);
        list->addItem(new QListWidgetItem(resourceIcon(icon::profile(p)), info.name));
    }
    list->viewport()->installEventFilter(this);
    layOutFromClientSize();
    showActiveProfile();
    // A list that takes the focus at opening makes its first item current and frames it, as
    // if that profile were chosen; the focus starts on 确定 instead.
    control(control::kOk)->setFocus();
}

void CDlgUserSelect::layOutFromClientSize() {
    const int w = width();
    const int h = height();
    const int m = w / 50;
    auto* list = controlAs<QListWidget>(control::kProfileList);
    list->setGeometry(m, m, w / 2, 4 * h / 5);
    const int x0 = w / 2 + m + w / 20 + 3 * w / 25;
    control(control::kProfilePortrait)->setGeometry(x0, m, w / 4, w / 4);
    control(control::kProfileCaption)
        ->setGeometry(x0, m + w / 4 + 10, static_cast<int>((w / 4) * 1.1), w / 5);

    // Three rows of three profiles fill the list, with room left for the view's margins.
    const int frame = 2 * list->frameWidth();
    list->setGridSize(QSize((list->width() - frame) / 3 - 4, (list->height() - frame) / 3 - 8));
}

bool CDlgUserSelect::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        watched == controlAs<QListWidget>(control::kProfileList)->viewport()) {
        OnListClick();
    }
    return TemplateDialog::eventFilter(watched, event);
}

// A click that leaves no profile selected keeps the active one; the log starts afresh
// either way.
void CDlgUserSelect::OnListClick() {
    ChallengeState& s = m_state;
    const auto* list = controlAs<QListWidget>(control::kProfileList);
    for (int p = 0; p < list->count(); ++p) {
        if (list->item(p)->isSelected()) {
            s.currentProfile = p;
            break;
        }
    }
    s.solvedLog.clear();
    showActiveProfile();
}

void CDlgUserSelect::showActiveProfile() {
    const int p = m_state.currentProfile;
    auto* portrait = controlAs<PictureFrame>(control::kProfilePortrait);
    portrait->setPicture(resourcePicture(picture::portrait(p), devicePixelRatioF()));
    portrait->setAccessibleName(
        QCoreApplication::translate("CDlgUserSelect", "头像：%1").arg(profileInfo(p).name));
    auto* caption = controlAs<QLabel>(control::kProfileCaption);
    caption->setText(profileCaption(p));
    caption->setAccessibleName(plainCaption(profileCaption(p)));
}
