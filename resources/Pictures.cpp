#include "resources/Pictures.h"

#include "resources/ResourceIds.h"

#include <QFile>
#include <QString>

namespace {

// The ace of the suit shown at card positions 1 to 4: spades, hearts, clubs, diamonds.
constexpr int kSuitAce[] = {picture::kSpadesAce, picture::kHeartsAce, picture::kClubsAce,
                            picture::kDiamondsAce};

QString picturePath(int id) {
    return QStringLiteral(":/pictures/%1.png").arg(id);
}
QString iconPath(int id) {
    return QStringLiteral(":/icons/%1.png").arg(id);
}

}  // namespace

QImage resourcePicture(int id) {
    return QImage(picturePath(id));
}

QIcon resourceIcon(int id) {
    // QIcon takes a missing file without complaint and is then not null but empty.
    const QString path = iconPath(id);
    if (!QFile::exists(path)) return {};
    return QIcon(path);
}

int cardPictureResource(int cardFace, int position, int value) {
    if (value < 1 || value > 13 || position < 1 || position > 4) return 0;
    if (cardFace != 0) return picture::digitCard(value);
    return kSuitAce[position - 1] + value - 1;
}
