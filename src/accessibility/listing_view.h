// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// A listing shown as one text: lines of columns set by tabs, in a view that
// lays out only the lines in sight. Putting in a listing of tens of thousands
// of lines costs no more than indexing its line ends, and it scrolls as a
// short one does, so a window can show its listing anew after every change.
// The view only shows the text, and nothing typed changes it. A keyboard
// user is on one figure of one line, which the view frames while it has
// the focus and keeps in sight: Up and Down go to the same figure of the
// next line with text, over blank lines, Left and Right from figure to
// figure of the line, Page Up and Page Down a page of lines, Home and End
// (with Ctrl or without) to the first and the last lines.
#pragma once

#include <QAbstractScrollArea>
#include <QRect>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace quorvant {

class ListingView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ListingView(QWidget* parent = nullptr);

    // Replaces the text: UTF-8, lines ending in "\r\n" or "\n". The view
    // stays at the line it showed first, as far as the new text reaches.
    void setText(std::string text);
    const std::string& text() const { return m_text; }
    int lineCount() const { return static_cast<int>(m_lineStarts.size()); }
    // Line `line` (from 0) without its line end.
    QString lineText(int line) const;
    int firstVisibleLine() const;
    // The line the user is on and the place in it.
    int currentLine() const { return m_currentLine; }
    int currentPosition() const { return m_currentPosition; }
    // Puts the user on `position` of `line` and brings it into sight.
    void setCurrent(int line, int position);
    // Where characters `start` to `end` of `line` are shown, in the view's
    // coordinates; empty while they are out of sight.
    QRect textRect(int line, int start, int end) const;

    // Tab stops every `pixels` from the left edge of the text.
    void setTabStopDistance(int pixels);
    int tabStopDistance() const { return m_tabStopDistance; }
    // Where the text of each line starts in the viewport, and the height of
    // a line.
    int textLeft() const;
    int lineHeight() const;

signals:
    void currentChanged(int line, int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::string_view lineBytes(int line) const;
    // The width of a line laid out with the tab stops.
    int lineWidth(std::string_view line) const;
    // How far from the left edge of the text `position` of `line` is laid out.
    int textX(const QString& line, int position) const;
    int visibleLines() const;
    void scrollToCurrent();
    void measureWidth();
    void updateScrollBars();

    std::string m_text;
    std::vector<std::uint32_t> m_lineStarts;
    int m_tabStopDistance = 80;
    int m_currentLine = 0;
    int m_currentPosition = 0;
    int m_textWidth = 0;
};

} // namespace quorvant
