// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "dialogkit/dialog_parts.h"

#include "dialogkit/control_ids.h"
#include "dialogkit/help_context.h"
#include "dialogkit/own_colours.h"
#include "dialogkit/spin_control.h"
#include "formats/parameter_file.h"
#include "integration/pictures.h"
#include "model/loan_record.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QValidator>

namespace quorvant::dialogs {

namespace {

// Turns the control characters of a field's text into blanks as they arrive.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        input = controlsAsBlanks(input);
        return Acceptable;
    }
};

// The width `widget`'s text needs, or 0 where it takes no room of its own.
int widthForText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->wordWrap() || label->text().isEmpty())
            return 0;
        QString drawn;
        const QString text = label->text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (label->buddy() && text[i] == u'&' && i + 1 < text.size())
                ++i;
            drawn += text[i];
        }
        int widest = 0;
        for (const QString& line : drawn.split(u'\n'))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        return widest + 2 * label->margin() + label->width() - label->contentsRect().width();
    }
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    if (!button || button->text().isEmpty())
        return 0;
    // The room the style gives the text inside the button, beside its
    // picture.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    int beside = 0;
    if (qobject_cast<const QPushButton*>(button)) {
        beside = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    } else if (qobject_cast<const QCheckBox*>(button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else {
        return 0; // drawn from a picture
    }
    QString drawn;
    const QString text = button->text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        drawn += text[i];
    }
    const int room = button->style()->subElementRect(contents, &option, button).width() - beside;
    return button->width() + button->fontMetrics().horizontalAdvance(drawn) - room;
}

Qt::Alignment horizontalAlignment(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->alignment() & Qt::AlignHorizontal_Mask;
    if (qobject_cast<const QPushButton*>(widget))
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

// Whether `wider` is free for `widget`, which stands at its geometry now.
bool roomIsFree(const QWidget* widget, const QRect& wider)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent || !parent->rect().contains(wider))
        return false;
    const QRect place = widget->geometry();
    for (const QObject* child : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (!sibling || sibling == widget || sibling->isHidden() || sibling->isWindow())
            continue;
        const QRect other = sibling->geometry();
        if (other.contains(place)) {
            // A frame around it: the text stays inside.
            if (!other.contains(wider))
                return false;
        } else if (!other.intersects(place) && other.intersects(wider)) {
            return false;
        }
    }
    return true;
}

void fitToFreeRoom(QWidget* widget)
{
    const int needed = widthForText(widget);
    const QRect place = widget->geometry();
    if (needed <= place.width())
        return;
    const int more = needed - place.width();
    QRect wider = place;
    const Qt::Alignment alignment = horizontalAlignment(widget);
    if (alignment & Qt::AlignRight)
        wider.setLeft(place.left() - more);
    else if (alignment & Qt::AlignHCenter)
        wider.adjust(-(more / 2), 0, more - more / 2, 0);
    else
        wider.setRight(place.right() + more);
    if (roomIsFree(widget, wider))
        widget->setGeometry(wider);
}

// Fits its widget once, when it is first shown: by then the dialog has all
// its controls in their places.
class RoomForText : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* widget = qobject_cast<QWidget*>(watched)) {
                watched->removeEventFilter(this);
                fitToFreeRoom(widget);
                deleteLater();
            }
        }
        return false;
    }
};

} // namespace

void giveRoomToText(QWidget* widget)
{
    widget->installEventFilter(new RoomForText(widget));
}

QString controlsAsBlanks(QString text)
{
    // The parameter file's own rule, so a field holds what a save writes.
    return QString::fromStdString(withoutControlCharacters(text.toStdString()));
}

QLabel* labelAt(QWidget* parent, const DialogUnits& units, const QString& text, int x, int y, int width,
                int height, int id)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (id != 0)
        label->setObjectName(QStringLiteral("field%1").arg(id));
    placeAt(label, units, x, y, width, height);
    giveRoomToText(label);
    return label;
}

QLabel* iconAt(QWidget* parent, const DialogUnits& units, const QString& name, const QString& shows, int x,
               int y, QSize size)
{
    auto* icon = new QLabel(parent);
    icon->setAccessibleName(shows);
    icon->setPixmap(programIcon(name).pixmap(size));
    icon->setGeometry(units.x(x), units.y(y), size.width(), size.height());
    return icon;
}

void labelFor(QLabel* label, QWidget* widget)
{
    label->setBuddy(widget);
    // "F&iles" names the list "Files"; "&&" stands for one "&".
    const QString text = label->text();
    QString name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        name += text[i];
    }
    widget->setAccessibleName(name);
}

QLineEdit* fieldAt(QWidget* parent, const DialogUnits& units, int id, int x, int y, int width, int height)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("field%1").arg(id));
    field->setTextMargins(0, 0, 0, 0);
    field->setValidator(new OneLineValidator(field));
    placeAt(field, units, x, y, width, height);
    return field;
}

SpinControl* spinAt(QWidget* parent, const DialogUnits& units, int id, int low, int high, int x, int y,
                    int width, int height)
{
    auto* spin = new SpinControl(parent);
    spin->setObjectName(QStringLiteral("spin%1").arg(id));
    spin->setRange(low, high);
    placeAt(spin, units, x, y, width, height);
    return spin;
}

QPushButton* buttonAt(QWidget* parent, const DialogUnits& units, int id, const QString& text, int x, int y,
                      int width, int height)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("button%1").arg(id));
    const QStyle* style = QApplication::style();
    if (id == DialogControl::Ok)
        button->setIcon(style->standardIcon(QStyle::SP_DialogOkButton));
    else if (id == DialogControl::Cancel)
        button->setIcon(style->standardIcon(QStyle::SP_DialogCancelButton));
    else if (id == DialogControl::Help)
        button->setIcon(style->standardIcon(QStyle::SP_DialogHelpButton));
    placeAt(button, units, x, y, width, height);
    giveRoomToText(button);
    // The roles are set one by one so that the dialog's colours do not
    // propagate into the button.
    const QPalette standard = QApplication::palette();
    QPalette own = standard;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base,
                                           QPalette::Text, QPalette::Button, QPalette::ButtonText})
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            own.setColor(group, role, standard.color(group, role));
    button->setPalette(own);
    return button;
}

DialogButtons addDialogButtons(QDialog* dialog, const DialogUnits& units, QRect ok, QRect cancel, QRect help,
                               int helpContext)
{
    const auto add = [&](QRect place, int id, const QString& text) -> QPushButton* {
        if (place.isEmpty())
            return nullptr;
        return buttonAt(dialog, units, id, text, place.x(), place.y(), place.width(), place.height());
    };
    DialogButtons buttons;
    buttons.ok = add(ok, DialogControl::Ok, QCoreApplication::translate("quorvant::DialogParts", "OK"));
    buttons.cancel =
        add(cancel, DialogControl::Cancel, QCoreApplication::translate("quorvant::DialogParts", "Cancel"));
    buttons.help =
        add(help, DialogControl::Help, QCoreApplication::translate("quorvant::DialogParts", "Help"));
    if (buttons.ok) {
        buttons.ok->setDefault(true);
        QObject::connect(buttons.ok, &QPushButton::clicked, dialog, &QDialog::accept);
    }
    if (buttons.cancel)
        QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    if (buttons.help)
        QObject::connect(buttons.help, &QPushButton::clicked, dialog,
                         [dialog, helpContext] { requestHelp(dialog, helpContext); });
    return buttons;
}

void useTextOnWhite(QWidget* widget, const QColor& text)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor shown = group == QPalette::Disabled ? colours::GreyedOnWhite : text;
        palette.setColor(group, QPalette::Window, colours::White);
        palette.setColor(group, QPalette::Base, colours::White);
        palette.setColor(group, QPalette::WindowText, shown);
        palette.setColor(group, QPalette::Text, shown);
        // The lighter edge of the recessed frames, which white would hide.
        palette.setColor(group, QPalette::Light, QColor(176, 176, 176));
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void useTextOnSilver(QWidget* widget, const QColor& text)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, colours::Silver);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        // The edges of the sunken frames on the bar.
        palette.setColor(group, QPalette::Light, colours::White);
        palette.setColor(group, QPalette::Midlight, QColor(223, 223, 223));
        palette.setColor(group, QPalette::Mid, QColor(160, 160, 160));
        palette.setColor(group, QPalette::Dark, QColor(128, 128, 128));
        palette.setColor(group, QPalette::Shadow, colours::Black);
    }
    widget->setPalette(palette);
}

QString useDecimalPoint(std::string_view typed)
{
    return QCoreApplication::translate("quorvant::DialogParts", "Use a decimal point: %1")
        .arg(QString::fromUtf8(typed.data(), static_cast<qsizetype>(typed.size())).replace(u',', u'.'));
}

QString fieldText(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string recordText(const QString& text, std::size_t limit)
{
    return cutBeforeCharacter(text.toStdString(), limit);
}

} // namespace quorvant::dialogs
