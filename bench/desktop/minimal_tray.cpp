// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of bench/desktop-costs: the least a Qt Widgets program that
// lives in the notification area does. A main window with a label, a tray
// icon with a menu, and a one-second timer that does nothing.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal tray program"));
    window.setCentralWidget(new QLabel(QStringLiteral("Nothing happens here."), &window));
    window.resize(500, 300);

    QPixmap picture(16, 16);
    picture.fill(Qt::darkBlue);
    QSystemTrayIcon tray{QIcon(picture)};
    QMenu menu;
    menu.addAction(QStringLiteral("Open"), &window, &QWidget::show);
    menu.addAction(QStringLiteral("Exit"), &app, &QApplication::quit);
    tray.setContextMenu(&menu);
    tray.show();

    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [] {});
    tick.start(1000);

    window.show();
    return app.exec();
}
