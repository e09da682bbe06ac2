// SPDX-License-Identifier: GPL-3.0-or-later
// The program's SVG icons: read when first drawn, each size drawn once, the
// drawing's proportions kept, greyed where disabled.
#include "controls/SvgIcon.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A drawing twice as wide as it is high, all of it one colour.
void WriteSvg(const QString& strPath, const char* pszColour)
{
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
                          "<rect width=\"20\" height=\"10\" fill=\"") +
               pszColour + "\"/></svg>");
}

QColor Centre(const QPixmap& pm)
{
    const QImage image = pm.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

class SvgIconTest : public ::testing::Test {
protected:
    QString Path() const { return m_dir.filePath(QStringLiteral("icon.svg")); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(SvgIconTest, AMissingFileGivesANullIconAndOneThatIsNoDrawingDrawsNothing)
{
    EXPECT_TRUE(LoadSvgIcon(Path()).isNull());
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a drawing");
    file.close();
    const QIcon icon = LoadSvgIcon(Path());
    EXPECT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.pixmap(QSize(16, 16)).isNull());
}

TEST_F(SvgIconTest, DrawsAtEachSizeKeepingItsProportions)
{
    WriteSvg(Path(), "#ff0000");
    const QIcon icon = LoadSvgIcon(Path());
    for (const int nSide : {16, 32, 48}) {
        const QPixmap pm = icon.pixmap(QSize(nSide, nSide));
        EXPECT_EQ(pm.size(), QSize(nSide, nSide / 2)) << nSide;
        EXPECT_EQ(Centre(pm), QColor(Qt::red)) << nSide;
    }
    // Painted at twice the scale, it is drawn in device pixels.
    QImage target(64, 64, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(2);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    icon.paint(&painter, QRect(0, 0, 32, 16));
    painter.end();
    EXPECT_EQ(target.pixelColor(63, 31), QColor(Qt::red));
    EXPECT_EQ(target.pixelColor(0, 32).alpha(), 0);
}

TEST_F(SvgIconTest, TheFileIsReadWhenFirstDrawnAndEachSizeDrawnOnce)
{
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a drawing yet");
    }
    const QIcon icon = LoadSvgIcon(Path());
    WriteSvg(Path(), "#0000ff"); // written after the icon was made, before it is drawn
    EXPECT_EQ(Centre(icon.pixmap(QSize(16, 16))), QColor(Qt::blue));
    WriteSvg(Path(), "#00ff00");
    const QIcon copy = icon; // copies share what was drawn
    EXPECT_EQ(Centre(copy.pixmap(QSize(16, 16))), QColor(Qt::blue));
    EXPECT_EQ(Centre(copy.pixmap(QSize(32, 32))), QColor(Qt::green));
}

TEST_F(SvgIconTest, DisabledIsGreyedAsTheStyleGreysAnyPicture)
{
    WriteSvg(Path(), "#ff0000");
    const QIcon icon = LoadSvgIcon(Path());
    const QColor normal = Centre(icon.pixmap(QSize(16, 16), QIcon::Normal));
    const QColor disabled = Centre(icon.pixmap(QSize(16, 16), QIcon::Disabled));
    EXPECT_EQ(normal, QColor(Qt::red));
    EXPECT_NE(disabled, normal);
    EXPECT_LT(std::abs(disabled.red() - disabled.green()), 40) << "not grey";
}
