// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// The start-up picture, shown over the frame's client area for four seconds
// (Esc closes it sooner), with a sparkle that grows and shrinks at its left
// edge after one second and further right after two.
#pragma once

#include <QWidget>

namespace quorvant {

class SplashDialog : public QWidget {
    Q_OBJECT
public:
    explicit SplashDialog(QWidget* parent);

    static constexpr int LifetimeMs = 4000;

signals:
    // A new sparkle frame at `place` (0 the left one, 1 the right one).
    void sparkleChanged(int place, int frame);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void sparkle(int place);
    QRect m_pictureRect;
    int m_frame[2] = {0, 0};
};

} // namespace quorvant
