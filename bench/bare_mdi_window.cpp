// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The yardstick of the start-up measurement: a bare Qt main window with an
// MDI area, started the same way as the program.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare MDI window"));
    window.setCentralWidget(new QMdiArea);
    window.resize(960, 675);
    window.show();
    return QApplication::exec();
}
