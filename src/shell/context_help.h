// F1 everywhere in the program (the message-filter hook): on a highlighted
// menu item the item's command arrives as a help request and opens its topic
// instead of running; on a highlighted title the menu's topic opens; in a
// dialog or a child window the topic of the nearest window around the focus.
#pragma once

#include <QObject>

namespace quorvant {

class FrameWindow;

// The property that tells a menu's or title's position on the menu bar.
inline constexpr const char* MenuPositionProperty = "quorvantMenuPosition";
// A help context that opens the Help Index (the tool bar's).
inline constexpr int IndexHelpContext = -1;

class ContextHelp : public QObject {
    Q_OBJECT
public:
    // Watches every key of the program until it is deleted.
    explicit ContextHelp(FrameWindow* frame);
    ~ContextHelp() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void helpForMenu(QObject* menu);
    FrameWindow* m_frame;
};

} // namespace quorvant
