// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The yardstick of the start-up measurement: a bare Qt main window with an
// MDI area, started the same way as the program. With --menu-bar it has a
// menu bar with one menu too, the least text a frame shows: what Qt's fonts
// and the menu bar cost every program that has one.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare MDI window"));
    if (QApplication::arguments().contains(QStringLiteral("--menu-bar")))
        window.menuBar()->addMenu(QStringLiteral("&File"));
    window.setCentralWidget(new QMdiArea);
    window.resize(960, 675);
    window.show();
    return QApplication::exec();
}
