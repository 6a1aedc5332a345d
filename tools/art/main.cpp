// Draws every picture of the game into the source tree given as the only argument:
// resources/pictures/<id>.png and <id>@2x.png at twice the density, resources/icons/<id>.png,
// data/rotate.png and the installed application icon in every size of the icon theme,
// packaging/icons/hicolor/.
#include "Canvas.h"
#include "DigitCards.h"
#include "Icons.h"
#include "Logo.h"
#include "PokerCards.h"
#include "Portraits.h"
#include "ResultFaces.h"
#include "RotatingPicture.h"
#include "resources/ResourceIds.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextStream>

#include <functional>
#include <vector>

namespace {

// One file to write, relative to the source-tree root, with the function that draws it. The
// function is called once for each density written.
struct Picture {
    QString path;
    std::function<QImage()> draw;
    // Drawn again at twice the density, beside it as <name>@2x.png.
    bool doubleDensity = false;
};

constexpr char kThemeIcons[] = "packaging/icons/hicolor";
constexpr char kIconName[] = "org.zorbanix.zorbanix";

// The lambdas capture ids and values by copy, so nothing is drawn here. Drawing happens later in
// main, after setDrawingScale has set the density for that pass.
std::vector<Picture> pictures() {
    std::vector<Picture> all;
    const auto picturePath = [](int id) {
        return QStringLiteral("resources/pictures/%1.png").arg(id);
    };
    const auto iconPath = [](int id) { return QStringLiteral("resources/icons/%1.png").arg(id); };
    struct SuitRange {
        Suit suit;
        int firstId;
    };
    for (const SuitRange range :
         {SuitRange{Suit::Clubs, picture::kClubsAce}, SuitRange{Suit::Spades, picture::kSpadesAce},
          SuitRange{Suit::Diamonds, picture::kDiamondsAce},
          SuitRange{Suit::Hearts, picture::kHeartsAce}}) {
        // A suit's thirteen cards take consecutive ids from its ace: value 1 is firstId, and value
        // 13 is firstId + 12.
        for (int value = 1; value <= 13; ++value)
            all.push_back({picturePath(range.firstId + value - 1),
                           [range, value] { return pokerCard(range.suit, value); }, true});
    }
    for (int value = 1; value <= 13; ++value)
        all.push_back(
            {picturePath(picture::digitCard(value)), [value] { return digitCard(value); }, true});
    // Each profile gets a portrait at both densities and an icon at single density only.
    for (int profile = 0; profile < kProfileCount; ++profile) {
        all.push_back({picturePath(picture::portrait(profile)),
                       [profile] { return portrait(profile, drawingScale()); }, true});
        all.push_back(
            {iconPath(icon::profile(profile)), [profile] { return profileIcon(profile); }});
    }
    all.push_back({picturePath(picture::kRightAnswer), cheeringFace, true});
    all.push_back({picturePath(picture::kWrongAnswer), sadFace, true});
    all.push_back({picturePath(picture::kNeutral), neutralPicture, true});
    all.push_back({picturePath(picture::kLogo), logo, true});
    all.push_back({iconPath(icon::kApplication), [] { return applicationIcon(); }});
    all.push_back({QStringLiteral("data/rotate.png"), rotatingPicture});
    // One PNG for each icon-theme size, under <side>x<side>/apps/, for example 48x48.
    for (const int side : {16, 22, 32, 48, 64, 128, 256})
        all.push_back(
            {QStringLiteral("%1/%2x%2/apps/%3.png").arg(kThemeIcons).arg(side).arg(kIconName),
             [side] { return applicationIcon(side); }});
    return all;
}

// The 128 by 128 size and view box match, so the icon's drawing coordinates map one to one.
// Returns false when the painter cannot begin on the generator or when ending fails.
bool writeScalableIcon(const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(128, 128));
    svg.setViewBox(QRect(0, 0, 128, 128));
    svg.setTitle(QStringLiteral("Zorbanix"));
    QPainter p;
    if (!p.begin(&svg)) return false;
    drawApplicationIcon(p);
    return p.end();
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts and painting text on images need a QGuiApplication to exist first.
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    // A wrong argument count exits with 2. A write failure exits with 1.
    if (argc != 2) {
        err << "usage: zorbanix-art <source tree>\n";
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (const Picture& item : pictures()) {
        const QString path = root.filePath(item.path);
        // Creates every missing parent directory. A failure here shows up as the save below
        // failing.
        QDir().mkpath(QFileInfo(path).absolutePath());
        for (const int scale : {1, 2}) {
            // Scale 2 is the last pass, so breaking skips it for single-density pictures.
            if (scale == 2 && !item.doubleDensity) break;
            setDrawingScale(scale);
            const QString file = scale == 1 ? path : path.chopped(4) + QStringLiteral("@2x.png");
            // The first failed save stops the run. Files already written stay in place.
            if (!item.draw().save(file)) {
                err << "cannot write " << file << '\n';
                return 1;
            }
        }
        // Leaves the scale at 1 after the loop, so later drawing such as the scalable icon runs at
        // scale 1.
        setDrawingScale(1);
    }
    // The scalable icon is written last and kept out of the list, because it is an SVG rather than
    // a QImage.
    const QString svg =
        root.filePath(QStringLiteral("%1/scalable/apps/%2.svg").arg(kThemeIcons).arg(kIconName));
    QDir().mkpath(QFileInfo(svg).absolutePath());
    if (!writeScalableIcon(svg)) {
        err << "cannot write " << svg << '\n';
        return 1;
    }
    return 0;
}
