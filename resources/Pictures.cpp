#include "resources/Pictures.h"

#include "resources/ResourceIds.h"

#include <QImageReader>
#include <QPixmap>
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

// Every built-in picture is a PNG. Named so, with guessing off, Qt's own PNG reader takes it at
// once; otherwise Qt first loads every image format plugin installed to ask each of them.
QImage readPng(const QString& path) {
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

QImage resourcePicture(int id, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        QImage sharp = readPng(QStringLiteral(":/pictures/%1@2x.png").arg(id));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return readPng(picturePath(id));
}

QIcon resourceIcon(int id) {
    const QImage picture = readPng(iconPath(id));
    if (picture.isNull()) return {};
    return QIcon(QPixmap::fromImage(picture));
}

int cardPictureResource(int cardFace, int position, int value) {
    if (value < 1 || value > 13 || position < 1 || position > 4) return 0;
    if (cardFace != 0) return picture::digitCard(value);
    return kSuitAce[position - 1] + value - 1;
}
