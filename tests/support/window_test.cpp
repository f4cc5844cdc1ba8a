// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "support/window_test.h"

#include "base/program_identity.h"
#include "dialogkit/controls.h"
#include "dialogkit/program_style.h"
#include "document/loan_document.h"
#include "integration/pictures.h"
#include "model/session.h"
#include "model/string_table.h"
#include "printing/print_job.h"
#include "shell/frame_window.h"
#include "shell/workspace.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QWidget>

namespace quorvant::testing {

QString stringOf(int id)
{
    return QString::fromUtf8(stringText(id));
}

QString programTitle(const QString& fileName)
{
    const QString title = QString::fromUtf8(AppTitle);
    return fileName.isEmpty() ? title : title + QStringLiteral(" - ") + fileName;
}

const WindowNames& windowNamesOf(int id)
{
    const CommandRow* row = findCommand(commandTable(), id);
    Q_ASSERT(row && row->window);
    return *row->window;
}

QString controlName(const char* kind, int id)
{
    return QString::fromLatin1(kind) + QString::number(id);
}

QPushButton* dialogButton(const QWidget* dialog, int id)
{
    return dialog->findChild<QPushButton*>(controlName("button", id));
}

QStringList missingFaces(const BitmapButton* button)
{
    QStringList missing;
    for (const QString& face : button->faces())
        if (!bitmapSize(face).isValid())
            missing << face;
    return missing;
}

WindowTest::WindowTest() = default;
WindowTest::~WindowTest() = default;

void WindowTest::init()
{
    // The windows are tried in the style the program draws them in.
    useProgramStyle();
    m_home = std::make_unique<QTemporaryDir>();
    QDir(m_home->path()).mkpath(QStringLiteral("config"));
    QDir(m_home->path()).mkpath(QStringLiteral("work"));
    qputenv("XDG_CONFIG_HOME", (m_home->path() + QStringLiteral("/config")).toLocal8Bit());
    m_previousDirectory = QDir::currentPath();
    QDir::setCurrent(workFolder());
    m_session = std::make_unique<Session>();
    m_document = std::make_unique<LoanDocument>(*m_session);
    m_printing = std::make_unique<Printing>();
    m_expected.clear();
    m_boxes.clear();
    m_failures.clear();
    setMessageBoxHandler([this](const MessageBoxCall& call) {
        m_boxes.append(call);
        for (int i = 0; i < m_expected.size(); ++i) {
            if (call.text.contains(m_expected[i].textPart)) {
                const int answer = m_expected[i].answer;
                m_expected.removeAt(i);
                return answer;
            }
        }
        m_failures.append(QStringLiteral("unexpected message box: %1 [%2]").arg(call.text, call.caption));
        return static_cast<int>(IDCANCEL);
    });
}

std::unique_ptr<FrameWindow> WindowTest::makeFrame(std::span<const CommandRow> commands)
{
    auto frame = std::make_unique<FrameWindow>(*m_document, *m_printing, false, commands);
    frame->show();
    return frame;
}

void WindowTest::cleanup()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->close();
    QApplication::processEvents();
    setMessageBoxHandler(nullptr);
    for (const ExpectedBox& box : m_expected)
        m_failures.append(QStringLiteral("expected message box never appeared: %1").arg(box.textPart));
    m_expected.clear();
    m_printing.reset();
    m_document.reset();
    m_session.reset();
    QDir::setCurrent(m_previousDirectory);
    qunsetenv("XDG_CONFIG_HOME");
    m_home.reset();
    if (!m_failures.isEmpty())
        QFAIL(qPrintable(failures()));
}

void WindowTest::expectBox(const QString& textPart, int answer)
{
    m_expected.append({textPart, answer});
}

QString WindowTest::settingsFolder() const
{
    return m_home->path() + QStringLiteral("/config/quorvant");
}

QString WindowTest::workFolder() const
{
    return m_home->path() + QStringLiteral("/work");
}

ModalWatch::ModalWatch(const QMetaObject& type, std::function<void(QWidget*)> act)
    : m_type(&type), m_act(std::move(act))
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
    m_timer.start(0);
}

void ModalWatch::look()
{
    m_timer.setInterval(10);
    // Up means taking the keys as well: until the dialog is the active
    // window, the focus and the hints are still those of the window before.
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !m_type->cast(dialog) || QApplication::activeWindow() != dialog)
        return;
    // Stopped first: `act` may wait in event loops of its own.
    m_timer.stop();
    m_shown = true;
    m_act(dialog);
}

bool dropOn(FrameWindow& frame, QMimeData* data)
{
    QWidget* target = frame.workspace().area()->viewport();
    const QPoint where = target->rect().center();
    QDragEnterEvent enter(where, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(where, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &drop);
    return drop.isAccepted();
}

QMimeData* urlsOf(const QList<QUrl>& urls)
{
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string nameBytes(const QString& name)
{
    return QFile::encodeName(name).toStdString();
}

QStringList recentFileEntries(const FrameWindow& frame)
{
    QStringList entries;
    for (const int id :
         {Command::RecentFile1, Command::RecentFile2, Command::RecentFile3, Command::RecentFile4})
        if (QAction* entry = frame.action(id); entry && entry->isVisible())
            entries << entry->text();
    return entries;
}

QList<QMdiSubWindow*> subWindowsOf(const FrameWindow& frame, const QMetaObject& kind)
{
    QList<QMdiSubWindow*> found;
    for (QMdiSubWindow* window : frame.workspace().area()->subWindowList())
        if (window->widget() && window->widget()->metaObject()->inherits(&kind))
            found.append(window);
    return found;
}

void verifyCommandBringsItBack(FrameWindow& frame, QMdiSubWindow* sub, const std::function<void()>& command,
                               int other)
{
    const QMetaObject& kind = *sub->widget()->metaObject();
    sub->showMinimized();
    QVERIFY(sub->isMinimized());
    command();
    QVERIFY(!sub->isMinimized());
    QCOMPARE(subWindowsOf(frame, kind).size(), 1);

    frame.onCommand(other);
    QVERIFY(frame.workspace().area()->activeSubWindow() != sub);
    command();
    QCOMPARE(frame.workspace().area()->activeSubWindow(), sub);
    QCOMPARE(subWindowsOf(frame, kind).size(), 1);
}

} // namespace quorvant::testing
