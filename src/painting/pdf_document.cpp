// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "painting/pdf_document.h"

#include "base/program_identity.h"
#include "platform/safe_write.h"

#include <QCoreApplication>
#include <QFile>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>

namespace quorvant {

// Builds a PDF in memory and puts it on disk in one separate step. begin() must succeed before
// surface() is used: it chains the painter to the writer, the writer to the buffer and the buffer
// to m_bytes. commit() goes ahead only once the document has been ended through the surface;
// abandoning it there empties m_bytes instead.
PdfPageSetup defaultPdfPageSetup()
{
    // At 600 dots per inch each 0.25 inch margin takes 150 dots, so 8.5 by 11 inches leave 4800 by
    // 6300 to draw on.
    return {QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                        QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch),
            600};
}

PdfDocument::PdfDocument(const QString& fileName, const QString& title, const PdfPageSetup& setup)
    : m_path(QFile::encodeName(fileName).toStdString()), m_fileName(fileName), m_title(title), m_setup(setup)
{
}

// The name is decoded from m_path because the parameter has already been moved from; this relies
// on m_path being declared before m_fileName.
PdfDocument::PdfDocument(std::string fileName, const QString& title, const PdfPageSetup& setup)
    : m_path(std::move(fileName)),
      m_fileName(QFile::decodeName(QByteArray(m_path->data(), static_cast<qsizetype>(m_path->size())))),
      m_title(title), m_setup(setup)
{
}

PdfDocument::PdfDocument(const QString& title, const PdfPageSetup& setup) : m_title(title), m_setup(setup) {}

PdfDocument::~PdfDocument()
{
    // A document still open is abandoned: its pages never reach the disk.
    if (m_surface && m_painter.isActive())
        m_surface->abortDocument();
}

bool PdfDocument::begin()
{
    if (const Outcome writable = m_path ? checkWritable(*m_path) : Outcome::success(); !writable) {
        m_error = QString::fromLocal8Bit(writable.reason());
        return false;
    }
    // QBuffer accepts a new byte array only while closed, so this comes before open().
    m_buffer.setBuffer(&m_bytes);
    m_buffer.open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(&m_buffer);
    m_writer->setTitle(m_title);
    m_writer->setCreator(QString::fromUtf8(AppTitle.data(), static_cast<qsizetype>(AppTitle.size())));
    m_writer->setResolution(m_setup.resolution);
    m_writer->setPageLayout(m_setup.layout);
    // On failure m_surface stays null, so completed() is false and surface() must not be called.
    if (!m_painter.begin(m_writer.get())) {
        m_error = QCoreApplication::translate("quorvant::PdfDocument", "the PDF could not be started");
        return false;
    }
    // Qt's PDF engine writes out whatever it has when the painter ends; an
    // abandoned document throws that away.
    m_surface = std::make_unique<PainterSurface>(m_painter, *m_writer, [this] { m_bytes.clear(); });
    return true;
}

bool PdfDocument::commit()
{
    if (!completed()) {
        m_error = QCoreApplication::translate("quorvant::PdfDocument", "the document was not completed");
        return false;
    }
    // Without a path this succeeds and writes nothing.
    const Outcome written = m_path ? writeFileReplacing(*m_path, bytes()) : Outcome::success();
    if (!written) {
        m_error = QString::fromLocal8Bit(written.reason());
        return false;
    }
    return true;
}

} // namespace quorvant
