// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgIcon.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

namespace {

// What the copies of one icon share: the file and the sizes drawn so far.
struct SvgIconData {
    QString strPath;
    QHash<quint64, QPixmap> drawn; // by width, height and mode
};

class CSvgIconEngine : public QIconEngine {
public:
    explicit CSvgIconEngine(std::shared_ptr<SvgIconData> pData)
        : m_pData(std::move(pData))
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty())
            return {};
        const quint64 nKey = (quint64(quint32(size.width())) << 32) | (quint64(quint16(size.height())) << 8) | quint64(mode);
        if (const auto it = m_pData->drawn.constFind(nKey); it != m_pData->drawn.constEnd())
            return *it;
        QPixmap pm = Draw(size);
        if (!pm.isNull() && mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            // Greyed or highlighted as the style makes them of any picture.
            QStyleOption opt;
            opt.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &opt);
            if (!generated.isNull())
                pm = generated;
        }
        m_pData->drawn.insert(nKey, pm);
        return pm;
    }

    void paint(QPainter* pPainter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = pPainter->device() ? pPainter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = pixmap(rect.size() * dpr, mode, state);
        if (pm.isNull())
            return;
        pm.setDevicePixelRatio(dpr);
        // Drawn at the device's pixels, never stretched: a place of other
        // proportions than the drawing gets it centred.
        QRectF target(QPointF(), pm.deviceIndependentSize());
        target.moveCenter(QRectF(rect).center());
        pPainter->drawPixmap(target, pm, QRectF(pm.rect()));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; } // any size
    bool isNull() override { return m_pData->strPath.isEmpty(); }
    QString key() const override { return QStringLiteral("orvane-svg"); }
    QIconEngine* clone() const override { return new CSvgIconEngine(m_pData); }

private:
    // The drawing fitted into size, keeping its proportions, centred.
    QPixmap Draw(const QSize& size) const
    {
        QSvgRenderer renderer(m_pData->strPath);
        if (!renderer.isValid())
            return {};
        QSize drawn = renderer.defaultSize();
        if (drawn.isEmpty())
            drawn = size;
        drawn.scale(size, Qt::KeepAspectRatio);
        if (drawn.isEmpty())
            return {};
        QImage image(drawn, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        return QPixmap::fromImage(std::move(image));
    }

    std::shared_ptr<SvgIconData> m_pData;
};

} // namespace

QIcon LoadSvgIcon(const QString& strPath)
{
    if (!QFile::exists(strPath))
        return {};
    auto pData = std::make_shared<SvgIconData>();
    pData->strPath = strPath;
    return QIcon(new CSvgIconEngine(std::move(pData)));
}
