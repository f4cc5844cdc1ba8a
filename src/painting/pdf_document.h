// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// A PDF written page by page through the drawing surface, for the PDF file
// printer, for the file a job sends to a printer queue, and for
// quorvant-cli print. The pages are drawn into memory and reach the disk
// only when the document completes and is committed, through the program's
// guarded writer: an abandoned document writes nothing, and the file that
// was there stays until the whole new one replaces it. A document without a
// file stays in memory, for its bytes. Needs only QtGui.
#pragma once

#include "painting/painter_surface.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPainter>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QPdfWriter;

namespace quorvant {

struct PdfPageSetup {
    QPageLayout layout;
    int resolution = 600; // dots per inch of the pages' coordinates
};

// US Letter, portrait, a quarter inch of margin all round (about what a
// printer cannot reach), 600 dots per inch.
PdfPageSetup defaultPdfPageSetup();

class PdfDocument {
public:
    // The file's name as the file system has it (QFile::encodeName).
    PdfDocument(const QString& fileName, const QString& title,
                const PdfPageSetup& setup = defaultPdfPageSetup());
    // The file's name as bytes, used unchanged (a command-line argument,
    // whether or not it is valid UTF-8).
    PdfDocument(std::string fileName, const QString& title,
                const PdfPageSetup& setup = defaultPdfPageSetup());
    // No file: the document stays in memory, for bytes().
    explicit PdfDocument(const QString& title, const PdfPageSetup& setup = defaultPdfPageSetup());
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // Starts the document; false, with errorString() saying why, when its
    // file could not be written (checked now, so nothing is drawn in vain).
    bool begin();
    // The pages, once begun. The print routine ends or abandons the
    // document on it.
    PainterSurface& surface() { return *m_surface; }
    bool completed() const { return m_surface && m_surface->documentCompleted(); }
    int pageCount() const { return m_surface ? m_surface->pageCount() : 0; }

    // Writes a completed document to its file, if it has one; false when it
    // was abandoned or the file cannot be written, and then no file has
    // changed.
    bool commit();
    // Every byte of the PDF, once completed: what commit() writes.
    std::string_view bytes() const { return {m_bytes.constData(), static_cast<std::size_t>(m_bytes.size())}; }
    const QString& fileName() const { return m_fileName; }
    // Why begin() or commit() failed: the guarded writer's reason.
    QString errorString() const { return m_error; }

private:
    std::optional<std::string> m_path; // none for a document in memory
    QString m_fileName;
    QString m_title;
    PdfPageSetup m_setup;
    QByteArray m_bytes;
    QBuffer m_buffer;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    std::unique_ptr<PainterSurface> m_surface;
    QString m_error;
};

} // namespace quorvant
