// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's hourglass stays visible on a dark toolbar as on a light one:
// half the pixels along the picture's outer edge stand out from the background
// by 3:1 at least (the contrast of WCAG's relative luminances).
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
double Luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast with the background that half the pixels of the
// picture's outer edge reach (the edge: opaque pixels beside clear ones).
double EdgeContrast(const QString& strFile, const QColor& background)
{
    QSvgRenderer renderer(strFile);
    EXPECT_TRUE(renderer.isValid()) << strFile.toStdString();
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qAlpha(image.pixel(x, y)) >= 128;
    };
    std::vector<double> contrasts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!opaque(x, y) || (opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) && opaque(x, y + 1)))
                continue;
            const QRgb rgb = image.pixel(x, y);
            const double a = qAlpha(rgb) / 255.0;
            // Composited as the toolbar shows it.
            const QColor shown = QColor::fromRgbF(float(qRed(rgb) / 255.0 * a + background.redF() * (1 - a)),
                                                  float(qGreen(rgb) / 255.0 * a + background.greenF() * (1 - a)),
                                                  float(qBlue(rgb) / 255.0 * a + background.blueF() * (1 - a)));
            contrasts.push_back(Contrast(shown, background));
        }
    }
    if (contrasts.empty())
        return 0;
    std::sort(contrasts.begin(), contrasts.end());
    return contrasts[contrasts.size() / 2];
}
} // namespace

TEST(ToolbarIconContrast, HourglassOnDarkAndLightToolbars)
{
    const QString strFile = QStringLiteral(ORVANE_SOURCE_DIR "/res/icons/toolbar/new-countdown.svg");
    // Fusion's dark and light window colours.
    EXPECT_GE(EdgeContrast(strFile, QColor(0x35, 0x35, 0x35)), 3.0);
    EXPECT_GE(EdgeContrast(strFile, QColor(0xef, 0xef, 0xef)), 3.0);
}
