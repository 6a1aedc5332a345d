// Draws every picture of the game into the source tree given as the only argument:
// resources/pictures/<id>.png, resources/icons/<id>.png and data/rotate.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <functional>
#include <vector>

#include "resources/ResourceIds.h"

#include "DigitCards.h"
#include "Icons.h"
#include "Logo.h"
#include "PokerCards.h"
#include "Portraits.h"
#include "ResultFaces.h"
#include "RotatingPicture.h"

namespace {

struct Picture {
    QString path;
    std::function<QImage()> draw;
};

std::vector<Picture> pictures() {
    std::vector<Picture> all;
    const auto picturePath = [](int id) { return QStringLiteral("resources/pictures/%1.png").arg(id); };
    const auto iconPath = [](int id) { return QStringLiteral("resources/icons/%1.png").arg(id); };
    struct SuitRange {
        Suit suit;
        int firstId;
    };
    for (const SuitRange range : {SuitRange{Suit::Clubs, picture::kClubsAce}, SuitRange{Suit::Spades, picture::kSpadesAce},
                                  SuitRange{Suit::Diamonds, picture::kDiamondsAce}, SuitRange{Suit::Hearts, picture::kHeartsAce}}) {
        for (int value = 1; value <= 13; ++value)
            all.push_back({picturePath(range.firstId + value - 1),
                           [range, value] { return pokerCard(range.suit, value); }});
    }
    for (int value = 1; value <= 13; ++value)
        all.push_back({picturePath(picture::digitCard(value)), [value] { return digitCard(value); }});
    for (int profile = 0; profile < kProfileCount; ++profile) {
        all.push_back({picturePath(picture::portrait(profile)), [profile] { return portrait(profile); }});
        all.push_back({iconPath(icon::profile(profile)), [profile] { return profileIcon(profile); }});
    }
    all.push_back({picturePath(picture::kRightAnswer), cheeringFace});
    all.push_back({picturePath(picture::kWrongAnswer), sadFace});
    all.push_back({picturePath(picture::kNeutral), neutralPicture});
    all.push_back({picturePath(picture::kLogo), logo});
    all.push_back({iconPath(icon::kApplication), applicationIcon});
    all.push_back({QStringLiteral("data/rotate.png"), rotatingPicture});
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: zorbanix-art <source tree>\n";
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (const Picture& item : pictures()) {
        const QString path = root.filePath(item.path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!item.draw().save(path)) {
            err << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
