/*
 * Asks before a result window closes, unless the caller has waived the question, and sets its hint
 * and help file again on a resize.
 */
#include "shell/mdi_child.h"

#include "desktop/app_context.h"
#include "desktop/message_box.h"
#include "desktop/string_table.h"

#include <QCloseEvent>

namespace quorvant {

MdiChild::MdiChild(int hintId, int helpContext, QWidget* parent) : QWidget(parent), m_hintId(hintId)
{
    setHelpContext(this, helpContext);
    setAttribute(Qt::WA_DeleteOnClose);
}

void MdiChild::onCommand(int) {}

void MdiChild::closeWithoutQuestion()
{
    m_skipQuestion = true;
    // Closing the sub-window closes this widget in turn, so closeEvent runs with the flag already
    // set.
    if (QWidget* sub = parentWidget())
        sub->close();
    else
        close();
}

void MdiChild::closeEvent(QCloseEvent* event)
{
    if (!m_skipQuestion) {
        const QString caption = windowTitle().left(21);
        if (messageBox(this, tr("OK to close window?"), caption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
            event->ignore();
            return;
        }
        // Reached only after OK, while the window still exists: WA_DeleteOnClose deletes it once
        // the event is accepted.
        closeConfirmed();
        AppContext::instance().showHint(StringId::BlankHint);
    }
    event->accept();
}

void MdiChild::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A hidden window being resized leaves the hint on show alone.
    if (isVisible()) {
        AppContext::instance().showHint(m_hintId);
        AppContext::instance().HelpFile = QStringLiteral("KORVAL.hlp");
    }
}

void MdiChild::closeConfirmed() {}

} // namespace quorvant
